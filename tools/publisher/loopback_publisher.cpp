/*
 * Runs an HTTP server on the loopback address that answers GET requests from a table of path
 * prefixes and records what was asked. Handlers run on the server's threads while the owner
 * changes answers and reads the record, so one mutex guards both. Construction binds the port,
 * fills the table and then starts listening; destruction releases stalled requests before it joins
 * the listener.
 */
#include "publisher/loopback_publisher.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "publisher/publisher_content.h"
#include "publisher_sdk/config/publisher_settings.h"

namespace rimshot {
namespace {

using Manner = LoopbackPublisher::Answer::Manner;

constexpr char kHost[] = "127.0.0.1";

void SendCutOff(const LoopbackPublisher::Answer& answer, httplib::Response& response) {
  // The announced length is one byte more than the body. The client gets the whole body, then
  // loses the connection while it still waits for the last byte.
  response.set_content_provider(answer.body.size() + 1, answer.contentType,
                                [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size());
                                  return false;
                                });
}

void SendEndless(const LoopbackPublisher::Answer& answer, httplib::Response& response) {
  // No length is announced, and the provider never reports that it is done, so the answer goes on
  // until a write fails. The 65536 blanks give each block substance even when the body is empty.
  response.set_content_provider(answer.contentType, [block = answer.body + std::string(1 << 16, ' ')](
                                                        std::size_t, httplib::DataSink& sink) {
    return sink.write(block.data(), block.size());
  });
}

}  // namespace

struct LoopbackPublisher::Server {
  // Returns a copy, so that the lock is free again before the answer is sent and a slow client
  // holds up nobody else.
  Answer Lookup(const httplib::Request& request) {
    std::unique_lock lock(mutex);
    // The record keeps the query, while the prefixes below are matched against the path alone.
    requests.push_back(request.target);
    Answer found{.body = "not found", .status = 404, .contentType = "text/plain"};
    // The map is sorted, and among prefixes of one path the shorter sorts first. The last match is
    // thus the longest: "/creatives/a" beats "/creatives/" for "/creatives/a.mp4".
    for (const auto& [prefix, answer] : answers) {
      if (request.path.starts_with(prefix)) found = answer;
    }
    // The wait gives up the lock, so other requests are still served meanwhile. The answer goes
    // out when the server stops.
    if (found.manner == Manner::Stalled) stopAsked.wait(lock, [this] { return stopping; });
    return found;
  }

  void Handle(const httplib::Request& request, httplib::Response& response) {
    const Answer answer = Lookup(request);
    response.status = answer.status;
    if (answer.manner == Manner::CutOff) return SendCutOff(answer, response);
    if (answer.manner == Manner::Endless) return SendEndless(answer, response);
    response.set_content(answer.body, answer.contentType);
  }

  httplib::Server http;
  std::thread listener;
  std::string url;
  PublisherSettings document;

  std::mutex mutex;
  std::condition_variable stopAsked;
  bool stopping = false;
  std::map<std::string, Answer> answers;
  std::vector<std::string> requests;
};

LoopbackPublisher::LoopbackPublisher(int port) : server_(std::make_unique<Server>()) {
  httplib::Server& http = server_->http;
  http.set_keep_alive_max_count(1);  // an idle connection would hold up the stop
  http.set_socket_options([](socket_t socket) {
    const int on = 1;  // unlike the default, this does not let two servers share a port
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // Both branches yield the bound port or a negative number, so one test covers both failures.
  const int bound = port == 0 ? http.bind_to_any_port(kHost) : http.bind_to_port(kHost, port) ? port : -1;
  if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  server_->url = std::string("http://") + kHost + ":" + std::to_string(bound);

  // The address must be known by now, as the stock content contains it. Filling the table before
  // listening means that the first request already finds its answer.
  StockPublisher(*this);
  http.Get(".*", [this](const auto& request, auto& response) { server_->Handle(request, response); });
  // The constructor returns once the server runs, because a stop that came before that would have
  // no effect and the join would never end.
  server_->listener = std::thread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

LoopbackPublisher::~LoopbackPublisher() {
  {
    const std::lock_guard lock(server_->mutex);
    // The flag is set under the mutex, so a handler about to wait cannot miss it. Stalled handlers
    // must wake before the join, which waits for them to finish.
    server_->stopping = true;
  }
  server_->stopAsked.notify_all();
  server_->http.stop();
  server_->listener.join();
}

const std::string& LoopbackPublisher::Url() const { return server_->url; }

void LoopbackPublisher::EditConfig(std::string_view path, std::string_view json) {
  server_->document.EditEmbeddedConfig(path, json);
  // Handlers read the copy that Serve stores under the lock, not the document, which is edited
  // here without it.
  Serve("/config/", {server_->document.embeddedConfig});
}

void LoopbackPublisher::Serve(const std::string& prefix, Answer answer) {
  const std::lock_guard lock(server_->mutex);
  server_->answers[prefix] = std::move(answer);
}

std::vector<std::string> LoopbackPublisher::Requests(std::string_view prefix) const {
  const std::lock_guard lock(server_->mutex);
  std::vector<std::string> found = server_->requests;
  // The filter works on a copy, so the record itself stays whole for later calls.
  std::erase_if(found, [&](const std::string& target) { return !target.starts_with(prefix); });
  return found;
}

}  // namespace rimshot
