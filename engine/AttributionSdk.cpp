/*
 * Logs and stores tracked events on the desktop, and counts a scripted SDK's recorded events by
 * token.
 */
#include "engine/AttributionSdk.h"

#include "engine/Log.h"

namespace engine {

void DesktopAttributionSdk::TrackEvent(const AttributionEvent& event) {
  std::string line = "attribution event " + event.token;
  // Parameters are printed in insertion order, repeated keys included.
  for (const auto& [k, v] : event.callbackParameters) line += " " + k + "=" + v;
  Log::Debug(line);
  events_.push_back(event);
}

size_t ScriptedAttributionSdk::CountOf(const std::string& token) const {
  size_t n = 0;
  for (const auto& e : events)
    if (e.token == token) ++n;
  return n;
}

}  // namespace engine
