#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/generation/generatable.h"

namespace rimshot {

/// Gives its object, everything below it and the objects linked to it one private copy of each asset whose
/// name begins with "_", so that repeated objects do not share their variables and triggers.
class GenerateMe : public Behaviour {
 public:
  /// Gives the asset to put in the field, or none to leave it.
  using TransformIGen = std::function<IGeneratable*(IGeneratable* igenIn)>;
  using TransformIGenSlot = std::function<void(IGeneratableSlot& igenSlot)>;

  static void Describe(Type<GenerateMe>& type);

  /// Makes the tree of `gm` use this one's copies. Call it before `gm` wakes.
  void AddAsExternalConnection(GenerateMe& gm);
  /// This one's copy of `original`, if it has made one.
  IGeneratable* GetClone(const IGeneratable* original) const;
  /// None for an asset that is to stay shared.
  IGeneratable* CloneIfNeeded(IGeneratable* igen);

  /// Copies the constant of `igs` into every other reference to the same asset.
  void PropagateData(const IGeneratableSlot& igs);
  /// The last other reference to the same asset, if any.
  IGeneratableSlot* FindTrend(const IGeneratableSlot& igs);

  // These apply the visitors that were set last.
  void RunThroughAll();
  void RunThroughThis(Transform& t);
  void CheckComponents(Transform& t);

  std::vector<Ref<GenerateMe>> externalConnections;
  bool external = false;  // a linked one serves its tree

 private:
  void Awake() override;

  void UseCloningVisitors();
  IGeneratable* CreateCloneForIGen(IGeneratable* igen) { return CloneIfNeeded(igen); }
  void CreateCloneForIGenSlot(IGeneratableSlot& slot);
  void VisitPeersOf(const IGeneratableSlot& mySlot, const TransformIGenSlot& visit);
  void Note(const std::string& text) const;

  std::vector<Ref<IGeneratable>> gens;
  std::vector<std::shared_ptr<IGeneratable>> clones;  // of `gens`, index by index; linked ones share them
  TransformIGen transformIGen;
  TransformIGenSlot transformIGenSlot;
  Ref<Transform> context;
  std::string addr0;
};

}  // namespace rimshot
