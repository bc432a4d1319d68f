/*
 * Runs a boss's cycle of cool-down, skill and standing wait. Update fills curCdTime; when it is
 * full, UpdateCd uses curBossSkill, sets isGiveOut to stop the count and starts the wait, and
 * EndWait releases both the count and the actor. The two bomb skills share ThrowBombs, which marks
 * the cells at once and throws later, while CallTotems spawns enemies through the spawner. Each
 * skill leaves its first cell in targetUnit for the actor. OnCutHp switches the boss to Crizy,
 * which changes the times and the speed.
 */
#include "battle/kinds/EnemyBoss.h"

#include <algorithm>

#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/kinds/Prop_BossFlyBoom.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/world/CellPicks.h"
#include "core/services/Delay.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

namespace {

/// Totem enemy ids, one drawn with equal chance per called totem.
constexpr int kTotemIds[] = {10, 11};

MapClip* MapOf(engine::World& w) {
  MapControl* mc = MapControl::Instance(w);
  return mc ? mc->m_MapClip.Get() : nullptr;
}

EnemySpawner* SpawnerOf(engine::World& w) {
  MapControl* mc = MapControl::Instance(w);
  return mc ? mc->m_EnemySpawner.Get() : nullptr;
}

}  // namespace

void EnemyBoss::Awake() {
  m_EnemyBase = GetComponent<EnemyBase>();
  m_BossState = BossState::Normal;
  // Only the first skill waits firstGiveOutTime; GiveOutSkill then sets the skill's own time, and
  // turning crazy may replace it sooner.
  totalSkillCd = firstGiveOutTime;
}

void EnemyBoss::OnEnable() {
  if (EnemyBase* e = m_EnemyBase.Get()) e->OnCutHpAction.Add(this, [this](float p) { OnCutHp(p); });
  isWaiting = false;
  curWaitTime = 0.0f;
  if (engine::GameObject* fx = crizyEffectGo.Get()) fx->SetActive(false);
}

void EnemyBoss::OnDisable() {
  if (EnemyBase* e = m_EnemyBase.Get()) e->OnCutHpAction.RemoveAll(this);
}

void EnemyBoss::OnCutHp(float) {
  EnemyBase* e = m_EnemyBase.Get();
  // The test reads the actor's current fraction rather than the argument, and a fraction equal to
  // hpPercent already counts.
  if (!e || m_BossState == BossState::Crizy || e->HpFraction() > hpPercent) return;
  m_BossState = BossState::Crizy;
  naturalWaitTime = waitTime;
  switch (curBossSkill) {
    case BossSkillEnum::FlyBoom:
      // With the defaults the cool-down falls from 5 s to 2 s and the wait from 2 s to 0.8 s,
      // while the speed factor below is 1 / 0.4 = 2.5. Time already counted in curCdTime is kept,
      // so a boss 3 s into its cool-down is due at once.
      totalSkillCd = skillTimeCd_1 * overAllPercent;
      naturalWaitTime = waitTime * overAllPercent;
      break;
    case BossSkillEnum::CallTotems: totalSkillCd = skillTimeCd_2; break;
    case BossSkillEnum::FireTrap: totalSkillCd = skillTimeCd_3; break;
    default: totalSkillCd = 5.0f; break;
  }
  if (engine::GameObject* fx = crizyEffectGo.Get()) fx->SetActive(true);
  // A factor of 0 would divide by zero: the boss keeps its speed then.
  if (overAllPercent > 0.0f) e->SetBossSpeedState(1.0f / overAllPercent);
  if (EnemySpawner* sp = SpawnerOf(world())) sp->OnBossCrazyClick.Raise();
}

float EnemyBoss::GetSkillTime(BossSkillEnum skill) const {
  switch (skill) {
    case BossSkillEnum::FireTrap: return skillTimeCd_3;
    case BossSkillEnum::CallTotems: return skillTimeCd_2;
    case BossSkillEnum::FlyBoom:
      return m_BossState == BossState::Crizy ? skillTimeCd_1 * overAllPercent : skillTimeCd_1;
  }
  // Reached only by a value outside the three skills, which field data could hold; OnCutHp falls
  // back to the same 5 s.
  return 5.0f;
}

void EnemyBoss::GiveOutSkill(BossSkillEnum skill) {
  switch (skill) {
    case BossSkillEnum::FireTrap: FireGroundUnit(); break;
    case BossSkillEnum::CallTotems: CallTotems(); break;
    case BossSkillEnum::FlyBoom: FlyBoom(); break;
  }
  // Set even when the skill found no map or no cells, so a failed use costs a full cool-down too.
  totalSkillCd = GetSkillTime(skill);
}

