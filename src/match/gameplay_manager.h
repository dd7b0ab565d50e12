#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "framework/singletons/singleton_mono.h"
#include "framework/variables/reference.h"
#include "shell/localization/text_item.h"

namespace rimshot {

class Animator;
class Basket;
class Camera;
class Cloth;
class ColorSchemeSO;
class GameManager;
class GameTimer;
class HoopCharacter;
class Image;
class LocalizeManager;
class Material;
class NameFlagPicker;
class ParticleSystem;
class RigidBody;
class ShakeTransformEventData;
class SimpleTrigger;
class SpriteRenderer;
class Text;
class TextMesh;

/// Runs the one match of a game scene: the entry, the go signal, the clock, goals, the end, and the hand-over
/// to the `GameManager`. A mode derives from it and changes the match only through the hooks and `onStart`.
/// The children of its object are the free spots for balls.
class GameplayManager : public SingletonMono<GameplayManager> {
 public:
  /// Bits of `mask`: the movements allowed to the balls of a final.
  enum BossModes : unsigned {
    Disabled = 0,
    Horizontal = 1,
    Diagonal30 = 2,
    Diagonal45 = 4,
    Curve = 8,
    Circle = 16,
    Teleport = 32,
  };

  static void Describe(Type<GameplayManager>& type);

  /// Brings everything onto the court and schedules the go signal.
  void StartGame();
  /// Sets the court up for a first round, alone and without a clock.
  void TutorialLevel();
  /// Gives the court the colours of its tournament.
  void ApplyLevelScheme();
  void StartTutorial();

  /// A ball has passed through that character's ring.
  void Score(HoopCharacter& hoop, Basket& basket);
  /// Adds to the player's (`my`) or the bot's score, with its feedback; `setScore` also fills the dots.
  void ChangeScore(bool my, int increment, bool setScore);
  void SetScoreDots(bool my, int n);
  void SetScoreTable();

  /// Only the first call of a round counts.
  void EndGame(bool playerWon);
  /// Takes the words off the court, the praise and the name plates, which would show through a screen over
  /// it.
  void ClearWords();

  void StopWorld();
  void StartWorld();
  bool IsPaused() const { return paused; }

  bool isFinal() const;
  static void IncreaseTutorPhase();
  static int GetTutorPhase();

  // The kind of round.
  bool noBot = false;
  bool noGO = false;          // no "go" is shown
  bool noScoreAtEnd = false;  // goals after the end are ignored
  bool hasCrown = false;
  bool noCustomizeHoop = false, noCustomizeBall = false;
  std::string customCityName;

  // Settings that the remote configuration may replace.
  float gameTime = 60;
  float gemGameTime = 60;
  float frequency = 0.2f;  // speed factor of boss balls
  unsigned mask = Disabled;
  int maxBalls = 5;  // goals that win
  int tutorialBalls = 0;
  int gemMultiply = 3;
  float botMaxDif = 0.12f;  // the classic bot's tightest aim
  int botMaxLvl = 50;       // the level at which it earns that aim
  int scoreGap = 3;         // the player's lead at which it uses it
  int botAppearLevel = 3;

  // Shared variables and triggers.
  IntegerReference levelN, scoreMy, scoreHis;
  BooleanReference noTutorial, gemsFinished, rateShowed;
  BooleanReference jumpDirectional, controlsSelected, jumpDirSelected, walls;
  Ref<SimpleTrigger> playerJump, playerJumpB;

  // The court.
  Ref<HoopCharacter> player, enemy;
  Ref<GameObject> judge;
  Vec3 shiftBack, shiftBasket, shiftPlayer, shiftEnemy;  // from home to where each waits off screen
  std::vector<Ref<Material>> botSkins;
  bool schemeExternal = false;  // something else applies the colours
  std::vector<Ref<ColorSchemeSO>> levelSchemes;
  Ref<ColorSchemeSO> additionalScheme;
  Ref<Material> bgMaterial;
  std::vector<TextItem> LocalizeTexts;

