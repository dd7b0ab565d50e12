/*
 * Folds and unfolds the settings column and keeps the sound and vibration switches. Each switch
 * has a flag for its icon, a stored value that outlives the session and a signal for other code; a
 * press updates all three. Start loads the flags from storage, and OnEnable brings the column back
 * folded.
 */
#include "presentation/settings/ui_settings.h"

#include "engine/animation/tweens.h"
#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "match/game_manager.h"
#include "presentation/widgets/ui_button.h"
#include "publisher_sdk/pyx_kit.h"
#include "shell/haptics.h"

namespace rimshot {
namespace {

constexpr char kSoundKey[] = "kSoundMuted", kVibroKey[] = "kVibroMuted";

// The width doubles as the closed height, so the folded background is a square of 152. The fourth
// switch adds 162 to the open height.
constexpr float kWidth = 152, kHeightOfThree = 642, kHeightOfFour = 804;
// The gear makes a quarter turn of 90 degrees between the two.
constexpr float kGearClosed = -7, kGearOpen = -97;
constexpr float kIconStagger = 0.05f;

// Held globally and reached through static methods, so a listener needs no UISettings object.
struct SettingsEvents {
  Signal<bool> soundMuted, vibroMuted;
};

// Only a stored 1 counts as muted.
bool IsMuted(const char* key) { return Prefs::GetInt(key) == 1; }

}  // namespace

void UISettings::Describe(Type<UISettings>& type) {
  type.Field("settimgsImg", &UISettings::settimgsImg, Required);
  type.Field("bgImg", &UISettings::bgImg, Required);
  type.Field("soundSpr", &UISettings::soundSpr, Required);
  type.Field("vibroSpr", &UISettings::vibroSpr, Required);
  type.Field("controlsImg", &UISettings::controlsImg, Required);
  type.Field("vibroImg", &UISettings::vibroImg, Required);
  type.Field("soundImg", &UISettings::soundImg, Required);
  type.Field("infoImg", &UISettings::infoImg, Required);
  type.Field("restoreImg", &UISettings::restoreImg);
  type.Field("controlsBtn", &UISettings::controlsBtn, Required);
  type.Field("vibroBtn", &UISettings::vibroBtn, Required);
  type.Field("soundBtn", &UISettings::soundBtn, Required);
  type.Field("infoBtn", &UISettings::infoBtn, Required);
  type.Field("restoreBtn", &UISettings::restoreBtn, Required);
  type.Field("notificationImg", &UISettings::notificationImg, Required);
  type.Field("notificationImg2", &UISettings::notificationImg2, Required);
  type.Field("zeroColor", &UISettings::zeroColor);
  type.Action("SettingsPressed", &UISettings::SettingsPressed);
  type.Action("GentlyCloseSettings", &UISettings::GentlyCloseSettings);
  type.Action("SoundPressed", &UISettings::SoundPressed);
  type.Action("VibroPressed", &UISettings::VibroPressed);
  type.Action("InfoPressed", &UISettings::InfoPressed);
  type.Action("RestorePressed", &UISettings::RestorePressed);
}

// Works from the stored value and not from vibroMuted, so a new choice has to be stored before
// this is called.
void UISettings::HapticUpdate() { SingletonHaptic::SetHasHaptic(!IsMuted(kVibroKey)); }
Signal<bool>& UISettings::SoundMuted() { return Global<SettingsEvents>().soundMuted; }
Signal<bool>& UISettings::VibroMuted() { return Global<SettingsEvents>().vibroMuted; }

void UISettings::OnEnable() {
  Close();
  // Close starts tweens; completing them here shows the column folded at once, instead of folding
  // before the player's eyes.
  CompleteTweens(bgImg->rect());
  CompleteTweens(settimgsImg->transform());
}

// Emits nothing: in this class the signals fire on a press, so a listener does not learn the
// starting state from here.
void UISettings::Start() {
  HapticUpdate();
  vibroMuted = IsMuted(kVibroKey);
  soundMuted = IsMuted(kSoundKey);
  ShowStates();
  for (Image* dot : {notificationImg, notificationImg2})
    dot->SetActive(!GameManager::Instance()->controlsSelected);
}

void UISettings::SettingsPressed() { settingsOpened ? Close() : Open(); }

void UISettings::GentlyCloseSettings() {
  if (settingsOpened) Close();
}

void UISettings::Open() {
  const bool withInfo = PyxKit::isGdprApplicable() == true;
  float delay = 0;
  for (Image* icon : {controlsImg, vibroImg, soundImg, infoImg}) {
    // infoImg is last in the list, so leaving the loop skips that switch alone.
    if (icon == infoImg && !withInfo) break;
    icon->object().Parent()->SetActive(true);
    // A fade left over from a quick close and reopen would otherwise go on working against the new
    // one.
    KillTweens(*icon);
    icon->color = zeroColor;
    // The delay grows before it is used: the icons start at 0.05, 0.10, 0.15 and 0.20 seconds,
    // from the top of the list down.
    TweenAlpha(*icon, 1, 0.3f).Delay(delay += kIconStagger);
  }
  Reshape(withInfo ? kHeightOfFour : kHeightOfThree, kGearOpen, true);
}

void UISettings::Close() {
  // The buttons vanish immediately; only the background and the gear are animated.
  for (UIButton* button : {controlsBtn, vibroBtn, soundBtn, infoBtn, restoreBtn}) button->SetActive(false);
  Reshape(kWidth, kGearClosed, false);
}

void UISettings::Reshape(float height, float gearAngle, bool opening) {
  // Set as the movement starts, so a press in the middle of it already turns the column back.
  settingsOpened = opening;
  TweenSize(bgImg->rect(), {kWidth, height}, 0.2f).Eased(opening ? Ease::Linear : Ease::OutSine);
  TweenRotate(settimgsImg->transform(), {0, 0, gearAngle}, 0.3f).Eased(Ease::OutBack);
}

void UISettings::SoundPressed() {
  // The flag flips before listeners are told, but is stored only afterwards. A listener has to use
  // the value it is handed, not the stored one.
  SoundMuted().Emit(soundMuted = !soundMuted);
  Prefs::SetInt(kSoundKey, soundMuted);
  ShowStates();
}

void UISettings::VibroPressed() {
  VibroMuted().Emit(vibroMuted = !vibroMuted);
  Prefs::SetInt(kVibroKey, vibroMuted);
  // Comes after the write above, because it reads the stored value back.
  HapticUpdate();
  ShowStates();
}

void UISettings::ShowStates() {
  // The flag is the index: false picks sprite 0 (on), true picks sprite 1 (muted). A list with
  // fewer than two sprites makes at() throw.
  soundImg->sprite = soundSpr.at(soundMuted);
  vibroImg->sprite = vibroSpr.at(vibroMuted);
}

}  // namespace rimshot
