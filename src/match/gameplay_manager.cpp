/*
 * Drives one match from load to results as a chain of steps that each prepare the next. Loading
 * gathers the balls, records where everything rests and moves it off screen; starting the round
 * tweens it back and schedules the go signal, which lets the hoops move and begins listening for
 * jumps. From then on the per-frame update runs the clock, the colour flashes and the ending,
 * while goals arrive through the scoring calls. The clock and the goals both finish in one end
 * routine that takes effect once. The result screen follows after a slow-motion spell measured in
 * real time, and the court is then frozen. The ball list, the body list and the list of homes
 * share one index per ball.
 */
#include "match/gameplay_manager.h"

#include <array>

#include "debug/drawing/ddraw.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/net.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/timers/singleton_timer.h"
#include "framework/triggers/trigger.h"
#include "match/balls/basket.h"
#include "match/characters/hoop_character.h"
#include "match/game_manager.h"
#include "match/game_timer.h"
#include "match/modes/ladder.h"
#include "match/opponents/name_flag_picker.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/camera/shake_transform.h"
#include "presentation/effects/decorations.h"
#include "presentation/schemes/color_scheme.h"
#include "progression/missions/missions_match.h"
#include "progression/skins/game_customization.h"
#include "shell/haptics.h"
#include "shell/localization/localize_manager.h"
#include "shell/publisher/kit_wrapper.h"

namespace rimshot {
namespace {

// ShowPraise looks these up in the localization tables, so a key added here needs a text there
// too.
constexpr std::array kPraiseKeys{"such_wow",   "amazing", "excellent", "damn",    "omg",
                                 "incredible", "noice",   "wonderful", "but_how", "unstoppable",
                                 "fantastic",  "sic",     "godlike",   "awesome"};
constexpr char kTutorPhaseKey[] = "tutorphase_pref";
constexpr int kReportedLevelOffset = 3;  // the tutorial reports levels 1 and 2

// Applied to the world height of the view's top edge, so a hoop may rise somewhat out of sight: a
// top edge at y = 5 gives a ceiling of 5.75.
constexpr float kCeilingFactor = 1.15f;
constexpr float kEntryTilt = 50;
// 1.65 is the 0.15 s delay plus the 1.5 s tween of BringIn, so jumping is allowed just as the
// hoops reach home. Change them together. The tutorial's player is placed directly, without that
// entry, and can be let go sooner.
constexpr float kGoDelay = 1.65f, kTutorialGoDelay = 0.75f;
constexpr float kBallsReleaseDelay = 2;
constexpr float kHintSlideSeconds = 0.3f;

// Seconds left on the clock.
constexpr float kDangerTime = 6, kFinalWhistle = 1;

constexpr float kTextPop = 1.2f;
constexpr float kSlowMotion = 0.2f;
constexpr float kEndDarkness = 0.65f;
constexpr float kJudgeTurnSpeed = 150;  // degrees per second
constexpr int kRoundSeconds = 60;       // what the quick-win mission counts from

void Shift(GameObject& object, Vec3 offset) {
  object.transform().SetPosition(object.transform().Position() + offset);
}

/// The soft, springy ease with which everything comes onto the court.
void SwingIn(Tween tween, float delay) { tween.Elastic(0.1f, 0.9f).Delay(delay); }

// Expects the hoop to be waiting where MoveOffScreen left it, since the tween starts from its
// current place. The tilt is set at once and then eases out over the same 1.5 s as the move, so
// the hoop straightens as it arrives.
void BringIn(HoopCharacter& hoop, Vec3 home, float tilt) {
  hoop.SetPresent(true);
  hoop.transform().SetRotation(Euler({0, 0, tilt}));
  SwingIn(TweenRotate(hoop.transform(), {}, 1.5f), 0.15f);
  SwingIn(TweenMove(hoop.transform(), home, 1.5f), 0.15f);
}

/// Where the ring's opening faces, in degrees from the right.
float Facing(const HoopCharacter& hoop) { return EulerAngles(hoop.transform().Rotation()).z + 90; }

// Counted anticlockwise from the right, so 90 gives (0, 1, 0). Together with Facing, a hoop with
// no tilt yields straight up.
Vec3 Direction(float degrees) { return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad), 0}; }

/// Half a screen below where the hint is now.
Vec2 Lowered(const RectTransform& hint) {
  // The result is relative to the present position, so calling this twice moves the hint a whole
  // parent height. Callers must read the resting place first if they still need it.
  return hint.AnchoredPosition() - Vec2(0, hint.object().Parent()->rect().Size().y / 2);
}

