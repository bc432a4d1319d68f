#pragma once
// The pieces of an enemy model that break off and fly away as it loses hit points. Parts are
// grouped; groups break in order (a request for a group also breaks every earlier whole group),
// each part hiding its piece on the model and throwing a pooled loose copy from its marker.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"

namespace engine {
class GameObject;
}

namespace game {

class EnemyBroken : public engine::Behaviour<EnemyBroken> {
 public:
  /// One breakable piece.
  struct Parts {
    /// The piece on the model.
    engine::Ref<engine::GameObject> m_part;
    /// Where the loose piece appears; hidden when the part breaks.
    engine::Ref<engine::GameObject> m_transform;
    /// Template of the loose piece (with a rigid body).
    engine::Ref<engine::GameObject> m_partPrefab;
  };
  /// Pieces that break together.
  struct GroupParts {
    bool isBroken = false;
    std::vector<Parts> m_listParts;
  };

  /// Key that breaks group 1 with power 5 while developing.
  static constexpr const char* kDevelopmentKey = "K";

  /// The groups in breaking order.
  std::vector<GroupParts> listGrounpParts;
  /// The material given to loose pieces (none: they keep their own).
  std::shared_ptr<engine::Material> m_Material;

  /// Make every group whole again; curMat (when set) becomes the loose pieces' material.
  void SetPrefabMaterial(std::shared_ptr<engine::Material> curMat);
  /// Break every whole group from 0 to index, in order; nothing for an index outside the groups.
  void Broken(int index, float _power);
  /// Return the number of groups.
  int GroupCount() const { return static_cast<int>(listGrounpParts.size()); }

  /// Parts are listed in data as parallel lists: "partGroup" (the group of each part, groups
  /// numbered from 0 in breaking order), "part", "partTransform" and "partPrefab" (paths).
  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;

 private:
  void BreakGroup(GroupParts& group, float power);
  engine::Vector3 RandomOnUnitSphere();
};

}  // namespace game
