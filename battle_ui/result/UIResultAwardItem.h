#pragma once
// One reward of a result dialog: an icon and a count that can count up ("x" and the short
// form of the running value, on real time).
#include <string>
#include <vector>

#include "core/services/Sprite.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class UIResultAwardItem : public engine::Behaviour<UIResultAwardItem> {
 public:
  /// Alternative icons: chest, gold, diamond.
  engine::Ref<engine::GameObject> boxGo, goldGo, diamondGo;
  engine::Ref<engine::UIText> numberText;
  engine::Ref<engine::UIImage> boxImage;
  /// Chest pictures: 0 for a won chest, 1 for a lost one.
  std::vector<std::string> boxSprite;
  engine::Ref<engine::UIImage> iconImage;
  engine::Ref<engine::UIText> newNumberText;
  /// The value the last count-up ended on; 0 until one has finished.
  int tempGoldCount = 0;

  /// Lay out an item on go ("Icon", "NewNumber", "Number", "Box", "Gold", "Diamond").
  static UIResultAwardItem* Build(engine::GameObject& go);
  /// Show an award of a special result (awardId 0 gold, 1 chest, 2 diamond) and count it up.
  void InitData(int awardId, int number, bool isSuccess);
  /// Show a count and an icon, without a count-up.
  void InitDataNew(int number, const Sprite& sp);
  /// Count coinText up to coinValue in changeCount steps of spaceTime real seconds.
  void ShowCoin(engine::UIText* coinText, int coinValue, int changeCount, float spaceTime);
  /// Count newNumberText up to number in 10 steps of 0.1 s.
  void CoinAni(int number);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::RoutineId countUp_ = 0;
};

}  // namespace game
