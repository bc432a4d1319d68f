#pragma once
// The rolling-stone trap: takes its look from the special buff when it is created, and 0.05 s
// after it is placed lets a boulder loose along its facing and leaves the map. Its hint covers
// the cells ahead.
#include <string>
#include <vector>

#include "battle/trap/TrapBox.h"

namespace engine {
class Transform;
}

namespace game {

class ReplaceMeshFilter;

class TrapBox_RollingStone : public engine::Behaviour<TrapBox_RollingStone, TrapBox> {
 public:
  /// Seconds from placing to the boulder's release.
  static constexpr float kReleaseDelay = 0.05f;

  /// The boulder (template with a Rolling, pooled).
  engine::Ref<engine::GameObject> rollingPrefab;
  /// The range hint (template).
  std::string hintMat;
  engine::Ref<engine::Transform> hintParent;
  /// The stone's mesh holders and its two looks, by mesh name (template).
  std::vector<engine::Ref<ReplaceMeshFilter>> rollMeshList;
  std::string normalMesh, otherMesh;
  /// Trails of the two looks (template).
  engine::Ref<engine::GameObject> trailingGo_Normal, trailingGo_Other;

  void TrapInitData() override;
  void UpdateTrapHint() override;
  void OnCreateInit() override;
  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
