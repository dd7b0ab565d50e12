/*
 * Checks and encodes web addresses, passes pages to whichever browser function was set, and builds
 * the waiting helpers on the `Web` interface.
 */
#include "engine/platform/web.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <thread>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace rimshot {
namespace {

struct Browser {
  std::function<void(const std::string&)> open;
};

}  // namespace

void Web::WaitUntilIdle() {
  for (; Busy(); std::this_thread::sleep_for(std::chrono::microseconds(200))) Poll();
}

WebCall::WebCall(const WebRequest& request) {
  Global<Web>().Get(request, {*this, [this](WebResponse& response) { response_ = std::move(response); }});
}

bool IsWebAddress(std::string_view url) {
  const auto hasHostAfter = [&](std::string_view scheme) {
    return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
           url[scheme.size()] != '/';
  };
  // Taken as unsigned, the bytes of UTF-8 letters lie above 0x7f; as signed ones they would be
  // negative and count as blank.
  const auto isBlank = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
  return (hasHostAfter("http://") || hasHostAfter("https://")) && std::ranges::none_of(url, isBlank);
}

std::string PercentEncode(std::string_view value) {
  std::string encoded;
  for (const unsigned char byte : value) {
    const bool plain =
        (byte < 0x80 && SDL_isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
    // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9", and "a/b" becomes "a%2Fb".
    encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

void OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) return Log::Warning("not opening \"" + url + "\": it is not a web address");
  if (const auto& open = Global<Browser>().open) open(url);
}

void SetBrowser(std::function<void(const std::string&)> browser) {
  Global<Browser>().open = std::move(browser);
}

void OpenInSystemBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace rimshot
