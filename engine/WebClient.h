#pragma once
// The world's HTTP client (world.Get<WebClient>()): starts GET requests and advances every
// running transfer once per frame from an Early hook, without blocking the frame. Results are
// set on the main thread, so a routine awaiting a request sees it finish in a frame. Shutting
// the client (or the world) down cancels every running transfer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/WebRequest.h"
#include "engine/World.h"

namespace engine {

class WebClient {
 public:
  explicit WebClient(World& world);
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;
  ~WebClient();

  /// Start a GET (http, https or file address); the transfer is cancelled if every handle to
  /// the request is dropped before it is done.
  std::shared_ptr<WebRequest> Get(std::string url, WebRequestOptions options = {});
  /// Start a GET whose result nobody waits for; the client keeps it until it is done.
  void GetAndForget(std::string url, WebRequestOptions options = {});

  /// Advance every transfer without blocking (the frame hook calls this).
  void Poll();
  /// Block until a transfer has news or ms milliseconds pass (at once when nothing runs). The
  /// news is taken in by the next Poll, so requests still finish inside frames. For tests and
  /// tools between frames, never inside the game's frame.
  void WaitForActivity(int ms);
  /// Return the number of transfers still running.
  std::size_t ActiveCount() const { return active_.size(); }

 private:
  friend class WebRequest;
  void Start(const std::shared_ptr<WebRequest>& request);
  /// Take the request out of the transfer set and release its curl handle.
  void Release(WebRequest& request);
  void Complete(WebRequest& request, int curlCode);
  void CheckNoProgress();

  World& world_;
  HookId hook_ = 0;
  void* multi_ = nullptr;  // CURLM*
  std::vector<WebRequest*> active_;
  std::vector<std::shared_ptr<WebRequest>> kept_;
};

}  // namespace engine
