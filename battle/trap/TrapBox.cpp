/*
 * Carries the behaviour that traps share, from preview to removal. Before purchase,
 * UpdateGroundUnit and the turning methods try facings against the current cell and colour the
 * preview. TrapInitData then registers the trap with its cell and sets isStartRun, which lets
 * Update charge it and LateUpdate call UpdateBase. Hurt empties the charge and the cycle begins
 * again. Between OnEnable and OnDisable the trap also listens for chosen additions, which
 * recompute its statistics, and for cool-down cuts, which scale its charge time through cdPrecent.
 */
#include "battle/trap/TrapBox.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "battle/WholeBuffControl.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapLinks.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "core/services/Factory.h"
#include "core/ui/UIIds.h"
#include "core/ui/UIMgr.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/trap/TrapStatistics.h"
#include "battle/trap/TrapTrigger.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/DeBuffInfo.h"
#include "core/config/WaveSelectConfig.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TrapSkillDataMgr.h"
#include "core/services/Delay.h"
#include "core/services/GameManager.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MaterialLibrary.h"
#include "engine/Renderer.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace game {

namespace {

// Keeps a single step inside 1 to 4: one past Left is 5 and becomes Forward, one before Forward is
// 0 and becomes Left. It is no modulo, since 6 gives Forward as well.
DirectionType WrapDirection(int d) {
  if (d <= 0) return DirectionType::Left;
  if (d >= 5) return DirectionType::Forward;
  return static_cast<DirectionType>(d);
}

// A placement lesson of the tutorial: while its step is shown, the taught trap must stand on
// the taught cell.
struct Lesson {
  GuideStepEnum step;
  TrapEnum trap;
  engine::Vector2 cell;
};
// GetDirectionNumber walks this table; a new row confines its trap to one cell for as long as its
// step is current.
constexpr Lesson kLessons[] = {
    {GuideStepEnum::FirstLevel_GroundThornTeaching, TrapEnum::GroundThorn, {3, 3}},
    {GuideStepEnum::FirstLevel_WallThornTeaching, TrapEnum::WallThorn, {4, 2}},
    {GuideStepEnum::SixLevel_BoxingTeaching, TrapEnum::BoxingGlove, {5, 10}},
    {GuideStepEnum::ThirdLevel_SpringBordTeaching, TrapEnum::SpringBoard, {6, 2}},
};

}  // namespace

// The event tokens, the controllers they belong to, the tweens and the live cut marker are left
// out, because they belong to the source object; the copy subscribes for itself in OnEnable. A new
// field reaches copies only if it is added to this list.
TrapBox::TrapBox(const TrapBox& o)
    : Behaviour(o),
      m_Struct(o.m_Struct),
      m_TrapInfo(o.m_TrapInfo),
      curGroundUnit(o.curGroundUnit),
      previewGo(o.previewGo),
      previewMat_Green(o.previewMat_Green),
      previewMat_Red(o.previewMat_Red),
      isBuy(o.isBuy),
      isCountLinmit(o.isCountLinmit),
      isDefaultTrap(o.isDefaultTrap),
      baseTrapInfo(o.baseTrapInfo),
      afterSkillTrapInfo(o.afterSkillTrapInfo),
      isSpecialBuff(o.isSpecialBuff),
      curCdTime(o.curCdTime),
      isFullCd(o.isFullCd),
      isTriggerStay(o.isTriggerStay),
      cdPrecent(o.cdPrecent),
      isStartRun(o.isStartRun),
      buffModePrefab(o.buffModePrefab),
      stateList(o.stateList),
      targetChangeState(o.targetChangeState),
      m_ModeT(o.m_ModeT),
      renderList(o.renderList),
      renderList2(o.renderList2),
      normalModeMat(o.normalModeMat),
      bulingModeMat(o.bulingModeMat),
      aloneTrapEffectList(o.aloneTrapEffectList) {}

// Changes the stored direction and the visible yaw together, so that cell checks and looks agree;
// Right, value 2, gives 90 degrees.
void TrapBox::SetDirection(DirectionType d) {
  m_Struct.direction = d;
  transform().SetLocalEulerAngles({0.0f, (static_cast<int>(d) - 1) * 90.0f, 0.0f});
}

