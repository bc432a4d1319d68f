/*
 * Swaps pieces of an enemy model for loose pooled copies and throws those copies outward. Broken
 * walks the groups from the first up to the requested one and hands each whole group to
 * BreakGroup, which does the hiding, spawning and throwing. The isBroken flag of each group ties
 * the methods together: it stops a second break, SetPrefabMaterial clears it, and VisitFields
 * carries it across its rebuild of the list.
 */
#include "battle/enemy/EnemyBroken.h"

#include <cmath>

#include "core/services/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/KeyInput.h"
#include "engine/Renderer.h"
#include "engine/Rigidbody.h"
#include "engine/World.h"

namespace game {

void EnemyBroken::SetPrefabMaterial(std::shared_ptr<engine::Material> curMat) {
  if (curMat) m_Material = std::move(curMat);
  for (GroupParts& g : listGrounpParts) {
    for (Parts& p : g.m_listParts)
      if (engine::GameObject* part = p.m_part.Get()) part->SetActive(true);
    g.isBroken = false;
  }
}

// With group 0 already broken, a call for index 2 breaks groups 1 and 2. The flag is set after
// BreakGroup because BreakGroup returns at once for a group already marked broken.
void EnemyBroken::Broken(int index, float _power) {
  if (index < 0 || index >= GroupCount()) return;
  for (int i = 0; i <= index; ++i) {
    GroupParts& g = listGrounpParts[static_cast<size_t>(i)];
    if (g.isBroken) continue;
    BreakGroup(g, _power);
    g.isBroken = true;
  }
}

engine::Vector3 EnemyBroken::RandomOnUnitSphere() {
  engine::Random& r = world().random();
  // A uniform height plus a uniform angle spreads directions evenly over the sphere. For z = 0.6
  // the ring radius s is 0.8; fmax keeps a rounding error near the poles from giving sqrt a
  // negative input.
  const float z = r.Range(-1.0f, 1.0f);
  const float phi = r.Range(0.0f, 2.0f * engine::Mathf::PI);
  const float s = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
  return {s * std::cos(phi), s * std::sin(phi), z};
}

void EnemyBroken::BreakGroup(GroupParts& group, float power) {
  if (group.isBroken) return;
  for (Parts& p : group.m_listParts) {
    // The model piece is hidden before the template is checked, so a part without a template still
    // disappears but throws nothing.
    if (engine::GameObject* part = p.m_part.Get()) part->SetActive(false);
    engine::GameObject* marker = p.m_transform.Get();
    engine::GameObject* prefab = p.m_partPrefab.Get();
    if (!prefab) continue;
    engine::GameObject* piece = world().Get<PoolManager>().GetObject(prefab);
    if (!piece) continue;
    if (marker) piece->transform().SetPosition(marker->transform().position());
    if (m_Material)
      for (engine::Renderer* r : piece->GetComponentsInChildren<engine::Renderer>(true))
        if (r->kind() == engine::RendererKind::SkinnedMesh || r->kind() == engine::RendererKind::Mesh)
          r->SetSharedMaterial(m_Material);
    piece->SetActive(true);
    if (marker) marker->SetActive(false);
    if (auto* body = piece->GetComponent<engine::Rigidbody>()) {
      // Adding up to a unit vector cancels any downward part: with power 5 the vertical speed lies
      // between 0 and 10.
      body->velocity = (RandomOnUnitSphere() + engine::Vector3::up()) * power;
      body->angularVelocity = (RandomOnUnitSphere() + engine::Vector3::up()) * power;
      body->AddTorque(RandomOnUnitSphere() * 3.0f, engine::ForceMode::Acceleration);
    }
  }
}

void EnemyBroken::Update() {
  if (const auto* keys = world().TryGet<engine::KeyInput>())
    if (keys->GetKeyDown(kDevelopmentKey)) Broken(1, 5.0f);
}

void EnemyBroken::VisitFields(engine::FieldVisitor& v) {
  std::vector<int> groupOf;
  std::vector<engine::Ref<engine::GameObject>> parts, marks, prefabs;
  for (size_t g = 0; g < listGrounpParts.size(); ++g)
    for (const Parts& p : listGrounpParts[g].m_listParts) {
      groupOf.push_back(static_cast<int>(g));
      parts.push_back(p.m_part);
      marks.push_back(p.m_transform);
      prefabs.push_back(p.m_partPrefab);
    }
  v.Field("partGroup", groupOf);
  v.Field("part", parts);
  v.Field("partTransform", marks);
  v.Field("partPrefab", prefabs);
  // Rebuild the groups from the lists; a group number out of the sane range is dropped rather
  // than allocating without end, and missing entries of the shorter lists read as none.
  constexpr int kMaxGroups = 64;
  // Broken flags are not among the visited fields, so they are saved by group index and put back
  // after the rebuild.
  std::vector<bool> broken;
  for (const GroupParts& g : listGrounpParts) broken.push_back(g.isBroken);
  listGrounpParts.clear();
  for (size_t i = 0; i < groupOf.size(); ++i) {
    const int g = groupOf[i];
    if (g < 0 || g >= kMaxGroups) continue;
    // Skipped numbers leave empty groups: parts in groups 0 and 2 give three groups, and group 1
    // breaks without effect.
    if (listGrounpParts.size() <= static_cast<size_t>(g)) listGrounpParts.resize(static_cast<size_t>(g) + 1);
    Parts p;
    if (i < parts.size()) p.m_part = parts[i];
    if (i < marks.size()) p.m_transform = marks[i];
    if (i < prefabs.size()) p.m_partPrefab = prefabs[i];
    listGrounpParts[static_cast<size_t>(g)].m_listParts.push_back(p);
  }
  for (size_t g = 0; g < listGrounpParts.size() && g < broken.size(); ++g)
    listGrounpParts[g].isBroken = broken[g];
}

}  // namespace game
