#pragma once
// A world for the main-menu screens: a level table of two normal chapters (levels 1-10 with
// stage chests on 5 and 10, levels 11-15) and one hard chapter (16-18, locked by level 13), the
// overlay effects, and the UI manager with the main window, the stage-chest, level-up hint and
// opening screens and plain stand-ins for the dialogs and tips the menu opens.
#include <memory>
#include <string>
#include <vector>

#include "battle_ui/NoviceGuideMgr.h"
#include "core/config/BatchConfig.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/LevelConfig.h"
#include "core/config/TrapConfig.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/effects/OverlaySceneBuilder.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "screens/MainWindow.h"
#include "screens/level/HintPassLevelTip.h"
#include "screens/level/PassLevelAwardTip.h"
#include "screens/widgets/OpeningDlg.h"
#include "tests/screens/ScreenTestWorld.h"

namespace game::test {

class MenuTestWorld : public ScreenTestWorld {
 public:
  explicit MenuTestWorld(bool withUI = true) {
    world.SetClock(std::make_unique<engine::ManualClock>());
    world.random().Seed(11);
    for (int i = 1; i <= 10; ++i) AddLevel(i, 1, i, 1, i, i == 5 || i == 10);
    for (int i = 11; i <= 15; ++i) AddLevel(i, 1, i, 2, i - 10, false);
    for (int i = 16; i <= 18; ++i) AddLevel(i, 2, i - 15, 1, i - 15, false).stageLockMes = 13;
    levels->initDict();
    TrapInfo card;
    card.index = 101011;
    card.trapEnum = static_cast<TrapEnum>(10101);
    card.level = 1;
    card.trapQuality = TrapQuality::BlueCard;
    card.prefabName = "GroundThorn";
    traps->listTrapInfo.push_back(card);
    traps->initDict();
    world.Get<DataTables>().SetTrapConfig(traps);
    // The configuration manager hands its tables to the data managers when made: set ours after.
    ConfigAssetsMgr::Instance(world)._levelConfig = levels;
    ConfigAssetsMgr::Instance(world)._batchConfig = batches;
    world.Get<DataTables>().SetLevelConfig(levels);
    world.Get<DataTables>().SetTrapConfig(traps);
    if (withUI) BuildUI();
  }

  LevelInfo& AddLevel(int index, int difficulty, int modelId, int chapter, int checkpoint, bool chest) {
    LevelInfo row;
    row.index = index;
    row.modelDifficulty = difficulty;
    row.modelId = modelId;
    row.chapterId = chapter;
    row.checkpointId = checkpoint;
    row.chapterName = "Chapter " + std::to_string(chapter);
    row.levelHp = 10;
    row.recommendCardLevel = 1;
    if (chest) row.awardTrapBoxList = {{1, 100}, {10101, 2}};
    levels->_list.push_back(row);
    return levels->_list.back();
  }

  void BuildUI() {
    OverlaySceneBuilder::Build(world);
    UIScreenCatalog catalog;
    catalog.AddWindow<MainWindow>(UIWindowID::Main);
    catalog.AddWindow(UIWindowID::Playing, {});
    catalog.AddDlg<OpeningDlg>(UIDlgId::OpeningDlg);
    for (UIDlgId id : {UIDlgId::PowNumDlg, UIDlgId::TaskDlg, UIDlgId::CouponDlg, UIDlgId::SignInTaskDlg,
                       UIDlgId::NewDayTaskDlg})
      catalog.AddDlg(id, {});
    catalog.AddTip<PassLevelAwardTip>(UITipId::PassLevelAwardTip);
    catalog.AddTip<HintPassLevelTip>(UITipId::HintPassLevelTip);
    for (UITipId id : {UITipId::NoviceGuideTip, UITipId::SettingTip, UITipId::IDFAAward}) catalog.AddTip(id, {});
    MountUI(catalog);
    Run(0.2);
  }

  /// Record level as reached and passed with hp left.
  void Pass(int level, int hp = 10) {
    LevelDataMgr& data = world.Get<LevelDataMgr>();
    const int keep = data.GetCurLevel();
    data.SelectLevel(level, true);
    data.AddLevel(hp);
    if (keep > level) data.SelectLevel(keep, true);
  }

  /// Tap the button at path; false when there is none.
  bool Tap(const std::string& path) {
    engine::GameObject* go = world.Find(path);
    engine::UIButton* b = go ? go->GetComponent<engine::UIButton>() : nullptr;
    if (!b) return false;
    b->onClick.Raise();
    return true;
  }

  /// Return the text of the label at path ("" when none).
  std::string Text(const std::string& path) const {
    engine::GameObject* go = world.FindIncludingInactive(path);
    engine::UIText* t = go ? go->GetComponent<engine::UIText>() : nullptr;
    return t ? t->text : "";
  }

  /// Count the active labels anywhere that read text (toasts, counters).
  int CountText(const std::string& text) const {
    int n = 0;
    for (engine::GameObject* root : world.RootObjects())
      for (engine::UIText* t : root->GetComponentsInChildren<engine::UIText>())
        if (t->text == text) ++n;
    return n;
  }

  engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(world.clock()); }

  std::shared_ptr<LevelConfig> levels = std::make_shared<LevelConfig>();
  std::shared_ptr<TrapConfig> traps = std::make_shared<TrapConfig>();
  std::shared_ptr<BatchConfig> batches = std::make_shared<BatchConfig>();
};

}  // namespace game::test
