#pragma once
// The chicken cannon's panel: the cool-down fill, the swallow count with its load fill and the
// load button, the marker count and the fire button. It remembers the cannon's state; its
// buttons reach the cannon only in the state that offers them.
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
  /// The cool-down group, the load button and the fire button (scene).
  engine::Ref<engine::GameObject> cdGroupGo, loadBtnGo, fireBtnGo;
  /// The cool-down and load fills (scene).
  engine::Ref<engine::UIImage> cdFillImage, loadFillImage;
  /// The swallow count and the marker count (scene).
  engine::Ref<engine::UIText> stuffText, selectText;
  /// The values shown (kept also without the scene objects).
  float cdFill = 1.0f;
  float loadFill = 0.0f;
  bool stuffTextShown = true;
  std::string stuffMessage, selectMessage;

  /// Remember the cannon; full cool-down fill.
  void InitData(Prop_ChickenCannon* cannon);
  /// Show the parts of a state and remember it.
  void ChangeCannonStatue(ChickenCannonStatue statue);
  /// Stuffing: the count and the load fill; StuffOver: count hidden, fill empty.
  void SetStuffMessage(int curNumber, int totalNumber);
  /// Marker states: "(total - cur)/total".
  void SetSelectMessage(int curNumber, int totalNumber);
  /// The cool-down fill.
  void SetCdFill(float percent);
  /// The load button: the cannon's StartSelect in StuffOver only.
  void Btn_OnLoadClick();
  /// The fire button: the cannon's BigBang in SelectOver only.
  void Btn_OnFireClick();
  /// Return the remembered state.
  ChickenCannonStatue statue() const;

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  engine::Ref<Prop_ChickenCannon> cannon_;
  int statue_ = 0;
};

}  // namespace game
