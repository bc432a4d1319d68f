#pragma once
// The main window (window Main): the screen outside battle. It holds the five tab pages side by
// side, the bottom bar, the top-bar counters and the settings button; its own component plays
// the menu music, opens the settings and advertising-identifier tips and plays the two
// animations the chest dialog asks for after a level-result chest.
#include "core/ui/NewUIWindow.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"

namespace engine {
class World;
}

namespace game {

class MenuDownBar;
class UIDynamicEffectMgr;

class MainWindow : public engine::Behaviour<MainWindow, NewUIWindow> {
 public:
  /// The title the window shows.
  static constexpr const char* kTitle = "Chicken Defence";
  /// Persisted flag: 1 once the advertising-identifier award was taken.
  static constexpr const char* Key_Wickmere_IDFAAwardGetData = "Key_Wickmere_IDFAAwardGetData";

  /// The window's chapter-change animation (may be unset).
  engine::Ref<engine::Animation> m_Animation;
  /// The clip of m_Animation played on a chapter change.
  std::string m_Clip;
  /// The advertising-identifier award button (always hidden).
  engine::Ref<engine::GameObject> awardGo;
  /// The bottom bar (set by Layout).
  engine::Ref<MenuDownBar> menuDownBar;
  /// The counter icons the overlay's fly effects land on: gold, diamonds, stamina, coupons, and
  /// the card tab for trap cards (set by Layout).
  engine::Ref<engine::GameObject> goldFlyTarget, diamondFlyTarget, powFlyTarget, couponFlyTarget,
      cardFlyTarget;

  /// Return the main window of the current world, or nullptr when none was created.
  static MainWindow* Instance();
  /// Return the main window of world, or nullptr.
  static MainWindow* Instance(engine::World& world);

  /// Lay out the window's root: "Title", "TopBar" (counters, "SettingBtn"), "Pages" (the five tab
  /// pages "ShopPanel", "CardPanel", "LevelPanel", "SkillPanel", "MiniGamePanel") and
  /// "MenuDownBar" (tab buttons "ShopBtn", "CardBtn", "LevelBtn", "SkillBtn", "MiniGameBtn").
  static void Layout(engine::GameObject& root, MainWindow& window);

  /// Play the chapter-change animation, then the level panel's.
  void PlayChangeChapter();
  /// Show the endless page of the level panel.
  void OpenEndLess();
  /// Show the settings tip.
  void Btn_OnSettingClick();
  /// Show the advertising-identifier award tip.
  void Btn_OnOpenIDFAAwardClick();
  /// Remember the advertising-identifier award as taken and refresh its button.
  void SaveIDFAAward();
  /// Hide the advertising-identifier award button.
  void RefreshIDFAAward();
  /// The contact button: does nothing.
  void Btn_OnContactClick();
  /// Point the overlay's fly effects that have no counter yet at this window's counters.
  void BindFlyTargets(UIDynamicEffectMgr& fx) const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::RoutineId showRoutine_ = 0;
};

}  // namespace game