/// Shows the panel for that many dots, and gives it.
GameObject* ShowDotsPanel(GameObject& holder, int dots) {
  // Picks the smallest panel that holds the dots, then hides the surplus: 4 dots use panel "5"
  // with its last dot off, 7 use panel "10" with three off. Fewer than 3 use "2".
  const int size = dots >= 6 ? 10 : dots >= 4 ? 5 : dots == 3 ? 3 : 2;
  GameObject* panel = holder.Find(std::to_string(size));
  for (const auto& child : holder.Children()) child->SetActive(child.get() == panel);
  // By now the loop has hidden the other panels, so a missing size leaves none showing.
  // SetScoreDots accepts the null that is returned.
  if (!panel) return nullptr;
  for (int index = 0; const auto& dot : panel->Children()) dot->SetActive(index++ < dots);
  return panel;
}

}  // namespace

// Ties each field to the name under which scene data supplies it, so renaming a string cuts the
// field off from its data. Several references without Required, such as judge, background,
// bgMaterial and additionalScheme, may be absent and are tested before use.
void GameplayManager::Describe(Type<GameplayManager>& type) {
  type.Field("noBot", &GameplayManager::noBot);
  type.Field("noGO", &GameplayManager::noGO);
  type.Field("noScoreAtEnd", &GameplayManager::noScoreAtEnd);
  type.Field("hasCrown", &GameplayManager::hasCrown);
  type.Field("noCustomizeHoop", &GameplayManager::noCustomizeHoop);
  type.Field("noCustomizeBall", &GameplayManager::noCustomizeBall);
  type.Field("customCityName", &GameplayManager::customCityName);
  type.Field("gameTime", &GameplayManager::gameTime);
  type.Field("mask", &GameplayManager::mask);
  type.Field("maxBalls", &GameplayManager::maxBalls);
  type.Field("tutorialBalls", &GameplayManager::tutorialBalls);
  type.Field("botAppearLevel", &GameplayManager::botAppearLevel);
  type.Field("levelN", &GameplayManager::levelN);
  type.Field("scoreMy", &GameplayManager::scoreMy);
  type.Field("scoreHis", &GameplayManager::scoreHis);
  type.Field("noTutorial", &GameplayManager::noTutorial);
  type.Field("gemsFinished", &GameplayManager::gemsFinished);
  type.Field("rateShowed", &GameplayManager::rateShowed);
  type.Field("jumpDirectional", &GameplayManager::jumpDirectional);
  type.Field("controlsSelected", &GameplayManager::controlsSelected);
  type.Field("jumpDirSelected", &GameplayManager::jumpDirSelected);
  type.Field("walls", &GameplayManager::walls);
  type.Field("playerJump", &GameplayManager::playerJump, Required);
  type.Field("playerJumpB", &GameplayManager::playerJumpB, Required);
  type.Field("player", &GameplayManager::player, Required);
  type.Field("enemy", &GameplayManager::enemy, Required);
  type.Field("judge", &GameplayManager::judge);
  type.Field("shiftBack", &GameplayManager::shiftBack);
  type.Field("shiftBasket", &GameplayManager::shiftBasket);
  type.Field("shiftPlayer", &GameplayManager::shiftPlayer);
  type.Field("shiftEnemy", &GameplayManager::shiftEnemy);
  type.Field("botSkins", &GameplayManager::botSkins);
  type.Field("schemeExternal", &GameplayManager::schemeExternal);
  type.Field("levelSchemes", &GameplayManager::levelSchemes);
  type.Field("additionalScheme", &GameplayManager::additionalScheme);
  type.Field("bgMaterial", &GameplayManager::bgMaterial);
  type.Field("LocalizeTexts", &GameplayManager::LocalizeTexts);
  type.Field("background", &GameplayManager::background);
  type.Field("enemyBanner", &GameplayManager::enemyBanner, Required);
  type.Field("scoresDotsMyParent", &GameplayManager::scoresDotsMyParent, Required);
  type.Field("scoresDotsHisParent", &GameplayManager::scoresDotsHisParent, Required);
  type.Field("cloth1", &GameplayManager::cloth1, Required);
  type.Field("cloth2", &GameplayManager::cloth2, Required);
  type.Field("textMy", &GameplayManager::textMy, Required);
  type.Field("textHis", &GameplayManager::textHis, Required);
  type.Field("delimiter", &GameplayManager::delimiter);
  type.Field("gameTimer", &GameplayManager::gameTimer, Required);
  type.Field("scoreTextColorMine", &GameplayManager::scoreTextColorMine);
  type.Field("scoreTextColorHis", &GameplayManager::scoreTextColorHis);
  type.Field("scoreTextCurve", &GameplayManager::scoreTextCurve);
  type.Field("scoreTextTime", &GameplayManager::scoreTextTime);
  type.Field("scoreDotsAlpha", &GameplayManager::scoreDotsAlpha);
  type.Field("arrow", &GameplayManager::arrow, Required);
  type.Field("R", &GameplayManager::R);
  type.Field("oneDirTutor", &GameplayManager::oneDirTutor, Required);
  type.Field("directional", &GameplayManager::directional, Required);
  type.Field("counterAnim", &GameplayManager::counterAnim, Required);
  type.Field("flash", &GameplayManager::flash, Required);
  type.Field("flashTime", &GameplayManager::flashTime);
  type.Field("scoreUIEffect", &GameplayManager::scoreUIEffect, Required);
  type.Field("scoreUIText", &GameplayManager::scoreUIText, Required);
  type.Field("winCurve", &GameplayManager::winCurve);
  type.Field("curveTime", &GameplayManager::curveTime);
  type.Field("colorWin", &GameplayManager::colorWin);
  type.Field("shakeMine", &GameplayManager::shakeMine, Required);
  type.Field("shakeHis", &GameplayManager::shakeHis, Required);
  type.Field("prewin", &GameplayManager::prewin, Required);
  type.Field("timerDangerColor", &GameplayManager::timerDangerColor);
  type.Field("dangerColorCurve", &GameplayManager::dangerColorCurve);
  type.Field("winStuff", &GameplayManager::winStuff, Required);
  type.Field("looseStuff", &GameplayManager::looseStuff, Required);
  type.Field("blackness", &GameplayManager::blackness, Required);
  type.Field("endSlowmoTime", &GameplayManager::endSlowmoTime);
  type.Field("endScreenTime", &GameplayManager::endScreenTime);
}

