#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

/// Facts about the machine the game runs on.
namespace rimshot::Device {

/// The player's language as a lower-case code such as "en", or "" when the system names none.
std::string Language();

/// Stands in for the system's choice in this launch. Takes "pt", "pt-BR" or "pt_BR.UTF-8".
void OverrideLanguage(std::string_view code);

std::string OperatingSystem();
std::string Model();

/// 32 hexadecimal digits that identify one install. They are random, and new at each call: keep them.
std::string NewIdentifier();

/// Canvas units to the inch. Whatever the window, the picture stands for a phone 2.25 inches wide.
inline constexpr float kDotsPerInch = 480;

using AdvertisingIdAnswer = Callback<const std::optional<std::string>&>;

/// False when the platform has no such id, as a desktop has not. Otherwise `answer` may be called later.
bool RequestAdvertisingId(AdvertisingIdAnswer answer);
void SetAdvertisingIdSource(std::function<void(AdvertisingIdAnswer)> source);

}  // namespace rimshot::Device
