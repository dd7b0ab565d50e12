/*
 * Lays out, styles and animates the cards, tabs and title of the customise screen, and sets two
 * small pictures outside it. A page first gets its cards from ShowCards, then their looks from
 * SetupNodeBtn, and LateUpdate brings in the icons over the next frames in view. Presses from all
 * pages go out through one shared signal that carries just the card's position, so the listener
 * has to know which page is showing.
 */
#include "progression/skins/customize_widgets.h"

#include "engine/core/type.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "presentation/currency/ui_currency_node.h"
#include "presentation/widgets/moves.h"
#include "presentation/widgets/small_widgets.h"
#include "presentation/widgets/ui_button.h"
#include "progression/skins/customize_node.h"
#include "shell/localization/localize_manager.h"

namespace rimshot {
namespace {

constexpr int kColumns = 3;
constexpr float kTallestCard = 1.25f;  // as a multiple of its width
constexpr Vec2 kPageMargin{24, 12};    // room for the tick, and for a card that pops
constexpr float kCardGap = 22;
constexpr float kIconSize = 200;

constexpr Vec2 kSelectedTab{260, 140}, kUnselectedTab{260, 116};

struct CardEvents {
  Signal<int> pressed;
};

}  // namespace

void CustomizeBtn::Describe(Type<CustomizeBtn>& type) {
  type.Field("btn", &CustomizeBtn::btn, Required);
  type.Field("bgImg", &CustomizeBtn::bgImg, Required);
  type.Field("iconImg", &CustomizeBtn::iconImg, Required);
  type.Field("mystery", &CustomizeBtn::mystery, Required);
  type.Field("tick", &CustomizeBtn::tick, Required);
}

void CustomizeBtn::SetupBtn(Sprite* bgSpr, Sprite* iconSpr, bool active, Color silhouette, bool isEvent) {
  btn->interactable = active;
  bgImg->sprite = isEvent ? iconSpr : bgSpr;
  // This switch is separate from the SetActive calls in ShowCards and LateUpdate, so a mystery
  // card stays without an icon even when its turn to be dealt one comes.
  iconImg->SetEnabled(!isEvent);
  mystery->SetActive(isEvent);
  iconImg->sprite = iconSpr;
  iconImg->silhouette = !active;
  iconImg->color = active ? kWhite : silhouette;
}

void CustomizeScrollNode::Describe(Type<CustomizeScrollNode>& type) {
  type.Field("card", &CustomizeScrollNode::card, Required);
  type.Field("window", &CustomizeScrollNode::window, Required);
  type.Field("group", &CustomizeScrollNode::group, Required);
  type.Action("BtnPressed", &CustomizeScrollNode::BtnPressed);
}

Signal<int>& CustomizeScrollNode::CustomizeBtnPressed() { return Global<CardEvents>().pressed; }

void CustomizeScrollNode::ShowCards(int count, Vec2 pageSize) {
  // Cards from an earlier, longer page are kept for reuse, so btns can hold more than count and
  // only the shortfall is made. Each new card is bound to its own position, which is btns.size()
  // before it is added.
  while (std::ssize(btns) < count) {
    CustomizeBtn& made = Instantiate(*card, &object());
    made.btn->onClick.Bind(*this, "BtnPressed", std::to_string(btns.size()));
    btns.emplace_back(&made);
  }
  ShowFirst(btns, count);
  framesInView_ = 0;

  const int rows = (count + kColumns - 1) / kColumns;
  // On a page of 648 by 624, 9 cards get a pitch of 200 by 200. A single row would get 200 by 600,
  // which the next line cuts to 250 so that cards do not turn into strips.
  Vec2 pitch = (pageSize - 2.f * kPageMargin) / Vec2(kColumns, rows);
  pitch.y = std::min(pitch.y, pitch.x * kTallestCard);
  const Vec2 cardSize = pitch - kCardGap;
  for (int i = 0; i < count; ++i) {
    // Centred on 0, with the first row on top: in 3 rows card 0 is at (-1, 1) and card 4 at (0,
    // 0). A last row that is not full starts from the left.
    const Vec2 cell(i % kColumns - (kColumns - 1) / 2.f, (rows - 1) / 2.f - i / kColumns);
    btns[i]->rect().SetAnchoredPosition(cell * pitch);
    btns[i]->rect().SetSizeDelta(cardSize);
    btns[i]->iconImg->SetActive(false);
    btns[i]->iconImg->transform().SetLocalScale(std::min(cardSize.x - kCardGap, cardSize.y) / kIconSize);
  }
}

// An icon is rendered from its model when it is first drawn. So only a page in view is drawn at all, and it
// deals its icons out one a frame, after a first frame for the cards themselves.
void CustomizeScrollNode::LateUpdate() {
  const float offset = window->InverseTransformPoint(transform().Position()).x;
  // The cards begin a margin inside the page, so with page and window both 648 wide the nearest
  // card leaves sight at an offset of 624, not 648.
  const bool inView = std::abs(offset) < window->Size().x - kPageMargin.x;
  group->alpha = inView ? 1 : 0;
  // With 9 cards, frame 0 turns on no icon, frames 1 to 9 turn on icons 0 to 8, and at 10 it
  // stops. Out of view the count pauses, and later goes on from there.
  if (!inView || framesInView_ > std::ssize(btns)) return;
  if (framesInView_ > 0) btns[framesInView_ - 1]->iconImg->SetActive(true);
  ++framesInView_;
}

void CustomizeScrollNode::SetupNodeBtn(int i, Sprite* bgSpr, Sprite* iconSpr, bool active, Color silhouette,
                                       bool isEvent) {
  btns.at(i)->SetupBtn(bgSpr, iconSpr, active, silhouette, isEvent);
}

void CustomizeScrollNode::ScaleBtn(int i) { Bump(btns.at(i)->transform(), 0.2f); }

Vec3 CustomizeScrollNode::BtnPos(int i) const { return btns.at(i)->transform().Position(); }

void CustomizeMark::Describe(Type<CustomizeMark>& type) {
  type.Field("marksRT", &CustomizeMark::marksRT, Required);
  type.Field("marksText", &CustomizeMark::marksText, Required);
  type.Field("selectedSpr", &CustomizeMark::selectedSpr, Required);
  type.Field("unselectedSpr", &CustomizeMark::unselectedSpr, Required);
  type.Field("selectedTextColor", &CustomizeMark::selectedTextColor);
  type.Field("unselectedTextColor", &CustomizeMark::unselectedTextColor);
}

void CustomizeMark::SetMarkActive(int index, bool instant) {
  if (marksRT.size() < 2) return;
  for (int mark = 0; mark < std::ssize(marksRT); ++mark) {
    const bool selected = mark == index;
    RectTransform& tab = *marksRT[mark];
    Ref(tab.object().Get<Image>())->sprite = selected ? selectedSpr : unselectedSpr;
    marksText.at(mark)->color = selected ? selectedTextColor : unselectedTextColor;
    // Quick switching would otherwise leave two tweens pulling at one size.
    KillTweens(tab);
    Tween resize = TweenSize(tab, selected ? kSelectedTab : kUnselectedTab, 0.6f).Elastic(0.5f);
    if (instant) resize.Complete();
  }
}

void CustomizeLebel::Describe(Type<CustomizeLebel>& type) {
  type.Field("labelText", &CustomizeLebel::labelText, Required);
  type.Field("labelImg", &CustomizeLebel::labelImg, Required);
}

// All challenge kinds share the name of the current challenge; the other kinds, CHESTROOM apart,
// look up their own name.
void CustomizeLebel::SetLabelText(const std::string& kindName, Sprite* sprite) {
  const std::string title = kindName == "CHESTROOM"             ? "CHEST ROOM"
                            : kindName.starts_with("CHALLENGE") ? GameManager::Instance()->challengeNameString
                                                                : kindName;
  labelText->text = Localized(LocalizeManager::GetChallengeKeyByLabel(title));
  labelImg->sprite = sprite;
}

void NotifyUpdater::Describe(Type<NotifyUpdater>& type) {
  type.Field("notification", &NotifyUpdater::notification, Required);
  type.Field("customize", &NotifyUpdater::customize, Required);
}

// Not in Start: the remote prices must be in first.
void NotifyUpdater::Update() {
  // exchange returns the old value, so this falls through on the first update alone and subscribes
  // once.
  if (std::exchange(initted, true)) return;
  UpdateNotification();
  UICurrencyNode::UICurrencyChanged().Subscribe(*this, [this] { UpdateNotification(); });
}

void NotifyUpdater::UpdateNotification() {
  notification->SetActive(GameManager::Instance()->isCustomizeAvailable() && customize->hasUnlockable());
}

void WornSkinIcon::Describe(Type<WornSkinIcon>& type) { type.Field("mark", &WornSkinIcon::mark); }

// The picture is read on enabling alone, so a skin changed while this is showing appears the next
// time it is enabled.
void WornSkinIcon::OnEnable() {
  const Ref<CustomizeNode>& customize = CustomizeNode::instance();
  Image* image = object().Get<Image>();
  if (!customize || !image) return;
  image->sprite = customize->GetCurrentSkin(mark).spr;
}

}  // namespace rimshot