void GameplayManager::Awake() {
  // The time scale outlives a scene, and EndGame lowers it to 0.2, so each load begins by putting
  // it back to normal.
  Time::SetScale(1);
  Input::SetMultiTouchEnabled(false);
  // Runs before the search for balls below, so the lists are built after whatever a mode sets up
  // in this hook.
  PreAwake();
  _camera = Camera::Main();
  // Both lists are filled in the same pass and later read with one index. A ball added to or
  // removed from one must be treated likewise in the other.
  for (Basket* ball : FindAll<Basket>()) {
    _b.push_back(ball);
    baskets.push_back(ball->object().Get<RigidBody>());
  }
  _nameFlagPicker = object().Get<NameFlagPicker>();
  MeasureCourt();
  for (const auto& spot : object().Children()) basketPositions.push_back(spot->transform().Position());
}

void GameplayManager::MeasureCourt() {
  const Vec3 eye = _camera->transform().Position();
  // The depth -eye.z reaches the plane z = 0, where the court lies, for a camera looking along z.
  // widthX is a distance from the camera: an eye at x = 0 and a left edge at x = -3.2 give 3.2.
  // widthY is a world height instead.
  const Vec3 left = _camera->ViewportToWorldPoint({0, 0.5f, -eye.z});
  const Vec3 top = _camera->ViewportToWorldPoint({0.5f, 1, -eye.z});
  widthX = eye.x - left.x;
  widthY = top.y * kCeilingFactor;
  for (const Vec3& edge : {left, top}) DDraw::DrawLine(eye, edge, Color::Hex(0xFF0000), 3);
}

void GameplayManager::Start() {
  _manager = GameManager::Instance();
  localizeManager = LocalizeManager::Instance();
  localizeManager->FillStaticText(LocalizeTexts);
  if (judge) PlaceJudge();
  if (!schemeExternal) ApplyLevelScheme();
  // Gives LevelPrepare a list with one slot per ball. The zero entries are placeholders, which
  // MoveOffScreen replaces with the real homes right after it.
  posBaskets.assign(_b.size(), {});
  LevelPrepare();

  // Taken once the colour scheme and the mode's preparation are done, because these are the
  // colours that every later flash and fade returns to.
  unscoredFog = col0 = Global<RenderSettings>().fogColor;
  textColDefault = textMy->color;
  textHisColDefault_ = textHis->color;
  textScale0 = textMy->transform().LocalScale();
  MoveOffScreen();
  // With the default of 3, levels 0, 1 and 2 are played without a bot. This must come before the
  // branch below, which hides the bot and its banner by this flag.
  if (levelN < botAppearLevel) noBot = true;

  // Before the tutorial is done its round starts by itself, but not beneath a prize that this load goes back
  // to: its slow motion, held until a tap that the prize covers, would hold the prize's own delays.
  if (noTutorial || _manager->ResumesReward()) {
    // This branch only sets who is visible and returns; the round then waits for a call to
    // StartGame. On a revive the player stays visible, and so does the bot if the round has one.
    if (!_manager->HasReviveGame()) player->SetPresent(false);
    if (!_manager->HasReviveGame() || noBot) enemy->SetPresent(false);
    if (noBot) enemyBanner->SetActive(false);
    return;
  }
  player->SetPresent(true);
  // MoveOffScreen has just shifted the player away, and StartGame calls BringIn only when the
  // tutorial is done. So the player is put straight at the centre, at its home height and depth.
  player->transform().SetPosition({0, posPlayer.y, posPlayer.z});
  TweenAlpha(*blackness, 0, 0.3f);
  StartTutorial();
}

