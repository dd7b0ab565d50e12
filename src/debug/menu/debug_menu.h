#pragma once

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

class ColorSchemeSO;
class GameplayManager;
class Image;
class LevelVariantSwitcher;
class Sprite;
class Text;

/// The cheats and switches of the debug scene. Each public operation is a button.
class DebugMenu : public Behaviour {
 public:
  static constexpr int kNotForced = -1;

  static void Describe(Type<DebugMenu>& type);

  void SetPanel(int n);

  // Rules.
  void Win();
  void SetAlwaysWin();
  void SetWalls();
  void SetControls();
  void SetEvent();
  void BossLevelFix();
  void Endless();
  void ResetValues();
  void Restart();

  // Looks. The three for colour schemes are refused while a level variant shows.
  void FixColorScheme();
  void NextColorScheme() { StepScheme(1); }
  void PrevColorScheme() { StepScheme(-1); }
  void NextNick() { StepNick(1); }
  void PrevNick() { StepNick(-1); }
  void NextFlag() { StepFlag(1); }
  void PrevFlag() { StepFlag(-1); }
  void NextSkin() { StepSkin(-1); }
  void PrevSkin() { StepSkin(1); }
  void SetBackGround();
  void SetScoreDisable();
  void FixateBotPlayerSkin();
  /// Gives the court the scheme fixed here, when one is: false when none is.
  bool ApplyFixedScheme() const;

  Ref<Text> wallsText, controlsText, fixSchemeText, bossThingText, alwaysWinText, eventText;
  Ref<Text> botDifText;  // lent to the `GameManager`, which is in another scene
  Ref<GameObject> panel1, panel2;
  Ref<Image> switcher1, switcher2;
  Ref<Sprite> disabledSprite, enabledSprite;
  Ref<ColorSchemeSO> clearance;  // undoes what the level variants change

  BooleanReference schemeFixed, alwaysBossLevel, alwaysWin, backDisabled, numbersDisabled, endless;
  IntegerReference schemeChosen, nickN, flagN, skinN;

 private:
  void OnEnable() override;
  void Start() override;

  void OnStart();
  void TextUpdate();
  void Toggle(BooleanReference& flag);
  bool ShowsVariant() const;
  void ApplyScheme(int index) const;
  void StepScheme(int by);
  void StepNick(int by);
  void StepFlag(int by);
  void StepSkin(int by);
  void ShowPerson(int nick, int flag) const;
  void MakeEndless() const;
  void HideBackgrounds() const;
  /// The score objects show while `numbersDisabled` is set, which is how the switch has always worked.
  void ShowScores(bool withDelimiter) const;

  Ref<GameplayManager> _gameplay;
  Ref<LevelVariantSwitcher> _levelVariantSwitcher;  // not every court has one
};

}  // namespace rimshot
