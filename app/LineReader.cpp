/*
 * Collects incoming bytes in partial_ and hands out whole lines, so a line split across two polls
 * waits there until its newline arrives.
 */
#include "app/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace game {

bool LineReader::Poll(std::vector<std::string>& lines) {
  while (!ended_) {
    pollfd p{fd_, POLLIN, 0};
    int n = ::poll(&p, 1, 0);
    if (n < 0 && errno == EINTR) continue;
    // The zero timeout makes poll return at once; hang-up and error also go on to read, whose
    // result then decides whether the input has ended.
    if (n <= 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR))) break;
    char buf[4096];
    ssize_t got = ::read(fd_, buf, sizeof buf);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) {
      ended_ = true;
      break;
    }
    partial_.append(buf, static_cast<size_t>(got));
    size_t start = 0, nl;
    while ((nl = partial_.find('\n', start)) != std::string::npos) {
      lines.push_back(partial_.substr(start, nl - start));
      start = nl + 1;
    }
    partial_.erase(0, start);
    if (static_cast<size_t>(got) < sizeof buf) break;  // drained for now
  }
  if (ended_ && !partial_.empty()) {
    lines.push_back(std::move(partial_));
    partial_.clear();
  }
  return !ended_;
}

}  // namespace game
