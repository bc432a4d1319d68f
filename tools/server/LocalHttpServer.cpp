/*
 * Settings live in a State shared by the public object and its Engine, and every access takes the
 * State's mutex. Start builds an Engine, which binds the port and runs the accept loop on a
 * thread; workers wrap each accepted socket in a SocketStream and reach Handle, which picks a
 * fault, a route or a file. Stop destroys the Engine and leaves the State, so routes, faults and
 * the request log carry over to the next Start. The stop pipe ties it together: one byte in it
 * ends the waits of all streams.
 */
#include "tools/server/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace tools {

namespace {

// Limits each single wait for the socket, not the request as a whole.
constexpr int kIoTimeoutMs = 5000;
constexpr int kStallLimitMs = 5 * 60 * 1000;  // a stall ends by itself only after this
// 512 MiB. ServeFile reads a file whole into memory, so this also bounds what one reply can take.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{512} << 20;

// One accepted connection. Every wait also watches the server's stop pipe, so Stop() frees a
// worker at once whatever it is waiting for.
class SocketStream final : public httplib::Stream {
 public:
  SocketStream(int sock, int stopFd) : sock_(sock), stopFd_(stopFd) {}

  bool is_readable() const override { return WaitFor(POLLIN, kIoTimeoutMs); }
  bool is_writable() const override { return !refused && WaitFor(POLLOUT, kIoTimeoutMs); }

