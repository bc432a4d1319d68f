#pragma once
// A world for the task screens: normal levels 1-16 (level 7 a gold level), a hard level 20,
// an achievement table the test fills, a day-task table of one row per star and award type,
// a chest of type 204, the overlay effects, and the UI manager with the task dialog, the
// new-day task dialog, the day-task award tip and the chest dialog.
#include <memory>
#include <string>

#include "core/config/ChestConfig.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/DayTaskConfig.h"
#include "core/config/LevelConfig.h"
#include "core/config/TaskConfig.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/OverlaySceneBuilder.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "screens/chest/ChestDlg.h"
#include "screens/tasks/DayTaskAwardTip.h"
#include "screens/tasks/NewDayTaskDlg.h"
#include "screens/tasks/TaskDlg.h"
#include "tests/screens/ScreenTestWorld.h"

namespace game::test {

class TaskTestWorld : public ScreenTestWorld {
 public:
  TaskTestWorld() {
    auto c = std::make_unique<engine::ManualClock>(engine::DateTime{2026, 3, 2, 8, 0, 0});
    clock = c.get();
    world.SetClock(std::move(c));
    world.random().Seed(5);
    for (int i = 1; i <= 16; ++i) {
      LevelInfo& row = AddLevel(i, 1, i <= 10 ? 1 : 2, i <= 10 ? i : i - 10);
      if (i == 7) row.type = LevelType::Gold;
    }
    AddLevel(20, 2, 1, 3);
    levels->initDict();
    ChestInfo chest;
    chest.id = 3002;
    chest.chestType = ChestInfo::ChestType::Quality4;
    chests->listInfo.push_back(chest);
    chests->initDict();
    // The configuration manager hands its own tables over when it starts: set ours after it.
    ConfigAssetsMgr::Instance(world)._levelConfig = levels;
    ConfigAssetsMgr::Instance(world)._chestConfig = chests;
    world.Get<DataTables>().SetLevelConfig(levels);
    world.Get<DataTables>().SetTaskConfig(tasks);
    SetDayTasks(3600);
  }

  LevelInfo& AddLevel(int index, int difficulty, int chapter, int checkpoint) {
    LevelInfo row;
    row.index = index;
    row.modelDifficulty = difficulty;
    row.modelId = index;
    row.chapterId = chapter;
    row.checkpointId = checkpoint;
    row.levelHp = 10;
    row.boxNumberRevise = 1.0f;
    levels->_list.push_back(row);
    return levels->_list.back();
  }

  /// One day task per star and award type (gold 200, diamonds 20), all of seconds duration.
  void SetDayTasks(int seconds) {
    auto table = std::make_shared<DayTaskConfig>();
    int id = 1;
    for (int star = 1; star <= 5; ++star)
      for (DayAwardType type : {DayAwardType::Gold, DayAwardType::Diamond}) {
        DayAwardInfo row;
        row.index = id++;
        row.name = "Task" + std::to_string(row.index);
        row.star = star;
        row.awardType = type;
        row.awardNum = type == DayAwardType::Gold ? 200 : 20;
        row.timeSeconds = seconds;
        table->_list.push_back(row);
      }
    table->initDict();
    world.Get<DataTables>().SetDayTaskConfig(table);
  }

  /// Add an achievement row (call before the first use of the task data).
  void AddTask(int index, TaskType type, RecordType record, int target, TaskAwardType award, int number,
               std::string text = "") {
    TaskInfo row;
    row.index = index;
    row.taskType = type;
    row.recordType = record;
    row.targetNumber = target;
    row.awardInfo = {award, number};
    row.destribe = std::move(text);
    tasks->_list.push_back(row);
    tasks->initDict();
  }

  void BuildUI() {
    OverlaySceneBuilder::Build(world);
    UIScreenCatalog catalog;
    catalog.AddWindow(UIWindowID::Main, {});
    catalog.AddDlg<TaskDlg>(UIDlgId::TaskDlg);
    catalog.AddDlg<NewDayTaskDlg>(UIDlgId::NewDayTaskDlg);
    catalog.AddDlg<ChestDlg>(UIDlgId::ChestDlg);
    catalog.AddTip<DayTaskAwardTip>(UITipId::DayTaskAwardTip);
    MountUI(catalog);
    Run(0.1);
  }

  /// Record level as passed with hp left.
  void Pass(int level, int hp = 10) {
    LevelDataMgr& data = world.Get<LevelDataMgr>();
    data.SelectLevel(level, true);
    data.AddLevel(hp);
  }
  /// Tap the button at path; false when there is none or it is hidden.
  bool Tap(const std::string& path) {
    engine::GameObject* go = world.Find(path);
    engine::UIButton* b = go ? go->GetComponent<engine::UIButton>() : nullptr;
    if (!b || !go->activeInHierarchy()) return false;
    b->onClick.Raise();
    return true;
  }
  std::string Text(const std::string& path) {
    engine::GameObject* go = world.Find(path);
    auto* t = go ? go->GetComponent<engine::UIText>() : nullptr;
    return t ? t->text : "<none>";
  }
  template <class T>
  T* Screen(const std::string& name) {
    engine::GameObject* go = world.FindIncludingInactive("UI/" + name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  int Money(CurrencyType t) { return world.Get<CurrencyMgr>().GetCurrencyByType(t); }
  int MoneyOn(CurrencyType t, CurrencyChannel c) { return world.Get<CurrencyMgr>().GetCurrencyByTypeNew(t, c); }
  TaskDataMgr& taskData() { return world.Get<TaskDataMgr>(); }

  engine::ManualClock* clock = nullptr;
  std::shared_ptr<LevelConfig> levels = std::make_shared<LevelConfig>();
  std::shared_ptr<TaskConfig> tasks = std::make_shared<TaskConfig>();
  std::shared_ptr<ChestConfig> chests = std::make_shared<ChestConfig>();
};

}  // namespace game::test
