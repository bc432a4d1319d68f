/*
 * Builds the settings tip and keeps the battle paused behind it. Layout creates the widgets and
 * wires the buttons to their handlers; OnEnable then notes the earlier pause state, pauses, and
 * picks the button row and texts that suit the current window. The switch handlers change
 * SoundManager and redraw from it, so the tip keeps no switch setting of its own. Closing, leaving
 * and restarting go through HideAndResume, which puts back the pause state found at opening. The
 * detour to the age notice bypasses it and relies on holding_ and toAge_ to carry that state over.
 */
#include "screens/settings/SettingTip.h"

#include "battle/SceneControl.h"
#include "battle/camera/CameraControl.h"
#include "battle/map/MapControl.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/config/TaskInfo.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/services/CommonParameter.h"
#include "core/services/Debugger.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"

namespace game {

namespace {

// A switch: a button carrying a SwitchUI with an "On" and an "Off" look.
SwitchUI* MakeSwitch(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                     const std::string& caption, std::function<void()> onClick) {
  UILayout::Label(parent, name + "Caption", {pos.x - 250, pos.y}, {360, 90}, caption);
  engine::UIButton* button = UILayout::Button(parent, name, pos, {200, 90}, "", "switch_bg");
  engine::GameObject& go = *button->gameObject();
  // The widget sits on the button's own object and both looks are children of that object, so one
  // position places the whole switch.
  auto* sw = go.AddComponent<SwitchUI>();
  sw->openGo = UILayout::Label(go, "On", {0, 0}, {200, 90}, "ON")->gameObject();
  sw->closeGo = UILayout::Label(go, "Off", {0, 0}, {200, 90}, "OFF")->gameObject();
  // Only a starting state: Refresh replaces it with the stored one when the tip is enabled.
  sw->InitData(true);
  button->onClick.Add(sw, std::move(onClick));
  return sw;
}

// An unbound reference is skipped, so a tip laid out without this object still opens.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

void SetText(const engine::Ref<engine::UIText>& t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

void SettingTip::Layout(engine::GameObject& root, SettingTip& tip) {
  UILayout::Image(root, "Bg", {0, 0}, {960, 1500}, "tip_bg")->raycastTarget = false;
  UILayout::Label(root, "Title", {0, 660}, {800, 100}, "Settings");
  tip.voiceSwitch = MakeSwitch(root, "VoiceSwitch", {200, 500}, "Sound", [&tip] { tip.Btn_OnVoiceSwitchClick(); });
  tip.voiceBgSwitch = MakeSwitch(root, "VoiceBgSwitch", {200, 390}, "Music", [&tip] { tip.Btn_OnVoiceBgSwitchClick(); });
  tip.vibrateSwitch = MakeSwitch(root, "VibrateSwitch", {200, 280}, "Vibration", [&tip] { tip.Btn_OnVibrateSwitchClick(); });
  UILayout::Label(root, "RoleIdCaption", {-300, 160}, {260, 70}, "ID");
  tip.roleIdText = UILayout::Label(root, "RoleId", {100, 160}, {640, 70}, "");
  tip.infoText = UILayout::Label(root, "Info", {0, 80}, {860, 70}, "");
  UILayout::Label(root, "InviteCodeCaption", {-300, 0}, {260, 70}, "Invite code");
  tip.inviteCodeText = UILayout::Label(root, "InviteCode", {100, 0}, {640, 70}, "");
  UILayout::Button(root, "CloseBtn", {420, 660}, {100, 100}, "X", "btn_close")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnExitClick(); });
  UILayout::Button(root, "PrivacyPolicyBtn", {-220, -120}, {400, 100}, "Privacy Policy")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnPrivacyPolicyClick(); });
  UILayout::Button(root, "UserAgreementBtn", {220, -120}, {400, 100}, "Terms of Use")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnUserAgreementClick(); });
  UILayout::Button(root, "AgeTipsBtn", {0, -240}, {400, 100}, "Age rating")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnAgeTipsClick(); });

  // "Down" and "DownMain" occupy the same place, so OnEnable has to show exactly one of them.
  engine::GameObject* down = UILayout::Element(root, "Down", {0, -480}, {860, 200});
  UILayout::Button(*down, "ExitGameBtn", {-220, 0}, {400, 120}, "Leave battle")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnExitGameClick(); });
  engine::UIButton* restart = UILayout::Button(*down, "RestartBtn", {220, 0}, {400, 120}, "Restart");
  restart->onClick.Add(&tip, [&tip] { tip.Btn_OnRestartClick(); });
  tip.downGo = down;
  tip.restartGo = restart->gameObject();

  engine::GameObject* downMain = UILayout::Element(root, "DownMain", {0, -480}, {860, 200});
  UILayout::Button(*downMain, "SupportBtn", {-220, 0}, {400, 120}, "Support")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnSupportClick(); });
  UILayout::Button(*downMain, "CommunityBtn", {220, 0}, {400, 120}, "Community")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnCommunityClick(); });
  tip.downGoMain = downMain;
}

