/*
 * Lays out a nickname and a flag as one row centred on the plate, and switches the arrow and
 * crown.
 */
#include "match/opponents/symbols.h"

#include "engine/core/type.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/text_mesh.h"

namespace rimshot {
namespace {

void PlaceAtX(Transform& transform, float x) {
  const Vec3 position = transform.LocalPosition();
  transform.SetLocalPosition({x, position.y, position.z});
}

}  // namespace

void Symbols::Describe(Type<Symbols>& type) {
  type.Field("nickname", &Symbols::nickname, Required);
  type.Field("flag", &Symbols::flag, Required);
  type.Field("arrow", &Symbols::arrow, Required);
  type.Field("crown", &Symbols::crown, Required);
}

void Symbols::SetPerson(const std::string& name, Sprite* flagSprite, float spacing) {
  // Set before SetName, which measures the flag to place the row.
  flag->sprite = flagSprite;
  SetName(name, spacing);
}

void Symbols::SetName(const std::string& name, float spacing) {
  nickname->text = name;
  const float flagWidth = flag->WorldSize().x;
  const float width =
      nickname->Bounds().Size().x * nickname->transform().WorldScale().x + spacing + flagWidth;
  // With a name 2 wide, spacing 0.1 and a flag 0.5 wide, the row is 2.6: the name runs from -1.3
  // to 0.7, and the flag's centre goes to 1.05, its left edge to 0.8.
  PlaceAtX(nickname->transform(), -width / 2);
  PlaceAtX(flag->transform(), (width - flagWidth) / 2);
}

void Symbols::SetArrow(bool active) { arrow->SetActive(active); }

void Symbols::SetCrown(bool active) { crown->SetActive(active); }

// The row is centred, and starts with the name.
float Symbols::HalfWidth() const { return std::abs(nickname->transform().LocalPosition().x); }

}  // namespace rimshot
