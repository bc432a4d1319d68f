/*
 * Builds the battle window's object tree once, then resets the battle state whenever the window is
 * enabled. Layout creates both battle panels and the trap box switched off; OnEnable runs
 * InitData, which turns on the panel that fits the level and gives the battle a fresh id and
 * clock. Awake puts the window into a per-world slot, the two Instance lookups read that slot, and
 * OnDestroy empties it. Update does nothing but advance the clock.
 */
#include "battle_ui/PlayWindow.h"

#include <cstdint>

#include "battle/SceneControl.h"
#include "battle/trap/TrapBoxUI.h"
#include "battle/world/SceneElementCtrl.h"
#include "battle_ui/TrapPoolSelectCtrl.h"
#include "battle_ui/UISpecialLevelInfo.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "battle_ui/hud/UIInsideGoldRefresh.h"
#include "battle_ui/hud/UIInsideHpRefresh.h"
#include "core/data/SecretComboMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

namespace {

// The floating trap panel over the edited trap. The panel wires its buttons itself when it
// first wakes, so only the objects are made here; it starts hidden.
TrapBoxUI* LayoutTrapBoxUI(engine::GameObject& root) {
  engine::GameObject* go = UILayout::Element(root, "TrapBoxUI", {0, 0}, {440, 360});
  auto* panel = go->AddComponent<TrapBoxUI>();
  panel->deleteBtnGo = UILayout::Button(*go, "DeleteBtn", {0, 130}, {120, 90}, "Delete")->gameObject();
  panel->teurnRoundLeftBtnGo = UILayout::Button(*go, "TurnLeftBtn", {-150, 0}, {120, 90}, "Left")->gameObject();
  panel->turnRoundRightBtnGo = UILayout::Button(*go, "TurnRightBtn", {150, 0}, {120, 90}, "Right")->gameObject();
  panel->buyBtnGo = UILayout::Button(*go, "BuyBtn", {0, -130}, {160, 90}, "Buy")->gameObject();
  // Buy and Sell sit on the same spot, so showing both at once would stack one on the other.
  engine::UIButton* sell = UILayout::Button(*go, "SellBtn", {0, -130}, {160, 90}, "Sell");
  panel->sellBtnGo = sell->gameObject();
  // The price sits on the sell button: the panel shows the price's parent with the button.
  panel->sellText = UILayout::Label(*sell->gameObject(), "Price", {0, -60}, {160, 40}, "");
  go->SetActive(false);
  return panel;
}

}  // namespace

// With no current world the result is null, so callers need a null test even before any window
// exists.
PlayWindow* PlayWindow::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

PlayWindow* PlayWindow::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<PlayWindow>>();
  return slot ? slot->instance.Get() : nullptr;
}

// Draws 32 random digits first and then overwrites two of them, so the fixed digits must come
// last. The upper bound of Range has to be exclusive here: an index of 16 would pick the string's
// terminator instead of a digit.
std::string PlayWindow::NewFightId(engine::Random& random) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id(32, '0');
  for (char& c : id) c = kHex[random.Range(0, 16)];
  // A version-4 GUID: version nibble 4, variant bits 10.
  id[12] = '4';
  // Adding 0 to 3 to 8 gives 8, 9, a or b, the digits whose top two bits are 10. Index 16 is the
  // first digit of the fourth GUID group, after groups of 8, 4 and 4 digits.
  id[16] = kHex[8 + random.Range(0, 4)];
  return id;
}

