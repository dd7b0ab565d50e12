/*
 * Runs web requests on libcurl's multi interface, a little at each `Poll`, so that the caller does
 * not wait for the network. `Get` lists a transfer and starts it; `Poll` drops the unwanted ones,
 * lets libcurl move the rest, then hands the ended ones to their callbacks. A null `easy_` marks a
 * transfer as ended, even one that never started, so a request refused at once still answers from
 * `Poll` and not from within `Get`.
 */
#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "engine/core/log.h"
#include "engine/platform/web.h"

namespace rimshot {
namespace {

constexpr long kMaxRedirects = 5;

/// One request, from `Get` until its callback. It stays at one address, which the library holds on to.
class Transfer {
 public:
  Transfer(std::size_t maxBytes, Web::Done done) : maxBytes_(maxBytes), done_(std::move(done)) {}
  Transfer(const Transfer&) = delete;
  ~Transfer() { Close(); }

  void Start(CURLM* multi, const WebRequest& request) {
    multi_ = multi;
    easy_ = curl_easy_init();
    Configure(request);
    if (curl_multi_add_handle(multi, easy_) != CURLM_OK) Fail("cannot start the request");
  }

  // An HTTP error such as 404 is still an answer, with its status and body.
  void Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return Fail("the answer is too large");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    Close();
  }

  // Drops whatever part of the body has come. Before `Start` it works too, as `Close` then finds
  // nothing to close.
  void Fail(const char* reason) {
    response_ = {.networkError = reason};
    Close();
  }

  bool Running() const { return easy_ != nullptr; }
  bool Wanted() const { return static_cast<bool>(done_); }
  void Deliver() { done_(response_); }

 private:
  void Configure(const WebRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // libcurl takes 0 as no limit at all, so a timeout of 0.0005 s, cut to 0 ms, becomes 1 ms.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000)));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request waits for its name look-up to end.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    // The transfer moves once a frame, so it should move far.
    curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, 256L * 1024);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    // A proxy named by the environment cannot reach this machine's loopback.
    if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy_, CURLOPT_NOPROXY, "127.0.0.1");
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes libcurl end with CURLE_WRITE_ERROR, which `Finish`
    // reports as too large. With a limit of 10 and 8 bytes held, 2 more fit and 3 do not.
    if (transfer.response_.body.size() + count > transfer.maxBytes_) return 0;
    transfer.response_.body.append(bytes, count);
    return count;
  }

  void Close() {
    if (!easy_) return;
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
  }

  std::size_t maxBytes_;
  Web::Done done_;
  WebResponse response_;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
};

class CurlWeb : public Web {
 public:
  void Get(const WebRequest& request, Done done) override {
    Transfer& transfer = transfers_.emplace_back(request.maxBytes, std::move(done));
    if (!IsWebAddress(request.url)) return transfer.Fail("no web address is set");
    if (!multi_) multi_.reset(curl_multi_init());
    transfer.Start(multi_.get(), request);
  }

  void Poll() override {
    if (transfers_.empty()) return;
    transfers_.remove_if([](const Transfer& transfer) { return !transfer.Wanted(); });
    if (multi_) Advance();
    // The ended transfers are in a list of their own by now, so a callback may call `Get` without
    // disturbing this loop.
    for (Transfer& transfer : TakeFinished()) Guarded("web callback", [&] { transfer.Deliver(); });
  }

  bool Busy() const override { return std::ranges::any_of(transfers_, &Transfer::Running); }

 private:
  void Advance() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // `Finish` closes the handle, which ends the life of `message`, so the result goes by value.
      transfer->Finish(message->data.result);
    }
  }

  std::list<Transfer> TakeFinished() {
    std::list<Transfer> finished;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
      // Stepped on first, as the splice takes this node, at its old address, into the other list.
      const auto transfer = next++;
      if (!transfer->Running()) finished.splice(finished.end(), transfers_, transfer);
    }
    return finished;
  }

  // Declared before the list and so destroyed after it: transfers still running take themselves
  // out of it as they close.
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{nullptr, curl_multi_cleanup};
  std::list<Transfer> transfers_;
};

}  // namespace

std::shared_ptr<Web> MakeCurlWeb() { return std::make_shared<CurlWeb>(); }

}  // namespace rimshot
