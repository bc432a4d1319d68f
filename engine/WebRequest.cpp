/*
 * Fills a request from two curl callbacks while the client advances the transfer, then records its
 * end through Finish. Header lines set the status, the announced length and the header list, and
 * body bytes are appended under a size limit. Both callbacks stamp lastActivity_, so silence can
 * be measured from the last byte. A running request that is aborted or dropped first goes back
 * through WebClient::Release.
 */
#include "engine/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/WebClient.h"

namespace engine {

namespace {

// A hostile server could send headers without end; past this many we keep only the count.
constexpr std::size_t kMaxHeaders = 512;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// The size test comes first because std::equal reads b as far as a reaches. The lambda takes
// unsigned char since std::tolower is undefined for most negative values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

WebRequest::WebRequest(std::string url, WebRequestOptions options)
    : url_(std::move(url)), options_(std::move(options)), curlError_(CURL_ERROR_SIZE, '\0') {}

WebRequest::~WebRequest() {
  if (client_) client_->Release(*this);
}

float WebRequest::Progress() const {
  if (IsDone()) return 1.0f;
  if (contentLength_ <= 0) return 0.0f;
  double share = static_cast<double>(body_.size()) / static_cast<double>(contentLength_);
  // Capped at 0.99 so that 1 is kept for a finished request: 500 of 1000 bytes gives 0.5, all 1000
  // still give 0.99.
  return static_cast<float>(std::clamp(share, 0.0, 0.99));
}

std::optional<std::string> WebRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers_)
    if (EqualsIgnoreCase(key, name)) return value;
  return std::nullopt;
}

void WebRequest::Abort() {
  if (IsDone()) return;
  if (client_) client_->Release(*this);
  Finish(WebResult::Aborted, "Request aborted");
}

void WebRequest::Finish(WebResult result, std::string error) {
  result_ = result;
  error_ = std::move(error);
}

std::size_t WebRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto& r = *static_cast<WebRequest*>(self);
  std::size_t n = size * count;
  r.lastActivity_ = std::chrono::steady_clock::now();
  std::size_t limit = r.options_.maxBodyBytes;
  // Written as limit - n behind the n > limit test, so nothing wraps around. With a limit of 10
  // and 8 bytes held, a chunk of 3 is refused whole, since 8 > 7.
  if (limit != 0 && (n > limit || r.body_.size() > limit - n)) {
    r.tooLarge_ = true;
    return 0;  // makes curl stop with a write error
  }
  r.body_.insert(r.body_.end(), data, data + n);
  return n;
}

std::size_t WebRequest::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  auto& r = *static_cast<WebRequest*>(self);
  std::size_t n = size * count;
  r.lastActivity_ = std::chrono::steady_clock::now();
  std::string_view line = Trim(std::string_view(data, n));
  if (line.substr(0, 5) == "HTTP/") {
    // A new status line starts a new response (after a redirect or a 100 Continue): only the
    // final response's headers are kept.
    r.headers_.clear();
    r.contentLength_ = -1;
    r.statusLine_ = std::string(line);
    auto space = line.find(' ');
    if (space != std::string_view::npos) {
      // Three characters after the first space: "HTTP/1.1 404 Not Found" gives 404.
      std::string_view code = line.substr(space + 1, 3);
      long status = 0;
      if (std::from_chars(code.data(), code.data() + code.size(), status).ec == std::errc())
        r.status_ = status;
    }
    return n;
  }
  auto colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return n;  // blank end line or junk
  std::string_view key = Trim(line.substr(0, colon));
  std::string_view value = Trim(line.substr(colon + 1));
  if (EqualsIgnoreCase(key, "Content-Length")) {
    std::int64_t length = -1;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
    // The whole value must be a number: "120" is taken, while "12x" reads as -1, an unknown length
    // that keeps Progress at 0.
    r.contentLength_ = (ec == std::errc() && ptr == value.data() + value.size()) ? length : -1;
  }
  if (r.headers_.size() < kMaxHeaders) r.headers_.emplace_back(std::string(key), std::string(value));
  return n;
}

}  // namespace engine
