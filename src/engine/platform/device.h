#pragma once

#include <string>
#include <string_view>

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

}  // namespace rimshot::Device
