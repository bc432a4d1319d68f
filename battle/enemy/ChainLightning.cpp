/*
 * Redraws a jagged line between two ends at a fixed interval. SetEndPoint stores the ends, Update
 * counts the interval, and Redraw collects the points recursively and hands them to the line
 * renderer.
 */
#include "battle/enemy/ChainLightning.h"

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/World.h"

namespace game {

namespace {
// A displacement from data far above the detail would recurse and allocate without end.
constexpr int kMaxDepth = 12;
}  // namespace

void ChainLightning::Awake() {
  if (!_lineRender) _lineRender = GetComponent<engine::LineRenderer>();
  _linePosList.clear();
}

void ChainLightning::SetEndPoint(engine::Transform& startT, engine::Transform& endT) {
  const engine::Vector3 up{0.0f, yOffset, 0.0f};
  startPos = startT.position() + up;
  endPos = endT.position() + up;
  StartPosition = startT.gameObject();
  EndPostion = endT.gameObject();
}

void ChainLightning::Update() {
  tempTime += world().time().deltaTime;
  if (world().time().timeScale == 0.0f || tempTime <= intervalTime) return;
  tempTime = 0.0f;
  Redraw();
}

void ChainLightning::Redraw() {
  _linePosList.clear();
  const engine::Vector3 up{0.0f, yOffset, 0.0f};
  // An end whose object is gone keeps its last stored position, so the line can still be drawn.
  if (engine::GameObject* e = EndPostion.Get()) endPos = e->transform().position() + up;
  if (engine::GameObject* s = StartPosition.Get()) startPos = s->transform().position() + up;
  CollectLinPos(startPos, endPos, displacement, 0);
  // The recursion stores start points alone, so the far end has to be added here.
  _linePosList.push_back(endPos);
  if (engine::LineRenderer* line = _lineRender.Get()) line->SetPositions(_linePosList);
}

void ChainLightning::CollectLinPos(engine::Vector3 start, engine::Vector3 end, float d, int depth) {
  // With displacement 15 and detail 1 the jag runs 15, 7.5, 3.75, 1.875, 0.9375 and stops there:
  // 16 pieces, 17 points with the end. The negated test also stops on a NaN.
  if (!(d >= detail) || depth >= kMaxDepth) {
    _linePosList.push_back(start);
    return;
  }
  engine::Random& r = world().random();
  const engine::Vector3 mid = (start + end) * 0.5f +
                              engine::Vector3{(r.Value() - 0.5f) * d, (r.Value() - 0.5f) * d,
                                              (r.Value() - 0.5f) * d};
  CollectLinPos(start, mid, d / 2.0f, depth + 1);
  CollectLinPos(mid, end, d / 2.0f, depth + 1);
}

void ChainLightning::VisitFields(engine::FieldVisitor& v) {
  v.Field("detail", detail);
  v.Field("displacement", displacement);
  v.Field("yOffset", yOffset);
  v.Field("intervalTime", intervalTime);
  v.Field("_lineRender", _lineRender);
  v.Field("EndPostion", EndPostion);
  v.Field("StartPosition", StartPosition);
}

}  // namespace game
