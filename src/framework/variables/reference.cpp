/*
 * Reads a reference from data and settles whether it is a constant or a shared variable. A short
 * form is decided by looking the text up as an asset.
 */
#include "framework/variables/reference.h"

#include "engine/core/type.h"

namespace rimshot {

template <class T, class Variable>
void TemplateReference<T, Variable>::Describe(Type<TemplateReference>& type) {
  type.Field("useMode", &TemplateReference::useMode);
  type.Field("constantValue", &TemplateReference::constantValue);
  type.Field("variable", &TemplateReference::variable);
}

template <class T, class Variable>
void TemplateReference<T, Variable>::Load(const Node& node, Loader& loader) {
  if (node.IsMap()) return TypeOf<TemplateReference>().Load(this, node, loader);
  // The name is tried before the constant, so a string constant that equals the name of a
  // StringVariable asset binds to that asset.
  variable = node.IsScalar() ? FindAsset<Variable>(node.text) : nullptr;
  useMode = variable ? UseMode::useVariable : UseMode::useConstant;
  // Text that names no asset lands here too: "2.5" for a float reference finds no variable and is
  // read as the constant.
  if (!variable) loader.Read(node, constantValue);
}

template class TemplateReference<bool, BooleanVariable>;
template class TemplateReference<int, IntegerVariable>;
template class TemplateReference<float, FloatVariable>;
template class TemplateReference<std::string, StringVariable>;
template class TemplateReference<Color, ColorVariable>;
template class TemplateReference<Quat, QuaternionVariable>;
template class TemplateReference<Vec2, Vector2Variable>;
template class TemplateReference<Vec3, Vector3Variable>;
template class TemplateReference<float, NumberVariable>;

}  // namespace rimshot
