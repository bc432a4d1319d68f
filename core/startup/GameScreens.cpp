/*
 * Fills the screen catalog with the game's windows, dialogs and tips by pairing each component
 * class with the id that other code uses to open it. BuildGameScene calls it first and then has
 * the catalog build its screens under the UI object. Both steps come before the scene file's
 * references resolve, so the file's lists can name these screens. A screen registered here but
 * absent from the UI manager's lists in the file is logged as an error and appended to its list
 * during the load.
 */
#include "core/startup/GameScreens.h"

#include "battle_ui/PlayWindow.h"
#include "battle_ui/buff/AddChickenTip.h"
#include "battle_ui/buff/PlayingBuffDlg.h"
#include "battle_ui/buff/RecoveryHpTip.h"
#include "battle_ui/wave/WaveSelectDlg.h"
#include "battle_ui/ResultDlg.h"
#include "battle_ui/ReviveDlg.h"
#include "battle_ui/SpecialResultDlg.h"
#include "battle_ui/result/IcnBoomAwardDlg.h"
#include "battle_ui/MaskTip.h"
#include "battle_ui/MiniMapTip.h"
#include "battle_ui/NewEnemyTip.h"
#include "battle_ui/NewTrapTip.h"
#include "battle_ui/SelectTrapTip.h"
#include "battle_ui/tutorial/NoviceGuideTip.h"
#include "core/ui/UIScreenCatalog.h"
#include "screens/MainWindow.h"
#include "screens/cards/LevelUpTip.h"
#include "screens/cards/TrapInfoTip.h"
#include "screens/shop/GoldNumDlg.h"
#include "screens/shop/TrapAwardTip.h"
#include "screens/skill/SkillInfoTip.h"
#include "screens/stamina/CouponDlg.h"
#include "screens/stamina/PowNumDlg.h"
#include "screens/level/FirstAwardTip.h"
#include "screens/level/HintPassLevelTip.h"
#include "screens/level/PassLevelAwardTip.h"
#include "screens/widgets/OpeningDlg.h"
#include "battle_ui/ChickenBoomTip.h"
#include "screens/chest/ChestDlg.h"
#include "screens/signin/SignInTaskDlg.h"
#include "screens/gifts/AdvertiseGiftTip.h"
#include "screens/settings/AgeTip.h"
#include "screens/settings/ContactTip.h"
#include "screens/settings/DiscussTip.h"
#include "screens/settings/IDFAAwardTip.h"
#include "screens/settings/PrivacySettingsTip.h"
#include "screens/settings/SettingTip.h"
#include "screens/settings/ShakeHintTip.h"
#include "screens/tasks/DayTaskAwardTip.h"
#include "screens/tasks/NewDayTaskDlg.h"
#include "screens/tasks/TaskDlg.h"

namespace game {

// The template argument is the component class and the call argument is its id. Each id appears
// once here, since a second line for an id already present would have no effect. A new screen has
// to be added before BuildInto runs on the catalog.
void AddGameScreens(UIScreenCatalog& catalog) {
  // The call must match the id's enum: windows take UIWindowID, dialogs UIDlgId and tips UITipId.
  // The scene builder later checks each kind against its own list on the UI manager.
  catalog.AddWindow<MainWindow>(UIWindowID::Main);
  catalog.AddWindow<PlayWindow>(UIWindowID::Playing);
  catalog.AddDlg<ResultDlg>(UIDlgId::ResultDlg);
  catalog.AddDlg<SpecialResultDlg>(UIDlgId::SpecialResultDlg);
  catalog.AddDlg<ReviveDlg>(UIDlgId::ReviveDlg);
  catalog.AddDlg<WaveSelectDlg>(UIDlgId::WaveSelectDlg);
  catalog.AddDlg<PlayingBuffDlg>(UIDlgId::PlayingBuffDlg);
  catalog.AddTip<RecoveryHpTip>(UITipId::RecoveryHpTip);
  catalog.AddTip<AddChickenTip>(UITipId::AddChickenTip);
  catalog.AddTip<NoviceGuideTip>(UITipId::NoviceGuideTip);
  catalog.AddTip<NewEnemyTip>(UITipId::NewEnemyTip);
  catalog.AddTip<NewTrapTip>(UITipId::NewTrapTip);
  catalog.AddTip<SelectTrapTip>(UITipId::SelectTrapTip);
  catalog.AddTip<MiniMapTip>(UITipId::MiniMapTip);
  catalog.AddTip<MaskTip>(UITipId::MaskTip);
  // MaskTip is registered under two ids, so the id and not the class tells the two entries apart.
  catalog.AddTip<MaskTip>(UITipId::BlackMaskTip);
  catalog.AddDlg<OpeningDlg>(UIDlgId::OpeningDlg);
  catalog.AddTip<FirstAwardTip>(UITipId::FirstAwardTip);
  catalog.AddTip<PassLevelAwardTip>(UITipId::PassLevelAwardTip);
  catalog.AddTip<HintPassLevelTip>(UITipId::HintPassLevelTip);
  catalog.AddTip<ChickenBoomTip>(UITipId::ChickenBoomTip);
  catalog.AddDlg<ChestDlg>(UIDlgId::ChestDlg);
  catalog.AddDlg<IcnBoomAwardDlg>(UIDlgId::IcnBoomAwardDlg);
  // Launch asks for this dialog by id during start-up when a sign-in award is due, so that call
  // depends on this entry.
  catalog.AddDlg<SignInTaskDlg>(UIDlgId::SignInTaskDlg);
  catalog.AddDlg<TaskDlg>(UIDlgId::TaskDlg);
  catalog.AddDlg<NewDayTaskDlg>(UIDlgId::NewDayTaskDlg);
  catalog.AddTip<DayTaskAwardTip>(UITipId::DayTaskAwardTip);
  catalog.AddDlg<GoldNumDlg>(UIDlgId::GoldNumDlg);
  catalog.AddDlg<PowNumDlg>(UIDlgId::PowNumDlg);
  catalog.AddDlg<CouponDlg>(UIDlgId::CouponDlg);
  catalog.AddTip<TrapInfoTip>(UITipId::TrapInfoTip);
  catalog.AddTip<LevelUpTip>(UITipId::LevelUpTip);
  catalog.AddTip<SkillInfoTip>(UITipId::SkillInfoTip);
  catalog.AddTip<TrapAwardTip>(UITipId::TrapAwardTip);
  catalog.AddTip<SettingTip>(UITipId::SettingTip);
  catalog.AddTip<AgeTip>(UITipId::AgeTip);
  catalog.AddTip<PrivacySettingsTip>(UITipId::PrivacySettingsTip);
  catalog.AddTip<ContactTip>(UITipId::ContactTip);
  catalog.AddTip<DiscussTip>(UITipId::DiscussTip);
  // The id is IDFAAward, without the Tip ending of the class name, so search for both when looking
  // for users.
  catalog.AddTip<IDFAAwardTip>(UITipId::IDFAAward);
  catalog.AddTip<ShakeHintTip>(UITipId::ShakeHintTip);
  catalog.AddTip<AdvertiseGiftTip>(UITipId::AdvertiseGiftTip);
}

}  // namespace game
