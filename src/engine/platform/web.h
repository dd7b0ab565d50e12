#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/core/signal.h"

namespace rimshot {

struct WebRequest {
  std::string url;                 // http or https; anything else fails as a network error
  float timeout = 30;              // seconds, for the whole exchange
  std::size_t maxBytes = 1 << 20;  // a longer body fails as a network error
  bool followRedirects = true;
};

struct WebResponse {
  std::string networkError;  // empty when a whole answer came, whatever its status
  int status = 0;
  std::string body;

  bool Answered() const { return networkError.empty(); }
  bool Succeeded() const { return Answered() && status / 100 == 2; }
};

/// GET requests that never hold up a frame. The engine's is `Global<Web>()`.
class Web {
 public:
  using Done = Callback<WebResponse&>;

  virtual ~Web() = default;

  /// `done` is called from a later `Poll`. The request is abandoned when its owner goes.
  virtual void Get(const WebRequest& request, Done done) = 0;

  /// Moves the requests along; once a frame.
  virtual void Poll() = 0;

  /// Whether a request is in flight.
  virtual bool Busy() const = 0;

  /// Blocks, polling, until none is. For those who run the engine on a virtual clock; never inside a frame.
  void WaitUntilIdle();
};

/// The real network.
std::shared_ptr<Web> MakeCurlWeb();

/// A request for a routine to wait on. It owns itself, so it is abandoned with the routine.
class WebCall : public Object {
 public:
  explicit WebCall(const WebRequest& request);

  bool Done() const { return response_.has_value(); }
  Until Finished() const {
    return Until([this] { return Done(); });
  }
  const WebResponse& Response() const { return response_.value(); }

 private:
  std::optional<WebResponse> response_;
};

/// Whether `url` is http or https, names a host, and is free of spaces and control characters.
bool IsWebAddress(std::string_view url);

/// Makes `value` safe as one path segment or query value.
std::string PercentEncode(std::string_view value);

/// Shows a page in the player's browser. Anything but a web address is refused with a warning.
void OpenUrl(const std::string& url);

/// What `OpenUrl` hands an address to. There is none at launch, so that no test opens a browser.
void SetBrowser(std::function<void(const std::string& url)> browser);
void OpenInSystemBrowser(const std::string& url);

}  // namespace rimshot
