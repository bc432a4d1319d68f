#pragma once
// The privacy settings (tip 18): a menu of privacy sub-pages, the device information page, the
// way to the application's system settings and the personalised-video switch, which is only
// stored. Nothing in the game opens it yet.
#include <array>

#include "core/ui/NewUITip.h"
#include "core/widgets/SwitchUI.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

namespace game {

class PrivacySettingsTip : public engine::Behaviour<PrivacySettingsTip, NewUITip> {
 public:
  /// The stored state of the video switch: 1 on, 0 off.
  static constexpr const char* Key_Wickmere_VideoSwitch = "Key_Wickmere_VideoSwitch";
  /// The fixed texts of the information page.
  static constexpr const char* kRealNameState = "Real name already";
  static constexpr const char* kSystem = "android";
  static constexpr const char* kRegion = "SHENZHEN";
  /// The button id that opens the hosted privacy page; the ids 2 to 7 open the sub-pages.
  static constexpr int kHostedPageId = 1;

  /// The six sub-pages, panel_02 to panel_07.
  engine::Ref<engine::GameObject> panel_02, panel_03, panel_04, panel_05, panel_06, panel_07;
  engine::Ref<engine::UIText> realNameStateText;
  engine::Ref<engine::UIText> nameText;
  engine::Ref<engine::UIText> versionText;
  engine::Ref<engine::UIText> systemText;
  engine::Ref<engine::UIText> regionText;
  engine::Ref<engine::UIText> systemVersionText;
  engine::Ref<engine::UIText> resolvingText;
  /// The personalised-video switch.
  engine::Ref<SwitchUI> videoSwitch;
  /// The video switch's state.
  bool isFlag = true;

  /// Lay out the tip: menu buttons "PrivacyBtn1" to "PrivacyBtn7", "ReturnBtn"; sub-pages
  /// "Panel02" (device information) to "Panel07", each with a "BackBtn"; "Panel03" holds
  /// "SetPersonalInformationBtn", "Panel04" the switch "VedioSwitch".
  static void Layout(engine::GameObject& root, PrivacySettingsTip& tip);

  /// Show the sub-page numbered id (2..7) and hide the others; any other id hides them all.
  void SetPanelState(int id);
  /// Fill the device information page.
  void RefreshPersonalInformation();
  /// Show the stored video switch state.
  void InitVedioSwitchData();
  /// Hide the tip.
  void Btn_OnReturnClick();
  /// Id 1: open the hosted privacy page; any other: show that sub-page.
  void Btn_OnPrivacyClick(int id);
  /// Open the application's page in the system settings.
  void Btn_OnSetPersonalInformationClick();
  /// Flip and store the video switch.
  void Btn_OnSetVedioStatueClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  std::array<engine::GameObject*, 6> Panels() const;
};

}  // namespace game
