/*
 * Moves an icon along a list of points with one short tween sequence per hop. InitData places the
 * icon and stores the list; Move starts a hop whose closing callback calls Move again with one hop
 * less, until the number reaches zero. pointId is advanced when a hop starts, so during a hop it
 * names the target.
 */
#include "screens/endless/EndlessIconMove.h"

#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace game {

engine::UIRect* EndlessIconMove::Rect() {
  if (!mRect) mRect = GetComponent<engine::UIRect>();
  return mRect.Get();
}

const engine::UIRect* EndlessIconMove::Point(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= pointRectList.size()) return nullptr;
  return pointRectList[static_cast<size_t>(i)].Get();
}

void EndlessIconMove::InitData(int point, const std::vector<engine::Ref<engine::UIRect>>& list) {
  pointId = point;
  pointRectList = list;
  engine::UIRect* rect = Rect();
  if (rect) {
    if (const engine::UIRect* p = Point(point)) rect->SetAnchoredPosition(p->anchoredPosition());
    rect->transform().SetLocalScale(engine::Vector3::one() * ScaleAt(point));
  }
  // A hop still running would pull the icon away from the position just set.
  if (m_Sequence) m_Sequence->Kill();
  m_Sequence = engine::Tweens::Sequence();
}

void EndlessIconMove::Move(int number) {
  if (number <= 0) return;
  engine::UIRect* rect = Rect();
  if (!rect || pointRectList.empty()) return;
  ++pointId;
  // With four points and pointId 3, the increment gives 4, so the icon jumps to point 0 and hops
  // to point 1.
  if (pointId >= static_cast<int>(pointRectList.size())) {
    // Past the last point: start again from the first one and hop on to the second.
    pointId = 1;
    if (const engine::UIRect* first = Point(0)) rect->SetAnchoredPosition(first->anchoredPosition());
  }
  const engine::UIRect* target = Point(pointId);
  if (!target) return;  // a one-point list has nowhere to hop to
  // Drops the hops left from an earlier Move; the new hop sets out from wherever the icon is now.
  if (m_Sequence) m_Sequence->Kill();
  // The tween's getter and setter hold a Ref and test it, as the rectangle may be destroyed during
  // a hop.
  engine::Ref<engine::UIRect> ref = rect;
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::Tweens::DoVector2(
                  rect, [ref] { return ref ? ref->anchoredPosition() : engine::Vector2{}; },
                  [ref](engine::Vector2 p) {
                    if (ref) ref->SetAnchoredPosition(p);
                  },
                  target->anchoredPosition(), kHopTime)
                  ->SetEase(engine::Ease::Linear));
  seq->Join(engine::Tweens::DoScale(rect->transform(), ScaleAt(pointId), kHopTime)->SetEase(engine::Ease::Linear));
  seq->AppendCallback([this, number] { Move(number - 1); }, this);
  m_Sequence = seq;
}

void EndlessIconMove::VisitFields(engine::FieldVisitor& v) {
  v.Field("pointId", pointId);
  v.Field("pointRectList", pointRectList);
  v.Field("mRect", mRect);
}

}  // namespace game
