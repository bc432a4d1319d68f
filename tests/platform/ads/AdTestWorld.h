#pragma once
// A world for the rewarded-ad facade: a scripted Java side (the SDK plugin), a scripted
// attribution SDK, memory settings, a manual clock, level 3 passed (so watched videos count for
// the new-day task) and the analytics records sent to a log endpoint on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/LevelDataMgr.h"
#include "core/data/NewTaskDataMgr.h"
#include "engine/AudioSystem.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/WallClock.h"
#include "engine/WebClient.h"
#include "engine/World.h"
#include "platform/AnalyticsSettings.h"
#include "platform/AttributionTokens.h"
#include "tools/server/LocalHttpServer.h"

namespace game::adtest {

constexpr double kDt = 1.0 / 40;
constexpr const char* kPlugin = "com.quorvel.plugin.QuorvelPlugin";
constexpr const char* kReceiver = "QuorvelCallbackManager";

// The analytics records the log endpoint received: event id and event data, in record order.
class LogEndpoint {
 public:
  struct Record {
    int no = 0;
    int systemId = 0;
    int eventId = 0;
    nlohmann::json data;
  };
  LogEndpoint() {
    started_ = server_.Start(0);
    server_.SetRoute("/logstores/t/track", [this](const tools::HttpRequestInfo& req) {
      for (const auto& [k, v] : req.params) {
        if (k != "data") continue;
        auto j = nlohmann::json::parse(v, nullptr, false);
        if (!j.is_object()) continue;
        auto data = nlohmann::json::parse(j.value("event_data", std::string("{}")), nullptr, false);
        std::lock_guard<std::mutex> lock(mutex_);
        records_.push_back(
            {j.value("no", 0), j.value("system_id", 0), j.value("event_id", 0), data});
      }
      return tools::HttpReply{200, "", "text/plain", {}};
    });
  }
  // The server's thread writes the records: stop it before they go.
  ~LogEndpoint() { server_.Stop(); }
  LogEndpoint(const LogEndpoint&) = delete;
  LogEndpoint& operator=(const LogEndpoint&) = delete;
  bool started() const { return started_; }
  std::string host() const {
    std::string url = server_.Url("");
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
  }
  size_t count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return records_.size();
  }
  std::vector<Record> records() const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto out = records_;
    std::stable_sort(out.begin(), out.end(),
                     [](const Record& a, const Record& b) { return a.no < b.no; });
    return out;
  }

 private:
  tools::LocalHttpServer server_;
  bool started_ = false;
  mutable std::mutex mutex_;
  std::vector<Record> records_;
};

// The ad records' system id and the event ids of the two the facade writes.
constexpr int kAdSystem = 106;
constexpr int kAdClickEvent = 2;
constexpr int kAdSuccessEvent = 4;

class AdTestWorld {
 public:
  AdTestWorld() : platform(engine::Platform::InstallScripted(world)) {
    world.SetSettings(engine::MakeMemorySettingsStore());
    world.SetClock(std::make_unique<engine::ManualClock>());
    world.Set(std::make_unique<AnalyticsSettings>(AnalyticsSettings{endpoint.host(), "t", "f"}));
    auto& levels = world.Get<LevelDataMgr>();
    levels.SelectLevel(3, true);
    levels.AddLevel(900);
  }

  // Let the plugin offer a video at every placement and answer a show with the close message.
  void OfferVideos() {
    platform.bridge.Respond(kPlugin, "hasRewardedVideoAd", engine::JavaValue(true));
    platform.bridge.Respond(kPlugin, "showRewardedVideoAd", [this](const engine::JavaCall& c) {
      const std::string* placement = c.args.empty() ? nullptr : c.args[0].As<std::string>();
      platform.bridge.SendMessage(kReceiver, "onRewardedVideoAdClosed",
                                  placement ? *placement : "");
      return engine::JavaValue();
    });
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }
  // Step until the endpoint holds count ad records (the network is real; the bound stops a
  // hang); return the ad records in record order.
  std::vector<LogEndpoint::Record> WaitForRecords(size_t count) {
    auto& web = world.Get<engine::WebClient>();
    for (int i = 0; i < 4000 && AdRecords().size() < count; ++i) {
      world.Step(kDt);
      web.WaitForActivity(10);
    }
    return AdRecords();
  }
  std::vector<LogEndpoint::Record> AdRecords() const {
    std::vector<LogEndpoint::Record> out;
    for (auto& r : endpoint.records())
      if (r.systemId == kAdSystem) out.push_back(r);
    return out;
  }
  int VideosCounted() { return world.Get<NewTaskDataMgr>().GetNewTaskInfo(3).number; }
  float Volume() { return world.Get<engine::AudioSystem>().volume(); }
  size_t Attribution(const std::string& token) { return platform.attribution.CountOf(token); }
  const AttributionTokens& Tokens() { return world.Get<AttributionTokens>(); }

  LogEndpoint endpoint;
  engine::World world;
  engine::ScriptedPlatform platform;
};

}  // namespace game::adtest
