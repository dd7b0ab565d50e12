#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"

namespace rimshot {

class Image;
class ParticleSystem;
class Sprite;

/// One look of a chain element.
struct ElementImgContainer {
  static void Describe(Type<ElementImgContainer>& type);

  Ref<Sprite> _bg;
  Color _bgColor = kWhite;  // of the link too
  Ref<Sprite> _star;
};

class UIElement : public Component {
 public:
  static void Describe(Type<UIElement>& type);

  Image* GetIcon() const { return _icon; }
  void FillUI(const ElementImgContainer& container);
  void ActivateEffect();

  Ref<Image> _bg, _icon, _link;
  Ref<ParticleSystem> effect;
};

/// A row of linked elements, each on or off: the steps towards the next rank.
class UIChain : public Component {
 public:
  static void Describe(Type<UIChain>& type);

  const ElementImgContainer& GetOn() const { return _on; }
  UIElement& GetElementByIndex(int index) const { return *_elements.at(index); }
  void FillElement(int index, bool activity) { GetElementByIndex(index).FillUI(activity ? _on : _off); }

  std::vector<Ref<UIElement>> _elements;
  ElementImgContainer _on, _off;
};

}  // namespace rimshot