// ---- lifecycle ----

void TrapBox::OnEnable() {
  if (SceneControl* scene = SceneControl::Instance(world())) {
    // The controller is remembered so that OnDisable removes the token from the very object that
    // issued it, without asking for the instance again.
    scene_ = scene;
    additionToken_ = scene->OnAdditionSelectAction.Add(this, [this] { SetTrapInfoByBuffId(); });
  }
  if (WholeBuffControl* skill = WholeBuffControl::Instance(world())) {
    skill_ = skill;
    cutStartToken_ = skill->OnStartCutCdAction.Add(this, [this](float p) { CreateBuffPre(p); });
    cutEndToken_ = skill->OnEndCutCdAction.Add(this, [this](float p) { DestroyBuff(p); });
  }
  // An enabled trap starts fully charged but idle until TrapInitData sets isStartRun. OnEnableBase
  // comes last and so finds these flags already reset.
  isStartRun = false;
  isFullCd = true;
  isTriggerStay = false;
  OnEnableBase();
}

void TrapBox::OnDisable() {
  if (SceneControl* scene = scene_.Get()) scene->OnAdditionSelectAction.Remove(additionToken_);
  scene_.Reset();
  if (WholeBuffControl* skill = skill_.Get()) {
    skill->OnStartCutCdAction.Remove(cutStartToken_);
    skill->OnEndCutCdAction.Remove(cutEndToken_);
  }
  skill_.Reset();
  additionToken_ = cutStartToken_ = cutEndToken_ = 0;
}

void TrapBox::Start() { StartBase(); }

void TrapBox::Update() {
  // A trap whose cell is at full rest stops charging here, while LateUpdate keeps calling
  // UpdateBase for it.
  if (isStartRun && BattleRuns() && !IsRestTrap()) UpdateCd();
}

void TrapBox::LateUpdate() {
  if (isStartRun && BattleRuns()) UpdateBase();
}

bool TrapBox::BattleRuns() const {
  const auto& gm = world().Get<GameManager>();
  return gm.IsPlaying() && !gm.IsPause();
}

void TrapBox::DelayCall(std::function<void()> fn, float seconds) {
  Delay::DelayInvoke(this, std::move(fn), seconds, true);
}

void TrapBox::PlaySound(SoundType type) const {
  if (SoundSys* s = SoundSys::Instance(world())) s->PlaySoundByType(type);
}

void TrapBox::StopSound(SoundType type) const {
  if (SoundSys* s = SoundSys::Instance(world())) s->StopSoundByType(type);
}

// An empty name gives null, which callers must allow for; a name the library does not know is
// created on demand.
std::shared_ptr<engine::Material> TrapBox::MaterialNamed(const std::string& name) const {
  if (name.empty()) return nullptr;
  auto& lib = world().Get<engine::MaterialLibrary>();
  if (auto m = lib.Find(name)) return m;
  return lib.Create(name);
}

// ---- virtual operations ----

void TrapBox::DeleteTrap() {
  // The cell lets go of the trap while this object still exists, and does so even when there is no
  // spawner to destroy it.
  if (GroundUnit* cell = curGroundUnit.Get()) cell->SpendTrap(this);
  TrapSpawner* spawner = TrapSpawner::Instance(world());
  if (!spawner) return;
  // The spawner destroys its edited trap; a trap that is not the edited one (a stale panel)
  // is destroyed by name instead, so deleting never takes another trap with it.
  if (spawner->tempTrap.Get() == this) spawner->DestroyTrap();
  else spawner->DestroyTrapBox(this);
}

void TrapBox::TrapInitData() {
  if (GroundUnit* cell = curGroundUnit.Get()) {
    // A refusal by the cell is only logged; the steps below still mark the trap as bought and
    // running.
    if (!cell->AddTrap(this))
      engine::Log::Warning("TrapInitData: trap " + std::to_string(static_cast<int>(trapEnum())) +
                           " does not fit its cell");
  }
  if (engine::GameObject* p = previewGo.Get()) p->SetActive(false);
  isStartRun = true;
  isBuy = true;
  TrapBorn();
  // Hands over the same handler that the cut-start event uses, so a cut applied this way also sets
  // cdPrecent and shows the marker.
  if (const WholeBuffControl* skill = WholeBuffControl::Instance(world()))
    skill->NewTrapCreate([this](float p) { CreateBuffPre(p); });
  UpdateTrapHint();
}

