#pragma once
// The endless battle's debuff list: one item per debuff of the battle, rebuilt whenever it is
// shown; a fold button opens and closes it and starting the battle folds it. A long press on an
// item shows the debuff's description in the balloon.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
class UIRect;
}  // namespace engine

namespace game {

class UIDebuffDestribeShow;
class UIDebuffShowItem;

class UIDebuffShowGroup : public engine::Behaviour<UIDebuffShowGroup> {
 public:
  /// Parent of the items.
  engine::Ref<engine::Transform> groupTrans;
  /// The item template (kept hidden).
  engine::Ref<engine::GameObject> itemGo;
  /// The fold button's look while open.
  engine::Ref<engine::GameObject> switch_Open;
  /// The fold button's look while closed.
  engine::Ref<engine::GameObject> switch_Close;
  /// The description balloon.
  engine::Ref<UIDebuffDestribeShow> destribeShow;
  /// The item copies of this showing.
  std::vector<engine::Ref<engine::GameObject>> itemList;
  /// The list is open.
  bool isOpen = true;

  /// Lay out the list on go (button "SwitchBtn" with looks "Open" and "Close", items under
  /// "Items", template "ItemTpl", balloon "Destribe") and return it.
  static UIDebuffShowGroup* Build(engine::GameObject& go);
  /// Toggle the list.
  void Btn_OnSwitchClick();
  /// Fold the list.
  void Close();
  /// Show debuff buffId's description in the balloon at an item's rectangle.
  void ShowDestribe(int buffId, const engine::UIRect* rect);
  /// Hide the balloon.
  void HideDestribe();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CreateItems();
  void Switch(bool open);
};

}  // namespace game
