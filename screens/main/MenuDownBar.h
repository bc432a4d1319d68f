#pragma once
// The bottom bar of the main window: switches the five tab pages by sliding the row of pages and
// a selection marker over 0.5 s of game time, shows the Card and Skill red points and the
// locked/unlocked looks of the Shop, Skill and MiniGame buttons, and picks the stamina or coupon
// counter of the top bar.
#include <array>
#include <vector>

#include "core/data/PersonalActionMgr.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"

namespace game {

class MenuDownBarItem;

/// A rectangle offset of a tab page: margins from the page holder's edges.
struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

class MenuDownBar : public engine::Behaviour<MenuDownBar> {
 public:
  /// How long a slide takes, in seconds of game time.
  static constexpr float kSlideTime = 0.5f;

  /// The five tab pages (all stay active).
  engine::Ref<engine::GameObject> m_shopPanel;
  engine::Ref<engine::GameObject> m_cardPannel;
  engine::Ref<engine::GameObject> m_LevelPanel;
  engine::Ref<engine::GameObject> m_SkillPanel;
  engine::Ref<engine::GameObject> m_MiniGamePanel;
  /// The tab buttons.
  std::vector<engine::Ref<MenuDownBarItem>> itemList;
  /// Card tab red point and its number.
  engine::Ref<engine::GameObject> redPointGo;
  engine::Ref<engine::UIText> redNumText;
  /// Skill tab red point.
  engine::Ref<engine::GameObject> skillRedPointGo;
  /// Button looks: locked, unlocked, unlock effect.
  engine::Ref<engine::GameObject> shopLockGo, shopUnlockedGo, shopLockEffectGo;
  engine::Ref<engine::GameObject> skillLockGo, skillUnlockedGo, skillLockEffectGo;
  engine::Ref<engine::GameObject> miniGameLockGo, miniGameUnlockedGo, miniGameLockEffectGo;
  /// The stamina counter and the coupon counter of the top bar.
  engine::Ref<engine::GameObject> powerCurrencyGo;
  engine::Ref<engine::GameObject> couponCurrencyGo;
  /// The selection marker.
  engine::Ref<engine::UIRect> selectRect;
  /// The easing curve of the slide, read over 0..1.
  engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  /// Slide clock and running flag.
  float curMoveTime = 0.0f;
  bool isSelectMove = false;
  /// Marker start position and the tab button it moves to.
  engine::Vector3 selectStartPos{};
  engine::Ref<engine::UIRect> targetRect;
  /// The rectangle that holds the five pages.
  engine::Ref<engine::UIRect> parentPanelRect;
  /// One offset per tab value (Shop 0 .. MiniGame 4).
  std::array<RectOffset, 5> panelRectOffsetList{};
  /// Slide start and end of the page rectangle's lower-left and upper-right offsets.
  engine::Vector2 startOffsetMin{}, targetOffsetMin{}, startOffsetMax{}, targetOffsetMax{};

  /// Return the bar of the current world's main window, or nullptr.
  static MenuDownBar* Instance();

  /// The tab shown now.
  MenuItemType CurrentType() const { return curType_; }
  /// Show a tab without any check (also reached through PersonalActionMgr.OnTurnMenuAction).
  void SwitchMenuDownBar(MenuItemType type);
  /// Start the slide of the marker (and the pages) towards a tab button.
  void SelectMove(engine::UIRect* rect);
  /// Show the locked/unlocked looks and play an unlock effect after a first pass of 3, 5 or 7.
  void RefreshShopLocked();
  /// Show the Card red point and its number.
  void RefreshRedPoint();
  /// Show the Skill red point.
  void RefreshSkillRedPoint();

  /// Return the page rectangle's lower-left offset (from the holder's lower-left corner).
  static engine::Vector2 OffsetMin(const engine::UIRect& r);
  /// Return the page rectangle's upper-right offset (from the holder's upper-right corner).
  static engine::Vector2 OffsetMax(const engine::UIRect& r);
  /// Set both offsets of a stretched rectangle.
  static void SetOffsets(engine::UIRect& r, engine::Vector2 min, engine::Vector2 max);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ApplySlide();
  void PlayUnlockEffect(engine::GameObject* unlocked, engine::GameObject* effect);

  MenuItemType curType_ = MenuItemType::Level;
  bool created_ = false;
};

}  // namespace game
