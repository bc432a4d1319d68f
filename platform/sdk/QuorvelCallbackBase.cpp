#include "platform/sdk/QuorvelCallbackBase.h"

#include <mutex>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"
#include "platform/sdk/QuorvelApiAndroid2Game.h"
#include "platform/sdk/QuorvelSDK.h"

namespace game::QuorvelNS {

// Error lines written on other threads, waiting for the main thread: the SDK and the Java
// bridge are main-thread objects.
struct QuorvelCallbackBase::PendingLines {
  struct Line {
    std::string condition, stackTrace;
    QuorvelLogType type;
  };
  std::mutex mutex;
  std::vector<Line> lines;
};

QuorvelCallbackBase::QuorvelCallbackBase() : pending_(std::make_unique<PendingLines>()) {}

QuorvelCallbackBase::QuorvelCallbackBase(const QuorvelCallbackBase& o)
    : Behaviour(o), pending_(std::make_unique<PendingLines>()) {}

QuorvelCallbackBase::~QuorvelCallbackBase() { UnhookLog(); }

QuorvelCallbackBase* QuorvelCallbackBase::instance() { return instance(engine::World::Current()); }

QuorvelCallbackBase* QuorvelCallbackBase::instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<QuorvelCallbackBase>>();
  return slot ? slot->instance.Get() : nullptr;
}

void QuorvelCallbackBase::initCallback() {
  QuorvelApiAndroid2Game* made = QuorvelApiAndroid2Game::getCallbackComponent();
  if (instance() != made)
    engine::Log::Warning(std::string("QuorvelApiAndroid2Game") +
                         ": another receiver was already in the scene; please remove it");
}

QuorvelLogType QuorvelCallbackBase::TypeOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Error: return QuorvelLogType::Error;
    case engine::LogLevel::Exception: return QuorvelLogType::Exception;
    case engine::LogLevel::Warning: return QuorvelLogType::Warning;
    case engine::LogLevel::Debug:
    case engine::LogLevel::Always: return QuorvelLogType::Log;
  }
  return QuorvelLogType::Log;
}

void QuorvelCallbackBase::Awake() {
  mainThread_ = std::this_thread::get_id();
  // Hooked in both cases; a receiver that destroys itself unhooks when it goes.
  HookLog();
  auto& slot = world().Get<ComponentSlot<QuorvelCallbackBase>>();
  if (slot.instance.Get() && slot.instance.Get() != this) {
    // A second receiver (for example one placed in a scene) would receive nothing.
    world().Destroy(this);
    return;
  }
  slot.instance = this;
  isInstance_ = true;
  if (gameObject()->transform().parent() == nullptr) world().DontDestroyOnLoad(gameObject());
  OnBecameInstance();
}

void QuorvelCallbackBase::Update() { ReportPending(); }

void QuorvelCallbackBase::OnDestroy() {
  UnhookLog();
  auto* slot = world().TryGet<ComponentSlot<QuorvelCallbackBase>>();
  isInstance_ = false;
  if (slot && slot->instance.Get() == this) {
    slot->instance = nullptr;
    OnLostInstance();
  }
}

void QuorvelCallbackBase::HookLog() {
  if (logListener_ != 0) return;
  logListener_ = engine::Log::AddMessageListener(
      [this](engine::LogLevel level, std::string_view text, std::string_view stackTrace) {
        OnLogMessage(level, text, stackTrace);
      });
}

void QuorvelCallbackBase::UnhookLog() {
  if (logListener_ == 0) return;
  // Waits for a report in progress on another thread, so none runs on a destroyed receiver.
  engine::Log::RemoveMessageListener(logListener_);
  logListener_ = 0;
}

void QuorvelCallbackBase::OnLogMessage(engine::LogLevel level, std::string_view text,
                                       std::string_view stackTrace) {
  // A receiver about to destroy itself is hooked too, but only the instance reports: one report
  // per line.
  if (!isInstance_) return;
  QuorvelLogType type = TypeOf(level);
  if (type != QuorvelLogType::Error && type != QuorvelLogType::Exception) return;
  if (std::this_thread::get_id() == mainThread_) {
    onLogReceivedCallback(std::string(text), std::string(stackTrace), type);
    return;
  }
  // Any thread may write an error line; the report is made on the main thread next frame.
  std::lock_guard<std::mutex> lock(pending_->mutex);
  pending_->lines.push_back({std::string(text), std::string(stackTrace), type});
}

void QuorvelCallbackBase::ReportPending() {
  std::vector<PendingLines::Line> lines;
  {
    std::lock_guard<std::mutex> lock(pending_->mutex);
    lines.swap(pending_->lines);
  }
  for (const auto& line : lines) {
    try {
      onLogReceivedCallback(line.condition, line.stackTrace, line.type);
    } catch (...) {
      // A report that fails (the plugin is missing) is dropped: it must not end the frame, and
      // logging it would only report the failure again.
    }
  }
}

void QuorvelCallbackBase::onLogReceivedCallback(const std::string& condition,
                                                const std::string& stackTrace,
                                                QuorvelLogType type) {
  if (!QuorvelSDK::isCreated(world())) return;
  const char* title = nullptr;
  const char* prefix = nullptr;
  switch (type) {
    case QuorvelLogType::Error:
      title = "ERROR";
      prefix = "ERROR: ";
      break;
    case QuorvelLogType::Exception:
      title = "EXCEPTION";
      prefix = "EXCEPTION: ";
      break;
    default:
      return;
  }
  QuorvelSDK::getInstance(world()).reportError(
      prefix + condition + "\n" + stackTrace + "|->EndReportError", title);
}

}  // namespace game::QuorvelNS
