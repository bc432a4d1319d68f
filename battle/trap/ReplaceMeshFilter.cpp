/*
 * Stores the name at a random index on each enable; an empty list or a missing holder leaves
 * shownMesh as it was.
 */
#include "battle/trap/ReplaceMeshFilter.h"

#include "engine/World.h"

namespace game {

void ReplaceMeshFilter::OnEnable() {
  if (meshFilters.empty() || !m_meshFilter) return;
  const int i = world().random().Range(0, static_cast<int>(meshFilters.size()));
  if (i >= 0 && static_cast<size_t>(i) < meshFilters.size()) shownMesh = meshFilters[static_cast<size_t>(i)];
}

void ReplaceMeshFilter::VisitFields(engine::FieldVisitor& v) {
  v.Field("meshFilters", meshFilters);
  v.Field("m_meshFilter", m_meshFilter);
}

}  // namespace game
