#pragma once
// A battle state with the wave choice, its dialogs and tips under a UI manager, a small wave-buff
// table and a player who has passed the first `passed` levels.
#include <memory>
#include <string>
#include <vector>

#include "battle/SceneControl.h"
#include "battle_ui/buff/AddChickenTip.h"
#include "battle_ui/buff/PlayingBuffDlg.h"
#include "battle_ui/buff/RecoveryHpTip.h"
#include "battle_ui/buff/UIPlayBuffItem.h"
#include "battle_ui/wave/UIWaveSelectItem.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "battle_ui/wave/WaveSelectDlg.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/WaveSelectConfig.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/sdk/QuorvelSDK.h"
#include "tests/core/ui/UITestSupport.h"
#include "tests/support/PendingVideos.h"

namespace wave_test {

/// One wave-buff row: id, chain, level, quality, type, target, raised value, amount, useId, weight.
inline std::vector<std::string> Row(int id, int chain, int level, int quality, int type, int target, int up,
                                    int value, int useId = 0, float weight = 1.0f, int limitNum = 0) {
  return {std::to_string(id), std::to_string(chain), std::to_string(level), std::to_string(quality),
          std::to_string(type), std::to_string(target), std::to_string(up), std::to_string(value),
          "Damage +X%", "icon" + std::to_string(id), std::to_string(limitNum), "Buff " + std::to_string(id),
          std::to_string(useId), std::to_string(weight), "0"};
}

/// The default table: low trap rows, a middle and a high row, a two-level chain, a start pool.
inline std::vector<std::vector<std::string>> DefaultRows() {
  return {
      Row(1, 101, 1, 1, 1, 1, 1, 10),      // floor traps +10 % (Low)
      Row(2, 102, 1, 1, 1, 2, 1, 10),      // wall traps (Low)
      Row(3, 103, 1, 1, 1, 3, 1, 5),       // all traps (Low)
      Row(4, 104, 1, 2, 1, 3, 2, 10),      // all traps CD (Middle)
      Row(5, 105, 1, 3, 1, 3, 1, 50),      // all traps (High)
      Row(16, 116, 1, 1, 3, 1, 100, 30),   // gold per wave: the fallback
      Row(20, 120, 1, 1, 1, 1, 6, 1, 0, 1.0f, 1),  // a chain, level 1
      Row(21, 120, 2, 2, 1, 1, 6, 2, 0, 1.0f, 1),  // its level 2
      Row(30, 130, 1, 1, 3, 7, 1, 10, 1),  // the battle-wide damage raise (start pool)
      Row(31, 131, 1, 1, 1, 3, 2, 10, 1),  // a start CD row
      Row(40, 140, 1, 1, 3, 2, 100, 999),  // the house-heal row
  };
}

/// The level record "current/level-hp,..." with levels 1..passed passed.
inline std::string LevelRecord(int passed) {
  std::string s = std::to_string(passed + 1) + "/";
  for (int l = 1; l <= passed; ++l) s += std::to_string(l) + "-3,";
  return s + std::to_string(passed + 1) + "-0,";
}

struct WaveWorld {
  explicit WaveWorld(int passed = 7, std::vector<std::vector<std::string>> rows = DefaultRows()) {
    world.settings().SetString(game::LevelDataMgr::Key_Wickmere_LevelData, LevelRecord(passed));
    world.settings().SetString(game::CurrencyMgr::Key_Brookvane_Currency, "0,0;1,0");
    world.random().Seed(11);
    // A video is ready but the Android side never closes it: every video stays pending until a
    // test answers.
    game::test::UsePendingVideos(world);
    table = std::make_shared<game::WaveSelectConfig>();
    EXPECT_TRUE(table->reset(rows).ok());
    game::ConfigAssetsMgr::Instance(world)._waveSelectConfig = table;
    engine::GameObject* battle = world.CreateObject("Battle");
    scene = battle->AddComponent<game::SceneControl>();
    ctrl = battle->AddComponent<game::WaveSelectCtrl>();
    ctrl->ResetList();
    game::UIScreenCatalog catalog;
    catalog.AddDlg<game::WaveSelectDlg>(game::UIDlgId::WaveSelectDlg);
    catalog.AddDlg<game::PlayingBuffDlg>(game::UIDlgId::PlayingBuffDlg);
    catalog.AddTip<game::RecoveryHpTip>(game::UITipId::RecoveryHpTip);
    catalog.AddTip<game::AddChickenTip>(game::UITipId::AddChickenTip);
    catalog.AddTip(game::UITipId::NoviceGuideTip, [](engine::GameObject&) {});
    catalog.AddTip(game::UITipId::ShakeHintTip, [](engine::GameObject&) {});
    ui = &ui_test::BuildUI(world, catalog);
    ctrl->OnAdditionSelectEffectAction.Add([this](std::vector<int> ids) { effects.push_back(ids); });
    ctrl->OnWaveSelectOverAction.Add([this] { ++overs; });
  }

  /// Step frames of 1/40 s for seconds.
  void Run(double seconds) { world.Advance(seconds, 1.0 / 40.0); }
  /// Answer the pending video.
  void AnswerVideo(bool ok) { game::SDKControl::Instance(world).OnAdCallBack(ok ? "true" : "false"); }

  game::WaveSelectDlg& dlg() {
    return *static_cast<game::WaveSelectDlg*>(ui->FindDlg(game::UIDlgId::WaveSelectDlg));
  }
  game::PlayingBuffDlg& buffDlg() {
    return *static_cast<game::PlayingBuffDlg*>(ui->FindDlg(game::UIDlgId::PlayingBuffDlg));
  }
  bool Shown(game::UIDlgId id) const { return ui->IsShowByDlg(id); }

  engine::World world;
  std::shared_ptr<game::WaveSelectConfig> table;
  game::SceneControl* scene = nullptr;
  game::WaveSelectCtrl* ctrl = nullptr;
  game::UIMgr* ui = nullptr;
  std::vector<std::vector<int>> effects;
  int overs = 0;
};

}  // namespace wave_test
