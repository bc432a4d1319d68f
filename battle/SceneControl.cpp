/*
 * Holds the state of the running battle (gold, house hit points, buffs, time scale and statistics)
 * and drives it from loading to the return to the menus. LoadingData or LoadingDataPro fills the
 * state from the level row; the GameManager's start event then sets the spawner going, and its
 * game-over event schedules the result dialog. Gold, hit-point and wave-choice changes are
 * announced by raising actions, so listeners follow without polling. ReturnMainWindow stops play,
 * has ClearScene tear the battle down and then changes the window.
 */
#include "battle/SceneControl.h"

#include <algorithm>
#include <string>

#include "battle/BattleDialogs.h"
#include "battle/WholeBuffControl.h"
#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/special/NewTrapSpawner.h"
#include "battle/world/SceneElementCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/LevelInfo.h"
#include "core/data/AdvertiseGiftMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"

namespace game {

SceneControl* SceneControl::Instance() { return Instance(engine::World::Current()); }

// Null when the world has no slot or the slot holds no component, which is the case until Awake
// has run, so callers test the result.
SceneControl* SceneControl::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<SceneControl>>();
  return slot ? slot->instance.Get() : nullptr;
}

void SceneControl::Awake() { world().Get<ComponentSlot<SceneControl>>().instance = this; }

void SceneControl::OnEnable() {
  isPassLevelStatue = 0;
  auto& gm = world().Get<GameManager>();
  // Both handlers capture this and are registered under it as key. OnDisable removes them by the
  // same key; otherwise the events would go on calling into a disabled or destroyed component.
  gm.OnStartGame.Add(this, [this] { OnStartGame(); });
  gm.OnGameOver.Add(this, [this](bool ok) { OnGameOver(ok); });
}

void SceneControl::OnDisable() {
  auto& gm = world().Get<GameManager>();
  gm.OnStartGame.RemoveAll(this);
  gm.OnGameOver.RemoveAll(this);
}

void SceneControl::Update() {
  if (!isStartStatictisTime) return;
  const float dt = engine::Time::deltaTime();
  // OverAllTime runs until the game is over, SelectTrapTime only until OnStartGame clears
  // isSelectTrap. With 20 s of preparation and 60 s of fighting they end at 80 and 20.
  OverAllTime += dt;
  if (isSelectTrap) SelectTrapTime += dt;
}

// ---- preparation ----

void SceneControl::ResetModifiers() {
  // Modifiers that are added up start at 0, while CutSkillCD and AllInDamageUpPercent start at 1
  // because ApplyOverAllBuff multiplies them: from 0 they could never change again.
  curExtraLevelGold = 0;
  extraLevelHp = 0;
  CutEnemyHpPercent = 0.0f;
  CutEnemySpeedPercent = 0.0f;
  ThunderstormWeatherId = ElectricShockId = AttackBurnId = UnstableAttackId = IceThornId = IcicleId = 0;
  CutSkillCD = 1.0f;
  AllInDamageUpPercent = 1.0f;
}

void SceneControl::LoadingData() {
  const LevelInfo* row = world().Get<LevelDataMgr>().GetLevelInfo(CurLevel);
  // The row is checked before anything is written, so a failed load leaves the earlier values in
  // place and raises no action.
  if (!row || row->waveGold.empty()) {
    engine::Log::Error("LoadingData: level " + std::to_string(CurLevel) +
                       (row ? " has no start gold (waveGold is empty)" : " has no row in the level table"));
    return;
  }
  const int gold = row->waveGold.front();
  // A Gold level ignores the row's levelHp and takes a fixed 1000. The same total goes to the
  // map's enemy house below.
  const int total = row->type == LevelType::Gold ? 1000 : row->levelHp;
  CurLevelGold = gold;
  m_TotalLevelHp = CurLevelHp = total;
  if (MapControl* mc = MapControl::Instance(world())) {
    if (MapClip* map = mc->m_MapClip.Get()) map->SetEnemyHouseHp(total, total);
    if (EnemySpawner* spawner = mc->m_EnemySpawner.Get()) spawner->ShowWaveText();
  }
  UseSkillNumber = SpecialDieNumber = 0;
  SelectTrapTime = OverAllTime = 0.0f;
  CurLevelVideoNum = SpeedUpDestribe = 0;
  chickenTotalSpendNum = 0;
  ResetModifiers();
  IsUsedSpecialTrap = false;
  isStartStatictisTime = isSelectTrap = true;
  // The start gold counts as earned, so after this load CurLevelGold equals chickenTotalAddNum
  // minus chickenTotalSpendNum while gold changes through the methods here. Starting with 100,
  // spending 30 and earning 20 gives 120 - 30 = 90.
  chickenTotalAddNum = gold;
  OnCurLevelGoldChangeAction.Raise(CurLevelGold);
  OnCurLevelHpChangeAction.Raise(CurLevelHp, m_TotalLevelHp);
  auto& gifts = world().Get<AdvertiseGiftMgr>();
  gifts.SetChallengeNumber_Gold(gifts.ChallengeNumber_Gold() + 1);
  gifts.SetChallengeNumber_Diamond(gifts.ChallengeNumber_Diamond() + 1);
  gifts.SetChallengeNumber_Free(gifts.ChallengeNumber_Free() + 1);
  IsFinishSelect = false;
  normalTimeScale = 1.0f;
  // Pushes the scale at once, without the test in SetNormalTimeScale, so a scale left over from
  // before cannot carry into this battle.
  ChangeTimeScale();
}

