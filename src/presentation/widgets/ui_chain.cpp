/*
 * Paints chain elements from shared looks: `UIChain::FillElement` picks the on or the off
 * container and hands it to `UIElement::FillUI`, which puts its sprites and colour into the
 * element's images.
 */
#include "presentation/widgets/ui_chain.h"

#include "engine/core/type.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"

namespace rimshot {

void ElementImgContainer::Describe(Type<ElementImgContainer>& type) {
  type.Field("_bg", &ElementImgContainer::_bg);
  type.Field("_bgColor", &ElementImgContainer::_bgColor);
  type.Field("_star", &ElementImgContainer::_star);
}

void UIElement::Describe(Type<UIElement>& type) {
  type.Field("_bg", &UIElement::_bg, Required);
  type.Field("_icon", &UIElement::_icon, Required);
  type.Field("_link", &UIElement::_link);
  type.Field("effect", &UIElement::effect);
}

void UIElement::FillUI(const ElementImgContainer& container) {
  _bg->sprite = container._bg;
  _bg->color = container._bgColor;
  _icon->sprite = container._star;
  // `_link` isn't Required, so an element may have none; `_bg` and `_icon` are, and are written
  // without a test.
  if (_link) _link->color = container._bgColor;
}

void UIElement::ActivateEffect() {
  if (effect) effect->Play();
}

void UIChain::Describe(Type<UIChain>& type) {
  type.Field("_elements", &UIChain::_elements, Required);
  type.Field("_on", &UIChain::_on);
  type.Field("_off", &UIChain::_off);
}

}  // namespace rimshot