// The scene's judge stands in for the one that the player wears on this court, at its place and size.
void GameplayManager::PlaceJudge() {
  const GameCustomization& skins = *GameCustomization::Instance();
  const GameObject& model = skins.GetCurrentJudge();
  // Carries over the size the scene gave its judge relative to the default model. A scene judge at
  // 0.5 beside a default of 1 gives 0.5, so a model scaled 1.2 appears at 0.6. Only x is compared,
  // which presumes uniform scales.
  const float ratio =
      judge->transform().LocalScale().x / skins.Settings().defaultJudge->transform().LocalScale().x;
  GameObject& copy = Instantiate(model, judge->Parent());
  copy.transform().SetPosition(judge->transform().Position());
  copy.transform().SetLocalRotation(model.transform().LocalRotation());
  copy.transform().SetLocalScale(model.transform().LocalScale() * ratio);
  judge->SetActive(false);
  // From here the field means the copy, so TurnJudge rotates the visible judge and not the hidden
  // one.
  judge = &copy;
}

void GameplayManager::ApplyLevelScheme() {
  // The remainder makes tournaments reuse the schemes in turn: with 4 schemes, tournament 5 takes
  // index 1. The maximum keeps the divisor from being zero.
  schemeN = Ladder::Tournament(levelN) % std::max<int>(levelSchemes.size(), 1);
  levelSchemes.at(schemeN)->SetSchemeToGame();
  if (additionalScheme) additionalScheme->SetSchemeToGame();
}

void GameplayManager::RecordBasketHomes() {
  posBaskets.clear();
  for (const auto& ball : _b) posBaskets.push_back(ball->GetPos0());
}

// Homes are recorded before the shifts. In the reverse order the player, the bot and the table
// would take their off-screen places for home, and their entry tweens would end there.
void GameplayManager::MoveOffScreen() {
  RecordBasketHomes();
  posPlayer = player->transform().Position();
  posEnemy = enemy->transform().Position();
  if (background) {
    posBack = background->transform().Position();
    Shift(*background, shiftBack);
  }
  for (const auto& ball : _b) Shift(ball->Anchor(), shiftBasket);
  Shift(player->object(), shiftPlayer);
  Shift(enemy->object(), shiftEnemy);
}

void GameplayManager::StartTutorial() {
  TutorialLevel();
  StartGame();
}

void GameplayManager::TutorialLevel() {
  enemy->SetPresent(false);
  // Set before the panel is refreshed, because the number of dots shown comes from maxBalls. It
  // also becomes the goal count that FollowTutorialGoal waits for.
  maxBalls = tutorialBalls;
  UpdateScoreDotsPanel();
  gameTimer->SetActive(false);
  enemyBanner->SetActive(false);
  for (const auto& body : baskets) body->SetKinematic(true);
  SetBasket(true);
  player->HidePlates();
  // Switching the arrow on is enough to make it follow: LateUpdate places it in each frame in
  // which it is active.
  arrow->SetActive(true);
  (jumpDirectional ? directional->object() : *oneDirTutor).SetActive(true);
}

