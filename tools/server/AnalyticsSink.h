#pragma once
// The analytics endpoint of a local game: answers the log service's tracking requests
// ("/logstores/NAME/track?...&data=RECORD") on its own loopback server and appends each record,
// decoded, as one JSON line to a file, so a developer sees what the game reports.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/server/LocalHttpServer.h"

namespace tools {

class AnalyticsSink {
 public:
  struct Options {
    std::string host = "127.0.0.1";      // the address to bind
    int port = 8089;                     // 0 picks a free port
    std::vector<std::string> logstores;  // the log stores answered (the build's test and live)
    std::string recordsFile;             // JSON lines are appended here
  };

  /// Start answering; false with error when the file cannot be opened or the address bound.
  bool Start(const Options& options, std::string& error);
  void Stop() { server_.Stop(); }
  /// Return the root address, "http://host:port".
  std::string Url() const { return server_.Url(""); }
  /// Return the number of records written so far.
  std::size_t recordCount() const;
  /// Turn one tracking request's data value into the line written: the record as compact JSON,
  /// or {"unreadable": TEXT} when it is not JSON.
  static std::string RecordLine(const std::string& data);
  /// Read "http://host:port" into host and port; false when it is not that form.
  static bool ParseHost(const std::string& url, std::string& host, int& port);

  LocalHttpServer& http() { return server_; }

 private:
  struct Shared {
    std::mutex mutex;
    std::string file;
    std::size_t count = 0;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  LocalHttpServer server_;
};

}  // namespace tools
