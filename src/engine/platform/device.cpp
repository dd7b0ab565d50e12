/*
 * Answers from SDL, uname and Linux's DMI files. The language and the source of advertising ids
 * are kept in one global `Choice`. An override may come before or after the first `Language` call,
 * as both set the same field.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <optional>
#include <random>

#include "engine/core/global.h"
#include "engine/platform/files.h"

namespace rimshot::Device {
namespace {

struct Choice {
  std::optional<std::string> language;
  std::function<void(AdvertisingIdAnswer)> advertisingIdSource;
};

// "pt_BR.UTF-8" is cut at index 2 to "pt"; a code with no separator stays whole.
std::string LanguageOf(std::string_view locale) {
  std::string code(locale.substr(0, locale.find_first_of("-_.@")));
  return SDL_strlwr(code.data());
}

std::string SystemLanguage() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? LanguageOf(locales->language) : "";
}

utsname SystemName() {
  utsname name{};
  uname(&name);
  return name;
}

}  // namespace

std::string Language() {
  auto& language = Global<Choice>().language;
  // An empty answer is kept too, so the system is asked once even when it names no language.
  if (!language) language = SystemLanguage();
  return *language;
}

void OverrideLanguage(std::string_view code) { Global<Choice>().language = LanguageOf(code); }

std::string OperatingSystem() {
  const utsname name = SystemName();
  return fmt::format("{} {}", name.sysname, name.release);
}

std::string Model() {
  const std::string product = ReadFile("/sys/devices/virtual/dmi/id/product_name").value_or("");
  const std::string line = product.substr(0, product.find('\n'));
  return line.empty() ? SystemName().machine : line;
}

std::string NewIdentifier() {
  std::random_device random;
  // Four draws of 32 bits, each padded to 8 digits; without the padding a small draw would shorten
  // the result.
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

bool RequestAdvertisingId(AdvertisingIdAnswer answer) {
  const auto& source = Global<Choice>().advertisingIdSource;
  // The source may answer before this returns.
  if (source) source(std::move(answer));
  return static_cast<bool>(source);
}

void SetAdvertisingIdSource(std::function<void(AdvertisingIdAnswer)> source) {
  Global<Choice>().advertisingIdSource = std::move(source);
}

}  // namespace rimshot::Device
