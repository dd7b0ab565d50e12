#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/signal.h"
#include "engine/ui/scroll_view.h"

namespace rimshot {

class Image;

/// One dot for each page; that of the current page is lit.
class UIScrollDots : public Component {
 public:
  static void Describe(Type<UIScrollDots>& type);

  void SetupDots(int count);
  void SetActiveDot(int activeDot) { Light(activeDot, 0.2f); }
  void SetActiveDotInstant(int activeDot) { Light(activeDot, 0); }

  std::vector<Ref<Image>> dots;
  float spacing = 0;  // above 0, the dots that show are centred in a row, this far apart
  Color activeColor = kWhite, unactiveColor = kWhite;

 private:
  void Light(int dot, float seconds);

  int unactiveDot = 0;  // the one that is lit, and so the next to go out
};

/// Pages side by side that are swiped one at a time. Anchor each node to the middle of the content's left
/// edge.
class UIScroll : public ScrollView {
 public:
  static void Describe(Type<UIScroll>& type);
  /// The new page, whenever a swipe turns one.
  static Signal<int>& UIScrollPageChanged();

  /// Lays out the first `pages` nodes and puts the rest away. It can be called again.
  void SetupScroll(int pages);
  /// At once, and without the event.
  void SetPositionOnPage(int page);
  void ChangeCurrentPage(int i);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  std::vector<Ref<RectTransform>> nodes;
  Ref<UIScrollDots> scrollDots;
  float scrollSensetivity = 800;  // a release faster than this, in canvas units a second, turns the page
  int currentPage = 0;
  int pagesCount = 0;

 private:
  float PagePosition(int page) const { return page * nodesnPosOffset; }
  bool WithinEnds() const;

  float nodesnPosOffset = 0;  // from one page to the next, as a share of the whole way
};

}  // namespace rimshot