// ---- statistics ----

void TrapBox::InitTrapInfo(const TrapInfo& info, bool isDefault) {
  baseTrapInfo = info;
  isSpecialBuff = false;
  // Both derived sets begin as the plain converted base. They stay so until GatherAndCompute runs,
  // and the base is kept apart as its starting point.
  m_TrapInfo = TrapSpawner::ConvertTrapInfo(info);
  afterSkillTrapInfo = TrapSpawner::ConvertTrapInfo(info);
  isDefaultTrap = isDefault;
  SetModeEffect(false);
  // No index equals -1, so this turns every separate effect off.
  SetAloneTrapActive(-1);
}

void TrapBox::SetTrapInfoByBuffId() { GatherAndCompute(); }

void TrapBox::GatherAndCompute() {
  engine::World& w = world();
  TrapStatistics::Input in;
  if (const SceneControl* scene = SceneControl::Instance(w)) {
    in.specialLevel = scene->IsSpecialLevel;
    in.endlessLevel = scene->IsEndlessLevel;
  }
  // In a special level nothing is recomputed, and the trap keeps the statistics it already has.
  if (in.specialLevel) return;
  // The four debuff values are read only in endless levels; elsewhere the input keeps its
  // defaults.
  if (in.endlessLevel) {
    const auto& levels = w.Get<LevelDataMgr>();
    in.groundDamageDown = levels.GetValueByDebuffEnum(DeBuffEnum::GroundDamageDown);
    in.wallDamageDown = levels.GetValueByDebuffEnum(DeBuffEnum::WallDamageDown);
    in.groundCdDown = levels.GetValueByDebuffEnum(DeBuffEnum::GroundCDDown);
    in.wallCdDown = levels.GetValueByDebuffEnum(DeBuffEnum::WallCDDown);
  }
  const auto& skills = w.Get<TrapSkillDataMgr>();
  for (const auto& [id, level] : skills.GetAllSkill()) {
    // Ids come as plain numbers, so unknown ones are dropped before the cast to the enumeration,
    // as are skills below level 1.
    if (level < 1 || !IsKnownTrapSkillEnum(id)) continue;
    const TrapSkillInfo* row = skills.GetTrapSkillInfo(static_cast<TrapSkillEnum>(id));
    if (!row) continue;
    in.skills.push_back({static_cast<TrapSkillEnum>(id), row->upValue});
  }
  if (const TrapSpawner* spawner = TrapSpawner::Instance(w)) in.trapKinds = spawner->GetTrapEnumNumber();
  if (const MapControl* maps = MapControl::Instance(w))
    if (const EnemySpawner* enemies = maps->m_EnemySpawner.Get()) in.wave = enemies->curWave;
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  const WaveSelectConfig* waves = config ? config->_waveSelectConfig.get() : nullptr;
  if (waves)
    for (int id : TrapLinks::ChosenWaveBuffIds(w)) in.waveBuffs.push_back(waves->GetInfo(id));

  // Each run passes the base info with the whole set of skills and wave buffs gathered above, not
  // just the latest choice.
  const TrapStatistics::Result r =
      TrapStatistics::Compute(baseTrapInfo, type(), in, afterSkillTrapInfo, m_TrapInfo);
  for (int effect : r.aloneEffects) SetAloneTrapActive(effect);
  if (r.specialBuffs > 0) {
    // The flag is only raised here; InitTrapInfo is what lowers it, when the trap gets new base
    // info.
    isSpecialBuff = true;
    GetSpecialBuff();
  }
}

// ---- placement ----

void TrapBox::UpdateGroundUnit(GroundUnit* unit) {
  // Repeated reports of the same cell end here, so dragging within one cell does not undo a facing
  // the player chose.
  if (unit == curGroundUnit.Get()) return;
  curGroundUnit = unit;
  // The current facing is tried first, then up to four quarter turns. From Right the tries are
  // Back, Left, Forward and Right, so when nothing fits the trap ends as it began, with the red
  // preview.
  if (!SetPreviewMat())
    for (int i = 0; i < 4; ++i)
      if (TurnRound(1)) break;
  // Raised for wall-replacing traps on every new cell, whether or not the trap fits there.
  if (unit && type() == TrapType::Wall_Replace)
    if (MapClip* map = unit->Map()) map->OnReplaceWallTweenAction.Raise(unit->mapId);
  UpdateTrapHint();
}

