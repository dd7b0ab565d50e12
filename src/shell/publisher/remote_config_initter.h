#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "framework/variables/reference.h"

namespace rimshot {

struct PyxKitGameConfig;

/// Copies the remote game settings into the managers and screens of each scene load, before they start.
class RemoteConfigInitter : public Behaviour {
 public:
  static constexpr std::array levelsScore{3, 5, 7, 10};

  static void Describe(Type<RemoteConfigInitter>& type);

  /// The goals that win a round at that level. `tournaments` lists the first tournament of each target,
  /// counted from 1. It is read up to the first entry that is no number; a target that it does not reach is
  /// the nearest there is.
  static int BallTarget(std::string_view tournaments, int level);

  void InitPyxkit();

  BooleanReference jumpDirectional, controlsSelected, walls, noTutorial, newTutorial;
  IntegerReference levelN;

 private:
  /// Before the models load: a mission record made afresh at load takes the delay in force, and the load
  /// knows whether missions are on.
  void Awake() override;
  void Start() override { InitPyxkit(); }

  void ConfigureMatch(const PyxKitGameConfig& config);
  void ConfigureBots(const PyxKitGameConfig& config);
  void ConfigureMenu(const PyxKitGameConfig& config);
  void ConfigureShop(const PyxKitGameConfig& config);
  void ConfigureProgression(const PyxKitGameConfig& config);
  void ConfigureChests(const PyxKitGameConfig& config);
};

}  // namespace rimshot
