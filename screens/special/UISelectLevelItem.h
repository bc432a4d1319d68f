#pragma once
// One stage of a special chapter's stage list: passed, locked or next-to-play marks, the stage
// number, its best stars, and the unlocking stage while locked. Tapped, it starts the stage once
// it is unlocked and the stage before it has stars.
#include "core/config/LevelInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

namespace game {

class UISelectPanel;
class UIStarGroup;

class UISelectLevelItem : public engine::Behaviour<UISelectLevelItem> {
 public:
  /// The stage's special level index.
  int curLevel = 0;
  /// Passed mark.
  engine::Ref<engine::GameObject> passGo;
  /// Lock mark.
  engine::Ref<engine::GameObject> lockedGo;
  /// Mark of the stage to play next.
  engine::Ref<engine::GameObject> lastGo;
  /// The stage number.
  engine::Ref<engine::UIText> stageText;
  /// The unlocking stage.
  engine::Ref<engine::UIText> lockedText;
  /// The best stars.
  engine::Ref<UIStarGroup> starGroup;
  /// The stage's row.
  LevelInfo curLevelInfo;
  /// The list that owns the stage.
  engine::Ref<UISelectPanel> parentPanel;
  /// True when the stage is unlocked (its unlocking normal level is passed).
  bool isLocked = false;
  /// The stage has stars.
  bool isPass = false;
  /// The stage's best stars.
  int curStarNum = 0;

  /// Lay out a stage template under parent as "name" (a button with "Pass", "Locked", "Last",
  /// "Stage", "LockedText" and "Stars"); return its component.
  static UISelectLevelItem* Create(engine::GameObject& parent, const std::string& name);

  /// Show row's stage for panel.
  void InitData(const LevelInfo& row, UISelectPanel* panel);
  /// The stage button: start the stage, or say why not.
  void Btn_OnSelectClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
