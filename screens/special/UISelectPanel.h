#pragma once
// The stage list of one special chapter: one stage per special level of the chapter, in stage
// order, each started from here through the special-level page.
#include <string>
#include <vector>

#include "core/config/LevelConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIText.h"

namespace game {

class SpecialLevelDlg;
class UISelectLevelItem;

class UISelectPanel : public engine::Behaviour<UISelectPanel> {
 public:
  /// Parent of the stages.
  engine::Ref<engine::Transform> groupTrans;
  /// The stage template (kept hidden).
  engine::Ref<engine::GameObject> itemGo;
  /// The chapter name.
  engine::Ref<engine::UIText> nameText;
  /// The stages shown.
  std::vector<engine::Ref<UISelectLevelItem>> itemList;
  /// The special level table (taken each time the list is filled).
  const LevelConfig* levelConfigPro = nullptr;
  /// The chapter shown.
  int curChapterId = 1;
  /// The page that starts the stages.
  engine::Ref<SpecialLevelDlg> levelDlg;

  /// Lay out the list under parent as "name" (stretched: "Name", "Stages" with stages
  /// "Stage<checkpoint>", "CloseBtn"); return its component.
  static UISelectPanel* Create(engine::GameObject& parent, const std::string& name);

  /// Fill the list with chapterId's stages for dlg.
  void CreateLevelItem(int chapterId, SpecialLevelDlg* dlg);
  /// Start special level `level` through the page.
  void SelectLevel(int level);
  /// The close button: hide the list.
  void Btn_OnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
