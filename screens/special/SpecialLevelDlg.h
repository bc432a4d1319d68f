#pragma once
// The page of the main window's MiniGame tab: one card per special chapter, the stage list of a
// chapter, and the start of a special level, paid with coupons (5 in the coin chapter, else 1).
#include <functional>
#include <string>
#include <vector>

#include "core/config/LevelConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "screens/main/MainPages.h"

namespace game {

class UISelectPanel;
class UISpecialLevelItem;

class SpecialLevelDlg : public engine::Behaviour<SpecialLevelDlg> {
 public:
  /// The wait of the coupon effect before the battle window opens, in seconds of game time.
  static constexpr double kCouponEffectTime = 0.7;

  /// The stage list.
  engine::Ref<UISelectPanel> selectPanel;
  /// Parent of the cards.
  engine::Ref<engine::GameObject> levelGroup;
  /// The card template (kept hidden).
  engine::Ref<engine::GameObject> itemGo;
  /// The cards, by chapter.
  std::vector<engine::Ref<UISpecialLevelItem>> itemList;
  /// The special level table (taken each time the cards are built).
  const LevelConfig* levelConfigPro = nullptr;
  /// The chapter of the level being paid for.
  int curChapterId = 1;

  /// Return the coupons a level of chapterId costs: 5 in the coin chapter, else 1.
  static int CouponCost(int chapterId);

  /// Lay out the page on root: "Cards" (cards "Chapter<n>") and the stage list "SelectPanel".
  static void Layout(engine::GameObject& root, SpecialLevelDlg& dlg);
  /// The MiniGame tab's page for the main window.
  static MainPage Page();

  /// Rebuild the chapter cards.
  void CreateItem();
  /// Show the stage list of chapterId.
  void OpenMiniMap(int chapterId);
  /// Pay the coupons and start special level levelId; cb (may be empty) runs when the start
  /// failed or after the switch to the battle window.
  void SelectLevel(int levelId, std::function<void()> cb);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  void OnStartEffectDone(const std::function<void()>& cb);
  void PlaceCards();

  // A paid start is waiting for its effect: a second start would pay again.
  bool starting_ = false;
};

}  // namespace game
