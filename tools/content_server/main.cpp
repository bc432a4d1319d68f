// content_server: serves a content folder to the game until interrupted.
//   content_server [--root DIR] [--host ADDR] [--port N]
// The folder is the one `content_tool build --server-out DIR` writes; the game's download server
// address is then the printed URL.
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/server/ContentServer.h"

int main(int argc, char** argv) {
  tools::ContentServer::Options options;
  options.root = "build/content/server";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "usage: content_server [--root DIR] [--host ADDR] [--port N]\n");
      return 2;
    }
    const std::string value = argv[++i];
    if (arg == "--root") {
      options.root = value;
    } else if (arg == "--host") {
      options.host = value;
    } else if (arg == "--port") {
      char* end = nullptr;
      long port = std::strtol(value.c_str(), &end, 10);
      if (!end || *end || port < 0 || port > 65535) {
        std::fprintf(stderr, "content_server: bad port %s\n", value.c_str());
        return 2;
      }
      options.port = static_cast<int>(port);
    } else {
      std::fprintf(stderr, "usage: content_server [--root DIR] [--host ADDR] [--port N]\n");
      return 2;
    }
  }

  // Block the stop signals before the server's threads start, then wait for one here.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  tools::ContentServer server;
  std::string error;
  if (!server.Start(options, error)) {
    std::fprintf(stderr, "content_server: %s\n", error.c_str());
    return 1;
  }
  std::printf("content_server: serving %s at %s (Ctrl-C stops)\n", options.root.c_str(),
              server.Url().c_str());
  std::fflush(stdout);
  int sig = 0;
  sigwait(&stop, &sig);
  server.Stop();
  std::printf("content_server: stopped\n");
  return 0;
}