void EnemyBoss::Update() {
  EnemyBase* e = m_EnemyBase.Get();
  const GameManager& gm = world().Get<GameManager>();
  if (!e || e->IsDied() || e->m_VerticalState == EnemyVerticalState::Sky || !gm.IsPlaying()) return;
  const float dt = world().time().deltaTime;
  UpdateCd(dt);
  // The wait is held during a pause, while UpdateCd does its own pause test because it may still
  // fill then.
  if (!gm.IsPause()) UpdateWait(dt);
}

void EnemyBoss::UpdateCd(float dt) {
  EnemyBase& e = *m_EnemyBase.Get();
  const GameManager& gm = world().Get<GameManager>();
  EnemySpawner* sp = SpawnerOf(world());
  const bool waveStay = sp && sp->isWaveStay;
  // Fills during a running, unpaused wave and in the paused break between waves.
  if (e.m_BehaviourState != EnemyBehaviourState::Move || isGiveOut || waveStay != !gm.IsPause())
    return;
  curCdTime += dt;
  // A cool-down that fills up during a pause stays full and is used on the first unpaused frame
  // that gets this far.
  if (curCdTime < totalSkillCd || gm.IsPause()) return;
  // Counted before the skill runs, because CallTotems limits itself by this number and the actor
  // is told below whether there was still room before the call.
  curCallNumber = sp ? sp->GetSpecialEnemyNumber() : 0;
  GiveOutSkill(curBossSkill);
  isGiveOut = true;
  curCdTime = 0.0f;
  // Must follow GiveOutSkill, which picks targetUnit; if nothing was picked, the actor gets the
  // cell of an earlier skill, if there is one.
  e.GiveOutSkill(skillClip, idleClip, curCallNumber < callLimit, targetUnit.Get());
  StartWait();
}

void EnemyBoss::StartWait() {
  curWaitTime = 0.0f;
  isWaiting = true;
  // Worked out anew for each wait, so a boss that turned crazy since the last one gets the shorter
  // FlyBoom time.
  naturalWaitTime = waitTime;
  if (curBossSkill == BossSkillEnum::FlyBoom && m_BossState == BossState::Crizy)
    naturalWaitTime *= overAllPercent;
}

void EnemyBoss::UpdateWait(float dt) {
  if (!isWaiting) return;
  curWaitTime += dt;
  if (curWaitTime >= naturalWaitTime) EndWait();
}

void EnemyBoss::EndWait() {
  isWaiting = false;
  // The cool-down counts again only from here, so a normal boss with default times repeats its
  // skill about every 5 + 2 = 7 s, and a crazy FlyBoom boss about every 2 + 0.8 = 2.8 s.
  isGiveOut = false;
  if (EnemyBase* e = m_EnemyBase.Get()) e->EndBossSkillWait();
}

void EnemyBoss::ThrowBombs(const std::vector<GroundUnit*>& targets,
                           const engine::GameObject* warning, float wait,
                           const engine::GameObject* templ, const engine::GameObject* from,
                           bool fire) {
  if (!targets.empty()) targetUnit = targets.front();
  auto& pool = world().Get<PoolManager>();
  if (warning)
    for (GroundUnit* t : targets)
      if (engine::GameObject* mark = pool.GetObject(warning)) {
        const engine::Vector3 p = t->transform().position();
        // The mark lies one unit higher on a wall cell than on other cells.
        mark->transform().SetPosition({p.x, t->m_Type == GroundType::Wall ? 1.63f : 0.63f, p.z});
        mark->SetActive(true);
      }
  // The throw comes later, when cells, template or launch point may be gone, so references are
  // kept instead of raw pointers. The casts only let them be stored; the objects are read, not
  // changed.
  std::vector<engine::Ref<GroundUnit>> refs(targets.begin(), targets.end());
  engine::Ref<engine::GameObject> fromRef = const_cast<engine::GameObject*>(from);
  engine::Ref<engine::GameObject> templRef = const_cast<engine::GameObject*>(templ);
  // restTime and the fire effect are copied, so the landing callback needs nothing from the boss,
  // which may have died while the bomb was in the air.
  const float rest = restTime;
  engine::Ref<engine::GameObject> fireFx = fireEffect_3;
  Delay::DelayInvoke(
      this,
      [this, refs, fromRef, templRef, fire, rest, fireFx] {
        auto& p = world().Get<PoolManager>();
        for (const engine::Ref<GroundUnit>& r : refs) {
          const engine::GameObject* t = templRef.Get();
          if (!t) break;
          engine::GameObject* bomb = p.GetObject(t);
          if (!bomb) continue;
          const engine::GameObject* at = fromRef.Get();
          // A lost launch point falls back to the boss's own position. The bomb is placed and
          // given its target before it is activated, so it does not appear where it was last used.
          bomb->transform().SetPosition((at ? at->transform() : transform()).position());
          if (auto* fly = bomb->GetComponent<Prop_BossFlyBoom>()) {
            // The callback acts only on a target cell that still exists when the bomb lands.
            fly->NewInitData(r.Get(), [r, fire, rest, fireFx] {
              GroundUnit* g = r.Get();
              if (!g || g->gameObject()->isDestroying()) return;
              if (fire) g->FireBoss_RestTrap(rest, fireFx.Get());
              else g->SelectTrapDelete();
            });
          }
          bomb->SetActive(true);
        }
        // One sound serves the whole volley.
        if (SoundSys* s = SoundSys::Instance(world()))
          s->PlaySoundByType(SoundType::BossFlyBomb_Throw);
      },
      wait);
}