// Having no cell counts as not fitting. The answer does not depend on the preview, so the turning
// loops also work for a trap that has no preview object or renderer.
bool TrapBox::SetPreviewMat() {
  const GroundUnit* cell = curGroundUnit.Get();
  const bool fit = cell && cell->CompareTrap(*this);
  if (engine::GameObject* p = previewGo.Get()) {
    auto* r = p->GetComponent<engine::Renderer>();
    if (!r) r = p->GetComponentInChildren<engine::Renderer>(true);
    if (r) r->SetSharedMaterial(MaterialNamed(fit ? previewMat_Green : previewMat_Red));
  }
  return fit;
}

bool TrapBox::TurnRound(int num) { return TurnRoundTo(WrapDirection(static_cast<int>(direction()) + num)); }

bool TrapBox::TurnRoundTo(DirectionType d) {
  // Wrapping again here lets outside callers pass a raw value that is out of range.
  SetDirection(WrapDirection(static_cast<int>(d)));
  UpdateTrapHint();
  return SetPreviewMat();
}

void TrapBox::NewTurnRound(int num) {
  // Unlike UpdateGroundUnit this turns at least once, even when the current facing fits. From
  // Forward with num 1, if Right does not fit but Back does, a single call lands on Back.
  for (int i = 0; i < 4; ++i)
    if (TurnRound(num)) break;
  engine::World& w = world();
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  const GuideStepEnum step = guide.CurGuideStep();
  GuideStepEnum next = GuideStepEnum::Empty;
  // Only these two tutorial steps lead on from a turn; in any other step next stays Empty and the
  // guide is left alone.
  if (step == GuideStepEnum::FirstLevel_SelectDirection) next = GuideStepEnum::FirstLevel_BuyButton_2;
  else if (step == GuideStepEnum::ThirdLevel_SpringBordRotate) next = GuideStepEnum::ThirdLevel_SpringBordBuy;
  if (next != GuideStepEnum::Empty) {
    guide.ResetGuideStep();
    if (UIMgr* ui = UIMgr::Instance(w)) ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(next)));
  }
}

int TrapBox::GetDirectionNumber() const {
  const GroundUnit* cell = curGroundUnit.Get();
  if (!cell) return 0;
  const GuideStepEnum step = world().Get<NoviceGuideMgr>().CurGuideStep();
  // During a lesson the taught trap gets 0 on any cell but the taught one: in the GroundThorn step
  // only (3, 3) goes on to the real count. Other traps are not restricted by the lesson.
  for (const Lesson& l : kLessons)
    if (step == l.step && trapEnum() == l.trap && !(cell->mapId == l.cell)) return 0;
  return cell->CompareTrapNumber(*this);
}

void TrapBox::ShowPreviewGo(bool isActive) {
  if (engine::GameObject* p = previewGo.Get()) p->SetActive(isActive);
  if (isActive) UpdateTrapHint();
}

void TrapBox::TrapBorn() {
  if (const TrapSpawner* spawner = TrapSpawner::Instance(world()))
    if (const engine::GameObject* smoke = spawner->smokeEffect.Get()) {
      engine::GameObject* go = world().Get<PoolManager>().GetObject(smoke);
      if (go) {
        go->transform().SetPosition(transform().position());
        go->SetActive(true);
      }
    }
  // A pop still running would go on writing the same scale, so it is stopped before the new one
  // starts.
  if (bornTween_) bornTween_->Kill();
  auto seq = engine::Tweens::Sequence();
  // The pop takes 0.02 + 0.2 + 0.05 + 0.05 = 0.32 seconds and ends at scale 1, whatever scale an
  // interrupted one left behind.
  seq->Append(engine::Tweens::DoScale(transform(), 0.5f, 0.02f))
      ->Append(engine::Tweens::DoScale(transform(), 1.1f, 0.2f))
      ->Append(engine::Tweens::DoScale(transform(), 0.8f, 0.05f))
      ->Append(engine::Tweens::DoScale(transform(), 1.0f, 0.05f));
  bornTween_ = seq;
}

