/*
 * Keeps which skins are owned and worn, and sets the prices of the pages on sale. Ownership lives
 * in the preferences alone, one key per skin, and is read afresh on each question. The worn choice
 * is also held in `currentSkin`, which `Init` fills from the preferences. Changes are written
 * first and the buttons refreshed afterwards, so a refresh that reads the preferences finds the
 * new state.
 */
#include "progression/skins/customize_node.h"

#include <algorithm>
#include <limits>

#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "presentation/currency/reward_currency_btn.h"
#include "presentation/currency/ui_currency_node.h"
#include "presentation/widgets/ui_scroll.h"
#include "progression/skins/customize_widgets.h"
#include "progression/skins/unlock_random_btn.h"

namespace rimshot {
namespace {

struct FirstNode {
  Ref<CustomizeNode> node;
};

// Stored under this name, as ownership is under `SkinKey`; a changed format would orphan what
// players already have.
std::string WornKey(int mark) { return "currentSkin_" + std::to_string(mark); }

}  // namespace

void CustomizeNode::Describe(Type<CustomizeNode>& type) {
  type.Field("settings", &CustomizeNode::settings, Required);
  type.Field("pageRandomCosts", &CustomizeNode::pageRandomCosts, Required);
  type.Field("pageRandomCostsIncrease", &CustomizeNode::pageRandomCostsIncrease, Required);
  type.Field("pageCostsN", &CustomizeNode::pageCostsN, Required);

  type.Field("mainRT", &CustomizeNode::mainRT, Required);
  type.Field("body", &CustomizeNode::body, Required);
  type.Field("mainBGImg", &CustomizeNode::mainBGImg, Required);
  type.Field("trimmings", &CustomizeNode::trimmings, Required);
  type.Field("marks", &CustomizeNode::marks, Required);
  type.Field("label", &CustomizeNode::label, Required);
  type.Field("scroll", &CustomizeNode::scroll, Required);
  type.Field("nodes", &CustomizeNode::nodes, Required);
  type.Field("touchBlockerGO", &CustomizeNode::touchBlockerGO, Required);
  type.Field("unlockRandomBtn", &CustomizeNode::unlockRandomBtn, Required);
  type.Field("rewardCurrencyBtn", &CustomizeNode::rewardCurrencyBtn, Required);
  type.Field("chestRoomText", &CustomizeNode::chestRoomText, Required);
  type.Field("watchVideo", &CustomizeNode::watchVideo, Required);
  type.Field("silMat", &CustomizeNode::silMat);

  type.Action("Appear", &CustomizeNode::Appear);
  type.Action("Close", &CustomizeNode::Close);
  type.Action("MarkPressed", &CustomizeNode::MarkPressed);
  type.Action("OpenAll", &CustomizeNode::OpenAll);
}

Ref<CustomizeNode>& CustomizeNode::instance() { return Global<FirstNode>().node; }

void CustomizeNode::Init() {
  // The flag is set before the work, so a nested call returns at once. `Awake` comes here too, and
  // does nothing if someone called `Init` earlier.
  if (std::exchange(initted, true)) return;
  if (!instance()) instance() = this;
  // Granted on every load, so the skin that `LoadCurrentSkins` falls back on is always owned.
  for (int mark = 0; mark < std::ssize(currentSkin); ++mark) Prefs::SetInt(SkinKey(mark, kStartingSkin), 1);
  LoadCurrentSkins();
  SetupMarks();
}

void CustomizeNode::LoadCurrentSkins() {
  for (int mark = 0; mark < std::ssize(currentSkin); ++mark) {
    const int stored = Prefs::GetInt(WornKey(mark));
    // A mark that the catalogue lacks finds no skin, so its slot gets the starting one too.
    currentSkin[mark] = GetSkinByPrefIndex(mark, stored) ? stored : kStartingSkin;
  }
}

std::string CustomizeNode::SkinKey(int mark, int id) {
  return "skin_" + std::to_string(mark) + "_" + std::to_string(id);
}

int CustomizeNode::GetSkinState(int type, int i) { return Prefs::GetInt(SkinKey(type, i)); }

const std::vector<CustomizeSkinsType>& CustomizeNode::Pages(int mark) const {
  return settings->customizeSkins.at(mark).types;
}

const CustomizeSkin* CustomizeNode::GetSkinByPrefIndex(int mark, int index) const {
  if (mark < 0 || mark >= std::ssize(settings->customizeSkins)) return nullptr;
  // The search goes on after a hit, so an index found on pages 0 and 2 gives the skin of page 2.
  // The pointer leads into the settings.
  const CustomizeSkin* found = nullptr;
  for (const CustomizeSkinsType& page : Pages(mark)) {
    const auto skin = std::ranges::find(page.skins, index, &CustomizeSkin::prefsIndex);
    if (skin != page.skins.end()) found = &*skin;
  }
  return found;
}

const CustomizeSkin& CustomizeNode::GetCurrentSkin(int type) const {
  const CustomizeSkin* skin = GetSkinByPrefIndex(type, currentSkin.at(type));
  return skin ? *skin : Pages(type).at(0).skins.at(0);
}

void CustomizeNode::Unlock(int mark, int id) {
  Prefs::SetInt(SkinKey(mark, id), 1);
  UpdateBtns();
}

void CustomizeNode::Equip(int mark, int id) {
  // `currentSkin` is left alone, so `GetCurrentSkin` keeps returning the previous choice.
  Prefs::SetInt(WornKey(mark), id);
  UpdateBtns();
}

void CustomizeNode::OpenAll() {
  for (int mark = 0; mark < std::ssize(settings->customizeSkins); ++mark) {
    for (const CustomizeSkinsType& page : Pages(mark)) {
      for (const CustomizeSkin& skin : page.skins) Prefs::SetInt(SkinKey(mark, skin.prefsIndex), 1);
    }
  }
  UpdateBtns();
}

// Rewrites the kinds in the loaded settings themselves, so sale checks, prices and later
// `ClosedSkins` calls all see the new ones. Call it before building reward pools, which are
// grouped by kind. A second call changes nothing, as the replaced kinds map to themselves.
void CustomizeNode::ReplaceSkinsType() {
  if (GameManager::Instance()->challengeAppearLevel != 0) return;
  for (CustomizeSkins& mark : settings->customizeSkins) {
    for (CustomizeSkinsType& page : mark.types) page.type = GetReplaceType(page.type);
  }
}

CustomizeSkinsTypes CustomizeNode::GetReplaceType(CustomizeSkinsTypes kind) {
  switch (kind) {
    case CustomizeSkinsTypes::CHALLENGECOMMON: return CustomizeSkinsTypes::COMMON;
    case CustomizeSkinsTypes::CHALLENGERARE: return CustomizeSkinsTypes::RARE;
    case CustomizeSkinsTypes::CHALLENGELEGENDARY: return CustomizeSkinsTypes::LEGENDARY;
    default: return kind;
  }
}

// Hoop pages 0 to 3 use counters 0, 1, 2, 2 and ball pages 0 to 2 use 3, 4, 4. Pages that share a
// counter raise each other's price. Later pages fall back on counter 0.
int CustomizeNode::GetN(int mark, int page) {
  if (mark == kHoops && page <= 3) return std::min(page, 2);
  if (mark == kBalls && page <= 2) return page == 0 ? 3 : 4;
  return 0;
}

bool CustomizeNode::IsForSale(const CustomizeSkinsType& page) const {
  // Leans on the order of the enumerators: a kind inserted before `LEGENDARY` goes on sale and
  // needs an entry in both cost lists.
  return page.type <= CustomizeSkinsTypes::LEGENDARY;
}

// The terms come from the network and from the disk, so they may be anything.
int CustomizeNode::Price(int mark, int page) const {
  const int kind = static_cast<int>(Pages(mark).at(page).type);
  // Held in 64 bits so that the product below is not cut off: an increase of 2,000 times 2,000,000
  // purchases is 4,000,000,000, too much for an `int`, and is clamped to the highest one. An
  // ordinary case, base 500 plus 250 for each of 3 purchases, gives 1250.
  const std::int64_t purchases = pageCostsN.at(GetN(mark, page)).Value();
  const std::int64_t price = pageRandomCosts.at(kind) + pageRandomCostsIncrease.at(kind) * purchases;
  return static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
}

bool CustomizeNode::hasUnlockable() const {
  for (int mark = 0; mark < std::ssize(settings->customizeSkins); ++mark) {
    for (int page = 0; page < std::ssize(Pages(mark)); ++page) {
      // The sale check must come first: `Price` indexes the cost lists by kind and throws for a
      // kind they do not cover.
      if (IsForSale(Pages(mark)[page]) && UICurrencyNode::Balance() >= Price(mark, page)) return true;
    }
  }
  return false;
}

}  // namespace rimshot
