#include "battle/BattleDialogs.h"

#include "core/services/Factory.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"

namespace game {

void BattleDialogs::ShowResult(engine::World& world, bool isSpecial, bool isSuccess) {
  if (UIMgr* ui = UIMgr::Instance(world))
    ui->ShowDlg(isSpecial ? UIDlgId::SpecialResultDlg : UIDlgId::ResultDlg,
                Params::Factory::Create(isSuccess ? "success" : "defeated"));
}

void BattleDialogs::ChangeToMainWindow(engine::World& world) {
  UIMgr* ui = UIMgr::Instance(world);
  if (!ui) return;
  // A battle left from its settings may have its wave choice or revive offer up: they belong
  // to the battle and must not stand over the main window.
  for (UIDlgId id : {UIDlgId::WaveSelectDlg, UIDlgId::PlayingBuffDlg, UIDlgId::ReviveDlg, UIDlgId::IcnBoomAwardDlg})
    if (ui->IsShowByDlg(id)) ui->HideDlg(id);
  ui->ChangeWindow(UIWindowID::Main);
}

}  // namespace game
