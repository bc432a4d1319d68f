#pragma once
// The base of the receiver component of the SDK's messages. At most one receiver stays alive per
// world: the first one created becomes the instance and survives scene loads, a later one
// destroys itself. The receiver also carries the log hook that reports the game's error lines
// to the SDK; it listens to the engine's log on every thread.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {
class World;
}

namespace game::QuorvelNS {

/// The kind of a log line seen by the log hook.
enum class QuorvelLogType { Error, Assert, Warning, Log, Exception };

class QuorvelCallbackBase : public engine::Behaviour<QuorvelCallbackBase> {
 public:
  QuorvelCallbackBase();
  /// A copy (Instantiate) starts unhooked, with nothing waiting.
  QuorvelCallbackBase(const QuorvelCallbackBase& o);
  ~QuorvelCallbackBase() override;

  /// Return the receiver of the current world, or nullptr.
  static QuorvelCallbackBase* instance();
  /// Return the receiver of world, or nullptr.
  static QuorvelCallbackBase* instance(engine::World& world);
  /// Create the (Android) receiver object; warn when another receiver was there before.
  static void initCallback();
  /// Return the hook's kind of an engine log level.
  static QuorvelLogType TypeOf(engine::LogLevel level);

  /// Report an error or exception line to the SDK (once the SDK exists); ignore other lines.
  void onLogReceivedCallback(const std::string& condition, const std::string& stackTrace,
                             QuorvelLogType type);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  /// Called once this component became the world's receiver.
  virtual void OnBecameInstance() {}
  /// Called when the instance receiver is destroyed.
  virtual void OnLostInstance() {}

 private:
  struct PendingLines;
  /// The engine log's listener: main-thread lines go to the hook at once, others wait for Update.
  void OnLogMessage(engine::LogLevel level, std::string_view text, std::string_view stackTrace);
  void HookLog();
  void UnhookLog();
  void ReportPending();

  uint64_t logListener_ = 0;
  std::atomic<bool> isInstance_{false};  // read by the log listener on any thread
  std::thread::id mainThread_;
  std::unique_ptr<PendingLines> pending_;
};

}  // namespace game::QuorvelNS