void GameplayManager::StartGame() {
  started = true;
  // The list is emptied before its actions run, so none can run twice. An action that adds another
  // puts it in the new list, where it waits for the next StartGame.
  for (const auto& action : std::exchange(onStart, {})) action();
  // The nets stay off until SetScoreTable switches them on shortly after the table begins to move.
  // In the tutorial that happens only after the first goal.
  cloth1->SetEnabled(false);
  cloth2->SetEnabled(false);
  if (noTutorial) {
    SetBasket(false);
    SetScoreTable();
    // The offset continues the numbering after the tutorial's own reports, so levelN 0 is tracked
    // as level 3.
    KitWrapper::TrackLevelStarted(levelN + kReportedLevelOffset);
    BringIn(*player, posPlayer, -kEntryTilt);
    if (!noBot) {
      BringIn(*enemy, posEnemy, kEntryTilt);
      _nameFlagPicker->SetPersonRandom(*enemy->symbols, *enemy->symbolsVision);
    }
  }
  SingletonTimer::AddTimer(noTutorial ? kGoDelay : kTutorialGoDelay, {*this, [this] { Go(); }});
  player->symbols->SetArrow(true);
  UpdateScoreDotsPanel();

  if (ShowsControlsHint()) {
    RectTransform& hint = directional->rect();
    // The resting place is handed over as the target before the hint is moved down. In the other
    // order the lowered place would become the target.
    TweenAnchoredPosition(hint, hint.AnchoredPosition(), kHintSlideSeconds);
    hint.SetAnchoredPosition(Lowered(hint));
    hint.SetActive(true);
  }
}

bool GameplayManager::ShowsControlsHint() const { return !_manager->activeTutorial && levelN == 0; }

void GameplayManager::SetBasket(bool tutorial) {
  // Catches a ball list whose length has changed since the homes were recorded; otherwise the loop
  // would read past the end of posBaskets or use stale places.
  if (posBaskets.size() != _b.size()) RecordBasketHomes();
  for (std::size_t index = 0; index < _b.size(); ++index) {
    Transform& anchor = _b[index]->Anchor().transform();
    if (tutorial) {
      TweenMove(anchor, posBaskets[index], 1).Elastic(0.5f, 1.1f).Delay(0.05f);
    } else {
      SwingIn(TweenMove(anchor, posBaskets[index], 2), 0.15f);
    }
    // Kinematic bodies ignore gravity and forces, so during the entry the tween alone decides
    // where a ball goes.
    baskets[index]->SetKinematic(true);
  }
  // Oscillation and physics are handed back together, 2 s after the entry begins. The hoops may
  // already move by then, since the go signal comes earlier.
  const auto release = [this] {
    for (const auto& ball : _b) ball->StartOscillations();
    for (const auto& body : baskets) body->SetKinematic(false);
  };
  SingletonTimer::AddTimer(kBallsReleaseDelay, {*this, release});
}

void GameplayManager::SetScoreTable() {
  if (!background) return;
  Tween tween = TweenMove(background->transform(), posBack, 2);
  if (noTutorial) {
    SwingIn(tween, 0.3f);
  } else {
    tween.Eased(Ease::OutBounce).Delay(0.3f);  // swinging past its ropes, it would cover the roadmap below
  }
  // The table's tween waits 0.3 s, so the cloth wakes 0.3 s into the movement and sways for the
  // rest of it.
  const auto loosenNets = [this] {
    cloth1->SetEnabled(true);
    cloth2->SetEnabled(true);
  };
  SingletonTimer::AddTimer(0.6f, {*this, loosenNets});
}

void GameplayManager::UpdateScoreDotsPanel() {
  scoresDotsMy = ShowDotsPanel(*scoresDotsMyParent, maxBalls);
  scoresDotsHis = ShowDotsPanel(*scoresDotsHisParent, maxBalls);
}

void GameplayManager::Go() {
  OnGo();
  if (!noGO) counterAnim->SetTrigger("Tick");
  player->startAllowed = true;
  if (noTutorial) {
    enemy->startAllowed = true;
    startedTime = Time::SinceLoad();
    // Listening starts only here, so jumps before the go signal neither hide the player's arrow
    // nor touch the clock.
    playerJump->AddCallback(*this, &GameplayManager::OnPlayerJump);
    playerJumpB->AddCallback(*this, &GameplayManager::OnPlayerJump);
  } else {
    playerJump->AddCallback(*this, [this] { directional->SetTrigger("Right"); });
    playerJumpB->AddCallback(*this, [this] { directional->SetTrigger("Left"); });
  }
}

void GameplayManager::OnPlayerJump() {
  // Without a bot the clock counts from the first jump, so waiting costs nothing. With a bot it
  // keeps the time set at the go signal. The exchange makes later jumps leave it alone.
  if (!std::exchange(playerJumped_, true) && noBot) startedTime = Time::SinceLoad();
  player->symbols->SetArrow(false);
}

// The order matters. The clock sets the fog colour that the flashes then blend towards, and it may
// end the round, in which case the ending already advances in this same frame. A mode that sets
// `ended` in its hook stops the clock at once.
void GameplayManager::Update() {
  UpdateVirtual();
  if (!ended && noTutorial && !paused) UpdateClock();
  UpdateFlashes();
  if (ended) UpdateEnding();
  if (player->startAllowed && judge) TurnJudge();
}

