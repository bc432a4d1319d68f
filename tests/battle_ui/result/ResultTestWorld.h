#pragma once
// A whole game world on the shipped content for the end-of-battle dialogs: the special-level
// belt world (its task and chest tables are what the dialogs record and credit) with a
// recording attribution SDK.
#include <memory>

#include "battle_ui/ResultDlg.h"
#include "battle_ui/ReviveDlg.h"
#include "battle_ui/SpecialResultDlg.h"
#include "battle_ui/result/IcnBoomAwardDlg.h"
#include "core/config/TaskInfo.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/services/Factory.h"
#include "engine/AttributionSdk.h"
#include "engine/Platform.h"
#include "platform/AttributionTokens.h"
#include "tests/battle_ui/belt/SpecialBeltWorld.h"

namespace game::test {

class ResultTestWorld : public SpecialBeltWorld {
 public:
  ResultTestWorld() {
    auto sdk = std::make_unique<engine::ScriptedAttributionSdk>();
    attribution = sdk.get();
    world.Get<engine::Platform>().SetAttribution(std::move(sdk));
  }

  LevelDataMgr& levels() { return world.Get<LevelDataMgr>(); }
  int Money(CurrencyType t) { return world.Get<CurrencyMgr>().GetCurrencyByType(t); }
  int Task(TaskType t) { return world.Get<TaskDataMgr>().GetTaskData(t).curRecordNum; }
  /// Pass levels 1..n with full house points, as won battles would.
  void PassLevels(int n) {
    for (int level = 1; level <= n; ++level) {
      levels().SelectLevel(level, true);
      levels().AddLevel(10);
    }
  }
  /// Make level the one just played, with hp house points left.
  void Played(int level, int hp) {
    levels().SelectLevel(level, true);
    sc->CurLevel = level;
    sc->CurLevelHp = hp;
    sc->IsSpecialLevel = false;
    sc->IsEndlessLevel = false;
  }
  /// Open the result dialog with an outcome and return it.
  ResultDlg& OpenResult(bool won) {
    ui().ShowDlg(UIDlgId::ResultDlg, Params::Factory::Create(won ? "success" : "defeated"));
    return *static_cast<ResultDlg*>(ui().FindDlg(UIDlgId::ResultDlg));
  }
  /// Count the level-achieved attribution events with this level id.
  int Achieved(const std::string& levelId) {
    int n = 0;
    const std::string token = world.Get<AttributionTokens>().levelAchieved;
    for (const auto& e : attribution->events)
      if (e.token == token && e == engine::AttributionEvent(token).AddCallbackParameter("levelId", levelId)) ++n;
    return n;
  }

  engine::ScriptedAttributionSdk* attribution = nullptr;
};

}  // namespace game::test
