/*
 * Builds the path when the tween begins, so it starts from wherever the object is by then; Apply
 * places the object at a fraction of it.
 */
#include "engine/PathTween.h"

namespace engine {

PathTween::PathTween(GameObject* go, std::vector<Vector3> points, float duration, bool local,
                     int resolution)
    : Tween(duration), go_(go), points_(std::move(points)), local_(local),
      resolution_(resolution) {
  BindTarget(go);
}

void PathTween::OnBegin() {
  GameObject* go = go_.Get();
  if (!go) return;
  // Read in the same space Apply writes to, so the object does not jump at the start.
  Vector3 start = local_ ? go->transform().localPosition() : go->transform().position();
  std::vector<Vector3> pts;
  pts.reserve(points_.size() + 1);
  pts.push_back(start);  // a first point equal to it is merged by the path
  pts.insert(pts.end(), points_.begin(), points_.end());
  path_ = CatmullRomPath(std::move(pts), resolution_);
}

void PathTween::Apply(float position) {
  GameObject* go = go_.Get();
  if (!go) return;
  Vector3 p = path_.PointAtFraction(position);
  if (local_) go->transform().SetLocalPosition(p);
  else go->transform().SetPosition(p);
}

}  // namespace engine
