#pragma once
// One asynchronous HTTP GET, made by WebClient and advanced by it once per frame. A routine can
// `co_await request` and resumes in the first frame in which the request is done. Dropping the
// last handle before it is done cancels the transfer.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class WebClient;

/// Per-request settings; a limit of 0 means none.
struct WebRequestOptions {
  /// Give up when the whole request takes longer than this (real time, seconds).
  double timeoutSeconds = 0.0;
  /// Give up when no byte (header or body) has arrived for this long (real time, seconds).
  double noProgressSeconds = 0.0;
  /// Give up when the body grows beyond this many bytes.
  std::size_t maxBodyBytes = std::size_t{256} << 20;
  /// Extra request headers, sent as given.
  std::vector<std::pair<std::string, std::string>> headers;
};

/// How a request ended.
enum class WebResult {
  InProgress,
  Success,       // transfer complete with a 2xx status (or a local file read)
  HttpError,     // transfer complete with another status
  NetworkError,  // refused, unreachable, no reply, malformed address...
  Timeout,       // total time-out reached
  NoProgress,    // no byte arrived within the no-progress limit
  Truncated,     // the connection ended before the announced body was complete
  TooLarge,      // the body exceeded maxBodyBytes
  Aborted,       // cancelled, or the web client was shut down
};

class WebRequest final : public AsyncOperation {
 public:
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest() override;

  bool IsDone() const override { return result_ != WebResult::InProgress; }
  /// Return the share of the announced body received (0 when no length was announced).
  float Progress() const override;

  /// Return true when done with a success result.
  bool Succeeded() const { return result_ == WebResult::Success; }
  WebResult result() const { return result_; }
  /// Return the text of the failure ("" while in progress or on success).
  const std::string& error() const { return error_; }
  const std::string& url() const { return url_; }
  /// Return the HTTP status of the final response (0 until a status line arrived).
  long status() const { return status_; }
  /// Return the headers of the final response, in arrival order.
  const std::vector<std::pair<std::string, std::string>>& headers() const { return headers_; }
  /// Return the first header of that name (case-insensitive), if any.
  std::optional<std::string> Header(std::string_view name) const;
  /// Return the body received so far.
  const std::vector<std::uint8_t>& body() const { return body_; }
  /// Return the body received so far as text.
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  /// Return the number of body bytes received so far.
  std::size_t bytesReceived() const { return body_.size(); }

  /// Cancel the transfer if still running; the result becomes Aborted.
  void Abort();

 private:
  friend class WebClient;
  using SteadyTime = std::chrono::steady_clock::time_point;

  WebRequest(std::string url, WebRequestOptions options);
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  void Finish(WebResult result, std::string error);

  std::string url_;
  WebRequestOptions options_;
  WebResult result_ = WebResult::InProgress;
  std::string error_;
  long status_ = 0;
  std::string statusLine_;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::vector<std::uint8_t> body_;
  std::int64_t contentLength_ = -1;
  bool tooLarge_ = false;
  SteadyTime lastActivity_{};

  // Transfer state, owned while the client runs it.
  WebClient* client_ = nullptr;
  void* easy_ = nullptr;  // CURL*, kept opaque so users need no libcurl headers
  std::vector<char> curlError_;
  void* requestHeaders_ = nullptr;  // curl_slist*
};

}  // namespace engine
