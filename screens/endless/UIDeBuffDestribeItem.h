#pragma once
// One debuff icon of the endless page's row: the debuff's quality frame and kind icon. Held
// down for totalDelay seconds it shows the debuff's description in the page's bubble; lifting
// or leaving the icon hides it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/UIEvents.h"
#include "engine/UIImage.h"

namespace game {

class EndlessPanel;

class UIDeBuffDestribeItem : public engine::Behaviour<UIDeBuffDestribeItem>,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerExitHandler {
 public:
  /// The quality frame (the icon's own image).
  engine::Ref<engine::UIImage> loadImage;
  /// The kind icon.
  engine::Ref<engine::UIImage> iconImage;
  /// The twelve kind icons, in picture order.
  std::vector<std::string> iconSprites;
  /// The frames of the qualities Low, Middle and High.
  std::vector<std::string> loadSprites;
  /// The page that owns the icon.
  engine::Ref<EndlessPanel> endlessPanel;
  /// The debuff shown (a row id of the debuff table).
  int buffId = 1;
  /// The pointer is down on the icon.
  bool IsDown = false;
  /// Seconds of game time a press must last to show the description.
  float totalDelay = 0.8f;
  /// Game time of the press.
  float LastDownTime = 0.0f;
  /// The description was shown for this press.
  bool isPress = false;

  /// Lay out an icon template under parent as "name"; return its component.
  static UIDeBuffDestribeItem* Create(engine::GameObject& parent, const std::string& name);

  /// Show debuff id for panel; an id the table lacks keeps the current pictures (logged).
  void InitData(int id, EndlessPanel* panel);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  void Release();
};

}  // namespace game