void TrapBox::RefreshTrapHint() { UpdateTrapHint(); }

// ---- charge cycle ----

void TrapBox::UpdateCd() {
  // A full charge gathers no further time, and isTriggerStay freezes a partial one without losing
  // it.
  if (isFullCd || isTriggerStay) return;
  curCdTime += engine::Time::deltaTime();
  // The limit is worked out anew each frame, so a cut that starts in mid-charge counts at once:
  // with cd 5 and cdPrecent 0.6 the trap is ready after 3 seconds.
  if (curCdTime >= m_TrapInfo.cd * cdPrecent) {
    // Set before FinishCd, so that a FinishCd which restarts the charge is not overwritten
    // afterwards.
    isFullCd = true;
    FinishCd();
  }
}

void TrapBox::RestartCharge() {
  isFullCd = false;
  // Were this flag left set, UpdateCd would return early and the new charge would never advance.
  isTriggerStay = false;
  curCdTime = 0.0f;
}

void TrapBox::Hurt() {
  RestartCharge();
  DefaultTrapStatictis();
}

void TrapBox::DefaultTrapStatictis() {
  if (!isDefaultTrap) return;
  if (SceneControl* scene = SceneControl::Instance(world())) scene->IsUsedSpecialTrap = true;
}

bool TrapBox::IsRestTrap() const {
  // A trap without a cell does not count as resting, so it can charge.
  const GroundUnit* cell = curGroundUnit.Get();
  return cell && cell->IsFullRestTrap();
}

void TrapBox::NewDeleteTrap() {
  // A trap that is still only a preview is left alone; DeleteTrap has no such condition.
  if (!isBuy) return;
  if (GroundUnit* cell = curGroundUnit.Get()) cell->SpendTrap(this);
  if (TrapSpawner* spawner = TrapSpawner::Instance(world())) spawner->DestroyTrapBox(this);
}

// ---- cool-down cut ----

void TrapBox::CreateBuffPre(float percent) {
  // The factor is set before the marker checks, so a trap without a marker template still gets the
  // shorter charge.
  cdPrecent = percent;
  const engine::GameObject* marker = buffModePrefab.Get();
  if (!marker) return;
  auto& pools = world().Get<PoolManager>();
  // A second start without an end between them would otherwise leave two markers on the trap.
  if (engine::GameObject* old = buffMode.Get()) pools.RecycleObject(old);
  engine::GameObject* go = pools.GetObject(marker, &transform());
  buffMode = go;
  if (!go) return;
  go->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  go->SetActive(true);
}

void TrapBox::DestroyBuff(float percent) {
  cdPrecent = percent;
  if (engine::GameObject* go = buffMode.Get()) world().Get<PoolManager>().RecycleObject(go);
  // Forgetting the marker keeps a later start or end from recycling the same object again after
  // the pool has taken it back.
  buffMode.Reset();
}

// ---- targets ----

bool TrapBox::IsFullEnemyVerticalState(EnemyVerticalState state) const {
  return std::find(stateList.begin(), stateList.end(), state) != stateList.end();
}

// Keeps only enemies whose vertical state is in stateList, so an empty list yields no targets. The
// pointers are plain ones, meant for use at once.
std::vector<EnemyBase*> TrapBox::GetTriggerEnemyList(const TrapTrigger* trigger) const {
  std::vector<EnemyBase*> out;
  if (!trigger) return out;
  for (engine::GameObject* go : trigger->GetEnemyHashSet()) {
    EnemyBase* e = go->GetComponent<EnemyBase>();
    if (e && IsFullEnemyVerticalState(e->m_VerticalState)) out.push_back(e);
  }
  return out;
}

// Does not filter by vertical state, unlike GetTriggerEnemyList. It copies the set into
// references, so callers can hurt enemies while looping even if that changes what the trigger
// holds.
std::vector<engine::Ref<EnemyBase>> TrapBox::TriggerEnemies(const TrapTrigger* trigger) {
  std::vector<engine::Ref<EnemyBase>> out;
  if (!trigger) return out;
  for (engine::GameObject* go : trigger->GetEnemyHashSet())
    if (EnemyBase* e = go->GetComponent<EnemyBase>()) out.emplace_back(e);
  return out;
}

