#pragma once
// A small HTTP server on the loopback, run on its own threads: it serves a folder (static files,
// nothing outside it) and scripted routes, and can be told to misbehave per path (404, 500,
// closing the connection, stalling after the headers, cutting the body short). The content
// server command serves a folder with it; tests use it for the network's failure cases.
// Every setting may change while it runs. Stop() returns promptly even with stalled requests.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools {

/// What a scripted route is asked.
struct HttpRequestInfo {
  std::string path;                                         // decoded, without the query
  std::vector<std::pair<std::string, std::string>> params;  // query parameters
  std::vector<std::pair<std::string, std::string>> headers;
};

/// What a scripted route answers.
struct HttpReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/octet-stream";
  std::vector<std::pair<std::string, std::string>> headers;
};

/// A way to fail on purpose.
enum class HttpFault {
  None,
  NotFound,     // answer 404
  ServerError,  // answer 500
  Refuse,       // close the connection without answering
  Stall,        // send the headers, then nothing until the client leaves or the server stops
  Truncate,     // announce the whole body, send half of it, close
};

class LocalHttpServer {
 public:
  using Route = std::function<HttpReply(const HttpRequestInfo&)>;

  LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;
  /// Stop the server if it still runs.
  ~LocalHttpServer();

  /// Serve the files under root for paths no route answers ("" serves no folder).
  void ServeFolder(std::string root);
  /// Answer GET path (exact, without query) with route.
  void SetRoute(std::string path, Route route);
  /// Answer GET path with a fixed body.
  void SetContent(std::string path, std::string body,
                  std::string contentType = "application/octet-stream");
  /// Fail every request for path in this way (HttpFault::None clears it).
  void SetFault(std::string path, HttpFault fault);
  /// Fail every request for a path that has no fault of its own in this way.
  void SetDefaultFault(HttpFault fault);
  /// Clear every fault.
  void ClearFaults();
  /// Set the address to bind before Start (127.0.0.1 unless told otherwise).
  void SetBindAddress(std::string host);

  /// Bind (port 0 picks a free one) and start serving; false with *error when it cannot.
  bool Start(int port = 0, std::string* error = nullptr);
  /// Stop serving: stalled and open connections are closed at once. Safe to call twice.
  void Stop();
  bool running() const;
  /// Return the bound port (0 when not running).
  int port() const;
  /// Return "http://host:port" + path.
  std::string Url(std::string_view path) const;

  /// Return how many requests asked for path so far.
  int RequestCount(std::string_view path) const;
  /// Return every requested path in arrival order.
  std::vector<std::string> RequestedPaths() const;

 private:
  struct State;
  class Engine;
  std::shared_ptr<State> state_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace tools
