#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {
// Read by whichever thread writes a line.
std::atomic<bool> g_debug{false};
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
    case LogLevel::Exception: return "[exception] ";
  }
  return "";
}

// One listener. `running` is held while it is called, so removal can wait for a call on another
// thread to finish; it is recursive so a listener may remove itself.
struct Listener {
  uint64_t id = 0;
  Log::MessageListener fn;
  std::recursive_mutex running;
  bool removed = false;  // guarded by running
};

struct Listeners {
  std::mutex mutex;
  std::vector<std::shared_ptr<Listener>> list;
  uint64_t nextId = 0;
};

Listeners& ListenersRef() {
  static Listeners listeners;
  return listeners;
}

// Set while this thread runs listeners: a line a listener writes is not handed on again, so a
// listener that logs cannot loop.
thread_local bool t_notifying = false;

void Notify(LogLevel level, std::string_view msg, std::string_view stackTrace) {
  if (t_notifying) return;
  std::vector<std::shared_ptr<Listener>> snapshot;
  {
    Listeners& l = ListenersRef();
    std::lock_guard<std::mutex> lock(l.mutex);
    if (l.list.empty()) return;
    snapshot = l.list;
  }
  t_notifying = true;
  for (const auto& listener : snapshot) {
    std::lock_guard<std::recursive_mutex> lock(listener->running);
    if (listener->removed) continue;
    try {
      listener->fn(level, msg, stackTrace);
    } catch (...) {
      // Writing a log line never fails because of a listener.
    }
  }
  t_notifying = false;
}
}  // namespace

void Log::SetDebug(bool on) { g_debug = on; }
bool Log::IsDebug() { return g_debug; }
void Log::SetSink(Sink sink) { SinkRef() = std::move(sink); }

uint64_t Log::AddMessageListener(MessageListener listener) {
  auto entry = std::make_shared<Listener>();
  entry->fn = std::move(listener);
  Listeners& l = ListenersRef();
  std::lock_guard<std::mutex> lock(l.mutex);
  entry->id = ++l.nextId;
  l.list.push_back(entry);
  return entry->id;
}

void Log::RemoveMessageListener(uint64_t id) {
  std::shared_ptr<Listener> entry;
  {
    Listeners& l = ListenersRef();
    std::lock_guard<std::mutex> lock(l.mutex);
    for (auto it = l.list.begin(); it != l.list.end(); ++it) {
      if ((*it)->id == id) {
        entry = *it;
        l.list.erase(it);
        break;
      }
    }
  }
  if (!entry) return;
  // Wait for a call in progress on another thread; snapshots taken earlier then skip it.
  std::lock_guard<std::recursive_mutex> lock(entry->running);
  entry->removed = true;
}

void Log::Write(LogLevel level, std::string_view msg, std::string_view stackTrace) {
  if (level != LogLevel::Always && level != LogLevel::Exception && !g_debug) return;
  std::string joined;
  std::string_view line = msg;
  if (!stackTrace.empty()) {
    joined.reserve(msg.size() + 1 + stackTrace.size());
    joined.append(msg).append("\n").append(stackTrace);
    line = joined;
  }
  if (auto& sink = SinkRef()) {
    sink(level, line);
  } else {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
  }
  Notify(level, msg, stackTrace);
}

}  // namespace engine