bool TrapBox::IsDying(const EnemyBase& enemy) {
  return enemy.m_BehaviourState == EnemyBehaviourState::Die;
}

// ---- looks ----

void TrapBox::SetModeEffect(bool isOpen) {
  auto mat = MaterialNamed(isOpen ? bulingModeMat : normalModeMat);
  for (auto* list : {&renderList, &renderList2})
    for (const auto& ref : *list)
      if (engine::Renderer* r = ref.Get()) r->SetSharedMaterial(mat);
  // The old pulse stops before the early return below; otherwise closing the effect would leave it
  // writing to the highlight material.
  if (fresnelTween_) fresnelTween_->Kill();
  fresnelTween_.reset();
  if (!isOpen || !mat) return;
  // One pulse per material: a tween another trap left on it stops first.
  const std::string id = std::string("TrapHighlight:") + bulingModeMat;
  engine::Tweens::Kill(id);
  mat->SetFloat(kFresnelPow, 0.0f);
  // The value climbs from 0 to 4 in 0.15 seconds and back in the same time, without end. Both
  // lambdas hold the shared pointer, so the material lives at least as long as the tween.
  fresnelTween_ = engine::Tweens::DoFloat(
      this, [mat] { return mat->GetFloat(kFresnelPow); }, [mat](float v) { mat->SetFloat(kFresnelPow, v); },
      4.0f, 0.15f);
  fresnelTween_->SetLoops(-1, engine::LoopType::Yoyo)->SetUpdate(true)->SetId(id);
}

// Leaves on only the entry at index id, so each call replaces the choice of the one before.
void TrapBox::SetAloneTrapActive(int id) {
  for (size_t i = 0; i < aloneTrapEffectList.size(); ++i)
    if (engine::GameObject* go = aloneTrapEffectList[i].Get()) go->SetActive(static_cast<int>(i) == id);
}

void TrapBox::VisitFields(engine::FieldVisitor& v) {
  // "type" names the component in template data, so the shape's fields carry their path.
  v.Field("m_Struct.type", m_Struct.type);
  v.Field("m_Struct.direction", m_Struct.direction);
  v.Field("m_Struct.range", m_Struct.range);
  v.Field("m_Struct.hurtType", m_Struct.hurtType);
  // Data may hold any number: keep the shape inside its enumerations.
  if (!IsKnownTrapType(static_cast<int>(m_Struct.type))) m_Struct.type = TrapType::Ground_1;
  if (!IsKnownDirectionType(static_cast<int>(m_Struct.direction))) m_Struct.direction = DirectionType::Forward;
  v.Field("trapEnum", m_TrapInfo.trapEnum);
  v.Field("curGroundUnit", curGroundUnit);
  v.Field("previewGo", previewGo);
  v.Field("previewMat_Green", previewMat_Green);
  v.Field("previewMat_Red", previewMat_Red);
  v.Field("buffModePrefab", buffModePrefab);
  // The states pass through the visitor as integers and the list is rebuilt from what comes back.
  // Values other than 0, 1 and 100 are dropped, so 0, 7, 100 becomes 0, 100.
  std::vector<int> states;
  for (EnemyVerticalState s : stateList) states.push_back(static_cast<int>(s));
  v.Field("stateList", states);
  stateList.clear();
  for (int s : states)
    if (s == 0 || s == 1 || s == 100) stateList.push_back(static_cast<EnemyVerticalState>(s));
  v.Field("targetChangeState", targetChangeState);
  // A single state cannot be dropped like a list entry, so an unknown number falls back to Null.
  if (const int t = static_cast<int>(targetChangeState); t != 0 && t != 1 && t != 100)
    targetChangeState = EnemyVerticalState::Null;
  v.Field("m_ModeT", m_ModeT);
  v.Field("renderList", renderList);
  v.Field("renderList2", renderList2);
  v.Field("normalModeMat", normalModeMat);
  v.Field("bulingModeMat", bulingModeMat);
  v.Field("aloneTrapEffectList", aloneTrapEffectList);
}

}  // namespace game
