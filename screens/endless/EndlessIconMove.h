#pragma once
// An icon that hops along a list of anchor points, one point per hop, scaled up at the third
// point; past the last point it jumps back to the first one and goes on from there.
#include <vector>

#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/UIRect.h"

namespace game {

class EndlessIconMove : public engine::Behaviour<EndlessIconMove> {
 public:
  /// Seconds one hop takes.
  static constexpr float kHopTime = 0.1f;
  /// The scale at point 2.
  static constexpr float kBigScale = 1.5f;

  /// Index of the point the icon is at.
  int pointId = 0;
  /// The anchor points.
  std::vector<engine::Ref<engine::UIRect>> pointRectList;
  /// The icon's own rectangle.
  engine::Ref<engine::UIRect> mRect;
  /// The running hops.
  engine::TweenHandle m_Sequence;

  /// Put the icon at point index `point` of list at once and end any running hops.
  void InitData(int point, const std::vector<engine::Ref<engine::UIRect>>& list);
  /// Hop `number` points onwards, one after another.
  void Move(int number);

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  static float ScaleAt(int point) { return point == 2 ? kBigScale : 1.0f; }
  engine::UIRect* Rect();
  /// Return the anchored position of point i, or nullptr when there is none.
  const engine::UIRect* Point(int i) const;
};

}  // namespace game
