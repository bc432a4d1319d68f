#pragma once
// The main-menu world of MenuTestWorld with the settings and information tips, the ad-gift tip
// and the ad-gift buttons on the Level tab built for real; the dialogs they open are plain
// stand-ins.
#include <string>

#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/GameObject.h"
#include "screens/MainWindow.h"
#include "screens/gifts/AdvertiseGiftControl.h"
#include "screens/gifts/AdvertiseGiftTip.h"
#include "screens/main/MainPages.h"
#include "screens/settings/AgeTip.h"
#include "screens/settings/ContactTip.h"
#include "screens/settings/DiscussTip.h"
#include "screens/settings/IDFAAwardTip.h"
#include "screens/settings/PrivacySettingsTip.h"
#include "screens/settings/SettingTip.h"
#include "screens/settings/ShakeHintTip.h"
#include "screens/widgets/OpeningDlg.h"
#include "tests/screens/main/MenuTestWorld.h"

namespace game::test {

class MenuTipsWorld : public MenuTestWorld {
 public:
  /// resources: the resources folder (the link settings file), when not the default.
  explicit MenuTipsWorld(const std::string& resources = "") : MenuTestWorld(false) {
    if (!resources.empty()) world.paths().resources = resources;
    UIScreenCatalog catalog;
    catalog.AddWindow<MainWindow>(UIWindowID::Main);
    catalog.AddWindow(UIWindowID::Playing, {});
    catalog.AddDlg<OpeningDlg>(UIDlgId::OpeningDlg);
    for (UIDlgId id : {UIDlgId::ChestDlg, UIDlgId::PowNumDlg, UIDlgId::TaskDlg, UIDlgId::CouponDlg,
                       UIDlgId::SignInTaskDlg, UIDlgId::NewDayTaskDlg})
      catalog.AddDlg(id, {});
    catalog.AddTip<SettingTip>(UITipId::SettingTip);
    catalog.AddTip<AgeTip>(UITipId::AgeTip);
    catalog.AddTip<PrivacySettingsTip>(UITipId::PrivacySettingsTip);
    catalog.AddTip<ContactTip>(UITipId::ContactTip);
    catalog.AddTip<DiscussTip>(UITipId::DiscussTip);
    catalog.AddTip<IDFAAwardTip>(UITipId::IDFAAward);
    catalog.AddTip<ShakeHintTip>(UITipId::ShakeHintTip);
    catalog.AddTip<AdvertiseGiftTip>(UITipId::AdvertiseGiftTip);
    for (UITipId id : {UITipId::NoviceGuideTip, UITipId::PassLevelAwardTip, UITipId::HintPassLevelTip})
      catalog.AddTip(id, {});
    MountUI(catalog);
    Run(0.2);
  }

  /// The main window's level page and its ad-gift group.
  static constexpr const char* kGifts = "UI/MainWindow/Pages/LevelPanel/NormalPanel/AdvertiseGift";

  /// Return the tip of id as T.
  template <class T>
  T& Tip(UITipId id) {
    return *static_cast<T*>(ui->FindTip(id));
  }

  /// Show the main window again (as coming back from a battle) and let its delays pass.
  void Reshow() {
    ui->ChangeWindow(UIWindowID::Playing);
    ui->ChangeWindow(UIWindowID::Main);
    Run(0.2);
  }
};

}  // namespace game::test
