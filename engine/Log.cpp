#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool g_debug = false;
Log::Sink& SinkRef() {
  static Log::Sink sink;
  return sink;
}
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "[debug] ";
    case LogLevel::Warning: return "[warn] ";
    case LogLevel::Error: return "[error] ";
    case LogLevel::Always: return "";
  }
  return "";
}
}  // namespace

void Log::SetDebug(bool on) { g_debug = on; }
bool Log::IsDebug() { return g_debug; }
void Log::SetSink(Sink sink) { SinkRef() = std::move(sink); }

void Log::Write(LogLevel level, std::string_view msg) {
  if (level != LogLevel::Always && !g_debug) return;
  if (auto& sink = SinkRef()) {
    sink(level, msg);
    return;
  }
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(msg.size()), msg.data());
}

}  // namespace engine
