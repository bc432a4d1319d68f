/*
 * Runs GET transfers on one curl multi handle without blocking the frame: an early-frame hook
 * calls Poll, which moves data, collects finished transfers and enforces the no-progress limit.
 * Start either fails a request at once or lists it in active_, and Release takes it out and frees
 * its curl handles before Finish reports the result. active_ does not own its requests: the caller
 * holds the one returned by Get, while kept_ holds those of GetAndForget until they are done.
 */
#include "engine/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <strings.h>
#include <mutex>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

void GlobalInitOnce() {
  // libcurl wants one process-wide init before any handle; it is never undone.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Return seconds as whole milliseconds for curl, or 0 ("no limit") for unusable values.
long ToMillis(double seconds) {
  if (!(seconds > 0.0)) return 0;  // also rejects NaN
  // Rounds up so that a tiny limit does not turn into 0, which means no limit: 0.0004 s becomes 1
  // ms.
  double ms = std::ceil(seconds * 1000.0);
  return ms >= static_cast<double>(LONG_MAX) ? LONG_MAX : static_cast<long>(ms);
}

Clock::duration ToDuration(double seconds) {
  constexpr double kMaxSeconds = 1e9;  // ~30 years: beyond this it is no limit at all
  // The cap comes before the cast because a huge double would overflow the clock's integer ticks.
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(std::min(seconds, kMaxSeconds)));
}

// A header with a line break or NUL would let a caller forge further headers.
bool HasLineBreak(const std::string& s) {
  // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

std::string SecondsText(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", s);
  return buf;
}

}  // namespace

WebClient::WebClient(World& world) : world_(world) {
  GlobalInitOnce();
  multi_ = curl_multi_init();
  hook_ = world_.AddHook(FramePhase::Early, [this] { Poll(); });
}

WebClient::~WebClient() {
  // Unhooked first, so that no later frame polls a destroyed client.
  world_.RemoveHook(hook_);
  // Iterates over a copy because Release erases from active_.
  auto running = active_;
  for (WebRequest* r : running) {
    Release(*r);
    r->Finish(WebResult::Aborted, "Aborted: the web client shut down");
  }
  kept_.clear();
  // Comes last, since Release still needs the multi handle to detach each transfer.
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<WebRequest> WebClient::Get(std::string url, WebRequestOptions options) {
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), std::move(options)));
  Start(request);
  return request;
}

void WebClient::GetAndForget(std::string url, WebRequestOptions options) {
  auto request = Get(std::move(url), std::move(options));
  // A request that failed inside Start is already done and needs no keeping.
  if (!request->IsDone()) kept_.push_back(std::move(request));
}

void WebClient::Start(const std::shared_ptr<WebRequest>& request) {
  WebRequest& r = *request;
  // Checked before a curl handle exists, so a failure here has nothing to free. A colon in the key
  // would shift the split between name and value: key "A:B" would be sent as header "A".
  for (const auto& [key, value] : r.options_.headers)
    if (key.empty() || HasLineBreak(key) || HasLineBreak(value) ||
        key.find(':') != std::string::npos) {
      r.Finish(WebResult::NetworkError, "invalid request header \"" + key + "\"");
      return;
    }
  CURL* easy = multi_ ? curl_easy_init() : nullptr;
  if (!easy) {
    r.Finish(WebResult::NetworkError, "cannot start a transfer");
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  // Lets Poll get from curl's handle back to the request. curl holds this bare pointer, so the
  // request must stay in place until Release.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &r);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r.curlError_.data());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r);
  // No signals: the game has other threads, and curl's alarm-based DNS time-out is unsafe there.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  // A file URL may be requested directly, but a redirect may not lead to one.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // The loopback never needs a proxy, whatever the environment says.
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "ChickenDefence/1.0");
  if (long ms = ToMillis(r.options_.timeoutSeconds)) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
  if (!r.options_.headers.empty()) {
    curl_slist* list = nullptr;
    for (const auto& [key, value] : r.options_.headers)
      list = curl_slist_append(list, (key + ": " + value).c_str());
    // curl does not copy the list, so it is stored with the request and freed only once the handle
    // is gone.
    r.requestHeaders_ = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
  }
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    // Cleaned up by hand, as easy_ is not set yet and the handle never joined the multi handle.
    curl_easy_cleanup(easy);
    curl_slist_free_all(static_cast<curl_slist*>(r.requestHeaders_));
    r.requestHeaders_ = nullptr;
    r.Finish(WebResult::NetworkError, "cannot start a transfer");
    return;
  }
  r.easy_ = easy;
  r.client_ = this;
  // The no-progress time counts from here, so a transfer that never receives anything runs out
  // too.
  r.lastActivity_ = Clock::now();
  active_.push_back(&r);
}

