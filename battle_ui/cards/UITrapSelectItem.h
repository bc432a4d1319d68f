#pragma once
// A card of the battle's sliding trap pool, one per trap kind. A tap asks the pool to carry or
// drop it (a 0.2 s lock swallows a double tap); a long press shows the card's information panel
// until the finger lifts, and the tap that ends a long press changes nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/UIEvents.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class TrapCardSpriteListConfig;
class TrapConfig;

class UITrapSelectItem : public engine::Behaviour<UITrapSelectItem>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
 public:
  /// The trap kind of this card.
  int trapId = 0;
  /// Highlight frame (scene).
  engine::Ref<engine::GameObject> selectGo;
  /// Card icon (scene).
  engine::Ref<engine::UIImage> iconImage;
  /// Tick mark, shown while carried (scene).
  engine::Ref<engine::GameObject> checkedGo;
  /// Price and level texts (scene).
  engine::Ref<engine::UIText> goldNumText, lvText;
  /// Carry mark (shown while not carried) and drop mark (shown while carried) (scene).
  engine::Ref<engine::GameObject> upBtnGo, downBtnGo;
  /// The card body; moved under selectGo while highlighted (scene).
  engine::Ref<engine::GameObject> normalLoadGo;
  /// Lock mask of a card the player does not own (scene).
  engine::Ref<engine::GameObject> maskGo;
  /// Mark of a card the player has not looked at yet (scene).
  engine::Ref<engine::GameObject> newGo;
  /// Backgrounds by quality minus 100 (scene).
  std::vector<std::string> bgSprites;
  /// Carried.
  bool isChecked = false;
  /// Owned.
  bool isUnLocked = false;
  /// Tables, taken from the configuration manager when empty.
  const TrapCardSpriteListConfig* _trapCardSpriteListConfig = nullptr;
  std::shared_ptr<TrapConfig> _trapConfig;
  /// A tap is being handled (0.2 s lock).
  bool isPointDown = false;
  /// Lock mark of the endless random choice (scene; may be empty).
  engine::Ref<engine::GameObject> constantGo;
  /// Locked by the endless random choice.
  bool isConstant = false;
  /// The pointer is down on the card.
  bool IsDown = false;
  /// Long-press time in seconds.
  float totalDelay = 1.5f;
  /// Game time of the pointer down.
  float LastDownTime = 0.0f;
  /// The long press has fired since the last pointer down.
  bool isPress = false;

  /// Fill the card for a trap kind and its carried state.
  void InitData(int trapId, bool isChecked);
  /// A tap: ask the pool to carry or drop this card.
  void Btn_OnNewSelectClick();
  /// Tick or untick when trapId is this owned card, and report it to the pool.
  void NewChecked(int trapId, int checkedId);
  /// Tick (checkedId != -1) or untick directly and report it to the pool.
  void Btn_OnCheckedClick(int checkedId);
  /// Ask the pool to highlight this card.
  void Btn_OnSelectClick();
  /// Highlight this card when it is the owned card trapId, else remove the highlight.
  void Selected(int trapId);
  /// Untick.
  void ResetInfo();
  /// Set the random-choice lock and its mark.
  void SetConstantState(bool isCon);
  /// Show the tick, carry and drop marks for isChecked.
  void CheckedChange();
  /// Refresh the level text after the temporary card level-up.
  void TempLevelUpChanges();

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void TakeTables();
  void SetHighlight(bool on);
  void ReleasePress();
};

}  // namespace game
