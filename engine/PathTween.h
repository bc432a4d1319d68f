#pragma once
// PathTween: moves a transform along a Catmull-Rom path at constant speed. The path starts at
// the object's position when the tween begins and passes through the given points in order (a
// first point equal to that position is not repeated). The ease shapes the distance travelled.
#include <vector>

#include "engine/CatmullRomPath.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace engine {

class PathTween final : public Tween {
 public:
  /// Move go along points in world space (or local space when local is true).
  PathTween(GameObject* go, std::vector<Vector3> points, float duration, bool local,
            int resolution = 10);

  /// Return the path built at begin (empty before that).
  const CatmullRomPath& path() const { return path_; }

 protected:
  void OnBegin() override;
  void Apply(float position) override;

 private:
  Ref<GameObject> go_;
  std::vector<Vector3> points_;
  CatmullRomPath path_;
  bool local_;
  int resolution_;
};

}  // namespace engine