  // The score table.
  Ref<GameObject> background, enemyBanner;
  Ref<GameObject> scoresDotsMyParent, scoresDotsHisParent;  // hold panels called "10", "5", "3" and "2"
  Ref<Cloth> cloth1, cloth2;
  Ref<TextMesh> textMy, textHis, delimiter;
  Ref<GameTimer> gameTimer;
  Color scoreTextColorMine, scoreTextColorHis;
  rimshot::Curve scoreTextCurve;
  float scoreTextTime = 1;
  float scoreDotsAlpha = 1;

  // Hints.
  Ref<SpriteRenderer> arrow;  // points from the player to the first ball
  float R = 1;                // its distance from that ball
  Ref<GameObject> oneDirTutor;
  Ref<Animator> directional, counterAnim;

  // Effects.
  Ref<Image> flash;
  float flashTime = 0.3f;
  Ref<Animator> scoreUIEffect;
  Ref<Text> scoreUIText;
  rimshot::Curve winCurve;  // the goal flash, from its peak (0) to rest (1)
  float curveTime = 1;
  Color colorWin;
  Ref<ShakeTransformEventData> shakeMine, shakeHis;
  Ref<ParticleSystem> prewin;
  Color timerDangerColor;
  rimshot::Curve dangerColorCurve;
  Ref<GameObject> winStuff, looseStuff;
  Ref<SpriteRenderer> blackness;
  float endSlowmoTime = 1, endScreenTime = 1;  // real seconds

  // The state of the round.
  std::vector<Ref<Basket>> _b;
  std::vector<Ref<RigidBody>> baskets;  // their bodies
  std::vector<Vec3> posBaskets;         // their homes
  std::vector<Vec3> basketPositions;    // the free spots
  float widthX = 3.2f;                  // half the court's width
  float widthY = 0;                     // above this nobody can jump
  int schemeN = -1;
  Vec3 textScale0;
  bool started = false, paused = false, ended = false, won = false;
  bool screenShown = false;                    // handed over to the results
  float startedTime = 0;                       // level time from which the clock counts
  float endTimer = 0;                          // real seconds since the end
  std::vector<std::function<void()>> onStart;  // run once, when the round starts

 protected:
  virtual void PreAwake() {}
  virtual void OnStartWorld() {}
  virtual void OnStopWorld() {}
  virtual void OnEndGame(bool /*playerWon*/) {}
  /// After the colour scheme, before the homes are recorded.
  virtual void LevelPrepare() {}
  virtual void OnGo() {}
  /// Brings the balls in.
  virtual void SetBasket(bool tutorial);
  /// Every frame while the clock shows.
  virtual void GameTimeUpdate(float timeLeft);
  virtual void UpdateVirtual() {}
  /// Counts the goal and decides the end. False refuses it: no effect and no flash.
  virtual bool ScoreVirtual(HoopCharacter& /*hoop*/, Basket& /*basket*/) { return true; }
  virtual void UpdateScoreDotsPanel();

  /// One goal of a race to `maxBalls`, with the near-win effect, the end and the player's haptic.
  void ScoreRaceGoal(bool my);
  /// What follows a player's goal while the tutorial is pending: the table comes in, or the hints go.
  void FollowTutorialGoal();
  void RecordBasketHomes();
  /// Seconds left on the clock below which a round, of any mode, begins its near-end effects.
  static constexpr float kPrewinTime = 10;
  void StartPrewin();

  Ref<GameObject> scoresDotsMy, scoresDotsHis;
  Ref<GameManager> _manager;
  Ref<LocalizeManager> localizeManager;
  Ref<Camera> _camera;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void MeasureCourt();
  void MoveOffScreen();
  void Go();
  void OnPlayerJump();
  bool ShowsControlsHint() const;
  void ReportToMissions(bool playerWon) const;
  void UpdateClock();
  void UpdateFlashes();
  void UpdateEnding();
  void PlaceJudge();
  void TurnJudge();
  void ShowPraise();
  void SetFrozen(bool frozen);

  Ref<NameFlagPicker> _nameFlagPicker;
  Vec3 posBack, posPlayer, posEnemy;
  Color col0, unscoredFog, textColDefault, textHisColDefault_;
  float flashTimer = 0, winTime = 0, colMineTimer = 0, colHisTimer = 0;
  bool toleft = false;
  bool playerJumped_ = false;
  bool decided_ = false;  // modes may set `ended` ahead of `EndGame`
};

}  // namespace rimshot
