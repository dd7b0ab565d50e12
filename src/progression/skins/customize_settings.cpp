/*
 * Registers the fields of the skin catalogue by name with the engine's type system, and completes
 * the catalogue once it is loaded. OnLoad walks mark, page and skin in place, and a skin that came
 * without a picture gets one that MakeIcon aims at its model. The pictures made this way belong to
 * the settings object, and the skins just refer to them.
 */
#include "progression/skins/customize_settings.h"

#include "engine/core/type.h"
#include "engine/render/model_sprite.h"
#include "match/skin_models.h"

namespace rimshot {

void CustomizeSkin::Describe(Type<CustomizeSkin>& type) {
  type.Field("prefsIndex", &CustomizeSkin::prefsIndex);
  type.Field("skinObject", &CustomizeSkin::skinObject, Required);
  type.Field("spr", &CustomizeSkin::spr);
  type.Field("outlinedSpr", &CustomizeSkin::outlinedSpr);
  type.Field("iconZoom", &CustomizeSkin::iconZoom);
}

void CustomizeSkinsType::Describe(Type<CustomizeSkinsType>& type) {
  type.Field("type", &CustomizeSkinsType::type);
  type.Field("skins", &CustomizeSkinsType::skins, Required);
}

void CustomizeSkins::Describe(Type<CustomizeSkins>& type) {
  type.Field("name", &CustomizeSkins::name);
  type.Field("types", &CustomizeSkins::types, Required);
  type.Field("iconRotation", &CustomizeSkins::iconRotation);
  type.Field("iconCenter", &CustomizeSkins::iconCenter);
  type.Field("iconSpan", &CustomizeSkins::iconSpan);
}

void EventGiftSetting::Describe(Type<EventGiftSetting>& type) {
  type.Field("EventType", &EventGiftSetting::EventType);
  type.Field("Hoop", &EventGiftSetting::Hoop);
  type.Field("Ball", &EventGiftSetting::Ball);
  type.Field("buttonImg", &EventGiftSetting::buttonImg);
  type.Field("backgroundImg", &EventGiftSetting::backgroundImg);
}

void DataJudge::Describe(Type<DataJudge>& type) {
  type.Field("empty", &DataJudge::empty, Required);
  type.Field("full", &DataJudge::full, Required);
  type.Field("judgeObj", &DataJudge::judgeObj, Required);
}

void CustomizeSettings::Describe(Type<CustomizeSettings>& type) {
  type.Field("customizeSkins", &CustomizeSettings::customizeSkins, Required);
  // The order of entries counts: GameCustomization finds an event's gifts by adding up the counts
  // of the entries before it.
  type.Field("EventGiftSetting", &CustomizeSettings::EventGiftSetting);
  type.Field("judges", &CustomizeSettings::judges);
  type.Field("defaultJudge", &CustomizeSettings::defaultJudge, Required);
  type.Field("bgColor", &CustomizeSettings::bgColor);
  type.Field("labelSprites", &CustomizeSettings::labelSprites, Required);
  type.Field("activeBtnSpr", &CustomizeSettings::activeBtnSpr, Required);
  type.Field("unactiveBtnSpr", &CustomizeSettings::unactiveBtnSpr, Required);
  type.Field("lockedBtnSpr", &CustomizeSettings::lockedBtnSpr, Required);
  type.Field("lockEventSpr", &CustomizeSettings::lockEventSpr, Required);
}

// Defined here, where ModelSprite is complete; the header merely declares it, and icons_ has to be
// able to delete it.
CustomizeSettings::CustomizeSettings() = default;
CustomizeSettings::~CustomizeSettings() = default;

void CustomizeSettings::OnLoad() {
  for (CustomizeSkins& mark : customizeSkins) {
    for (CustomizeSkinsType& page : mark.types) {
      for (CustomizeSkin& skin : page.skins) {
        // Comes before the next line, which copies the result. A skin with neither picture nor
        // model gets none here.
        if (!skin.spr && skin.skinObject) skin.spr = &MakeIcon(mark, skin);
        if (!skin.outlinedSpr) skin.outlinedSpr = skin.spr;  // the models bring their own outline
      }
    }
  }
}

// Each icon has its own allocation, so the returned reference stays good when icons_ grows.
Sprite& CustomizeSettings::MakeIcon(const CustomizeSkins& mark, const CustomizeSkin& skin) {
  ModelSprite& icon = *icons_.emplace_back(std::make_unique<ModelSprite>());
  icon.model = &skin.skinObject->object();
  icon.rotation = mark.iconRotation;
  icon.center = mark.iconCenter;
  // A span of 2 and a zoom of 0.8 give 2.5: more is taken in, and the model looks smaller. The
  // zoom must not be 0.
  icon.span = mark.iconSpan / skin.iconZoom;
  return icon;
}

}  // namespace rimshot