void SceneControl::LoadingDataPro() {
  const LevelInfo* row = world().Get<LevelDataMgr>().GetLevelInfoPro(CurLevelPro);
  // The size test guards the read of wayPointNum[1] below, which gives the mine count; a row with
  // a single entry is refused.
  if (!row || row->waveGold.empty() || row->wayPointNum.size() < 2) {
    engine::Log::Error("LoadingDataPro: special level " + std::to_string(CurLevelPro) +
                       (row ? " needs a start gold and two wayPointNum entries" : " has no row"));
    return;
  }
  CurLevelGold = row->waveGold.front();
  const int total = row->type == LevelType::Gold ? 1000 : row->levelHp;
  m_TotalLevelHp = CurLevelHp = total;
  CurMineNumber = m_TotalMineNumber = row->wayPointNum[1];
  // No wave choice is left open here, unlike in LoadingData, which sets this to false.
  IsFinishSelect = true;
  ReviveNumber = 0;
  ResetModifiers();
  // The special result's report reads this counter; a normal battle before must not leak into it.
  CurLevelVideoNum = 0;
  // The belt window's counters show the special level's own starting values.
  OnCurLevelGoldChangeAction.Raise(CurLevelGold);
  OnCurLevelHpChangeAction.Raise(CurLevelHp, m_TotalLevelHp);
  normalTimeScale = 1.0f;
  ChangeTimeScale();
}

const LevelInfo* SceneControl::GetCurLevelInfo() const {
  auto& levels = world().Get<LevelDataMgr>();
  return IsSpecialLevel ? levels.GetLevelInfoPro(CurLevelPro) : levels.GetLevelInfo(CurLevel);
}

int SceneControl::NormalLevelConvert() const { return world().Get<LevelDataMgr>().ConvertLevel(CurLevel); }

int SceneControl::NormalLevelConvert(engine::World& world) {
  // Without a SceneControl in the world, level 0 is converted instead, so code outside a battle
  // can still ask.
  if (const SceneControl* sc = Instance(world)) return sc->NormalLevelConvert();
  return world.Get<LevelDataMgr>().ConvertLevel(0);
}

std::string SceneControl::ShopStatistics(engine::World& world, const std::string& itemName) {
  // Joins the item and the converted level with a bar: "sword" at converted level 12 gives
  // "sword|12".
  return itemName + "|" + std::to_string(NormalLevelConvert(world));
}

// ---- gold and house ----

void SceneControl::ExpendGold(int num, const std::function<void(bool, int)>& cb) {
  // A price equal to the balance is accepted. With 50 gold and a price of 60 nothing is taken and
  // cb gets (false, 50). The callback runs before the action, and the action is raised even on a
  // refusal.
  const bool ok = CurLevelGold >= num;
  if (ok) {
    CurLevelGold -= num;
    chickenTotalSpendNum += num;
  }
  if (cb) cb(ok, CurLevelGold);
  OnCurLevelGoldChangeAction.Raise(CurLevelGold);
}