// The boundary belongs to the cheaper side: level 10 costs powNum_Normal_1, level 11 costs
// powNum_Normal_2.
int SettingTip::RestartCost(int level) {
  return level <= 10 ? CommonParameter::powNum_Normal_1 : CommonParameter::powNum_Normal_2;
}

void SettingTip::OnEnable() {
  engine::World& w = world();
  GameManager& gm = w.Get<GameManager>();
  // Coming back from the age notice the pause is still ours: keep what was there before it.
  if (!holding_) pausedBefore_ = gm.IsPause();
  // Set only after the check above. On a first opening the earlier pause state has been read by
  // now; on a return from the age notice it is left alone, because IsPause could then report this
  // tip's own pause.
  holding_ = true;
  toAge_ = false;
  Refresh();
  gm.SetIsPause(true);

  UIMgr* ui = UIMgr::Instance(w);
  // Without a UIMgr this is false, and the tip falls back to the main-window row.
  const bool inBattle = ui && ui->GetNewUIWindow(UIWindowID::Playing);
  const SceneControl* sc = SceneControl::Instance(w);
  SetShown(downGo, inBattle);
  SetShown(downGoMain, !inBattle);
  // Outside a battle the whole row is hidden, so the button's own state is left as it was. Without
  // a SceneControl the level counts as not special and the button shows.
  if (inBattle) SetShown(restartGo, !(sc && sc->IsSpecialLevel));

  StatisticsControl& stats = StatisticsControl::Instance(w);
  // The texts are filled once per opening; a value that changes while the tip is open appears at
  // the next one.
  SetText(roleIdText, stats.RoleId());
  SetText(infoText, stats.ShowSomeString());
  SetText(inviteCodeText, stats.inviteCode);
}

// Ends the hold on an ordinary hide but keeps it on the way to the age notice. For example, a
// battle running at opening gives pausedBefore_ = false; if holding_ were dropped here, the return
// could read the tip's own pause as true, and closing would leave the battle paused.
void SettingTip::OnDisable() {
  if (!toAge_) holding_ = false;
}

// Redraws all three switches from SoundManager, whichever one was pressed, so they show the stored
// values.
void SettingTip::Refresh() {
  SoundManager& sound = world().Get<SoundManager>();
  if (vibrateSwitch) vibrateSwitch->InitData(sound.GetCurVibrateState());
  if (voiceSwitch) voiceSwitch->InitData(sound.GetCurVoiceState());
  if (voiceBgSwitch) voiceBgSwitch->InitData(sound.GetCurBgMusicState());
}

// Hands the flip to the switch widget, or runs it directly when no widget is bound, so the setting
// can change either way. The sound and music handlers follow the same pattern.
void SettingTip::Btn_OnVibrateSwitchClick() {
  auto toggle = [this] {
    // The setting changes first, because Refresh reads it back.
    world().Get<SoundManager>().SetVibrateStatus();
    Refresh();
  };
  if (vibrateSwitch) vibrateSwitch->OnHandleClick(toggle);
  else toggle();
}

void SettingTip::Btn_OnVoiceSwitchClick() {
  auto toggle = [this] {
    world().Get<SoundManager>().SetSoundEffectStatus();
    Refresh();
  };
  if (voiceSwitch) voiceSwitch->OnHandleClick(toggle);
  else toggle();
}

void SettingTip::Btn_OnVoiceBgSwitchClick() {
  auto toggle = [this] {
    world().Get<SoundManager>().SetBgMusicStatus();
    Refresh();
  };
  if (voiceBgSwitch) voiceBgSwitch->OnHandleClick(toggle);
  else toggle();
}

