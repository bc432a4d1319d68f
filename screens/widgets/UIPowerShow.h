#pragma once
// The stamina counter of the top bar: stamina out of its cap and the time to the next point
// ("Full" at full stamina); its button opens the stamina dialog.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

namespace game {

class UIPowerShow : public engine::Behaviour<UIPowerShow> {
 public:
  /// Stamina "cur/cap".
  engine::Ref<engine::UIText> powText;
  /// Time to the next point ("mm:ss" or "Full").
  engine::Ref<engine::UIText> powTimeText;

  /// Lay out a counter (labels "Num" and "Time", button "AddBtn") under parent as "name".
  static UIPowerShow* Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos);
  /// Return the timer text for a count-down of seconds ("01:30").
  static std::string FormatCountDown(float seconds);

  /// Show the stamina and the cap.
  void OnRefreshPow();
  /// Show the time to the next point.
  void UpdatePowTime();
  /// Open the stamina dialog.
  void Btn_OnShowPowDlgClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
