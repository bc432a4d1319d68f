/*
 * Builds and drives a privacy menu of seven buttons with six sub-pages laid out on the same root.
 * Pages are addressed by menu id: SetPanelState shows the page with the given id and hides the
 * rest, and id 0 leaves only the menu. One menu entry opens a web link instead of a page. Each
 * enabling returns to the menu, refills the device rows and reloads the video switch from the
 * stored settings, where each press of the switch saves it again.
 */
#include "screens/settings/PrivacySettingsTip.h"

#include <string>

#include "core/services/CommonParameter.h"
#include "core/services/Debugger.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/Platform.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "platform/PlatformSendMessage.h"
#include "screens/MainWindow.h"

namespace game {

namespace {

// Indexed by menu id minus 1 and used for both the buttons and the page titles, so the order must
// match the panel numbers: id 4 gives "Personalised videos", the page that holds the switch.
constexpr const char* kMenu[] = {"Privacy Policy", "Device information", "Permissions", "Personalised videos",
                                 "Partners", "Data we collect", "Your rights"};

// Returns only the value text, which starts empty and is filled by RefreshPersonalInformation; the
// caption never changes, so no reference to it is kept.
engine::UIText* Row(engine::GameObject& page, const std::string& name, float y, const std::string& caption) {
  UILayout::Label(page, name + "Caption", {-220, y}, {380, 70}, caption);
  return UILayout::Label(page, name, {200, y}, {440, 70}, "");
}

}  // namespace

void PrivacySettingsTip::Layout(engine::GameObject& root, PrivacySettingsTip& tip) {
  UILayout::Image(root, "Bg", {0, 0}, {960, 1500}, "tip_bg")->raycastTarget = false;
  UILayout::Label(root, "Title", {0, 660}, {800, 100}, "Privacy settings");
  // Buttons go down in steps of 130: id 1 sits at y = 520, id 7 at 520 - 780 = -260.
  for (int id = 1; id <= 7; ++id)
    UILayout::Button(root, "PrivacyBtn" + std::to_string(id), {0, 520.0f - 130.0f * static_cast<float>(id - 1)},
                     {700, 110}, kMenu[id - 1])
        ->onClick.Add(&tip, [&tip, id] { tip.Btn_OnPrivacyClick(id); });
  UILayout::Button(root, "ReturnBtn", {0, -620}, {400, 110}, "Back")->onClick.Add(&tip, [&tip] { tip.Btn_OnReturnClick(); });

  // Holds the addresses of the tip's own fields, so that the loop below can fill them in; index i
  // stands for page id i + 2.
  std::array<engine::Ref<engine::GameObject>*, 6> panels{&tip.panel_02, &tip.panel_03, &tip.panel_04,
                                                         &tip.panel_05, &tip.panel_06, &tip.panel_07};
  for (int i = 0; i < 6; ++i) {
    const int id = i + 2;
    engine::GameObject* page = UILayout::Stretched(root, "Panel0" + std::to_string(id));
    UILayout::Image(*page, "Bg", {0, 0}, {960, 1500}, "tip_bg")->raycastTarget = false;
    UILayout::Label(*page, "Title", {0, 660}, {800, 100}, kMenu[id - 1]);
    UILayout::Button(*page, "BackBtn", {0, -620}, {400, 110}, "Back")->onClick.Add(&tip, [&tip] { tip.SetPanelState(0); });
    *panels[i] = page;
  }
  // Valid only after the loop above has stored the pages.
  engine::GameObject& info = *tip.panel_02;
  tip.realNameStateText = Row(info, "RealNameState", 450, "Verification");
  tip.nameText = Row(info, "Name", 350, "Application");
  tip.versionText = Row(info, "Version", 250, "Version");
  tip.systemText = Row(info, "System", 150, "System");
  tip.regionText = Row(info, "Region", 50, "Region");
  tip.systemVersionText = Row(info, "SystemVersion", -50, "System version");
  tip.resolvingText = Row(info, "Resolving", -150, "Resolution");
  UILayout::Label(*tip.panel_03, "Text", {0, 250}, {800, 300}, "Change what the game may use in the system settings.");
  UILayout::Button(*tip.panel_03, "SetPersonalInformationBtn", {0, 0}, {600, 120}, "Open system settings")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnSetPersonalInformationClick(); });
  UILayout::Label(*tip.panel_04, "Text", {0, 250}, {800, 300}, "Personalised videos");
  engine::UIButton* sw = UILayout::Button(*tip.panel_04, "VedioSwitch", {0, 0}, {200, 90}, "", "switch_bg");
  auto* video = sw->gameObject()->AddComponent<SwitchUI>();
  // Both labels cover the same spot on the button; SwitchUI gets one for each state.
  video->openGo = UILayout::Label(*sw->gameObject(), "On", {0, 0}, {200, 90}, "ON")->gameObject();
  video->closeGo = UILayout::Label(*sw->gameObject(), "Off", {0, 0}, {200, 90}, "OFF")->gameObject();
  sw->onClick.Add(&tip, [&tip] { tip.Btn_OnSetVedioStatueClick(); });
  tip.videoSwitch = video;
  // The last three pages carry only their menu caption as text. Id 5 maps to index 3, which is
  // panel_05.
  for (int id = 5; id <= 7; ++id)
    UILayout::Label(*panels[id - 2]->Get(), "Text", {0, 100}, {800, 600}, kMenu[id - 1]);
}

