/*
 * Records arrive as HTTP requests on server worker threads and leave as lines of a file. Start
 * checks that the file can be opened for appending, registers one route per named log store and
 * then starts the server. Each request's data value goes through RecordLine and is appended under
 * the mutex of the shared state, which also guards the count that recordCount reads. ParseHost
 * stands apart and turns a configured address into the host and port for the options.
 */
#include "tools/server/AnalyticsSink.h"

#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

namespace tools {

bool AnalyticsSink::Start(const Options& options, std::string& error) {
  if (options.recordsFile.empty()) {
    error = "no file named for the analytics records";
    return false;
  }
  {
    // Append mode creates a missing file and keeps the records of earlier runs.
    std::ofstream probe(options.recordsFile, std::ios::app);
    if (!probe) {
      error = "can't write the analytics records to " + options.recordsFile;
      return false;
    }
  }
  shared_->file = options.recordsFile;
  for (const std::string& store : options.logstores) {
    if (store.empty()) continue;
    // The route holds its own reference to the shared state, so it does not depend on this
    // object's address.
    std::shared_ptr<Shared> shared = shared_;
    server_.SetRoute("/logstores/" + store + "/track", [shared](const HttpRequestInfo& req) {
      HttpReply reply;
      reply.contentType = "text/plain";
      const std::string* data = nullptr;
      for (const auto& [k, v] : req.params)
        if (k == "data") data = &v;
      if (!data) {
        reply.status = 400;
        reply.body = "no data";
        return reply;
      }
      // Workers can answer several requests at once; the lock keeps one record's line from mixing
      // with another's.
      std::lock_guard lock(shared->mutex);
      std::ofstream out(shared->file, std::ios::app);
      out << RecordLine(*data) << "\n";
      if (out) ++shared->count;
      return reply;
    });
  }
  server_.SetBindAddress(options.host);
  return server_.Start(options.port, &error);
}

std::size_t AnalyticsSink::recordCount() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->count;
}

std::string AnalyticsSink::RecordLine(const std::string& data) {
  // With exceptions off, bad JSON comes back as a discarded value, which the next line tests. The
  // ordered type keeps the members in the order they were sent.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(data, nullptr, false);
  if (j.is_discarded()) return nlohmann::ordered_json{{"unreadable", data}}.dump();
  return j.dump();
}

bool AnalyticsSink::ParseHost(const std::string& url, std::string& host, int& port) {
  constexpr std::string_view kScheme = "http://";
  std::string_view rest = url;
  if (rest.substr(0, kScheme.size()) != kScheme) return false;
  rest.remove_prefix(kScheme.size());
  while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  const size_t colon = rest.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view digits = rest.substr(colon + 1);
  int p = -1;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), p);
  // The end check refuses trailing text such as "80x", and from_chars itself reports an empty port
  // as an error.
  if (ec != std::errc() || end != digits.data() + digits.size() || p < 0 || p > 65535) return false;
  host = std::string(rest.substr(0, colon));
  port = p;
  return true;
}

}  // namespace tools
