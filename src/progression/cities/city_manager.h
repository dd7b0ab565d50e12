#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "framework/singletons/singleton_mono.h"

namespace rimshot {

class Image;
class Sprite;
class Text;

/// A building of the city: what stands when it is built, what stands until then, and what it costs.
class CityObjectSO : public Asset {
 public:
  static void Describe(Type<CityObjectSO>& type);

  Ref<Sprite> icon;
  Ref<GameObject> ingameObject, ingamePlan;  // templates
  int cost = 0;
  int expGain = 0;
};

/// One place of the city, showing its building or the plan of it.
class CitySlot : public Behaviour {
 public:
  static void Describe(Type<CitySlot>& type);

  int PrefIndex() const { return prefIndex; }
  void SetReady(bool instant);
  void SetPlanned();

  int prefIndex = 0;
  Ref<CityObjectSO> mySlot;

 private:
  void Show(const GameObject& original);

  Ref<GameObject> currentObject;
  bool setted = false;
};

/// An offer of the next building.
class CityCard : public Behaviour {
 public:
  static void Describe(Type<CityCard>& type);

  void Init(CityObjectSO& obj);
  /// Builds it; nothing is paid and nothing is stored.
  void Click();

  Ref<CitySlot> mySlot;
  Ref<CityObjectSO> myObject;
  Ref<Image> cardIcon;
  Ref<Text> costText, expGainText;
};

/// The row of city slots and the cards that offer what comes next.
class CityManager : public SingletonMono<CityManager> {
 public:
  static void Describe(Type<CityManager>& type);

  /// "city_" and the id: 1 once that slot's building stands.
  static bool isOpened(int id);
  static void SetOpened(int id, bool opened);

  void Init();

  std::vector<Ref<CitySlot>> slots;
  int maxCardsShowed = 3;
  Ref<GameObject> cardsParent;
  std::vector<Ref<CityCard>> cards;
};

}  // namespace rimshot