// The order matters: SetPanelState derives the page id from the position in this array.
std::array<engine::GameObject*, 6> PrivacySettingsTip::Panels() const {
  return {panel_02.Get(), panel_03.Get(), panel_04.Get(), panel_05.Get(), panel_06.Get(), panel_07.Get()};
}

void PrivacySettingsTip::OnEnable() {
  SetPanelState(0);
  RefreshPersonalInformation();
  InitVedioSwitchData();
}

// Index 0 is page 2, so id 4 shows index 2 and hides the other five. An id outside 2 to 7 matches
// no page and hides them all, which is how the "Back" buttons return to the menu.
void PrivacySettingsTip::SetPanelState(int id) {
  const auto panels = Panels();
  for (size_t i = 0; i < panels.size(); ++i)
    if (panels[i]) panels[i]->SetActive(static_cast<int>(i) + 2 == id);
}

// Read again on every enabling, so the resolution row follows the current screen size, for example
// "1080x1920".
void PrivacySettingsTip::RefreshPersonalInformation() {
  engine::World& w = world();
  engine::DeviceInfo& device = w.Get<engine::Platform>().device();
  const engine::Screen& screen = w.Get<engine::Screen>();
  auto set = [](const engine::Ref<engine::UIText>& t, const std::string& s) {
    if (t) t->text = s;
  };
  set(realNameStateText, kRealNameState);
  set(nameText, MainWindow::kTitle);
  set(versionText, device.appVersion());
  set(systemText, kSystem);
  set(regionText, kRegion);
  set(systemVersionText, device.operatingSystem());
  set(resolvingText, std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
}

void PrivacySettingsTip::InitVedioSwitchData() {
  // A player who never touched the switch has no stored value, and the default of 1 turns it on.
  isFlag = world().settings().GetInt(Key_Wickmere_VideoSwitch, 1) == 1;
  if (videoSwitch) videoSwitch->InitData(isFlag);
}

void PrivacySettingsTip::Btn_OnReturnClick() {
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideTip(UITipId::PrivacySettingsTip);
  else Hide();
}

// The id kHostedPageId has its content behind a link, so the page state is left alone for it;
// other ids go straight to SetPanelState.
void PrivacySettingsTip::Btn_OnPrivacyClick(int id) {
  if (id != kHostedPageId) {
    SetPanelState(id);
    return;
  }
  const std::string& url = world().Get<CommonParameter>().PrivacyURL_Android();
  // A refused link only leaves a log entry; the menu stays as it is.
  if (!world().Get<engine::Platform>().links().OpenUrl(url))
    Debugger::LogError("PrivacySettingsTip: the link is not set or malformed: \"" + url + "\"");
}

void PrivacySettingsTip::Btn_OnSetPersonalInformationClick() {
  if (PlatformSendMessage* bridge = PlatformSendMessage::Instance(world())) bridge->OpenAppSetting();
  else Debugger::LogError("PrivacySettingsTip: no Java helper in the scene");
}

void PrivacySettingsTip::Btn_OnSetVedioStatueClick() {
  if (videoSwitch) videoSwitch->OnHandleClick(nullptr);
  // Flipped separately from the switch's own look; the two start equal because InitVedioSwitchData
  // sets both from one value. The result is stored at once, so closing the tip needs no save.
  isFlag = !isFlag;
  world().settings().SetInt(Key_Wickmere_VideoSwitch, isFlag ? 1 : 0);
}

void PrivacySettingsTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("panel_02", panel_02);
  v.Field("panel_03", panel_03);
  v.Field("panel_04", panel_04);
  v.Field("panel_05", panel_05);
  v.Field("panel_06", panel_06);
  v.Field("panel_07", panel_07);
  v.Field("realNameStateText", realNameStateText);
  v.Field("nameText", nameText);
  v.Field("versionText", versionText);
  v.Field("systemText", systemText);
  v.Field("regionText", regionText);
  v.Field("systemVersionText", systemVersionText);
  v.Field("resolvingText", resolvingText);
  v.Field("videoSwitch", videoSwitch);
  // OnEnable overwrites this with the stored setting, so the setting is what counts.
  v.Field("isFlag", isFlag);
}

}  // namespace game
