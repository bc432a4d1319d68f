#pragma once
// A world with the tables the chest draw reads (white and purple cards, a level with unlock
// cards, chests the test adds) and the UI manager with the chest and result dialogs.
#include <memory>

#include "battle_ui/ResultDlg.h"
#include "core/config/ChestConfig.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/LevelConfig.h"
#include "core/config/TrapConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/chest/ChestDlg.h"
#include "tests/screens/ScreenTestWorld.h"

namespace game::test {

class ChestTestWorld : public ScreenTestWorld {
 public:
  ChestTestWorld() {
    world.random().Seed(7);
    for (int id : {10101, 10102}) AddCard(id, TrapQuality::WhiteCard);
    AddCard(10201, TrapQuality::PurpleCard);
    LevelInfo level;
    level.index = 1;
    level.modelDifficulty = 1;
    level.modelId = 1;
    level.boxNumberRevise = 2.0f;
    level.waveGoldAward = 40;
    level.unLockTrapId = {{0, 0}, {10201, 7}};
    levels->_list.push_back(level);
    levels->initDict();
    // The configuration manager hands its own tables over when it starts: set ours after it.
    ConfigAssetsMgr::Instance(world)._chestConfig = chests;
    world.Get<DataTables>().SetTrapConfig(traps);
    world.Get<DataTables>().SetLevelConfig(levels);
    UIScreenCatalog catalog;
    catalog.AddWindow(UIWindowID::Main, {});
    catalog.AddDlg<ChestDlg>(UIDlgId::ChestDlg);
    catalog.AddDlg<ResultDlg>(UIDlgId::ResultDlg);
    // The manager indexes its screens when it wakes: build them before it is shown.
    MountUI(catalog);
    world.Step(kDt);
  }

  void AddCard(int id, TrapQuality q) {
    TrapInfo row;
    row.index = id * 10 + 1;
    row.trapEnum = static_cast<TrapEnum>(id);
    row.level = 1;
    row.trapQuality = q;
    row.name = "Card" + std::to_string(id);
    row.costCarfNum = 10;
    traps->listTrapInfo.push_back(row);
    traps->initDict();
  }
  /// Add a chest whose slots each hold one always-chosen entry of (type, min, max).
  void AddChest(int id, std::vector<std::vector<ChestItemStruct>> slots) {
    ChestInfo row;
    row.id = id;
    row.num = static_cast<int>(slots.size());
    std::vector<ChestItemStruct>* lists[] = {&row.chest1, &row.chest2, &row.chest3,
                                             &row.chest4, &row.chest5, &row.chest6};
    for (size_t i = 0; i < slots.size() && i < 6; ++i) *lists[i] = slots[i];
    chests->listInfo.push_back(row);
    chests->initDict();
  }
  static ChestItemStruct Entry(ChestItemStruct::PropsType t, int min, int max, float p = 1.0f) {
    ChestItemStruct e;
    e.type = t;
    e.probability = p;
    e.minNum = min;
    e.maxNum = max;
    return e;
  }
  int Money(CurrencyType t) { return world.Get<CurrencyMgr>().GetCurrencyByType(t); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kDt);
  }

  std::shared_ptr<TrapConfig> traps = std::make_shared<TrapConfig>();
  std::shared_ptr<LevelConfig> levels = std::make_shared<LevelConfig>();
  std::shared_ptr<ChestConfig> chests = std::make_shared<ChestConfig>();
};

}  // namespace game::test