void GameplayManager::UpdateClock() {
  const auto inPlay = [](const HoopCharacter& hoop) { return hoop.startAllowed && hoop.started; };
  const bool running = inPlay(*player) || (!noBot && inPlay(*enemy));
  const float timeLeft = gameTime - (running ? Time::SinceLoad() - startedTime : 0);

  // Recomputed from the resting colour each frame, so the danger tint never builds on its own
  // earlier result.
  unscoredFog = col0;
  if (timeLeft <= kDangerTime) {
    // Runs from 0 to 1 within each second. With 5.25 s left it is 0.75, and the text is scaled by
    // Lerp(1.2, 1, 0.75) = 1.05: it jumps up at each new second and shrinks back. In the last
    // second it rests at 1.
    const float beat = 1 - (timeLeft - std::trunc(timeLeft));
    unscoredFog = Lerp(col0, timerDangerColor, dangerColorCurve.Evaluate(beat));
    const float pulse = timeLeft > kFinalWhistle ? Lerp(kTextPop, 1.f, beat) : 1;
    gameTimer->timer->transform().SetLocalScale(gameTimer->sc0 * pulse);
  }
  // Comes before SetTime, so if the round ends here, ReportToMissions still reads the seconds
  // shown in the previous frame.
  GameTimeUpdate(timeLeft);
  gameTimer->SetTime(Truncate(timeLeft));
}

void GameplayManager::GameTimeUpdate(float timeLeft) {
  if (timeLeft <= kFinalWhistle) {
    // A draw on time counts as a win for the player. The round ends at 1 s rather than 0, and
    // since EndGame sets `ended`, UpdateClock does not come back here in the next frame.
    EndGame(scoreMy >= scoreHis);
    SingletonHaptic::ForceHaptic(HapticFeedback::MediumImpact);
  }
  if (timeLeft < kPrewinTime) StartPrewin();
}

void GameplayManager::StartPrewin() {
  // Called every frame during the last seconds, so without this test the effect would restart each
  // time.
  if (!prewin->IsPlaying()) prewin->Play();
}

void GameplayManager::UpdateFlashes() {
  if (flash->object().ActiveSelf() && !ended) {
    flash->SetActive(flashTimer <= flashTime);
    flashTimer += Time::Delta();
    // Fades evenly: with flashTime at 0.3 s, the alpha is about 0.67 after 0.1 s.
    flash->color = kWhite.WithAlpha(Clamp01(1 - flashTimer / flashTime));
  }

  // Time since the last goal, capped at 1 so that the curve stays at rest afterwards. At a value
  // of 0.25, _Flash is 0.375 and the fog has gone a quarter of the way from colorWin back to its
  // usual colour, danger tint included.
  const float calm = winCurve.Evaluate(std::min((Time::SinceLoad() - winTime) / curveTime, 1.f));
  if (bgMaterial) bgMaterial->SetFloat("_Flash", (1 - calm) * 0.5f);
  Global<RenderSettings>().fogColor = Lerp(colorWin, unscoredFog, calm);

  // ChangeScore starts a fade by setting the timer to 0. Once the timer reaches scoreTextTime the
  // text's colour is no longer written.
  const auto fade = [this](TextMesh& text, float& timer, Color from, Color to) {
    if (timer >= scoreTextTime) return;
    timer += Time::Delta();
    text.color = Lerp(from, to, scoreTextCurve.Evaluate(timer / scoreTextTime));
  };
  fade(*textMy, colMineTimer, scoreTextColorMine, textColDefault);
  fade(*textHis, colHisTimer, scoreTextColorHis, textHisColDefault_);
}

void GameplayManager::UpdateEnding() {
  // Real time, because the round is in slow motion: at a scale of 0.2, game time would stretch
  // this wait fivefold.
  endTimer += Time::RealDelta();
  if (endTimer <= endSlowmoTime) return;
  // Darkens over the first half of endScreenTime, slowly at first. With both durations at 1, 1.25
  // s after the end gives dusk 0.5 and alpha 0.25 * 0.65 = 0.1625; the full 0.65 is reached at 1.5
  // s.
  const float dusk = std::min((endTimer - endSlowmoTime) / (endScreenTime / 2), 1.f);
  blackness->color.a = dusk * dusk * kEndDarkness;
  // The results are handed over once, in the first frame after the slow motion. Later frames pass
  // here only to finish the darkening, which goes on although the world is frozen.
  if (std::exchange(screenShown, true)) return;
  _manager->EndGame(won);
  StopWorld();
}

