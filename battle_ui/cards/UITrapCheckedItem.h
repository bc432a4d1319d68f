#pragma once
// A carried-card slot along the bottom of the battle panel, and the belt card of special levels
// of chapters 2 and 3. It shows the battle price, the placements left and an affordability mask,
// and it is the card the player drags onto the map.
#include <string>
#include <vector>

#include "core/config/TrapInfo.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class SceneControl;
class TrapCardSpriteListConfig;
class TrapSpawner;
class UIGuideDriver;
class WaveSelectCtrl;
class UITrapDebuffEffect;

class UITrapCheckedItem : public engine::Behaviour<UITrapCheckedItem> {
 public:
  /// The trap kind; -1 for an empty slot.
  int trapId = -1;
  /// Icon (scene).
  engine::Ref<engine::UIImage> iconImage;
  /// Battle price (scene).
  engine::Ref<engine::UIText> priceText;
  /// The card face, shown when the slot holds a card (scene).
  engine::Ref<engine::GameObject> checkedGo;
  /// Affordability mask, radially filled (scene).
  engine::Ref<engine::UIImage> maskImage;
  /// Shown while the card cannot be dragged (scene).
  engine::Ref<engine::GameObject> maskGo;
  /// Placements left "left/limit"; its parent shows only for kinds with a limit (scene).
  engine::Ref<engine::UIText> numberText;
  /// Trap name (belt card only) and level text (scene; both may be empty).
  engine::Ref<engine::UIText> nameText, levelText;
  /// Backgrounds by quality minus 100 (scene).
  std::vector<std::string> bgSprites;
  /// Sprite table, taken from the configuration manager when empty.
  const TrapCardSpriteListConfig* _trapCardSpriteListConfig = nullptr;
  /// Battle price of the card.
  int payNum = 0;
  /// Tutorial marker, present while the card is one of the taught kinds.
  engine::Ref<game::UIGuideDriver> m_Driver;
  /// Template of the buff flash (scene; may be empty).
  engine::Ref<engine::GameObject> additionEffect;
  /// The debuff marks of this slot (scene; may be empty).
  engine::Ref<UITrapDebuffEffect> debuffEffectC;

  /// Fill the slot with a carried kind, or empty it with -1.
  void Checked(int trapId);
  /// Fill a belt card.
  void InitData(TrapEnum trapId);
  /// Refresh the placement count, then the mask.
  void RefreshTrapNumber();
  /// Refresh the affordability mask for a battle gold amount.
  void RefreshMask(int goldNum);
  /// Return whether the card may be dragged now.
  bool IsEnoughDrag() const;
  /// A tap on the slot: ask the pool to drop the card.
  void Btn_OnCheckedClick();
  /// Flash when one of the granted wave buffs concerns this card.
  void AdditionEffect(const std::vector<int>& buffIdList);
  /// Refresh the level text after the temporary card level-up.
  void TempLevelUpChange();
  /// Attach or remove the tutorial marker for the card's kind.
  void UIGuideDriver();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TakeTables();
  void FillFromCatalogue(bool beltCard);
  int CurrentGold() const;
  bool IsLocked() const;

  // What this card subscribed to while shown, so it unsubscribes from the same objects.
  engine::Ref<TrapSpawner> spawner_;
  engine::Ref<SceneControl> scene_;
  engine::Ref<WaveSelectCtrl> wave_;
  bool levelUpSubscribed_ = false;
};

}  // namespace game