void SettingTip::HideAndResume() {
  engine::World& w = world();
  // Copied before hiding, so nothing that runs during the hide can change the value restored
  // below.
  const bool keep = pausedBefore_;
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideTip(UITipId::SettingTip);
  else Hide();
  // Cleared here as well as in OnDisable, so the next opening reads the pause state afresh.
  holding_ = false;
  // A pause that another part of the battle held before the tip opened (the first meeting of an
  // enemy, the wait between waves) is that part's to end.
  w.Get<GameManager>().SetIsPause(keep);
}

void SettingTip::Btn_OnExitClick() { HideAndResume(); }

void SettingTip::Btn_OnExitGameClick() {
  engine::World& w = world();
  HideAndResume();
  // HideAndResume may have restored a pause held by the battle, such as the wait between waves.
  // That battle is being left, so the pause is lifted unconditionally.
  w.Get<GameManager>().SetIsPause(false);
  if (SceneControl* sc = SceneControl::Instance(w)) sc->ReturnMainWindow();
}

// Leaves the battle first and pays afterwards. When the payment fails, the player therefore stays
// in the main window with the stamina dialog, and no new map is built.
void SettingTip::Btn_OnRestartClick() {
  engine::World& w = world();
  HideAndResume();
  w.Get<GameManager>().SetIsPause(false);
  SceneControl* sc = SceneControl::Instance(w);
  if (!sc) return;
  sc->ReturnMainWindow();
  // Read after ReturnMainWindow, so the restart depends on that call leaving CurLevel in place.
  const int level = sc->CurLevel;
  const int cost = RestartCost(level);
  bool paid = false;
  // The callback writes to a local that is tested right after the call, so Buy has to answer
  // before it returns.
  w.Get<PowMgr>().Buy(cost, [&paid](bool ok) { paid = ok; });
  UIMgr* ui = UIMgr::Instance(w);
  if (!paid) {
    if (ui) ui->ShowDlg(UIDlgId::PowNumDlg);
    return;
  }
  // The battle state keeps its mode flags and the trap catalogue of the battle just left.
  if (MapControl* map = MapControl::Instance(w)) map->CreateMap(level);
  if (WaveSelectCtrl* waves = WaveSelectCtrl::Instance(w)) waves->ResetList();
  // Spending is recorded only past the payment check, so a refused restart does not count towards
  // the tasks.
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::ExpendPower, cost);
  if (ui) {
    ui->ShowDlg(UIDlgId::OpeningDlg);
    ui->ChangeWindow(UIWindowID::Playing);
  }
  if (CameraControl* camera = CameraControl::Instance(w)) camera->PlayAppenceAnimationClip(nullptr);
  w.Get<NewTaskDataMgr>().RecordNewTask(2, cost);
}

// A refused address is only logged; the tip stays open and the player sees no message.
void SettingTip::OpenLink(const std::string& url) {
  if (!world().Get<engine::Platform>().links().OpenUrl(url))
    Debugger::LogError("SettingTip: the link is not set or malformed: \"" + url + "\"");
}

void SettingTip::Btn_OnSupportClick() { OpenLink(world().Get<CommonParameter>().Overseas_FacebookURL()); }

void SettingTip::Btn_OnCommunityClick() { OpenLink(world().Get<CommonParameter>().Overseas_FacebookURL()); }

void SettingTip::Btn_OnPrivacyPolicyClick() {
  OpenLink(world().Get<CommonParameter>().Overseas_PrivacyPolicyURL());
}

void SettingTip::Btn_OnUserAgreementClick() {
  OpenLink(world().Get<CommonParameter>().Overseas_UserAgreementURL());
}

// Swaps this tip for the age notice without touching the pause. With no UIMgr it returns before
// any flag changes.
void SettingTip::Btn_OnAgeTipsClick() {
  UIMgr* ui = UIMgr::Instance(world());
  if (!ui) return;
  toAge_ = true;  // the pause stays while the age notice stands in for this tip
  ui->ShowTip(UITipId::AgeTip);
  ui->HideTip(UITipId::SettingTip);
  // Reset once the hide is done, so that a later ordinary hide releases the hold in OnDisable.
  toAge_ = false;
}

// The three pause flags are left out: they describe the current opening, not the layout.
void SettingTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("voiceSwitch", voiceSwitch);
  v.Field("voiceBgSwitch", voiceBgSwitch);
  v.Field("vibrateSwitch", vibrateSwitch);
  v.Field("roleIdText", roleIdText);
  v.Field("infoText", infoText);
  v.Field("inviteCodeText", inviteCodeText);
  v.Field("downGo", downGo);
  v.Field("downGoMain", downGoMain);
  v.Field("restartGo", restartGo);
}

}  // namespace game
