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
  if (UIMgr* ui = UIMgr::Instance(world)) ui->ChangeWindow(UIWindowID::Main);
}

}  // namespace game
