#include "battle_ui/hud/UIInsideGoldRefresh.h"

#include "battle/SceneControl.h"
#include "battle/world/DebuffInsideCtrl.h"
#include "battle_ui/hud/HudEffects.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Common.h"
#include "core/services/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

void UIInsideGoldRefresh::OnEnable() {
  engine::World& w = world();
  if (engine::GameObject* g = goldEffectGo.Get()) g->SetActive(false);
  SceneControl* sc = SceneControl::Instance(w);
  if (goldNumText) goldNumText->text = Common::ConvertIntToString(sc ? sc->CurLevelGold : 0);
  if (sc) sc->OnCurLevelGoldChangeAction.Add(this, [this](int gold) { RefreshNumberText(gold); });
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w))
    ctrl->OnAdditionSelectEffectAction.Add(this, [this](std::vector<int> ids) { AdditionBuff(ids); });
  w.Get<DebuffInsideCtrl>().OnCutLevelGoldDebuffAction.Add(this, [this](int lost) { Debuff_ClearMoneyOnWaveStart(lost); });
}

void UIInsideGoldRefresh::OnDisable() { Unsubscribe(); }

void UIInsideGoldRefresh::Unsubscribe() {
  engine::World& w = world();
  if (SceneControl* sc = SceneControl::Instance(w)) sc->OnCurLevelGoldChangeAction.RemoveAll(this);
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w)) ctrl->OnAdditionSelectEffectAction.RemoveAll(this);
  if (DebuffInsideCtrl* d = w.TryGet<DebuffInsideCtrl>()) d->OnCutLevelGoldDebuffAction.RemoveAll(this);
}

void UIInsideGoldRefresh::RefreshNumberText(int gold) {
  if (!goldNumText) return;
  goldNumText->text = Common::ConvertIntToString(gold);
  HudEffects::Punch(goldNumText->transform());
}

void UIInsideGoldRefresh::AdditionBuff(const std::vector<int>& ids) {
  const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world());
  if (!ctrl) return;
  for (int id : ids)
    if (const WaveSelectInfo* row = ctrl->GetInfo(id); row && row->type == AdditionType::OverAllBuff && row->additionId == 1)
      if (engine::GameObject* g = goldEffectGo.Get()) g->SetActive(false);
}

void UIInsideGoldRefresh::Debuff_ClearMoneyOnWaveStart(int lost) {
  engine::World& w = world();
  if (engine::GameObject* templ = clearMoneyEffect.Get()) {
    engine::GameObject* copy = w.Get<PoolManager>().GetObject(templ, &transform());
    if (copy) {
      copy->transform().SetPosition(transform().position());
      copy->SetActive(true);
    }
  }
  const SceneControl* sc = SceneControl::Instance(w);
  RefreshNumberText(sc ? sc->CurLevelGold : 0);
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) fx->CreateChickenEffect(&transform(), lost);
}

void UIInsideGoldRefresh::VisitFields(engine::FieldVisitor& v) {
  v.Field("goldNumText", goldNumText);
  v.Field("goldEffectGo", goldEffectGo);
  v.Field("clearMoneyEffect", clearMoneyEffect);
}

}  // namespace game
