#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/singletons/singleton_mono.h"
#include "shell/localization/text_item.h"

namespace rimshot {

/// The game's texts in the player's language, fixed for as long as its scene lives.
class LocalizeManager : public SingletonMono<LocalizeManager> {
 public:
  static void Describe(Type<LocalizeManager>& type);

  bool IsEn() const { return isEn; }

  /// A key without a message is its own text. The text may come from the network: never use it as a format.
  std::string GetValue(std::string_view key) const;

  /// Writes the key's text into a label, or into a button's coming-soon caption. `extra` follows it after a
  /// space, or with `reverse` goes first.
  template <class T>
  void LocalizeUIComponent(std::string_view key, T& component, const std::optional<std::string>& extra = {},
                           bool reverse = false) const {
    if constexpr (requires { component.get(); }) {
      LocalizeUIComponent(key, *component, extra, reverse);
    } else if constexpr (requires { component.comingSoonText; }) {
      component.comingSoonText = Compose(key, extra, reverse);
    } else {
      component.text = Compose(key, extra, reverse);
    }
  }

  void FillStaticText(const std::vector<TextItem>& textItems) const;
  void FIllStaticTextsData() const { FillStaticText(staticTexts); }

  // The message key for a section label such as "CHEST ROOM"; any other text comes back as it is.
  static std::string GetChallengeKeyByLabel(std::string_view label);
  static std::string GetChallangeKeyByCollected(std::string_view label);
  static std::string GetChallengeVariantName(std::string_view label);

  std::vector<TextItem> staticTexts;

 private:
  void Awake() override;

  std::string Compose(std::string_view key, const std::optional<std::string>& extra, bool reverse) const;

  bool isEn = true;
  std::vector<std::string> kitLocalizeKeys;
  std::map<std::string, std::string, std::less<>> localizationData;
};

}  // namespace rimshot
