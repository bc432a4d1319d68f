#pragma once
// A loopback port that is bound but never listens: connecting to it is refused at once, and no
// other server can take it while this object lives. Tests use it for "nothing is listening"
// without racing other processes for a port that was merely free a moment ago.
#include <string>
#include <string_view>

namespace tools {

class ReservedPort {
 public:
  /// Bind 127.0.0.1 on a free port (port() is 0 if that failed).
  ReservedPort();
  ReservedPort(const ReservedPort&) = delete;
  ReservedPort& operator=(const ReservedPort&) = delete;
  ~ReservedPort();

  int port() const { return port_; }
  /// Return "http://127.0.0.1:port" + path.
  std::string Url(std::string_view path) const;

 private:
  int sock_ = -1;
  int port_ = 0;
};

}  // namespace tools