void PlayWindow::Layout(engine::GameObject& root, PlayWindow& window) {
  UILayout::Label(root, "Title", {0, 860}, {900, 100}, "Battle");
  // The click handler keeps a Ref instead of a raw pointer and tests it on every tap, so a tap
  // that arrives after the window is gone does nothing.
  engine::Ref<PlayWindow> self(&window);
  UILayout::Button(root, "SettingBtn", {440, 880}, {100, 100}, "", "setting")->onClick.Add(&window, [self] {
    if (PlayWindow* w = self.Get()) w->Btn_OnSettingClick();
  });
  engine::GameObject* normal = UILayout::Stretched(root, "NormalPanel");
  TrapPoolSelectCtrl::Layout(*normal, *normal->AddComponent<TrapPoolSelectCtrl>());
  normal->SetActive(false);
  window.m_NormalPanel = normal;
  engine::GameObject* mini = UILayout::Stretched(root, "MiniPanel");
  TrapBeltControl::Layout(*mini, *mini->AddComponent<TrapBeltControl>());
  // A special battle spends gold and loses house hit points too: its counters sit below the
  // progress bar, and listen while the panel is shown.
  engine::GameObject* hud = UILayout::Stretched(*mini, "Hud");
  UIInsideGoldRefresh::Build(*hud, {-250, 680});
  UIInsideHpRefresh::Build(*hud, {250, 680});
  // The HUD lies over the belt panel, so its images must not catch taps meant for what is beneath.
  // The loop reaches just the images that exist by now, which is why both counters are built
  // before it; an image added to the HUD later would need the same treatment.
  for (engine::UIImage* img : hud->GetComponentsInChildren<engine::UIImage>(true)) img->raycastTarget = false;
  // Special levels show how far the level's enemies have come instead of the wave counters.
  UISpecialLevelInfo::Build(*mini);
  mini->SetActive(false);
  window.m_MiniPanel = mini;
  window._trapBoxUI = LayoutTrapBoxUI(root);
}

// A second window would overwrite the first one's entry; OnDestroy allows for that by comparing
// before it clears.
void PlayWindow::Awake() { world().Get<ComponentSlot<PlayWindow>>().instance = this; }

void PlayWindow::OnEnable() {
  InitData();
  engine::World& w = world();
  // ResultDlg stores a level here after a first pass. Resetting it to -1 keeps that mark from
  // carrying over into the new battle.
  if (SceneControl* sc = SceneControl::Instance(w)) sc->firstPassLevel = -1;
  if (SceneElementCtrl* deco = SceneElementCtrl::Instance(w))
    deco->SetElement(w.Get<SecretComboMgr>().CurState() != GameSecretState::Black);
}

// Both panels go off before one goes on, so a panel left over from the previous battle cannot stay
// visible beside the new one. Without a SceneControl the battle counts as normal. A special level
// whose mini panel is missing shows neither panel, as there is no fallback to the normal one.
void PlayWindow::InitData() {
  engine::World& w = world();
  isBanSettingBtn = false;
  engine::GameObject* normal = m_NormalPanel.Get();
  engine::GameObject* mini = m_MiniPanel.Get();
  if (normal) normal->SetActive(false);
  if (mini) mini->SetActive(false);
  const SceneControl* sc = SceneControl::Instance(w);
  if (sc && sc->IsSpecialLevel) {
    if (mini) {
      mini->SetActive(true);
      if (TrapBeltControl* belt = mini->GetComponent<TrapBeltControl>()) belt->InitBelitData();
    }
  } else if (normal) {
    normal->SetActive(true);
    if (TrapPoolSelectCtrl* pool = normal->GetComponent<TrapPoolSelectCtrl>()) pool->AllDataInit();
  }
  gameTime = 0.0f;
  fightId = NewFightId(w.random());
}

void PlayWindow::SetBanSettingActive(bool isBan) { isBanSettingBtn = isBan; }

void PlayWindow::Btn_OnSettingClick() {
  if (isBanSettingBtn) return;
  if (UIMgr* ui = UIMgr::Instance(world())) ui->ShowTip(UITipId::SettingTip);
}

void PlayWindow::Update() { gameTime += engine::Time::deltaTime(); }

void PlayWindow::OnDestroy() {
  // The slot is cleared only if it still names this window; otherwise destroying an old window
  // would unregister its successor.
  auto* slot = world().TryGet<ComponentSlot<PlayWindow>>();
  if (slot && slot->instance.Get() == this) slot->instance.Reset();
}

void PlayWindow::VisitFields(engine::FieldVisitor& v) {
  NewUIWindow::VisitFields(v);
  v.Field("m_NormalPanel", m_NormalPanel);
  v.Field("m_MiniPanel", m_MiniPanel);
  v.Field("isBanSettingBtn", isBanSettingBtn);
  v.Field("fightId", fightId);
  v.Field("gameTime", gameTime);
  v.Field("_trapBoxUI", _trapBoxUI);
}

}  // namespace game
