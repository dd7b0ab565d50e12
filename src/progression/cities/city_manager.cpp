/*
 * Shows each city slot as either a finished building or its plan, and sizes the row of cards that
 * offer what comes next. The only stored state is one flag per slot in Prefs, written through
 * SetOpened and read back by Init. Init walks the slots in list order, swaps in the right model
 * for each, and then switches card objects on or off to match what is left to build. A card's
 * click changes just the model in its slot and leaves the stored flag alone.
 */
#include "progression/cities/city_manager.h"

#include <algorithm>

#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace rimshot {
namespace {

std::string OpenedKey(int id) { return "city_" + std::to_string(id); }

}  // namespace

void CityObjectSO::Describe(Type<CityObjectSO>& type) {
  type.Field("icon", &CityObjectSO::icon);
  type.Field("ingameObject", &CityObjectSO::ingameObject, Required);
  type.Field("ingamePlan", &CityObjectSO::ingamePlan, Required);
  type.Field("cost", &CityObjectSO::cost);
  type.Field("expGain", &CityObjectSO::expGain);
}

void CitySlot::Describe(Type<CitySlot>& type) {
  type.Field("prefIndex", &CitySlot::prefIndex);
  type.Field("mySlot", &CitySlot::mySlot, Required);
}

void CitySlot::SetReady(bool) { Show(*mySlot->ingameObject); }

void CitySlot::SetPlanned() { Show(*mySlot->ingamePlan); }

// Replaces whatever the slot displays, so at most one model hangs under it however often the state
// changes. The copy is parented to the slot and moved to its local origin, and the template itself
// stays untouched.
void CitySlot::Show(const GameObject& original) {
  if (currentObject) Destroy(currentObject);
  currentObject = &Instantiate(original, &object());
  currentObject->transform().SetLocalPosition({});
  setted = false;
}

void CityCard::Describe(Type<CityCard>& type) {
  type.Field("mySlot", &CityCard::mySlot);
  type.Field("myObject", &CityCard::myObject);
  type.Field("cardIcon", &CityCard::cardIcon, Required);
  type.Field("costText", &CityCard::costText, Required);
  type.Field("expGainText", &CityCard::expGainText, Required);
  type.Action("Click", &CityCard::Click);
}

void CityCard::Init(CityObjectSO& obj) {
  myObject = &obj;
  cardIcon->sprite = obj.icon;
  costText->text = std::to_string(obj.cost);
  expGainText->text = std::to_string(obj.expGain);
}

void CityCard::Click() {
  if (mySlot) mySlot->SetReady(false);
}

void CityManager::Describe(Type<CityManager>& type) {
  type.Field("slots", &CityManager::slots, Required);
  type.Field("maxCardsShowed", &CityManager::maxCardsShowed);
  type.Field("cardsParent", &CityManager::cardsParent, Required);
}

bool CityManager::isOpened(int id) { return Prefs::GetInt(OpenedKey(id)) == 1; }

void CityManager::SetOpened(int id, bool opened) { Prefs::SetInt(OpenedKey(id), opened ? 1 : 0); }

void CityManager::Init() {
  // The list size serves as "nothing left to build"; it stays that way if every slot turns out to
  // be built.
  std::ptrdiff_t firstOffered = std::ssize(slots);
  for (std::ptrdiff_t index = 0; index < std::ssize(slots); ++index) {
    CitySlot& slot = *slots[index];
    // The flag is looked up by the slot's own prefIndex, not by its position in the list, so
    // reordering the list keeps the saved progress.
    const bool built = isOpened(slot.PrefIndex());
    built ? slot.SetReady(true) : slot.SetPlanned();
    if (!built && firstOffered == std::ssize(slots)) firstOffered = index;
  }
  // With five slots, the first two built and a limit of 3, firstOffered is 2 and count is min(3,
  // 3) = 3. With the first four built, count is 1, and with all five built it is 0 and every card
  // is hidden.
  const std::ptrdiff_t count = std::min<std::ptrdiff_t>(std::ssize(slots) - firstOffered, maxCardsShowed);
  // Init can run again, and without this the cards of the previous run would stay in the list.
  cards.clear();
  std::ptrdiff_t index = 0;
  for (const auto& child : cardsParent->Children()) {
    child->SetActive(index < count);
    // The increment comes after the comparison, so this test and the SetActive above judge the
    // same child.
    if (index++ < count) cards.push_back(child->Get<CityCard>());
  }
}

}  // namespace rimshot
