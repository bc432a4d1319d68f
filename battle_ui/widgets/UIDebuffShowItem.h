#pragma once
// One debuff of the endless battle's debuff list: the debuff's quality frame, icon and name;
// holding it for totalDelay seconds (game time) shows its description in the list's balloon.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/UIEvents.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class UIDebuffShowGroup;

class UIDebuffShowItem : public engine::Behaviour<UIDebuffShowItem>,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
 public:
  /// The debuff's name.
  engine::Ref<engine::UIText> destribeText;
  /// The quality frame.
  engine::Ref<engine::UIImage> loadImage;
  /// The debuff icon.
  engine::Ref<engine::UIImage> iconImage;
  /// The twelve icon pictures (see UIDebuffHint::IconIndex).
  std::vector<std::string> iconSprites;
  /// The frame picture of each quality (Low first).
  std::vector<std::string> loadSprites;
  /// The list that owns the item.
  engine::Ref<UIDebuffShowGroup> m_Group;
  /// The debuff shown.
  int m_DebuffId = 0;
  /// The pointer is down on the item.
  bool IsDown = false;
  /// Seconds of holding before the description shows.
  float totalDelay = 0.8f;
  /// Game time of the press.
  float LastDownTime = 0.0f;
  /// The description was shown for this press.
  bool isPress = false;

  /// Show debuff debuffId and remember the owning list; an unknown debuff shows nothing.
  void InitData(int debuffId, UIDebuffShowGroup* group);

  /// Lay out an item template on go (frame image, icon "Icon", label "Name").
  static UIDebuffShowItem* Build(engine::GameObject& go);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  void Release();
};

}  // namespace game
