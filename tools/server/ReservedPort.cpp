/*
 * Holds a kernel-chosen loopback port by keeping its bound socket open until destruction, and
 * builds URLs aimed at it.
 */
#include "tools/server/ReservedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tools {

ReservedPort::ReservedPort() {
  sock_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (sock_ < 0) return;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Zero makes bind pick a free port, which getsockname then writes back into addr.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(sock_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(sock_);
    // Stops the destructor from closing the descriptor again.
    sock_ = -1;
    return;
  }
  port_ = ntohs(addr.sin_port);
}

ReservedPort::~ReservedPort() {
  if (sock_ >= 0) ::close(sock_);
}

std::string ReservedPort::Url(std::string_view path) const {
  std::string url = "http://127.0.0.1:" + std::to_string(port_);
  // An empty path becomes "/", "x" becomes "/x", and "/x" stays as is.
  if (path.empty() || path.front() != '/') url += '/';
  url += path;
  return url;
}

}  // namespace tools