void SceneControl::AddLevelGold(int num, const std::function<void(int)>& cb) {
  // The bonus from buff 1 is added once per call, not per coin: with a bonus of 5, a call with 10
  // brings 15. Both totals must take the same sum to stay in step.
  CurLevelGold += num + curExtraLevelGold;
  chickenTotalAddNum += num + curExtraLevelGold;
  if (cb) cb(CurLevelGold);
  OnCurLevelGoldChangeAction.Raise(CurLevelGold);
}

void SceneControl::NormalAddLevelGold(int num) {
  // Adds the plain amount without curExtraLevelGold; buff 8 uses this path, so its gold is not
  // raised by buff 1.
  CurLevelGold += num;
  chickenTotalAddNum += num;
  OnCurLevelGoldChangeAction.Raise(CurLevelGold);
}

void SceneControl::CutHp() {
  // One hit takes one point, from the shield first. With a shield of 2 and 10 hit points, three
  // hits leave 0 and 9. The two hit-point actions below are raised even when the shield took the
  // hit.
  if (extraLevelHp > 0) {
    extraLevelHp -= 1;
    OnBuffHouseShieldAction.Raise(extraLevelHp);
  } else {
    CurLevelHp -= 1;
  }
  OnCutLevelHpAction.Raise(CurLevelHp, m_TotalLevelHp);
  OnCurLevelHpChangeAction.Raise(CurLevelHp, m_TotalLevelHp);
}

void SceneControl::Buff_AdditionLevelHp(int num) {
  // Healing stops at the total: 8 of 10 plus 5 gives 10.
  CurLevelHp = std::min(CurLevelHp + num, m_TotalLevelHp);
  OnCurLevelHpChangeAction.Raise(CurLevelHp, m_TotalLevelHp);
}

void SceneControl::DeBuffCurLevelHp() {
  if (!IsEndlessLevel) return;
  const DeBuffConfig& debuffs = world().Get<DataTables>().deBuffConfig();
  for (int id : world().Get<LevelDataMgr>().GetDebuffList()) {
    const DeBuffInfo* info = debuffs.GetInfo(id);
    if (!info || info->buffEnum != DeBuffEnum::HpLimit) continue;
    // The total drops along with the current value, so Buff_AdditionLevelHp cannot heal past 1
    // afterwards. The first HpLimit entry settles it and the search ends.
    m_TotalLevelHp = CurLevelHp = 1;
    OnCurLevelHpChangeAction.Raise(1, 1);
    return;
  }
}

// ---- wave choice ----

void SceneControl::WaveSelectOverAllBuff(int index) {
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world());
  const WaveSelectInfo* row =
      config && config->_waveSelectConfig ? config->_waveSelectConfig->GetInfo(index) : nullptr;
  if (row && row->type == AdditionType::OverAllBuff) ApplyOverAllBuff(row->additionId, row->additionValue);
  // Raised even when the row is missing or of another type, so listeners learn that a choice was
  // made although no buff was applied here.
  OnAdditionSelectAction.Raise();
}

void SceneControl::ApplyOverAllBuff(int additionId, int v) {
  switch (additionId) {
    case 1: curExtraLevelGold += v; break;
    case 2: Buff_AdditionLevelHp(v); break;
    case 3: extraLevelHp += v; break;
    // Repeated cuts multiply: two of 20 give 0.8 and then 0.64. The floor of 0 keeps a value above
    // 100 from turning the factor negative.
    case 4: CutSkillCD = std::max(0.0f, CutSkillCD * (1.0f - v / 100.0f)); break;
    case 5: CutEnemyHpPercent += v; break;
    case 6: CutEnemySpeedPercent += v; break;
    // Compounds as well: two buffs of 50 give 1.5 and then 2.25, not 2.
    case 7: AllInDamageUpPercent = AllInDamageUpPercent * (1.0f + v / 100.0f); break;
    case 8: NormalAddLevelGold(v); break;
    // From here to 14 the value is stored as an id, so a later choice replaces the earlier one
    // instead of adding to it.
    case 9: ThunderstormWeatherId = v; break;
    case 10: ElectricShockId = v; break;
    case 11: AttackBurnId = v; break;
    case 12: UnstableAttackId = v; break;
    case 13: IceThornId = v; break;
    case 14: IcicleId = v; break;
    default: break;
  }
}

