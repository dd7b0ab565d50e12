/*
 * Loads the stored player name into the input field at the start and writes it back whenever
 * editing ends. A blank entry is stored as the default name and shown as an empty field.
 */
#include "presentation/screens/ui_player_name_field.h"

#include "engine/core/type.h"
#include "engine/platform/prefs.h"
#include "engine/render/text/unicode.h"
#include "engine/ui/input_field.h"

namespace rimshot {
namespace {

constexpr std::string_view kNameKey = "Player_Name";
constexpr std::string_view kDefaultName = "PLAYER";
constexpr std::u32string_view kWhiteSpace = U" \t\u00A0\u3000";

// The name stored for a player who has none is shown as the placeholder, in the player's language.
std::string Shown(std::string stored) { return stored == kDefaultName ? "" : stored; }

}  // namespace

void UIPlayerNameField::Describe(Type<UIPlayerNameField>& type) {
  type.Field("inputField", &UIPlayerNameField::inputField, Required);
}

void UIPlayerNameField::Start() {
  inputField->SetValue(Shown(Prefs::GetString(kNameKey)));
  inputField->onEndEdit.Subscribe(*this, [this] { Store(); });
}

void UIPlayerNameField::Store() const {
  // Decoded first, because two of the blanks take several bytes in UTF-8 and a search by bytes
  // could match parts of other characters. An empty value counts as blank too, while a name with
  // outer spaces is stored untrimmed.
  const bool blank = DecodeUtf8(inputField->Value()).find_first_not_of(kWhiteSpace) == std::u32string::npos;
  const std::string name = blank ? std::string(kDefaultName) : inputField->Value();
  Prefs::SetString(kNameKey, name);
  inputField->SetValue(Shown(name));
}

}  // namespace rimshot
