#pragma once

#include <string_view>

namespace rimshot {

/// An install-attribution library that is set up with an app token. The app provides it as a global.
class TokenAttributionLibrary {
 public:
  virtual ~TokenAttributionLibrary() = default;

  virtual void StartInProduction(std::string_view appToken) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

/// An install-attribution library that is set up with an API key. The app provides it as a global.
class KeyAttributionLibrary {
 public:
  virtual ~KeyAttributionLibrary() = default;

  /// Makes the instance for `apiKey` the one that the other calls go to.
  virtual void UseInstance(std::string_view apiKey) = 0;
  virtual void OptIn() = 0;
  virtual void Connect() = 0;
  virtual void SendEvent(std::string_view name) = 0;
};

}  // namespace rimshot
