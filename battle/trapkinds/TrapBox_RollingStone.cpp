/*
 * The trap is only a launcher: the Rolling component on the pooled boulder receives its direction,
 * damage, buff flag and target state, and the trap is then removed. OnCreateInit picks the meshes
 * and trails from the buff flag as it stands at that moment. TrapInitData takes a snapshot of the
 * values and releases the boulder after kReleaseDelay. UpdateTrapHint sizes the range hint on its
 * own.
 */
#include "battle/trapkinds/TrapBox_RollingStone.h"

#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/trap/ReplaceMeshFilter.h"
#include "battle/trap/Rolling.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

void TrapBox_RollingStone::OnCreateInit() {
  for (const auto& ref : rollMeshList)
    if (ReplaceMeshFilter* m = ref.Get()) m->shownMesh = isSpecialBuff ? otherMesh : normalMesh;
  engine::GameObject* normal = trailingGo_Normal.Get();
  engine::GameObject* other = trailingGo_Other.Get();
  // The trails are switched only as a pair. If the template sets just one, its active state is
  // left as it was.
  if (normal && other) {
    normal->SetActive(!isSpecialBuff);
    other->SetActive(isSpecialBuff);
  }
}

void TrapBox_RollingStone::TrapInitData() {
  TrapBox::TrapInitData();
  // The boulder takes the trap's state at placing, not whatever a buff changes in the 0.05 s.
  const DirectionType d = direction();
  const float damage = m_TrapInfo.damage;
  const bool special = isSpecialBuff;
  const EnemyVerticalState state = targetChangeState;
  // The snapshot is captured by value because the locals are gone when the call runs. Position and
  // cell are not part of it; they are read at release.
  DelayCall(
      [this, d, damage, special, state] {
        // Traps stand above their cell at the spawner's placing height; the boulder rolls at
        // the level of the cell, where the chickens walk.
        engine::Vector3 at = transform().position();
        // Only the height is replaced, so x and z stay the trap's own. Without a cell the boulder
        // starts at the trap's height.
        if (const GroundUnit* cell = curGroundUnit.Get()) at.y = cell->transform().position().y;
        if (engine::GameObject* go = TrapKindHelper::ShowPooled(world(), rollingPrefab.Get(), at))
          if (Rolling* r = go->GetComponent<Rolling>()) r->InitData(d, damage, special, state);
        // Runs whether or not a boulder could be shown, so the trap does not stay behind on its
        // cell.
        TrapKindHelper::RemoveTrap(*this);
      },
      kReleaseDelay);
}

void TrapBox_RollingStone::UpdateTrapHint() {
  TrapBox::UpdateTrapHint();
  const GroundUnit* cell = curGroundUnit.Get();
  const MapClip* map = cell ? cell->Map() : nullptr;
  if (!map) return;
  // Counted from the trap's cell along its facing. A count of 3 makes the hint three times as long
  // and repeats its texture three times, which keeps the pattern unstretched.
  const float n = static_cast<float>(map->GetGroundUnitNumberByDirection(cell->mapId, direction()));
  if (engine::Transform* t = hintParent.Get()) t->SetLocalScale({1.0f, 1.0f, n});
  if (auto mat = MaterialNamed(hintMat)) mat->SetTextureScale("_MainTex", {1.0f, n});
}

void TrapBox_RollingStone::VisitFields(engine::FieldVisitor& v) {
  TrapBox::VisitFields(v);
  v.Field("rollingPrefab", rollingPrefab);
  v.Field("hintMat", hintMat);
  v.Field("hintParent", hintParent);
  v.Field("rollMeshList", rollMeshList);
  v.Field("normalMesh", normalMesh);
  v.Field("otherMesh", otherMesh);
  v.Field("trailingGo_Normal", trailingGo_Normal);
  v.Field("trailingGo_Other", trailingGo_Other);
}

}  // namespace game
