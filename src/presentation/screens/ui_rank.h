#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "presentation/effects/fly_tweener.h"
#include "presentation/widgets/ui_chain.h"
#include "progression/missions/mission_settings.h"

namespace rimshot {

class Image;
class ParticleSystem;
class Text;
class UIButton;

/// A rank's badge: its background, when it has one, and its icon.
class UIRankImage : public Component {
 public:
  static void Describe(Type<UIRankImage>& type);

  void FillImages(Sprite* bg, Sprite* icon);

  Ref<Image> _bg, _icon;
};

/// The star of a claim, flying from its row into the rank chain.
class MissionFlyTweener : public FlyTweener {
 public:
  static void Describe(Type<MissionFlyTweener>& type);
  /// A promotion has been shown: everything is drawn afresh.
  static Signal<>& OnRankUpdate();

  void FlyFromTo(RectTransform& startP, RectTransform& endP, UIElement& endElement,
                 const ElementImgContainer& imgContainer, bool newRank);

  Ref<ParticleSystem> _newRankEffect;
  Ref<Image> _rankOutline;

 private:
  void Awake() override;
  void Arrive(RectTransform& endP, UIElement& endElement, const ElementImgContainer& imgContainer,
              bool newRank);

  Color col0 = kWhite;  // the outline's own colour
};

/// The rank panel of the missions popup: the rank, its description, and the chain of claims to the next.
class UIRank : public Behaviour {
 public:
  static void Describe(Type<UIRank>& type);
  /// The panel has taken the old values for its animation.
  static Signal<>& OnClearOldRank();

  void UpdateUI(const Rank* oldRank, const Rank* currentRank, const RankState& rankState, const Rank* next);
  void FlyStar(RectTransform& startObj);

  Ref<UIRankImage> _uiRankImg;   // the next rank, at the end of the chain
  Ref<UIRankImage> _uiRankImg2;  // the current rank
  Ref<Text> _rankText, _rankDescription;
  Ref<MissionFlyTweener> _flyTweener;
  Ref<UIChain> _chain;
  Ref<GameObject> blocker;  // holds the touches while a promotion shows

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Fill(const Rank& currentRank, const RankState& rankState, const Rank* next);

  int _currentIndex = 0;  // the chain element that the next star flies to
  bool _newRank = false;  // the next star completes a promotion
};

/// The main menu's rank badge.
class UIMenuRank : public Behaviour {
 public:
  static void Describe(Type<UIMenuRank>& type);

  /// Shows or hides the badge and its tap area. Not the object's own switch, which stays on.
  UIMenuRank& SetActive(bool value);
  void FillRank(const Rank& rank);

  Ref<Image> _bg, _icon;
  Ref<UIButton> _textClick;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The dot on the missions button while a mission waits to be claimed.
class MissionBtnNotifyUpdater : public Behaviour {
 public:
  static void Describe(Type<MissionBtnNotifyUpdater>& type);
  /// Asks for the dot to be worked out.
  static Signal<>& OnActive();

  void Fill(bool active);

  Ref<GameObject> _notification;

 private:
  void Start() override { OnActive().Emit(); }
};

}  // namespace rimshot
