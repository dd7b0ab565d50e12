/*
 * Switches a court between its default look and its variants, and lets a look dress the match as
 * it is enabled. A switch stores the number first and then reads the choice back through
 * GetVariant, so a number that this court has no variant for ends at the default look. Activating
 * a look is what applies its colours and texts, through OnEnable, so the order in which looks are
 * activated decides whose colours stay.
 */
#include "shell/variants/level_variant.h"

#include "debug/menu/debug_menu.h"
#include "engine/core/type.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/material.h"
#include "engine/render/text/text_mesh.h"
#include "match/gameplay_manager.h"
#include "presentation/schemes/color_scheme.h"

namespace rimshot {
namespace {

constexpr char kVariantKey[] = "Level_Variant";

}  // namespace

void LevelVariant::Describe(Type<LevelVariant>& type) {
  type.Field("colorScheme", &LevelVariant::colorScheme);
  type.Field("shaderScheme", &LevelVariant::shaderScheme);
  type.Field("myText", &LevelVariant::myText);
  type.Field("hisText", &LevelVariant::hisText);
  type.Field("delimiter", &LevelVariant::delimiter);
  type.Field("bgMaterial", &LevelVariant::bgMaterial);
  type.Field("back", &LevelVariant::back);
  type.Field("ground", &LevelVariant::ground);
  type.Field("useDefaultScene", &LevelVariant::useDefaultScene);
  type.Field("fixateBotPlayerSkin", &LevelVariant::fixateBotPlayerSkin);
}

void LevelVariant::OnEnable() {
  if (!colorScheme) return;
  DebugMenu* debugMenu = FindFirst<DebugMenu>();
  // The debug menu's clearance scheme goes in before this look's own, so that whatever the look
  // sets afterwards wins.
  if (debugMenu) debugMenu->clearance->SetSchemeToGame();
  colorScheme->SetSchemeToGame();
  if (shaderScheme) shaderScheme->SetSchemeToGame();
  if (fixateBotPlayerSkin && debugMenu) debugMenu->FixateBotPlayerSkin();

  GameplayManager& match = *GameplayManager::Instance();
  if (myText) match.textMy = myText;
  if (hisText) match.textHis = hisText;
  if (bgMaterial) match.bgMaterial = bgMaterial;
  match.delimiter = delimiter;
  // Read after the texts are handed over, so that it is the scale of the text now in use: this
  // look's, or the match's earlier one if myText is empty.
  match.textScale0 = match.textMy->transform().LocalScale();
}

void LevelVariantSwitcher::Describe(Type<LevelVariantSwitcher>& type) {
  type.Field("variantsParent", &LevelVariantSwitcher::variantsParent, Required);
  type.Field("defaultLevel", &LevelVariantSwitcher::defaultLevel, Required);
}

std::vector<LevelVariant*> LevelVariantSwitcher::variants() const {
  // Looks that do not show are inactive, yet they must be counted and keep their index, hence the
  // search for all.
  return variantsParent->object().GetAllInChildren<LevelVariant>(Search::All);
}

void LevelVariantSwitcher::Update() {
  if (Input::KeyDown(Key::D)) NextVariant();
  if (Input::KeyDown(Key::A)) PreviousVariant();
}

void LevelVariantSwitcher::Step(int by) {
  const int looks = static_cast<int>(variants().size()) + 1;
  // Adding 1 puts the default look, -1, at place 0, and adding looks keeps the left side of % from
  // going negative. With three variants looks is 4: back from -1 gives 3 % 4 - 1 = 2, the last
  // variant, and on from 2 gives 8 % 4 - 1 = -1, the default.
  SwitchTo((currentVariant + 1 + by + looks) % looks - 1);
}

void LevelVariantSwitcher::SwitchTo(int number) {
  Store(number);
  const LevelVariant* chosen = GetVariant();
  // Off first, so that a default look with colours of its own applies them again when it follows a variant
  // that it showed with.
  if (!chosen && variantsParent->object().GetInChildren<LevelVariant>()) defaultLevel->SetActive(false);
  defaultLevel->SetActive(!chosen || chosen->useDefaultScene);
  // Comes after the default look, so that a variant shown together with it is enabled last and its
  // colours stay.
  for (LevelVariant* variant : variants()) variant->SetActive(variant == chosen);
  if (!chosen && !defaultLevel->colorScheme) ShowCourtColours();
}

// A default look without colours of its own wears the court's, as it did before any variant: those fixed in
// the debug menu, or else those of the tournament.
void LevelVariantSwitcher::ShowCourtColours() const {
  if (const DebugMenu* debugMenu = FindFirst<DebugMenu>(); debugMenu && debugMenu->ApplyFixedScheme()) return;
  if (GameplayManager* match = GameplayManager::Instance()) match->ApplyLevelScheme();
}

void LevelVariantSwitcher::ResetVariant() { Store(kDefault); }

void LevelVariantSwitcher::Store(int number) {
  currentVariant = number;
  Prefs::SetInt(kVariantKey, number);
  Prefs::Flush();
}

int LevelVariantSwitcher::GetVariantN() const {
  const int stored = Prefs::GetInt(kVariantKey, kDefault);
  // The key does not name a court, so the number may come from one with more variants. With two
  // variants 0 and 1 pass, while 2 gives kDefault; the stored number is left as it is.
  return stored >= 0 && stored < std::ssize(variants()) ? stored : kDefault;
}

LevelVariant* LevelVariantSwitcher::GetVariant() const {
  return GetVariantN() == kDefault ? nullptr : variants()[GetVariantN()];
}

void LevelVariantSwitcher::DisableBack(bool active) {
  if (active) return SwitchTo(currentVariant);
  std::vector<LevelVariant*> looks = variants();
  looks.push_back(defaultLevel);
  // Covers the looks that are hidden as well as the one that shows; a look without a back is
  // passed over.
  for (const LevelVariant* look : looks) {
    if (look->back) look->back->SetActive(false);
  }
}

}  // namespace rimshot
