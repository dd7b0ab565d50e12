/*
 * Ties variable assets to scene changes, so that values shared between components fall back to
 * their defaults, and describes their stored fields.
 */
#include "framework/variables/variable.h"

#include "engine/core/scenes.h"
#include "engine/core/type.h"

namespace rimshot {

void ScriptableWithDefault::OnLoad() {
  Scenes::ActiveSceneChanged().Subscribe(*this, [this] { SetToDefault(false); });
  // Runs last, as the hook where a derived asset such as Approximator sets up its own
  // subscriptions.
  Enabling();
}

template <class T, class Base>
void TemplateVariable<T, Base>::Describe(Type<TemplateVariable>& type) {
  type.Field("_defaultValue", &TemplateVariable::_defaultValue);
  type.Field("value", &TemplateVariable::value);
  type.Field("noDefault", &TemplateVariable::noDefault);
}

template class TemplateVariable<bool>;
template class TemplateVariable<Color>;
template class TemplateVariable<Quat>;
template class TemplateVariable<std::string>;
template class TemplateVariable<Vec2>;
template class TemplateVariable<Vec3>;
// Numbers take NumberVariable as base, which lets one NumberReference hold either kind.
template class TemplateVariable<float, NumberVariable>;
template class TemplateVariable<int, NumberVariable>;

}  // namespace rimshot
