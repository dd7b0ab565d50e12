#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/platform/clock.h"
#include "framework/variables/reference.h"

namespace rimshot {

class ChallengeNode;
class CustomizeNode;
class Graphic;
class Image;
class SceneLoaderSO;
class Sprite;
class Text;
class UIButton;

/// One day of the challenge menu: a challenge, the skin that it gives, and the button that plays it.
class ChallengeBtn : public Behaviour {
 public:
  enum class Challenge { Score, Reverse, Wind, Lines, Decrease };
  /// The tables of the kinds are sized from this: a kind added after it takes its place here.
  static constexpr Challenge kLastKind = Challenge::Decrease;
  static constexpr int kKinds = static_cast<int>(kLastKind) + 1;
  enum class State { Locked, Open, Completed };

  static void Describe(Type<ChallengeBtn>& type);

  /// The scene that the challenge plays in, of the scene loader's challenge scenes.
  static int SceneIndex(Challenge challenge);

  void Activate();
  /// Whether playing it takes a rewarded ad.
  bool HasAd() const;
  void ButtonUpdate();
  /// The ad marks and whether the button answers; nothing for a locked day.
  void UpdateAdStuff();
  /// The stored lock time has passed.
  bool CouldBeOpened() const;

  int buttonN = 0;  // from 0, given by the menu
  bool withTimer = false;
  Challenge challenge = Challenge::Score;
  State state = State::Locked;
  int mark = 0, prefIndex = 0;  // the reward skin

  Color dayClosed, dayOpened, connectionClosed, connectionOpened;
  Ref<UIButton> button;
  Ref<Image> backImg, buttonImg, iconHoopImg, iconBallImg, lockImg, tickImg, adLoading;
  Ref<Image> connection;  // to the next day
  Ref<GameObject> adAvailablePlay, adAvailableReplay;
  Ref<Text> dayText, timerText, replayText;
  Ref<ChallengeNode> owner;
  Ref<Sprite> backEmpty, backFill, backOpen, btnLock, btnReady, btnComplete;

 private:
  void Update() override;
  void ShowReward();
  void ShowLocked();
  void PlaceCaption(bool besideMark);
  std::string DayCaption() const;
};

/// The challenge menu: the days of `btns`, one open at a time, each replayable, some behind a rewarded ad.
/// It starts the challenge scenes, and keeps in the preferences which day is being played.
class ChallengeNode : public Behaviour {
 public:
  enum class FirstChallengeRestriction { Free, AdToReplay, AdOnly };

  static void Describe(Type<ChallengeNode>& type);

  void Appear(bool instantly);
  void Close();
  void Activate(ChallengeBtn& btn, bool hasAd);
  /// The boss fight: the day after the last one won.
  void StartChallenge1();
  /// Loads the scene of that kind of challenge (a `ChallengeBtn::Challenge`).
  void StartChallenge(int challengeType);

  void SetChallengeText(int dayN, Text& dayT, Text& nameT, Text& descriptionT);
  /// For the start screen of a challenge round.
  void SetChallengeText(Text& dayT, Text& nameT, Text& descriptionT);
  void SetChallengeText(int buttonN);

  static bool HasActiveChallenge();
  static void ActivateChallengePRef();
  static void CleanChallengeActivePref();
  static int GetActiveChallenge();
  static void SetActivateIndexChallengePref(int index);
  static void ClearActivateIndexChallengePref();
  static bool HasAutoShowChallenge();
  static void AutoShowChallengePopupPref();
  /// Reports the opening of that day once, the first time it opens.
  static void ReportOpened(int day);
  /// When the next day opens, as local date text: written by the challenge's result screen, read here.
  static constexpr char kLockedTimeKey[] = "lockedChallengeTime";
  /// How long after a won day the next one opens.
  static constexpr auto kNextDayAfter = std::chrono::hours(24);

  /// When the next day opens; nothing when no day was won yet. A text that does not read as a date has
  /// passed; a time further ahead than `kNextDayAfter` is cut to that from now, in the store too.
  static std::optional<DateTime> LockTime();

  /// The reward of day `bossFightN`, or -1 when that is past the last day.
  int GetMark() const;
  int GetIndex() const;
  /// The reward of the day being played from the menu, or -1 when none is stored or it is not in the list.
  int GetMarkActive() const;
  int GetIndexActive() const;
  int GetLastCompleted() const;

  Ref<CustomizeNode> customize;
  Color bgColor;
  float alpha = 0.94f;
  Ref<RectTransform> contentRT, mainRT;
  Ref<Graphic> mainBGImg;
  IntegerReference chosenChallenge, bossFightN;
  BooleanReference firstChallengePlayed;
  std::vector<Ref<ChallengeBtn>> btns;
  Ref<Text> challengeHeader, challengeDay, challengeName, challengeDescription;
  std::array<std::string, ChallengeBtn::kKinds> challengeNames, descriptionText;  // by scene index
  bool adLoaded = false;
  Ref<SceneLoaderSO> sceneLoader;
  FirstChallengeRestriction firstChallengeRestriction = FirstChallengeRestriction::AdToReplay;

 private:
  void OnEnable() override;
  void Update() override;

  void Init();
  void GoToChallenge(ChallengeBtn& btn, int btnN);
  void ScrollToLastOwned();
  const ChallengeBtn* Day(int index) const;

  bool initted = false;
};

}  // namespace rimshot
