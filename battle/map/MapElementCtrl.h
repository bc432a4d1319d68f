#pragma once
// Swaps the materials of groups of meshes by level difficulty: the scene's water and lava
// surfaces, a level's decoration and every ground piece wear one material per difficulty.
//
// Mended here: a renderer-list group that holds fewer materials than the difficulty asked for
// is skipped like a mesh group, instead of reading past the end of its list.
#include <vector>

#include "battle/world/ElementObject.h"
#include "battle/world/ElementObjectOther.h"
#include "engine/Component.h"

namespace game {

class MapElementCtrl : public engine::Behaviour<MapElementCtrl> {
 public:
  /// Groups given by a root: every mesh and skinned mesh at or below it.
  std::vector<ElementObject> elementList;
  /// Groups given as renderer lists.
  std::vector<ElementObjectOther> elementOtherList;

  /// Give the meshes the materials of one difficulty (ids from 1); groups with too few
  /// materials keep theirs.
  void ElementMaterialChange(int difficultyId);
  /// Return the difficulty last asked for (0 before any).
  int currentDifficulty() const { return currentDifficulty_; }

  void VisitFields(engine::FieldVisitor& v) override;

 private:
  int currentDifficulty_ = 0;
};

}  // namespace game