  // Returns 0 once the client has closed its side, and -1 on a timeout, an error or a server stop.
  ssize_t read(char* ptr, size_t size) override {
    if (!is_readable()) return -1;
    for (;;) {
      ssize_t n = ::recv(sock_, ptr, size, 0);
      if (n < 0 && errno == EINTR) continue;
      return n;
    }
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    for (;;) {
      // MSG_NOSIGNAL: a client that hung up must not kill the process with SIGPIPE.
      ssize_t n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      return n;
    }
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    Address(::getpeername, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    Address(::getsockname, ip, port);
  }
  socket_t socket() const override { return sock_; }

  /// Block until the client hangs up, the server stops, or ms pass.
  void WaitUntilGone(int ms) const {
    // POLLRDHUP also reports a client that closed only its sending side. Which descriptor woke the
    // wait does not matter, as the caller gives up the response either way.
    pollfd fds[2] = {{sock_, POLLRDHUP, 0}, {stopFd_, POLLIN, 0}};
    while (::poll(fds, 2, ms) < 0 && errno == EINTR) {
    }
  }

  /// Set by a Refuse fault: every write fails, so nothing is sent before the close.
  std::atomic<bool> refused{false};

 private:
  bool WaitFor(short events, int ms) const {
    pollfd fds[2] = {{sock_, events, 0}, {stopFd_, POLLIN, 0}};
    int n;
    while ((n = ::poll(fds, 2, ms)) < 0 && errno == EINTR) {
    }
    // The stop pipe wins even when the socket is ready too, so a busy connection can't outlast a
    // stop.
    if (n <= 0 || fds[1].revents) return false;
    // A hang-up counts as ready, so the following recv or send runs and reports the real outcome.
    return (fds[0].revents & (events | POLLHUP)) != 0;
  }

  template <class Fn>
  void Address(Fn fn, std::string& ip, int& port) const {
    // sockaddr_storage has room for either address family. If the lookup fails, the caller gets an
    // empty ip and port -1.
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    ip.clear();
    port = -1;
    if (fn(sock_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return;
    char buf[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
      auto* a = reinterpret_cast<sockaddr_in*>(&addr);
      ::inet_ntop(AF_INET, &a->sin_addr, buf, sizeof buf);
      port = ntohs(a->sin_port);
    } else if (addr.ss_family == AF_INET6) {
      auto* a = reinterpret_cast<sockaddr_in6*>(&addr);
      ::inet_ntop(AF_INET6, &a->sin6_addr, buf, sizeof buf);
      port = ntohs(a->sin6_port);
    }
    ip = buf;
  }

  int sock_;
  int stopFd_;
};

// Close after the client has what was sent: half-close, drain what it still sends, close.
// Closing with unread input would reset the connection and could drop the bytes in flight.
void CloseGracefully(int sock) {
  ::shutdown(sock, SHUT_WR);
  char buf[1024];
  // MSG_DONTWAIT takes only bytes that have already arrived, so a silent client can't hold the
  // worker here.
  while (::recv(sock, buf, sizeof buf, MSG_DONTWAIT) > 0) {
  }
  ::close(sock);
}

// The match is case-sensitive: "a.png" is an image, "a.PNG" plain bytes. ServeFile passes the
// resolved file, so for a link the target's extension decides.
std::string ContentTypeFor(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  if (ext == ".json") return "application/json";
  if (ext == ".txt" || ext == ".text") return "text/plain";
  if (ext == ".html") return "text/html";
  if (ext == ".png") return "image/png";
  return "application/octet-stream";
}

HttpReply Plain(int status, std::string text) {
  return HttpReply{status, std::move(text), "text/plain", {}};
}

// Map a decoded request path onto a file under root. Refuses anything that could leave root:
// dot segments, backslashes, NULs, empty segments, and links pointing outside.
HttpReply ServeFile(const std::string& root, const std::string& path) {
  if (root.empty()) return Plain(404, "Not Found");
  if (path.empty() || path[0] != '/') return Plain(400, "Bad Request");
  if (path == "/") return Plain(404, "Not Found");  // no folder listings
  std::filesystem::path relative;
  size_t start = 1;
  // The bound includes path.size() so that a trailing slash yields an empty last segment: "/a/"
  // gives "a", then "" at start 3, and is refused with 403.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == ".." ||
        segment.find_first_of(std::string_view("\\\0", 2)) != std::string::npos)
      return Plain(403, "Forbidden");
    relative /= segment;
    start = end + 1;
  }
  std::error_code ec;
  auto base = std::filesystem::canonical(root, ec);
  if (ec) return Plain(404, "Not Found");
  // Resolves links in the part of the path that exists, so the comparison below sees where the
  // file really lies. A missing file is no error yet and gets its 404 further down.
  auto file = std::filesystem::weakly_canonical(base / relative, ec);
  if (ec) return Plain(404, "Not Found");
  // Compares whole path components, not characters, so with root /srv/a the file /srv/ab/x does
  // not pass as inside.
  auto [rootEnd, fileIt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
  if (rootEnd != base.end()) return Plain(403, "Forbidden");
  if (!std::filesystem::is_regular_file(file, ec)) return Plain(404, "Not Found");
  auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxFileBytes) return Plain(500, "Internal Server Error");
  std::string body(static_cast<size_t>(size), '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in || !in.read(body.data(), static_cast<std::streamsize>(size)))
    return Plain(500, "Internal Server Error");
  return HttpReply{200, std::move(body), ContentTypeFor(file), {}};
}

}  // namespace

// ---------------------------------------------------------------------------------------------

struct LocalHttpServer::State {
  // Guards every field below. Workers read them while the owner's setters change them.
  mutable std::mutex mutex;
  std::string host = "127.0.0.1";
  std::string folder;
  std::map<std::string, Route, std::less<>> routes;
  std::map<std::string, HttpFault, std::less<>> faults;
  HttpFault defaultFault = HttpFault::None;
  std::vector<std::string> requested;
};

// The httplib server, with connection handling of our own: one request per connection, waits
// that end when the server stops, and the per-connection control the faults need.
class LocalHttpServer::Engine final : public httplib::Server {
 public:
  explicit Engine(std::shared_ptr<State> state) : state_(std::move(state)) {
    // A stalled request keeps its worker, so eight of them occupy the pool and further connections
    // wait in the queue.
    new_task_queue = [] { return new httplib::ThreadPool(8); };
    // The library's default adds SO_REUSEPORT, which would let two servers share a port.
    set_socket_options([](socket_t sock) {
      int yes = 1;
      ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // One catch-all handler looks the path up at request time, which lets routes, faults and the
    // folder change while the server runs.
    Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
  }

  // The accept thread uses this object, so it has to be joined before any member goes. This also
  // cleans up after a Launch that failed.
  ~Engine() override { Shutdown(); }

  // Binds on the caller's thread, so that a failure can be returned and the chosen port is known
  // before the accept thread starts.
  bool Launch(const std::string& host, int port, std::string* error) {
    if (::pipe2(stopPipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
      if (error) *error = "cannot create the stop pipe";
      return false;
    }
    if (port == 0) {
      port_ = bind_to_any_port(host);
    } else {
      port_ = bind_to_port(host, port) ? port : -1;
    }
    // Both ways of binding report failure as -1; port_ goes back to 0, the value for "not bound".
    if (port_ <= 0) {
      port_ = 0;
      if (error) *error = "cannot bind " + host + ":" + std::to_string(port);
      return false;
    }
    thread_ = std::thread([this] { listen_after_bind(); });
    return true;
  }

  // The order matters: wake the waiting workers, wake the accept loop, join, then close. The
  // library's listen call finishes its workers before it returns, so after the join nothing uses
  // these descriptors.
  void Shutdown() {
    if (stopPipe_[1] >= 0) {
      char byte = 1;
      // Never read back: the pipe stays readable and wakes every wait, now and later.
      [[maybe_unused]] auto n = ::write(stopPipe_[1], &byte, 1);
    }
    // Shutting the listening socket down wakes the accept loop. It is closed only after the
    // thread has left, so its descriptor number cannot be reused under the loop's feet.
    socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    if (listening != INVALID_SOCKET) ::shutdown(listening, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    if (listening != INVALID_SOCKET) ::close(listening);
    // The pipe goes last because streams poll its read end until they finish. Resetting to -1
    // makes a second call do nothing.
    for (int& fd : stopPipe_)
      if (fd >= 0) ::close(fd), fd = -1;
  }

  int port() const { return port_; }

 private:
  // Runs on a worker thread. The stream lives in this frame and is listed under the thread's id
  // for as long as the request is processed, because the library's handler arguments don't carry
  // it.
  bool process_and_close_socket(socket_t sock) override {
    SocketStream stream(sock, stopPipe_[0]);
    {
      std::lock_guard lock(connMutex_);
      connections_[std::this_thread::get_id()] = &stream;
    }
    bool closed = false;
    bool ok = process_request(stream, /*close_connection=*/true, closed, {});
    {
      std::lock_guard lock(connMutex_);
      connections_.erase(std::this_thread::get_id());
    }
    CloseGracefully(sock);
    return ok;
  }

  // The stream of the connection this worker thread is serving.
  SocketStream* Current() {
    std::lock_guard lock(connMutex_);
    auto it = connections_.find(std::this_thread::get_id());
    return it == connections_.end() ? nullptr : it->second;
  }

  void Handle(const httplib::Request& req, httplib::Response& res) {
    // Everything needed is copied under one lock, so the request sees a consistent set of
    // settings, and a route replaced meanwhile stays alive until this call ends.
    HttpFault fault;
    Route route;
    std::string folder;
    {
      std::lock_guard lock(state_->mutex);
      // Logged before the fault is chosen, so requests made to fail are counted too.
      state_->requested.push_back(req.path);
      auto f = state_->faults.find(req.path);
      // A fault set for the path takes precedence over the default one.
      fault = f != state_->faults.end() ? f->second : state_->defaultFault;
      if (auto r = state_->routes.find(req.path); r != state_->routes.end()) route = r->second;
      folder = state_->folder;
    }
    SocketStream* stream = Current();

    switch (fault) {
      case HttpFault::NotFound:
        return Send(res, Plain(404, "Not Found"));
      case HttpFault::ServerError:
        return Send(res, Plain(500, "Internal Server Error"));
      case HttpFault::Refuse:
        if (stream) stream->refused = true;
        return;
      // Stall and Truncate go on from here, since they need the real reply for its length and
      // content type.
      default:
        break;
    }

    HttpReply reply;
    if (route) {
      HttpRequestInfo info{req.path, {req.params.begin(), req.params.end()},
                           {req.headers.begin(), req.headers.end()}};
      reply = route(info);  // runs outside the lock: a route may change the server's settings
    } else {
      reply = ServeFile(folder, req.path);
    }

    if (fault == HttpFault::Stall) {
      res.status = 200;
      // At least one byte is announced; with a length of 0 the response would be complete at once
      // and the provider would have nothing to hold back.
      size_t length = std::max<size_t>(reply.body.size(), 1);
      res.set_content_provider(length, reply.contentType,
                               [stream](size_t, size_t, httplib::DataSink&) {
                                 if (stream) stream->WaitUntilGone(kStallLimitMs);
                                 return false;  // abandon the response: the connection closes
                               });
      return;
    }
    if (fault == HttpFault::Truncate) {
      // The body is shared with the provider, which runs after this function has returned. A body
      // of 0 or 1 bytes can't be cut visibly, so 1024 filler bytes stand in and 512 are sent. A
      // 5-byte body is announced as 5 and sends 2.
      auto body = std::make_shared<std::string>(reply.body.size() >= 2 ? std::move(reply.body)
                                                                       : std::string(1024, 'x'));
      res.status = reply.status;
      res.set_content_provider(body->size(), reply.contentType,
                               [body](size_t, size_t, httplib::DataSink& sink) {
                                 sink.write(body->data(), body->size() / 2);
                                 return false;
                               });
      return;
    }
    Send(res, std::move(reply));
  }

  static void Send(httplib::Response& res, HttpReply reply) {
    res.status = reply.status;
    for (const auto& [key, value] : reply.headers) res.set_header(key, value);
    res.set_content(std::move(reply.body), reply.contentType);
  }

  std::shared_ptr<State> state_;
  std::thread thread_;
  int stopPipe_[2] = {-1, -1};
  int port_ = 0;
  // Guards connections_ alone; the settings have their own mutex in State.
  std::mutex connMutex_;
  // Holds pointers to streams on the workers' stacks, each erased before its frame ends.
  std::map<std::thread::id, SocketStream*> connections_;
};

// ---------------------------------------------------------------------------------------------

LocalHttpServer::LocalHttpServer() : state_(std::make_shared<State>()) {}

LocalHttpServer::~LocalHttpServer() { Stop(); }

// Takes effect with the next request. The folder is not checked here; ServeFile answers 404 while
// it can't be resolved.
void LocalHttpServer::ServeFolder(std::string root) {
  std::lock_guard lock(state_->mutex);
  state_->folder = std::move(root);
}

// Replaces an earlier route for the same path.
void LocalHttpServer::SetRoute(std::string path, Route route) {
  std::lock_guard lock(state_->mutex);
  state_->routes[std::move(path)] = std::move(route);
}

void LocalHttpServer::SetContent(std::string path, std::string body, std::string contentType) {
  // The route keeps the body and copies it into each reply, so it can answer any number of times.
  SetRoute(std::move(path),
           [body = std::move(body), type = std::move(contentType)](const HttpRequestInfo&) {
             return HttpReply{200, body, type, {}};
           });
}

void LocalHttpServer::SetFault(std::string path, HttpFault fault) {
  std::lock_guard lock(state_->mutex);
  // None removes the entry instead of storing it, so the path falls back to the default fault and
  // is not exempt from it.
  if (fault == HttpFault::None) state_->faults.erase(path);
  else state_->faults[std::move(path)] = fault;
}

void LocalHttpServer::SetDefaultFault(HttpFault fault) {
  std::lock_guard lock(state_->mutex);
  state_->defaultFault = fault;
}

void LocalHttpServer::ClearFaults() {
  std::lock_guard lock(state_->mutex);
  state_->faults.clear();
  state_->defaultFault = HttpFault::None;
}

// Start passes the address on once, while Url reads it at every call, so it has to be set before
// Start for the two to agree.
void LocalHttpServer::SetBindAddress(std::string host) {
  std::lock_guard lock(state_->mutex);
  state_->host = std::move(host);
}

// Start, Stop, running, port and Url use engine_ without a lock, so calls that may overlap need
// ordering by the caller.
bool LocalHttpServer::Start(int port, std::string* error) {
  if (engine_) {
    if (error) *error = "the server is already running";
    return false;
  }
  if (port < 0 || port > 65535) {
    if (error) *error = "port out of range: " + std::to_string(port);
    return false;
  }
  std::string host;
  {
    std::lock_guard lock(state_->mutex);
    host = state_->host;
  }
  auto engine = std::make_unique<Engine>(state_);
  // engine_ is set only after a successful launch, so a failed Start leaves the server stopped and
  // can be tried again, say with another port.
  if (!engine->Launch(host, port, error)) return false;
  engine_ = std::move(engine);
  return true;
}

// Destroying the engine waits for the workers, so a route must not call this: it would wait for
// itself.
void LocalHttpServer::Stop() { engine_.reset(); }

bool LocalHttpServer::running() const { return engine_ != nullptr; }

int LocalHttpServer::port() const { return engine_ ? engine_->port() : 0; }

std::string LocalHttpServer::Url(std::string_view path) const {
  std::string host;
  {
    std::lock_guard lock(state_->mutex);
    host = state_->host;
  }
  if (host.find(':') != std::string::npos) host = "[" + host + "]";  // IPv6 literal
  std::string url = "http://" + host + ":" + std::to_string(port());
  if (path.empty() || path.front() != '/') url += '/';
  url += path;
  return url;
}

// Compares with the decoded path without its query. The log is never cleared, so the count spans
// restarts.
int LocalHttpServer::RequestCount(std::string_view path) const {
  std::lock_guard lock(state_->mutex);
  return static_cast<int>(std::count(state_->requested.begin(), state_->requested.end(), path));
}

// Returns a copy, which later requests don't change.
std::vector<std::string> LocalHttpServer::RequestedPaths() const {
  std::lock_guard lock(state_->mutex);
  return state_->requested;
}

}  // namespace tools
