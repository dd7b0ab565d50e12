#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rimshot {

/// A publisher on 127.0.0.1: configuration, probe, promotion list, creatives, pings and store pages. It
/// serves from its own threads for as long as it lives.
class LoopbackPublisher {
 public:
  struct Answer {
    enum class Manner { Whole, CutOff, Endless, Stalled };

    std::string body;
    int status = 200;
    Manner manner = Manner::Whole;
    std::string contentType = "application/json";
  };

  /// Port 0 takes any free one. Throws when the port is taken.
  explicit LoopbackPublisher(int port = 0);
  ~LoopbackPublisher();

  const std::string& Url() const;

  /// Changes the served document as `PublisherSettings::EditEmbeddedConfig` does.
  void EditConfig(std::string_view path, std::string_view json);
  /// From now on this is the answer to every path that begins with `prefix`; the longest prefix wins.
  void Serve(const std::string& prefix, Answer answer);

  /// The paths and queries asked for so far that begin with `prefix`, as they were sent.
  std::vector<std::string> Requests(std::string_view prefix = "") const;

 private:
  struct Server;
  std::unique_ptr<Server> server_;
};

}  // namespace rimshot