void GameplayManager::TurnJudge() {
  Transform& body = judge->transform();
  const Vec3 away = body.Position() - player->transform().Position();
  // The heading that points the judge's z axis directly away from the player, with height ignored.
  // A player 2 units to the left at equal depth gives away = (2, 0) and a target of 90. Both
  // angles are brought within -180 to 180 so they can be compared.
  const float target = std::remainder(90 - std::atan2(away.z, away.x) * kRadToDeg, 360.f);
  Vec3 angles = EulerAngles(body.Rotation());
  const float yaw = std::remainder(angles.y, 360.f);
  // Within one degree it snaps to the target; otherwise it turns at a limited rate, 3 degrees for
  // a frame of 0.02 s.
  angles.y = std::abs(target - yaw) < 1 ? target : MoveTowards(yaw, target, kJudgeTurnSpeed * Time::Delta());
  body.SetRotation(Euler(angles));
}

void GameplayManager::LateUpdate() {
  // At the end of the frame that decided the round, so that the rest of that frame, its goal's own steps
  // included, still sees the round as it was played.
  if (decided_) _manager->StoreOutcome(won);
  if (!arrow->object().ActiveSelf() || _b.empty()) return;
  const Vec3 ball = _b.front()->transform().Position();
  const Vec2 toPlayer = player->transform().Position() - ball;
  const float angle = std::atan2(toPlayer.y, toPlayer.x) * kRadToDeg;
  // Sits at distance R from the ball, on the side of the player. Adding 270 turns the sprite's
  // upper side to the player, so its lower side faces the ball.
  arrow->transform().SetPosition(ball + Direction(angle) * R);
  arrow->transform().SetRotation(Euler({0, 0, angle + 270}));
  // Fades out as the player comes close: with R = 1, a distance of 2 gives 0.3, and it is fully
  // opaque from about 6.7.
  arrow->color.a = std::min(glm::length(toPlayer) * 0.15f / R, 1.f);
}

void GameplayManager::Score(HoopCharacter& hoop, Basket& basket) {
  if (ended && noScoreAtEnd) return;
  // Read before the hook runs, so the ball gets the ring's angle at the moment of the goal even if
  // the hook turns the hoop. A hoop that is neither player nor bot counts as 0.
  const float angle = &hoop == player || &hoop == enemy ? Facing(hoop) : 0;
  if (ScoreVirtual(hoop, basket)) {
    basket.Goal(hoop, angle);
    winTime = Time::SinceLoad();
  }
  if (hasCrown) {
    // Strict comparisons on both sides, so a level score leaves nobody crowned.
    player->SetCrown(scoreMy > scoreHis);
    enemy->SetCrown(scoreHis > scoreMy);
  }
}

void GameplayManager::ScoreRaceGoal(bool my) {
  ChangeScore(my, 1, true);
  const int score = my ? scoreMy : scoreHis;
  // In a race to 5, the fourth goal starts the near-win effect and the fifth ends the round.
  // EndGame gives its own haptic, hence the test of `ended` below.
  if (score >= maxBalls - 1) StartPrewin();
  if (score >= maxBalls) EndGame(my);
  if (my && !ended) SingletonHaptic::ForceHaptic(HapticFeedback::MediumImpact);
}

void GameplayManager::FollowTutorialGoal() {
  if (noTutorial) return;
  if (scoreMy >= maxBalls) {
    oneDirTutor->SetActive(false);
    directional->SetActive(false);
  }
  // Tests for exactly one goal, so that the table is brought in once and not again at each further
  // goal.
  if (scoreMy == 1) SetScoreTable();
}

void GameplayManager::ChangeScore(bool my, int increment, bool setScore) {
  IntegerReference& score = my ? scoreMy : scoreHis;
  score.SetValue(score + increment);
  if (setScore) SetScoreDots(my, score);

  TextMesh& text = my ? *textMy : *textHis;
  text.text = std::to_string(score);
  // A second goal may come while the text is still shrinking, and the old tween would fight the
  // new one. The pop starts from the scale saved at Start, so quick goals do not add up to ever
  // larger text.
  KillTweens(text.transform());
  text.transform().SetLocalScale(textScale0 * kTextPop);
  TweenScale(text.transform(), textScale0, 1);
  (my ? colMineTimer : colHisTimer) = 0;

  if (my) ShowPraise();
  ShakeTransform::AddShakeEvent(my ? *shakeMine : *shakeHis, Direction(Facing(my ? *player : *enemy)));
}

void GameplayManager::ClearWords() {
  scoreUIEffect->object().SetActive(false);
  player->HidePlates();
  enemy->HidePlates();
}