void EnemyBoss::FlyBoom() {
  const MapClip* map = MapOf(world());
  if (!map) return;
  ThrowBombs(CellPicks::GetBoomGroundListByNumber(*map, fireNumber), warningEffect.Get(),
             fireWaitTime, effect_1.Get(), createTrans.Get(), false);
}

void EnemyBoss::FireGroundUnit() {
  const MapClip* map = MapOf(world());
  if (!map) return;
  ThrowBombs(CellPicks::GetFireTrapGroundListByNumber(*map, fireNumber_3),
             warningEffect_3.Get(), fireWaitTime_3, effect_3.Get(), createTrans_3.Get(), true);
}

void EnemyBoss::CallTotems() {
  if (curCallNumber >= callLimit) return;
  // With callLimit 5 and callNumber 3, one standing totem allows min(4, 3) = 3 more and four allow
  // only 1. The return above keeps n from being zero or negative.
  const int n = std::min(callLimit - curCallNumber, callNumber);
  const MapClip* map = MapOf(world());
  if (!map) return;
  const auto picked = CellPicks::GetTotemsGroundListByNumber(*map, n, mapList);
  if (!picked || picked->empty()) return;
  const std::vector<GroundUnit*>& cells = *picked;
  targetUnit = cells.front();
  EnemySpawner* sp = SpawnerOf(world());
  for (GroundUnit* c : cells) {
    // The index must stay below 2, the length of kTotemIds; a longer list needs a larger bound
    // here.
    const int id = kTotemIds[world().random().Range(0, 2)];
    if (sp) sp->CallTotemsEnemy(id, c->transform().position(), effect_2.Get());
  }
}

void EnemyBoss::VisitFields(engine::FieldVisitor& v) {
  v.Field("skillClip", skillClip);
  v.Field("idleClip", idleClip);
  v.Field("waitTime", waitTime);
  v.Field("firstGiveOutTime", firstGiveOutTime);
  v.Field("hpPercent", hpPercent);
  v.Field("overAllPercent", overAllPercent);
  v.Field("crizyEffectGo", crizyEffectGo);
  v.Field("curBossSkill", curBossSkill);
  v.Field("skillTimeCd_1", skillTimeCd_1);
  v.Field("effect_1", effect_1);
  v.Field("createTrans", createTrans);
  v.Field("fireNumber", fireNumber);
  v.Field("fireWaitTime", fireWaitTime);
  v.Field("warningEffect", warningEffect);
  v.Field("skillTimeCd_2", skillTimeCd_2);
  v.Field("effect_2", effect_2);
  v.Field("callNumber", callNumber);
  v.Field("callLimit", callLimit);
  // The cells pass through the visitor as 3D vectors with z 0 and are copied back, so a visitor
  // that reads data replaces mapList and one that only looks leaves it as it was. Without the
  // clear, each visit would append the list again.
  std::vector<engine::Vector3> cells;
  for (engine::Vector2 c : mapList) cells.push_back({c.x, c.y, 0.0f});
  v.Field("mapList", cells);
  mapList.clear();
  for (const engine::Vector3& c : cells) mapList.push_back({c.x, c.y});
  v.Field("skillTimeCd_3", skillTimeCd_3);
  v.Field("effect_3", effect_3);
  v.Field("createTrans_3", createTrans_3);
  v.Field("fireNumber_3", fireNumber_3);
  v.Field("fireWaitTime_3", fireWaitTime_3);
  v.Field("warningEffect_3", warningEffect_3);
  v.Field("restTime", restTime);
  v.Field("fireEffect_3", fireEffect_3);
}

}  // namespace game
