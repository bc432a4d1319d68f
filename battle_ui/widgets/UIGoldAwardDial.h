#pragma once
// The gold dial of the result dialogs: a needle swings between -90 and 90 degrees on game time;
// the zone under it (outer, middle, centre) gives the multiplier a video pays.
#include <string>
#include <vector>

#include "battle_ui/widgets/MultipleShow.h"
#include "engine/Component.h"

namespace engine {
class Transform;
class UIText;
}  // namespace engine

namespace game {

class UIGoldAwardDial : public engine::Behaviour<UIGoldAwardDial> {
 public:
  /// The zones: 0 outer, 1 middle, 2 centre.
  std::vector<MultipleShow> showList;
  engine::Ref<engine::UIText> multipleText;
  /// The needle.
  engine::Ref<engine::Transform> handTrans;
  /// Degrees per second.
  float moveSpeed = 90.0f;
  float rotateAngle = 90.0f;
  /// The zone under the needle.
  int mulListId = 0;
  bool isRotate = false;
  int moveDirection = -1;

  /// Lay out a dial on go (needle "Hand", label "Multiple", zones x2, x3, x5).
  static UIGoldAwardDial* Build(engine::GameObject& go);
  /// Start swinging from 90 degrees.
  void InitData();
  /// Stop and return the multiplier under the needle.
  float StopRotate();
  /// Return the zone of an angle (inner zone at the boundaries).
  static int ZoneOf(float angle);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  void Draw();
  float ZoneMul() const;
};

}  // namespace game
