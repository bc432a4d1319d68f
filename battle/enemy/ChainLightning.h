#pragma once
// One jagged line of an electric shock between two enemies: every intervalTime seconds (while
// the battle is not stopped) the line is rebuilt between the two followed ends by midpoint
// displacement, halving the jag at each level until it drops below detail.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

class ChainLightning : public engine::Behaviour<ChainLightning> {
 public:
  /// Deepest jags are subdivided no further than this.
  float detail = 1.0f;
  /// The jag size of the whole line.
  float displacement = 15.0f;
  /// The followed ends (set by SetEndPoint).
  engine::Ref<engine::GameObject> EndPostion, StartPosition;
  /// Height added to both ends.
  float yOffset = 0.0f;
  /// The line drawn.
  engine::Ref<engine::LineRenderer> _lineRender;
  /// The points of the last redraw.
  std::vector<engine::Vector3> _linePosList;
  engine::Vector3 startPos, endPos;
  /// Seconds between two redraws.
  float intervalTime = 0.1f;
  float tempTime = 0.0f;

  /// Run from startT to endT (each raised by yOffset) and follow both from now on.
  void SetEndPoint(engine::Transform& startT, engine::Transform& endT);
  /// Rebuild the point list between startPos and endPos and hand it to the line.
  void Redraw();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void CollectLinPos(engine::Vector3 start, engine::Vector3 end, float d, int depth);
};

}  // namespace game
