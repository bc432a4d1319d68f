#pragma once
// The content server: serves a folder laid out as the download server expects (the version
// file, the bundle folder with its manifest bundle and bundles), on 127.0.0.1 unless told
// otherwise, so an update can be tried end to end. Tests run it in-process on a free port.
#include <string>

#include "tools/server/LocalHttpServer.h"

namespace tools {

class ContentServer {
 public:
  /// What to serve and where.
  struct Options {
    std::string root;                // the folder the content tool wrote with --server-out
    std::string host = "127.0.0.1";  // the address to bind
    int port = 8710;                 // 0 picks a free port
  };

  /// Check the folder and start serving; false with error when the folder is not a content
  /// folder or the address cannot be bound.
  bool Start(const Options& options, std::string& error);
  /// Stop serving (safe to call twice).
  void Stop() { server_.Stop(); }
  /// Return the root address, "http://host:port".
  std::string Url() const { return server_.Url(""); }
  /// Return the underlying server (request counts, faults for tests).
  LocalHttpServer& http() { return server_; }

 private:
  LocalHttpServer server_;
};

}  // namespace tools
