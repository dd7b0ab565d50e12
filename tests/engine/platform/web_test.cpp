/*
 * Runs the curl client against a local HTTP server and checks redirects, limits and abandoned
 * calls, then which addresses reach the browser. The test's thread moves requests on through Poll,
 * while the server answers on a thread of its own.
 */
#include "engine/platform/web.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/core/global.h"

namespace rimshot {
namespace {

class WebTest : public testing::Test {
 protected:
  WebTest() {
    using httplib::Request, httplib::Response;
    server_.Get("/page", [](const Request&, Response& answer) { answer.set_content("hello", "text/plain"); });
    // Redirects to whatever the query names, so a test can pick a path or another scheme.
    server_.Get("/to", [](const Request& asked, Response& answer) {
      answer.set_redirect(asked.get_param_value("url"));
    });
    server_.Get("/slow", [](const Request&, Response&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    // Binding comes before the thread starts, so the port the system picked is known here.
    base_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // The stop makes listen_after_bind return; without it the join in the jthread's destructor would
  // never end.
  ~WebTest() override {
    globals_.reset();
    server_.stop();
  }

  WebResponse Fetch(const WebRequest& request) {
    const WebCall call(request);
    for (; !call.Done(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) web_.Poll();
    return call.Response();
  }

  // Declared ahead of web_, whose initializer needs it alive. Likewise thread_ comes last, so it
  // is joined before server_ is destroyed.
  std::optional<Globals> globals_{std::in_place};
  Web& web_ = Globals::Provide(MakeCurlWeb());
  httplib::Server server_;
  std::string base_;
  std::jthread thread_;
};

TEST_F(WebTest, AnyStatusIsAnAnswerAndRedirectsAreOptional) {
  EXPECT_EQ(Fetch({base_ + "/to?url=/page"}).body, "hello");
  EXPECT_EQ(Fetch({.url = base_ + "/to?url=/page", .followRedirects = false}).status, 302);
  const WebResponse missing = Fetch({base_ + "/missing"});
  EXPECT_TRUE(missing.Answered() && !missing.Succeeded());
}

TEST_F(WebTest, LimitsAndOtherSchemesFailAsNetworkErrors) {
  // The file address is tried directly and through a redirect. "hello" is 5 bytes against a limit
  // of 4, and the 20 ms timeout ends well before the 400 ms answer.
  for (const WebRequest& request : {WebRequest{"/page"},
                                    {"file:///etc/hostname"},
                                    {base_ + "/to?url=" + PercentEncode("file:///etc/hostname")},
                                    {.url = base_ + "/page", .maxBytes = 4},
                                    {.url = base_ + "/slow", .timeout = 0.02f}}) {
    const WebResponse response = Fetch(request);
    EXPECT_FALSE(response.Answered()) << request.url;
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(WebTest, ARequestIsAbandonedWithItsOwner) {
  std::optional<WebCall> call(WebRequest{base_ + "/slow"});
  web_.Poll();
  EXPECT_TRUE(web_.Busy());
  call.reset();
  // One Poll after the owner is gone is enough, though the server is still asleep.
  web_.Poll();
  EXPECT_FALSE(web_.Busy());
}

TEST(OpenUrl, OpensWebAddressesOnly) {
  const Globals globals;
  std::vector<std::string> opened;
  SetBrowser([&](const std::string& url) { opened.push_back(url); });
  for (const char* url :
       {"https://a.test/?q=1", "file:///bin/sh", "--help", "/store", "http:///x", "http://a b"})
    OpenUrl(url);
  EXPECT_THAT(opened, testing::ElementsAre("https://a.test/?q=1"));
}

}  // namespace
}  // namespace rimshot
