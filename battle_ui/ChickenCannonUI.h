#pragma once
// The chicken cannon's panel floating over the cannon: the cool-down ring, the swallow count with
// its fill and the swallow button, the target count and the fire button. It shows the state the
// cannon last reported and keeps facing the camera; its buttons reach the cannon only in the
// state that offers them.
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class Prop_ChickenCannon;
enum class ChickenCannonStatue;

class ChickenCannonUI : public engine::Behaviour<ChickenCannonUI> {
 public:
  /// Swallows still needed (scene).
  engine::Ref<engine::UIText> numText;
  /// Swallow fill (scene).
  engine::Ref<engine::UIImage> stuffFillImage;
  /// The swallow button (scene).
  engine::Ref<engine::GameObject> stuffButtonGo;
  /// Targets still to place (scene).
  engine::Ref<engine::UIText> selectText;
  /// The fire button (scene).
  engine::Ref<engine::GameObject> fireButtonGo;
  /// The cool-down ring's fill and its group (scene).
  engine::Ref<engine::UIImage> cdFillImage;
  engine::Ref<engine::GameObject> cdGo;
  /// The cannon.
  engine::Ref<Prop_ChickenCannon> m_ChickenCannon;
  /// The state last reported (a ChickenCannonStatue value).
  int m_CannonStatue = 0;

  /// The values shown (kept also without the scene objects).
  float cdFill = 1.0f;
  float loadFill = 0.0f;
  bool stuffTextShown = true;
  std::string stuffMessage, selectMessage;

  /// Remember the cannon; full cool-down ring.
  void InitData(Prop_ChickenCannon* cannon);
  /// Show the parts of a state and remember it.
  void ChangeCannonStatue(ChickenCannonStatue statue);
  /// Stuffing: the count and the fill; StuffOver: count hidden, fill empty; else nothing.
  void SetStuffMessage(int curNumber, int totalNumber);
  /// Target states: "(total - cur)/total"; else nothing.
  void SetSelectMessage(int curNumber, int totalNumber);
  /// The cool-down ring's fill (the cool-down's remaining share).
  void SetCdFill(float percent);
  /// The swallow button: start placing targets, in StuffOver only.
  void Btn_OnStartSelectClick();
  /// The same as Btn_OnStartSelectClick (older name).
  void Btn_OnLoadClick() { Btn_OnStartSelectClick(); }
  /// The fire button: fire, in SelectOver only.
  void Btn_OnFireClick();
  /// Return the remembered state.
  ChickenCannonStatue statue() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void LateUpdate() override;
};

}  // namespace game
