/*
 * Lays pages side by side in a scroll view and moves between them by dragging. Positions are
 * shares of the scrollable way, from 0 to 1, and `nodesnPosOffset` is the step between neighbours,
 * so `SetupScroll` has to run before a page is set or dragged. A drag turns the page once it is
 * past halfway, a fast release can turn it too, and the release then tweens to `currentPage`.
 * Turns go through `ChangeCurrentPage`, which moves the lit dot and emits the event.
 */
#include "presentation/widgets/ui_scroll.h"

#include "engine/core/global.h"
#include "engine/core/type.h"
#include "engine/ui/image.h"
#include "presentation/widgets/moves.h"

namespace rimshot {
namespace {

constexpr float kContentHeight = 590;
constexpr float kSnapSeconds = 0.35f;

struct ScrollEvents {
  Signal<int> pageChanged;
};

}  // namespace

void UIScrollDots::Describe(Type<UIScrollDots>& type) {
  type.Field("dots", &UIScrollDots::dots, Required);
  type.Field("spacing", &UIScrollDots::spacing);
  type.Field("activeColor", &UIScrollDots::activeColor);
  type.Field("unactiveColor", &UIScrollDots::unactiveColor);
}

void UIScrollDots::SetupDots(int count) {
  ShowFirst(dots, count);
  // Centred over `count` dots: three dots 20 apart land at -20, 0 and 20.
  for (int dot = 0; spacing > 0 && dot < std::ssize(dots); ++dot) {
    dots[dot]->rect().SetAnchoredPosition({(dot - (count - 1) / 2.f) * spacing, 0});
  }
}

void UIScrollDots::Light(int dot, float seconds) {
  // The dot going out comes first in the list, so when the lit dot is set again the active colour
  // is applied last and stays.
  for (const auto& [index, color] :
       {std::pair{std::exchange(unactiveDot, dot), unactiveColor}, {dot, activeColor}}) {
    Image& image = *dots.at(index);
    KillTweens(image);
    if (seconds > 0) {
      TweenColor(image, color, seconds);
    } else {
      image.color = color;
    }
  }
}

void UIScroll::Describe(Type<UIScroll>& type) {
  type.Extends<ScrollView>();
  type.Field("nodes", &UIScroll::nodes, Required);
  type.Field("scrollDots", &UIScroll::scrollDots, Required);
  type.Field("scrollSensetivity", &UIScroll::scrollSensetivity);
}

Signal<int>& UIScroll::UIScrollPageChanged() { return Global<ScrollEvents>().pageChanged; }

void UIScroll::SetupScroll(int pages) {
  pagesCount = pages;
  // Five pages give 0.25, so page 3 sits at 0.75. A single page gives 0 instead of a division by
  // zero.
  nodesnPosOffset = pages > 1 ? 1.f / (pages - 1) : 0;
  scrollDots->SetupDots(pages);
  const float viewWidth = rect().Size().x;
  content->SetSizeDelta({viewWidth * pages, kContentHeight});
  for (int page = 0; page < std::ssize(nodes); ++page) {
    GameObject& node = nodes[page]->object();
    node.SetParent(page < pages ? &content->object() : content->object().Parent(), false);
    node.SetActive(page < pages);
    // Both parts are cut to whole units: in a view 1081 wide, page 1 sits at 540 + 1081 = 1621.
    node.rect().SetAnchoredPosition({std::trunc(viewWidth / 2) + page * std::trunc(viewWidth), 0});
  }
}

void UIScroll::SetPositionOnPage(int page) {
  KillTweens(*this);  // a snap that is still running would carry the view back to the old page
  currentPage = page;
  SetNormalizedPosition({PagePosition(page), 0});
  scrollDots->SetActiveDotInstant(page);
}

void UIScroll::ChangeCurrentPage(int i) {
  if (currentPage + i < 0 || currentPage + i >= pagesCount) return;
  currentPage += i;
  scrollDots->SetActiveDot(currentPage);
  UIScrollPageChanged().Emit(currentPage);
}

bool UIScroll::WithinEnds() const { return NormalizedPosition().x >= 0 && NormalizedPosition().x <= 1; }

void UIScroll::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  KillTweens(*this);
}

void UIScroll::OnDrag(const PointerEvent& event) {
  ScrollView::OnDrag(event);
  const float away = NormalizedPosition().x - PagePosition(currentPage);
  // With five pages and page 1 current, at 0.25, the next page takes over past 0.375.
  if (WithinEnds() && std::abs(away) > nodesnPosOffset / 2) ChangeCurrentPage(away > 0 ? 1 : -1);
}

void UIScroll::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  if (!WithinEnds()) return;
  // Content thrown to the left has a negative velocity and brings the next page.
  if (std::abs(velocity.x) > scrollSensetivity) ChangeCurrentPage(velocity.x > 0 ? -1 : 1);
  TweenValue(
      *this, [this] { return NormalizedPosition(); },
      [this](Vec2 position) { SetNormalizedPosition(position); }, Vec2(PagePosition(currentPage), 0),
      kSnapSeconds)
      .Eased(Ease::OutSine);
}

}  // namespace rimshot
