/*
 * Runs the sliding events panel. Each time it is enabled it starts below its resting place with a
 * clear backdrop, then rises and fades in while the scroll is set to the first page. Close plays
 * the movement backwards and disables the object only once the panel has sunk, so the next
 * enabling starts the cycle afresh.
 */
#include "progression/events/events_node.h"

#include "engine/animation/tweens.h"
#include "engine/core/type.h"
#include "engine/ui/image.h"
#include "match/game_manager.h"
#include "match/gameplay_manager.h"
#include "presentation/widgets/ui_scroll.h"
#include "progression/skins/game_customization.h"

namespace rimshot {
namespace {

// Both points share the same x, so the tweens move the top edge only up and down.
constexpr Vec2 kSunk{1, -0.2f}, kRaised{1, 0.65f};  // the panel's top anchor
constexpr float kRiseSeconds = 0.6f, kSinkSeconds = 0.3f;
constexpr float kFadeInSeconds = 0.4f, kFadeOutSeconds = 0.3f;

}  // namespace

void EventDataSetting::Describe(Type<EventDataSetting>& type) {
  type.Field("Name", &EventDataSetting::Name);
  type.Field("EventType", &EventDataSetting::EventType);
  type.Field("HoopSkin", &EventDataSetting::HoopSkin);
  type.Field("BallSkin", &EventDataSetting::BallSkin);
}

void EventsSettings::Describe(Type<EventsSettings>& type) {
  type.Field("EventSettings", &EventsSettings::EventSettings);
  type.Field("SelectBTNName", &EventsSettings::SelectBTNName);
  type.Field("UnselectBTNName", &EventsSettings::UnselectBTNName);
  type.Field("backgroundColor", &EventsSettings::backgroundColor);
}

void EventItem::Describe(Type<EventItem>& type) { type.Field("backgroundImg", &EventItem::backgroundImg); }

void EventsNode::Describe(Type<EventsNode>& type) {
  type.Field("eventsSettings", &EventsNode::eventsSettings, Required);
  type.Field("mainRT", &EventsNode::mainRT, Required);
  type.Field("uIScroll", &EventsNode::uIScroll, Required);
  type.Field("eventItems", &EventsNode::eventItems, Required);
  type.Field("bgImg", &EventsNode::bgImg, Required);
  type.Action("Close", &EventsNode::Close);
}

void EventsNode::Start() {
  InitBgColor();
  gameManager = GameManager::Instance();
  gameplayManager = GameplayManager::Instance();
  gameCustomization = GameCustomization::Instance();
}

void EventsNode::OnEnable() {
  currentEventPage = 0;
  // The bottom anchor keeps its value and just the top one is reset, so the rise starts from the
  // same height however the panel was left.
  mainRT->SetAnchors({mainRT->anchors().min, kSunk});
  TweenAnchorMax(*mainRT, kRaised, kRiseSeconds).Eased(Ease::OutElastic, 1, 1);
  // Takes the configured colour with no opacity; the tween then restores the configured alpha, so
  // a backdrop set to 0.7 fades from 0 to 0.7.
  bgImg->color = eventsSettings->backgroundColor.WithAlpha(0);
  TweenAlpha(*bgImg, eventsSettings->backgroundColor.a, kFadeInSeconds);
  // exchange returns the old flag, so the page rectangles are handed to the scroll on the first
  // enabling only and are not added twice.
  if (!std::exchange(isInitNodes, true)) {
    uIScroll->nodes.clear();
    for (const Ref<EventItem>& item : eventItems) uIScroll->nodes.push_back(&item->rect());
  }
  for (const Ref<EventItem>& item : eventItems) item->SetActive(true);
  // Comes after the nodes are filled and the pages are active, since the scroll is set up for that
  // many pages.
  uIScroll->SetupScroll(std::ssize(eventItems));
  uIScroll->SetPositionOnPage(0);
}

void EventsNode::Close() {
  TweenAlpha(*bgImg, 0, kFadeOutSeconds);
  // Fade and sink both last 0.3 seconds. Disabling the object straight away would cut them off, so
  // that waits for the sink to complete.
  TweenAnchorMax(*mainRT, kSunk, kSinkSeconds).Eased(Ease::OutSine).OnComplete(*this, [this] {
    SetActive(false);
  });
}

}  // namespace rimshot
