#pragma once
// Helpers shared by the UI framework and start-up tests: a temporary folder, a log catcher, a
// screen component that records the parameters it is handed, and a UI root built from a catalog.
#include "tests/support/TempDir.h"
#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "core/ui/NewUIDlg.h"
#include "core/ui/NewUITip.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace ui_test {

using TempDir = test_support::TempDir;

/// Turns the log switch on and keeps every line written while it lives.
class LogCatcher {
 public:
  LogCatcher() : wasDebug_(engine::Log::IsDebug()) {
    engine::Log::SetDebug(true);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogCatcher() {
    engine::Log::SetSink({});
    engine::Log::SetDebug(wasDebug_);
  }
  LogCatcher(const LogCatcher&) = delete;
  LogCatcher& operator=(const LogCatcher&) = delete;
  /// True when a line contains text.
  bool Has(std::string_view text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  bool wasDebug_;
};

/// Sits on a dialog or tip and follows the screen protocol: subscribes to the parameter event
/// while enabled and records what arrives.
class ParamProbe : public engine::Behaviour<ParamProbe> {
 public:
  std::vector<game::ParamsPtr> received;
  int enables = 0;

 protected:
  void OnEnable() override {
    ++enables;
    auto handler = [this](game::ParamsPtr p) { received.push_back(std::move(p)); };
    if (auto* d = GetComponent<game::NewUIDlg>()) d->onParamChange.Add(this, handler);
    if (auto* t = GetComponent<game::NewUITip>()) t->onParamChange.Add(this, handler);
  }
  void OnDisable() override {
    if (auto* d = GetComponent<game::NewUIDlg>()) d->onParamChange.RemoveAll(this);
    if (auto* t = GetComponent<game::NewUITip>()) t->onParamChange.RemoveAll(this);
  }
};

/// Lay out a screen root with a probe.
inline void WithProbe(engine::GameObject& root) { root.AddComponent<ParamProbe>(); }

/// Build a canvas "UI" with a UI manager and every screen of catalog, then activate it (the
/// manager registers the screens and opens the main window).
inline game::UIMgr& BuildUI(engine::World& world, const game::UIScreenCatalog& catalog) {
  engine::GameObject* ui = world.CreateObject("UI");
  ui->SetActive(false);
  ui->AddComponent<engine::Canvas>();
  auto* mgr = ui->AddComponent<game::UIMgr>();
  catalog.BuildInto(ui->transform(), *mgr);
  ui->SetActive(true);
  return *mgr;
}

/// Return the probe on a screen object, or nullptr.
inline ParamProbe* ProbeOf(engine::World& world, std::string_view path) {
  engine::GameObject* go = world.FindIncludingInactive(path);
  return go ? go->GetComponent<ParamProbe>() : nullptr;
}

}  // namespace ui_test
