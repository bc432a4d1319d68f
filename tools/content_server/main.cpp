// content_server: serves a content folder to the game, and answers the game's analytics
// endpoint, until interrupted.
//   content_server [--root DIR] [--host ADDR] [--port N] [--settings FILE]
//                  [--log-host http://ADDR:PORT] [--records FILE] [--fault stall|404|500]
// The folder is the one `content_tool build --server-out DIR` writes; the game's download server
// address is then the printed URL. The analytics endpoint is the build settings' LogServiceHost
// (or --log-host; port 0 picks a free one) with its two log stores; every record received is
// appended, decoded, as one JSON line to the records file. --fault makes every content request
// fail in that way, to try the game against a broken server.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/server/AnalyticsSink.h"
#include "tools/server/ContentServer.h"

namespace {

constexpr const char* kUsage =
    "usage: content_server [--root DIR] [--host ADDR] [--port N] [--settings FILE]\n"
    "                      [--log-host http://ADDR:PORT] [--records FILE] [--fault stall|404|500]\n";

bool ParsePort(const std::string& value, int& port) {
  char* end = nullptr;
  long p = std::strtol(value.c_str(), &end, 10);
  if (value.empty() || !end || *end || p < 0 || p > 65535) return false;
  port = static_cast<int>(p);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  tools::ContentServer::Options options;
  options.root = "build/content/server";
  std::string settingsFile = "content/build_settings.json";
  std::string logHost;
  std::string records = "analytics_records.jsonl";
  tools::HttpFault fault = tools::HttpFault::None;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    const std::string value = argv[++i];
    if (arg == "--root") {
      options.root = value;
    } else if (arg == "--host") {
      options.host = value;
    } else if (arg == "--port") {
      if (!ParsePort(value, options.port)) {
        std::fprintf(stderr, "content_server: bad port %s\n", value.c_str());
        return 2;
      }
    } else if (arg == "--settings") {
      settingsFile = value;
    } else if (arg == "--log-host") {
      logHost = value;
    } else if (arg == "--records") {
      records = value;
    } else if (arg == "--fault") {
      if (value == "stall") fault = tools::HttpFault::Stall;
      else if (value == "404") fault = tools::HttpFault::NotFound;
      else if (value == "500") fault = tools::HttpFault::ServerError;
      else {
        std::fprintf(stderr, "content_server: unknown fault %s\n", value.c_str());
        return 2;
      }
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }

  // The log stores (and, unless given, the endpoint) come from the build settings.
  tools::AnalyticsSink::Options sinkOptions;
  sinkOptions.recordsFile = records;
  {
    std::ifstream in(settingsFile);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!in || !j.is_object()) {
      std::fprintf(stderr, "content_server: can't read the build settings %s\n", settingsFile.c_str());
      return 2;
    }
    auto text = [&](const char* key) {
      return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
    };
    if (logHost.empty()) logHost = text("LogServiceHost");
    sinkOptions.logstores = {text("LogStore_Test"), text("LogStore_Formal")};
  }
  if (!tools::AnalyticsSink::ParseHost(logHost, sinkOptions.host, sinkOptions.port)) {
    std::fprintf(stderr, "content_server: the analytics host %s is not http://ADDR:PORT\n", logHost.c_str());
    return 2;
  }

  // Block the stop signals before the servers' threads start, then wait for one here.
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
  if (fault != tools::HttpFault::None) server.http().SetDefaultFault(fault);
  tools::AnalyticsSink sink;
  if (!sink.Start(sinkOptions, error)) {
    std::fprintf(stderr, "content_server: analytics endpoint %s: %s\n", logHost.c_str(), error.c_str());
    server.Stop();
    return 1;
  }
  std::printf("content_server: serving %s at %s (Ctrl-C stops)\n", options.root.c_str(),
              server.Url().c_str());
  std::printf("content_server: analytics at %s, records appended to %s\n", sink.Url().c_str(),
              records.c_str());
  std::fflush(stdout);
  int sig = 0;
  sigwait(&stop, &sig);
  server.Stop();
  sink.Stop();
  std::printf("content_server: stopped\n");
  return 0;
}