void WebClient::Release(WebRequest& r) {
  if (r.easy_) {
    // The handle must leave the multi handle before it is cleaned up, and the header list is freed
    // only after the handle that uses it.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(r.easy_));
    curl_easy_cleanup(static_cast<CURL*>(r.easy_));
    r.easy_ = nullptr;
  }
  curl_slist_free_all(static_cast<curl_slist*>(r.requestHeaders_));
  r.requestHeaders_ = nullptr;
  r.client_ = nullptr;
  std::erase(active_, &r);
}

void WebClient::Poll() {
  if (!active_.empty()) {
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // Copy what we need: the message dies with the handle.
      CURL* easy = msg->easy_handle;
      CURLcode code = msg->data.result;
      char* owner = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
      if (owner) Complete(*reinterpret_cast<WebRequest*>(owner), code);
    }
    CheckNoProgress();
  }
  // Done after the loops above, so a kept request outlives its own Finish call.
  std::erase_if(kept_, [](const auto& r) { return r->IsDone(); });
}

void WebClient::WaitForActivity(int ms) {
  if (active_.empty()) return;
  auto now = Clock::now();
  auto wait = std::chrono::milliseconds(std::max(ms, 0));
  // Wake in time for the nearest no-progress limit, which curl does not know about.
  for (WebRequest* r : active_) {
    if (!(r->options_.noProgressSeconds > 0.0)) continue;
    auto left = r->lastActivity_ + ToDuration(r->options_.noProgressSeconds) - now;
    auto leftMs = std::chrono::ceil<std::chrono::milliseconds>(left);
    // With a 10 s limit, last activity 9.8 s ago and ms = 500, the wait shrinks to 200 ms; an
    // overdue limit gives 0.
    wait = std::clamp(leftMs, std::chrono::milliseconds(0), wait);
  }
  curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(wait.count()), nullptr);
}

void WebClient::Complete(WebRequest& r, int curlCode) {
  auto* easy = static_cast<CURL*>(r.easy_);
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  char* scheme = nullptr;
  curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
  bool isFile = scheme && ::strcasecmp(scheme, "file") == 0;
  std::string text = r.curlError_[0] ? std::string(r.curlError_.data())
                                     : std::string(curl_easy_strerror(CURLcode(curlCode)));
  // Release frees the handle, so the status, scheme and error text are read before it. It also
  // precedes Finish, so the request has left active_ when its result is reported.
  Release(r);
  if (status != 0) r.status_ = status;

  switch (CURLcode(curlCode)) {
    case CURLE_OK:
      // A file has no HTTP status, so completing is enough. For HTTP, 204 is a success and 404 an
      // HttpError.
      if (isFile || (status >= 200 && status < 300)) {
        r.Finish(WebResult::Success, "");
      } else {
        r.Finish(WebResult::HttpError,
                 r.statusLine_.empty() ? "HTTP status " + std::to_string(status) : r.statusLine_);
      }
      return;
    case CURLE_OPERATION_TIMEDOUT:
      r.Finish(WebResult::Timeout, text);
      return;
    case CURLE_PARTIAL_FILE:
      r.Finish(WebResult::Truncated, text);
      return;
    case CURLE_WRITE_ERROR:
      // curl reports a write error when the body callback refuses data; the flag tells the size
      // limit from other causes, which end as NetworkError below.
      if (r.tooLarge_) {
        r.Finish(WebResult::TooLarge,
                 "response body larger than " + std::to_string(r.options_.maxBodyBytes) + " bytes");
        return;
      }
      break;
    default:
      break;
  }
  r.Finish(WebResult::NetworkError, text);
}

void WebClient::CheckNoProgress() {
  auto now = Clock::now();
  auto running = active_;
  for (WebRequest* r : running) {
    double limit = r->options_.noProgressSeconds;
    // The negated test also skips a NaN limit, so ToDuration never receives one here.
    if (!(limit > 0.0) || now - r->lastActivity_ < ToDuration(limit)) continue;
    Release(*r);
    r->Finish(WebResult::NoProgress, "no data received for " + SecondsText(limit) + " s");
  }
}

}  // namespace engine