// These wrappers go through ApplyOverAllBuff, so a direct call stacks exactly like a wave choice.
// The ids must match its cases.
void SceneControl::Buff_AdditionExtraLevelGold(int num) { ApplyOverAllBuff(1, num); }
void SceneControl::Buff_LevelHpShield(int num) { ApplyOverAllBuff(3, num); }
void SceneControl::Buff_CutSkillCD(int num) { ApplyOverAllBuff(4, num); }
void SceneControl::Buff_CutEnemyHp(int num) { ApplyOverAllBuff(5, num); }
void SceneControl::Buff_CutEnemySpeed(int num) { ApplyOverAllBuff(6, num); }
void SceneControl::Buff_AllInDamageUp(int num) { ApplyOverAllBuff(7, num); }
void SceneControl::Buff_AddInsideLevelGold(int num) { ApplyOverAllBuff(8, num); }
void SceneControl::Buff_SetThunderstormWeatherId(int num) { ApplyOverAllBuff(9, num); }
void SceneControl::Buff_SetElectricShockId(int num) { ApplyOverAllBuff(10, num); }
void SceneControl::Buff_SetAttackBurnId(int num) { ApplyOverAllBuff(11, num); }
void SceneControl::Buff_SetUnstableAttackId(int num) { ApplyOverAllBuff(12, num); }
void SceneControl::Buff_SetIceThornId(int num) { ApplyOverAllBuff(13, num); }
void SceneControl::Buff_SetIcicleId(int num) { ApplyOverAllBuff(14, num); }

float SceneControl::EnemyHpFactor(float baseHpGrowth, float waveHpPercent) const {
  // The cut scales the grown value: growth 200, wave 50 and cut 20 give 2.0 * 1.5 * 0.8 = 2.4. A
  // cut of 100 or more would make it zero or negative, which the floor prevents.
  const float f = baseHpGrowth / 100.0f * (1.0f + waveHpPercent / 100.0f) * (1.0f - CutEnemyHpPercent / 100.0f);
  return std::max(kMinEnemyFactor, f);
}

// Here the cut is subtracted from the wave's percentage rather than multiplied in: growth 100,
// wave 20 and cut 30 give 1.0 * (1 - 0.10) = 0.9.
float SceneControl::EnemySpeedFactor(float overallSpeedGrowth, float waveSpeedPercent) const {
  // A speed of 0 would leave an enemy on its path for ever and the battle could never end.
  const float f = overallSpeedGrowth / 100.0f * (1.0f + (waveSpeedPercent - CutEnemySpeedPercent) / 100.0f);
  return std::max(kMinEnemyFactor, f);
}

// ---- time scale ----

void SceneControl::SetNormalTimeScale(float timeScaleF) {
  normalTimeScale = timeScaleF;
  // While the game is stopped or slowed to 0.9 or less, the new scale is only remembered; the next
  // ChangeTimeScale applies it.
  if (world().Get<GameManager>().TimeScale() > 0.9f) ChangeTimeScale();
}

void SceneControl::ChangeTimeScale() { world().Get<GameManager>().SetTimeScale(normalTimeScale); }

void SceneControl::InitStatictisData() {
  // Restarts the counters and clocks without reloading a level. LoadingDataPro does not start the
  // clocks itself.
  UseSkillNumber = SpecialDieNumber = 0;
  SelectTrapTime = OverAllTime = 0.0f;
  IsUsedSpecialTrap = false;
  isStartStatictisTime = isSelectTrap = true;
}

// ---- start and end ----

void SceneControl::OnStartGame() {
  LevelAwardGoldNum = 0;
  // Ends the preparation clock; OverAllTime keeps running.
  isSelectTrap = false;
  if (WholeBuffControl* skill = WholeBuffControl::Instance(world())) skill->InitData();
  if (MapControl* mc = MapControl::Instance(world()))
    if (EnemySpawner* spawner = mc->m_EnemySpawner.Get()) spawner->Spawner();
}

