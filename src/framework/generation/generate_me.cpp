/*
 * Walks the components of an object tree and hands each asset field and slot to two stored
 * functions, which decide what the walk does. Waking or linking installs the cloning functions,
 * which swap marked assets for private copies. The peer queries install a comparison instead and
 * leave both functions empty afterwards. Originals and copies sit in two parallel lists, so a
 * second reference to an asset finds the copy made for the first.
 */
#include "framework/generation/generate_me.h"

#include "engine/core/type.h"
#include "framework/helpers/helper.h"
#include "framework/logging/dlog.h"

namespace rimshot {
namespace {

class AssetFieldVisitor : public FieldVisitor {
 public:
  AssetFieldVisitor(const GenerateMe::TransformIGen& onAsset, const GenerateMe::TransformIGenSlot& onSlot)
      : onAsset_(onAsset), onSlot_(onSlot) {}

  Object* OnReference(Object* target) override {
    // A target of another type reaches the function as null. CloneIfNeeded answers null to that,
    // and the field then keeps its target.
    Object* replacement = onAsset_ ? onAsset_(dynamic_cast<IGeneratable*>(target)) : nullptr;
    return replacement ? replacement : target;
  }

  bool OnRecord(Record& record) override {
    auto* slot = dynamic_cast<IGeneratableSlot*>(&record);
    if (slot && onSlot_) onSlot_(*slot);
    return !slot;
  }

 private:
  // Held by reference, so both functions must outlive the visitor.
  const GenerateMe::TransformIGen& onAsset_;
  const GenerateMe::TransformIGenSlot& onSlot_;
};

}  // namespace

void GenerateMe::Describe(Type<GenerateMe>& type) {
  type.Field("externalConnections", &GenerateMe::externalConnections);
  type.Field("external", &GenerateMe::external);
}

void GenerateMe::Awake() {
  if (external) return;
  UseCloningVisitors();
  RunThroughAll();
}

void GenerateMe::AddAsExternalConnection(GenerateMe& gm) {
  externalConnections.push_back(&gm);
  gm.externalConnections.push_back(this);
  // Set before `gm` wakes, so that its Awake returns early and does not make a second set of
  // copies.
  gm.external = true;
  UseCloningVisitors();
  RunThroughThis(gm.transform());
  // Copied after the walk, so that `gm` also knows the copies just made for its own tree.
  gm.gens = gens;
  gm.clones = clones;
}

void GenerateMe::RunThroughAll() {
  RunThroughThis(transform());
  // Goes one link deep. Links are mutual, so following those of a linked one would lead back here.
  for (const GenerateMe* linked : externalConnections) {
    if (linked) RunThroughThis(linked->transform());
  }
}

void GenerateMe::RunThroughThis(Transform& t) {
  CheckComponents(t);
  Helper::RunActionToAllChildren(t, [this](Transform& child) { CheckComponents(child); });
}

void GenerateMe::CheckComponents(Transform& t) {
  context = &t;
  Note("Entering the " + name() + "." + t.name());
  AssetFieldVisitor visitor(transformIGen, transformIGenSlot);
  for (const auto& component : t.object().Components()) {
    addr0 = name() + "." + t.name() + "." + component->type().name();
    component->type().Visit(Address(*component), visitor);
  }
}

void GenerateMe::UseCloningVisitors() {
  transformIGen = std::bind_front(&GenerateMe::CreateCloneForIGen, this);
  transformIGenSlot = std::bind_front(&GenerateMe::CreateCloneForIGenSlot, this);
}

void GenerateMe::CreateCloneForIGenSlot(IGeneratableSlot& slot) {
  // A slot that reads its constant, or whose asset is to stay shared, is left as it is.
  if (IGeneratable* clone = slot.UsesRef() ? CloneIfNeeded(slot.GetRef()) : nullptr) slot.SetRef(clone);
}

IGeneratable* GenerateMe::GetClone(const IGeneratable* original) const {
  const auto found = std::ranges::find(gens, original, &Ref<IGeneratable>::get);
  // The position in `gens` is the index into `clones`, so entries must be added to both and never
  // reordered in one.
  return !original || found == gens.end() ? nullptr : clones[found - gens.begin()].get();
}

IGeneratable* GenerateMe::CloneIfNeeded(IGeneratable* igen) {
  if (!igen || !igen->name.starts_with('_')) return nullptr;
  // A copy's name begins with "_" too, and a tree that is visited twice must not be split by a copy of the
  // copy.
  if (std::ranges::count(clones, igen, &std::shared_ptr<IGeneratable>::get) > 0) return nullptr;
  if (IGeneratable* known = GetClone(igen)) {
    Note(addr0 + " gets existing clone reference");
    return known;
  }
  Note(addr0 + " gets new clone!");
  gens.push_back(igen);
  // An asset "_hp" copied for an object "Crate" becomes "_hp [Crate]".
  return clones.emplace_back(igen->GetClone(name())).get();
}

void GenerateMe::PropagateData(const IGeneratableSlot& igs) {
  VisitPeersOf(igs, [&](IGeneratableSlot& peer) { peer.SetData(igs); });
}

IGeneratableSlot* GenerateMe::FindTrend(const IGeneratableSlot& igs) {
  IGeneratableSlot* resSlot = nullptr;
  // Each match overwrites the one before, which is why the last one in walking order wins.
  VisitPeersOf(igs, [&](IGeneratableSlot& peer) { resSlot = &peer; });
  return resSlot;
}

void GenerateMe::VisitPeersOf(const IGeneratableSlot& mySlot, const TransformIGenSlot& visit) {
  // Without an asset function, plain asset fields stay untouched during this walk.
  transformIGen = nullptr;
  transformIGenSlot = [&](IGeneratableSlot& slot) {
    if (&slot != &mySlot && slot.UsesRef() && slot.GetRef() == mySlot.GetRef()) visit(slot);
  };
  RunThroughAll();
  // The function refers to this call's arguments and must not outlive it. A later cloning walk
  // needs UseCloningVisitors again.
  transformIGenSlot = nullptr;
}

void GenerateMe::Note(const std::string& text) const {
  DLog::Log(text, {.level = DLog::Level::UltraVerbose, .context = context});
}

}  // namespace rimshot
