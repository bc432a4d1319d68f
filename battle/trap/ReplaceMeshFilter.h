#pragma once
// Decoration variety: whenever its object is enabled, the mesh holder shows one mesh drawn at
// random from the list. The engine draws nothing, so a mesh is its name: the holder keeps the
// name it shows.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace game {

class ReplaceMeshFilter : public engine::Behaviour<ReplaceMeshFilter> {
 public:
  /// The meshes to choose from, by name (template).
  std::vector<std::string> meshFilters;
  /// The mesh holder to change (template).
  engine::Ref<engine::GameObject> m_meshFilter;
  /// The mesh the holder shows now ("" before the first choice).
  std::string shownMesh;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
};

}  // namespace game
