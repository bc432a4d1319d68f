#pragma once
// The battle window (window Playing). It holds the two battle panels and shows exactly one per
// battle: the normal panel (the trap pool, TrapPoolSelectCtrl) for chapter and endless levels,
// the mini panel (the conveyor belt) for special levels. Each time it is shown it starts a new
// battle id and battle clock.
#include <string>

#include "core/ui/NewUIWindow.h"

namespace engine {
class Random;
class World;
}  // namespace engine

namespace game {

class TrapBoxUI;

class PlayWindow : public engine::Behaviour<PlayWindow, NewUIWindow> {
 public:
  /// Return the battle window of the current world, or nullptr when none was created.
  static PlayWindow* Instance();
  /// Return the battle window of world, or nullptr.
  static PlayWindow* Instance(engine::World& world);

  /// The normal panel; it holds the TrapPoolSelectCtrl.
  engine::Ref<engine::GameObject> m_NormalPanel;
  /// The mini panel of special levels; it holds the conveyor belt.
  engine::Ref<engine::GameObject> m_MiniPanel;
  /// While true the settings button does nothing.
  bool isBanSettingBtn = false;
  /// The current battle's id: 32 lower-case hexadecimal digits, new each time the window shows.
  std::string fightId;
  /// Seconds of (scaled) game time since the window was shown.
  float gameTime = 0.0f;
  /// The floating trap panel (delete, turn, buy, sell) the trap spawner shows over the edited
  /// trap.
  engine::Ref<TrapBoxUI> _trapBoxUI;

  /// Pick the battle's panel and set it up; new fightId; gameTime = 0.
  void InitData();
  /// Set isBanSettingBtn.
  void SetBanSettingActive(bool isBan);
  /// Open the settings tip unless the settings button is banned.
  void Btn_OnSettingClick();

  /// Return a new random battle id: 32 lower-case hexadecimal digits (a version-4 GUID, "N").
  static std::string NewFightId(engine::Random& random);

  /// Lay out the window's root: "Title", "SettingBtn", "NormalPanel" (the trap pool with the
  /// HUD), "MiniPanel" (the conveyor belt with the special-level progress bar) and "TrapBoxUI"
  /// (the floating trap panel: "DeleteBtn", "TurnLeftBtn", "TurnRightBtn", "BuyBtn", "SellBtn"
  /// with its "Price").
  static void Layout(engine::GameObject& root, PlayWindow& window);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace game
