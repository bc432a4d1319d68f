#pragma once
// The settings tip (tip 4): the sound, music and vibration switches, the player's ids, links to
// outside pages, the age notice and, during a battle, the buttons that leave or restart it. The
// battle stays paused while it is open.
#include <string>

#include "core/ui/NewUITip.h"
#include "core/widgets/SwitchUI.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

namespace game {

class SettingTip : public engine::Behaviour<SettingTip, NewUITip> {
 public:
  /// Sound effects on or off.
  engine::Ref<SwitchUI> voiceSwitch;
  /// Music on or off.
  engine::Ref<SwitchUI> voiceBgSwitch;
  /// Vibration on or off.
  engine::Ref<SwitchUI> vibrateSwitch;
  /// The analytics role id.
  engine::Ref<engine::UIText> roleIdText;
  /// Region, application version and A/B group.
  engine::Ref<engine::UIText> infoText;
  /// The invite code the ads SDK reported ("" until then).
  engine::Ref<engine::UIText> inviteCodeText;
  /// The button row shown in battle (leave, restart).
  engine::Ref<engine::GameObject> downGo;
  /// The button row shown in the main window.
  engine::Ref<engine::GameObject> downGoMain;
  /// The restart button (hidden in special levels).
  engine::Ref<engine::GameObject> restartGo;

  /// Lay out the tip: switches "VoiceSwitch", "VoiceBgSwitch", "VibrateSwitch" (children "On",
  /// "Off"); labels "RoleId", "Info", "InviteCode"; "CloseBtn"; the battle row "Down" with
  /// "ExitGameBtn", "RestartBtn"; the menu row "DownMain" with "SupportBtn", "CommunityBtn";
  /// "PrivacyPolicyBtn", "UserAgreementBtn", "AgeTipsBtn".
  static void Layout(engine::GameObject& root, SettingTip& tip);
  /// Return the stamina a restart of level costs: 3 up to level 10, else 5.
  static int RestartCost(int level);

  /// Show the stored switch states.
  void Refresh();
  /// Flip the vibration switch.
  void Btn_OnVibrateSwitchClick();
  /// Flip the sound-effect switch.
  void Btn_OnVoiceSwitchClick();
  /// Flip the music switch.
  void Btn_OnVoiceBgSwitchClick();
  /// Close the tip and end the pause.
  void Btn_OnExitClick();
  /// Leave the battle for the main window.
  void Btn_OnExitGameClick();
  /// Leave the battle and start the same level again for its stamina cost.
  void Btn_OnRestartClick();
  /// Open the game's social-network page.
  void Btn_OnSupportClick();
  /// Open the game's social-network page.
  void Btn_OnCommunityClick();
  /// Open the privacy policy.
  void Btn_OnPrivacyPolicyClick();
  /// Open the terms of use.
  void Btn_OnUserAgreementClick();
  /// Show the age notice in place of this tip.
  void Btn_OnAgeTipsClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OpenLink(const std::string& url);
  void HideAndResume();
  // Whether the battle was already paused by something else when the tip opened.
  bool pausedBefore_ = false;
  // The tip holds the pause; kept while the age notice stands in for it.
  bool holding_ = false;
  // The tip is being hidden for the age notice.
  bool toAge_ = false;
};

}  // namespace game
