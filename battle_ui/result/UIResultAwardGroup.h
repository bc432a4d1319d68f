#pragma once
// The reward list of the battle result: the battle gold first, then the level chest's draw,
// everything credited when the list is built.
#include <vector>

#include "core/services/OpenBoxInfo.h"
#include "core/services/Sprite.h"
#include "engine/Component.h"
#include "screens/chest/Chest.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class UIResultAwardItem;

class UIResultAwardGroup : public engine::Behaviour<UIResultAwardGroup> {
 public:
  Sprite coinSprite{"icon_coin"};
  Sprite diamondSprite{"icon_diamond"};
  /// Parent of the items.
  engine::Ref<engine::Transform> groupTrans;
  /// The item template (kept hidden).
  engine::Ref<engine::GameObject> itemGo;
  /// The items of the current showing.
  std::vector<engine::Ref<UIResultAwardItem>> itemList;
  /// The chest request of the current showing.
  OpenBoxInfo m_OpenBoxInfo;
  /// The gold credited when the dialog opened.
  int awardGoldNum = 0;

  /// Lay out the group on go (items under "Group", template "Item").
  static UIResultAwardGroup* Build(engine::GameObject& go);
  /// Credit goldNum gold and, with isHaveBox, draw and credit box_info's chest; list them.
  void InitData(int goldNum, bool isHaveBox, const OpenBoxInfo& box_info);
  /// Draw and credit the chest chestId for the current request.
  std::vector<Chest> GetListChest(int chestId);
  /// The replace rule of the current request.
  Chest NewSpecialDetect(const Chest& award, int slot);
  /// Credit one award for the current request.
  void NewAward(const Chest& award);
  /// Count the gold item up to targetNum.
  void CoinItemUpdate(int targetNum);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  UIResultAwardItem* AddItem();
};

}  // namespace game