void SceneControl::OnGameOver(bool isSuccess) {
  // 1 is a win and 2 a loss, while OnEnable's 0 means no result yet. A special level leaves the
  // value alone.
  if (!IsSpecialLevel) isPassLevelStatue = isSuccess ? 1 : 2;
  if (InputTouch* touch = InputTouch::Instance(world())) touch->MainCameraFieldOfViewMove();
  float delay = 1.0f;
  if (isSuccess) {
    if (const engine::GameObject* fireworks = m_fireworksEffect.Get()) {
      engine::GameObject* parent = m_fireworksTf.Get();
      engine::GameObject* copy = world().Instantiate(*fireworks, parent ? &parent->transform() : nullptr);
      copy->transform().SetLocalPosition(engine::Vector3::zero());
    }
    if (SoundSys* sound = SoundSys::Instance(world())) sound->PlaySoundByType(SoundType::Result_Fireworks);
    delay = 1.5f;
  }
  // The dialog waits 1 s, or 1.5 s after a win to leave time for the fireworks. isSuccess is
  // captured now, but IsSpecialLevel is read only when the callback runs.
  Invoke([this, isSuccess] { BattleDialogs::ShowResult(world(), IsSpecialLevel, isSuccess); }, delay);
  isStartStatictisTime = false;
  normalTimeScale = 1.0f;
}

void SceneControl::Revive() {
  // The house comes back with a single hit point and an unchanged total, while the mines return to
  // their full number.
  CurLevelHp = 1;
  ReviveNumber += 1;
  CurMineNumber = m_TotalMineNumber;
  OnSpecialLevelReviveAction.Raise(reviveEffect.Get());
  // The pause is lifted only in this delayed step, after FrozenAll, so play resumes with the
  // enemies already frozen for 5 s.
  Invoke(
      [this] {
        if (MapControl* mc = MapControl::Instance(world()))
          if (EnemySpawner* spawner = mc->m_EnemySpawner.Get()) spawner->FrozenAll(5.0f, enemyFrozenEffect.Get());
        if (SoundSys* sound = SoundSys::Instance(world())) sound->PlaySoundByType(SoundType::MiniGameIce);
        world().Get<GameManager>().SetIsPause(false);
      },
      2.0f);
}

void SceneControl::ClearScene() {
  // Each system is looked up and tested separately, so one that is absent does not stop the rest
  // of the cleanup.
  if (MapControl* mc = MapControl::Instance(world())) {
    if (EnemySpawner* spawner = mc->m_EnemySpawner.Get()) {
      spawner->ClearEnemyList();
      // Timed steps hosted by the map's spawner (first-meeting tip, quake swap) belong to the
      // battle that just ended.
      spawner->StopAllRoutines();
    }
    if (MapClip* map = mc->m_MapClip.Get()) {
      map->StopAllRoutines();
      map->heightLightC = 0;
    }
  }
  if (TrapSpawner* traps = TrapSpawner::Instance(world())) traps->ResetTrap();
  // The special level's shot items (held, swallowed or flying) go with the battle.
  if (NewTrapSpawner* items = NewTrapSpawner::Instance(world())) items->ResetTrap();
  // The skill must not charge or sound over the menus; the scene gets its normal look back.
  if (WholeBuffControl* skill = WholeBuffControl::Instance(world())) skill->StopSkill();
  if (SceneElementCtrl* look = SceneElementCtrl::Instance(world())) look->RevertElement();
  world().Get<PoolManager>().ResetPool();
  if (SoundSys* sound = SoundSys::Instance(world())) sound->ClearSound();
  // A revive dialog or the pause between waves can end a battle with the pause still held;
  // left set, the next battle would never run.
  world().Get<GameManager>().SetIsPause(false);
}

void SceneControl::ReturnMainWindow() {
  auto& gm = world().Get<GameManager>();
  // Set directly rather than through ChangeTimeScale, which would apply the battle's own
  // normalTimeScale to the menus.
  gm.SetTimeScale(1.0f);
  // Leaving for the menus ends the battle without a result: nothing may keep acting on it.
  gm.SetIsPlaying(false);
  // Runs before the window change, so the main window opens with the pause released and the pool
  // reset.
  ClearScene();
  BattleDialogs::ChangeToMainWindow(world());
  isTempLevelUpCard = false;
}

void SceneControl::VisitFields(engine::FieldVisitor& v) {
  // These references may be empty: without m_fireworksEffect a win shows no fireworks, and without
  // m_fireworksTf the copy is made with no parent.
  v.Field("m_fireworksEffect", m_fireworksEffect);
  v.Field("m_fireworksTf", m_fireworksTf);
  v.Field("reviveEffect", reviveEffect);
  v.Field("enemyFrozenEffect", enemyFrozenEffect);
  v.Field("explsionTrapEffect", explsionTrapEffect);
}

}  // namespace game
