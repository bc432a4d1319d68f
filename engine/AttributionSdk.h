#pragma once
// The mobile attribution SDK: track an event by its event token, with optional callback
// parameters. Send and forget; nothing is read back.
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One attribution event: its token and its callback parameters in the order they were added.
struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> callbackParameters;

  explicit AttributionEvent(std::string eventToken = {}) : token(std::move(eventToken)) {}
  /// Add a callback parameter after the ones already added.
  AttributionEvent& AddCallbackParameter(std::string key, std::string value) {
    callbackParameters.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  bool operator==(const AttributionEvent&) const = default;
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  /// Hand the event to the SDK.
  virtual void TrackEvent(const AttributionEvent& event) = 0;
};

/// The desktop has no SDK: events are logged and recorded.
class DesktopAttributionSdk final : public AttributionSdk {
 public:
  void TrackEvent(const AttributionEvent& event) override;
  /// Return every event tracked so far, in order.
  const std::vector<AttributionEvent>& events() const { return events_; }

 private:
  std::vector<AttributionEvent> events_;
};

/// Records events for a test to inspect.
class ScriptedAttributionSdk final : public AttributionSdk {
 public:
  void TrackEvent(const AttributionEvent& event) override { events.push_back(event); }
  /// Return how many tracked events carry token.
  size_t CountOf(const std::string& token) const;

  std::vector<AttributionEvent> events;
};

}  // namespace engine