void GameplayManager::ShowPraise() {
  toleft = !toleft;
  // Relies on the upper bound being exclusive, since the size itself is no valid index.
  scoreUIText->text = localizeManager->GetValue(kPraiseKeys[Random::Range(0, std::ssize(kPraiseKeys))]);
  scoreUIEffect->SetTrigger(toleft ? "Score" : "Score2");
}

void GameplayManager::SetScoreDots(bool my, int n) {
  const GameObject* panel = my ? scoresDotsMy : scoresDotsHis;
  if (!panel) return;
  for (const auto& dot : panel->Children()) {
    // Fills the first n dots and leaves the others untouched, so calling it with a smaller number
    // does not empty any.
    if (n-- > 0) Ref(dot->Get<SpriteRenderer>())->color.a = scoreDotsAlpha;
  }
}

void GameplayManager::EndGame(bool playerWon) {
  // Latches on its own flag rather than on `ended`, which a mode may already have set. Testing
  // `ended` would then skip everything below.
  if (std::exchange(decided_, true)) return;
  ended = true;
  ReportToMissions(playerWon);
  if (playerWon) Ref(FindFirst<CameraController>())->SetCamFinish();
  SingletonHaptic::ForceHaptic(playerWon ? HapticFeedback::Success : HapticFeedback::Failure);
  Time::SetScale(kSlowMotion);
  blackness->SetActive(true);
  (playerWon ? winStuff : looseStuff)->SetActive(true);
  // The hook runs before `won` is stored, so a mode must use the argument and not the field.
  OnEndGame(playerWon);
  won = playerWon;

  if (ShowsControlsHint()) {
    TweenAnchoredPosition(directional->rect(), Lowered(directional->rect()), kHintSlideSeconds);
    // Slightly longer than the 0.3 s slide, so the hint is out of sight before it is switched off.
    SingletonTimer::AddTimer(0.4f, {*this, [this] { directional->SetActive(false); }});
  }
}

void GameplayManager::ReportToMissions(bool playerWon) const {
  const Ref<MissionsMatch> missions = MissionsMatch::Instance();
  if (!missions) return;
  // Reported for a loss as well; everything after the next test needs a win in an ordinary round
  // with no challenge active.
  if (_manager->gemsLevel) missions->Match(MissionType::M1, {scoreMy.Value()});
  if (!playerWon || !_manager->IsOrdinaryRound() || _manager->activeChallenge) return;
  missions->Match(MissionType::M2, {scoreMy.Value()});
  // Seconds used, from the time last shown: winning with 42 on the clock reports 18.
  missions->Match(MissionType::M4, {kRoundSeconds - gameTimer->second});
  // Here `won` is the loop's mission type and hides the member of that name.
  for (const MissionType won : {MissionType::M5, MissionType::M7}) missions->Match(won, {true});
  missions->Match(MissionType::M8, {scoreMy.Value()});
}

void GameplayManager::StopWorld() { SetFrozen(true); }

void GameplayManager::StartWorld() { SetFrozen(false); }

void GameplayManager::SetFrozen(bool frozen) {
  // Remembers whether the state really changes, because converting the balls' times twice would
  // undo it. Everything else here can be repeated without harm.
  const bool changes = std::exchange(paused, frozen) != frozen;
  Time::SetScale(1);
  for (HoopCharacter* hoop : {player, enemy}) {
    hoop->SetEnabled(!frozen);
    hoop->rb->SetKinematic(frozen);
  }
  for (std::size_t index = 0; index < _b.size(); ++index) {
    Basket& ball = *_b[index];
    ball.SetEnabled(!frozen);
    // While frozen it holds how long the ball has been on its way, in place of when it set out.
    if (changes) ball.timeSinceLoad = Time::SinceLoad() - ball.timeSinceLoad;
    baskets[index]->SetKinematic(frozen);
  }
  if (frozen && prewin->IsPlaying()) prewin->Pause();
  // The mode's hook runs once hoops and balls have been switched, so it can make exceptions for
  // them. The decorations are switched after it.
  frozen ? OnStopWorld() : OnStartWorld();
  for (TweenAnim* decoration : FindAll<TweenAnim>()) decoration->SetEnabled(!frozen);
}

bool GameplayManager::isFinal() const { return Ladder::IsFinal(levelN) && noTutorial; }

void GameplayManager::IncreaseTutorPhase() { Prefs::SetInt(kTutorPhaseKey, GetTutorPhase() + 1); }

int GameplayManager::GetTutorPhase() { return Prefs::GetInt(kTutorPhaseKey); }

}  // namespace rimshot
