/*
 * Shows the gold of the current level and reacts to its changes. SceneControl owns the amount;
 * this panel keeps no total and only displays what it is told or reads from CurLevelGold. OnEnable
 * draws the present value and subscribes to the gold, wave addition and gold-cutting debuff
 * events, and OnDisable drops all three.
 */
#include "battle_ui/hud/UIInsideGoldRefresh.h"

#include "battle/SceneControl.h"
#include "battle/world/DebuffInsideCtrl.h"
#include "battle_ui/hud/HudEffects.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Common.h"
#include "core/services/PoolManager.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

UIInsideGoldRefresh* UIInsideGoldRefresh::Build(engine::GameObject& parent, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, "Gold", pos, {220, 80});
  auto* gold = go->AddComponent<UIInsideGoldRefresh>();
  UILayout::Image(*go, "Icon", {-80, 0}, {60, 60}, "hud_gold");
  gold->goldNumText = UILayout::Label(*go, "Text", {30, 0}, {150, 60}, "0");
  gold->goldEffectGo = UILayout::Image(*go, "Effect", {0, 0}, {220, 80}, "hud_gold_effect")->gameObject();
  // The effect and the lost-money picture start hidden; the second is a template that is copied
  // for each use.
  gold->goldEffectGo->SetActive(false);
  engine::GameObject* lost = UILayout::Image(*go, "ClearMoneyEffect", {0, 0}, {120, 120}, "hud_gold_lost")->gameObject();
  lost->SetActive(false);
  gold->clearMoneyEffect = lost;
  return gold;
}

void UIInsideGoldRefresh::OnEnable() {
  engine::World& w = world();
  if (engine::GameObject* g = goldEffectGo.Get()) g->SetActive(false);
  SceneControl* sc = SceneControl::Instance(w);
  // Written directly rather than through RefreshNumberText, so showing the panel does not punch
  // the number. Without a SceneControl it reads 0.
  if (goldNumText) goldNumText->text = Common::ConvertIntToString(sc ? sc->CurLevelGold : 0);
  if (sc) sc->OnCurLevelGoldChangeAction.Add(this, [this](int gold) { RefreshNumberText(gold); });
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w))
    ctrl->OnAdditionSelectEffectAction.Add(this, [this](std::vector<int> ids) { AdditionBuff(ids); });
  w.Get<DebuffInsideCtrl>().OnCutLevelGoldDebuffAction.Add(this, [this](int lost) { Debuff_ClearMoneyOnWaveStart(lost); });
}

void UIInsideGoldRefresh::OnDisable() { Unsubscribe(); }

// Looks each source up again and tests it, since any of them may be gone by the time the panel is
// disabled. The handlers hold a bare this, so those still present must let go of it.
void UIInsideGoldRefresh::Unsubscribe() {
  engine::World& w = world();
  if (SceneControl* sc = SceneControl::Instance(w)) sc->OnCurLevelGoldChangeAction.RemoveAll(this);
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w)) ctrl->OnAdditionSelectEffectAction.RemoveAll(this);
  if (DebuffInsideCtrl* d = w.TryGet<DebuffInsideCtrl>()) d->OnCutLevelGoldDebuffAction.RemoveAll(this);
}

void UIInsideGoldRefresh::RefreshNumberText(int gold) {
  if (!goldNumText) return;
  goldNumText->text = Common::ConvertIntToString(gold);
  // Uses the default realTime of false, unlike the coin counter of gold levels, which punches with
  // true.
  HudEffects::Punch(goldNumText->transform());
}

void UIInsideGoldRefresh::AdditionBuff(const std::vector<int>& ids) {
  const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world());
  if (!ctrl) return;
  for (int id : ids)
    if (const WaveSelectInfo* row = ctrl->GetInfo(id); row && row->type == AdditionType::OverAllBuff && row->additionId == 1)
      if (engine::GameObject* g = goldEffectGo.Get()) g->SetActive(false);
}

// The lost amount only feeds the flying effect. The number is read from SceneControl and not
// reduced here: with lost 30 and CurLevelGold 70 it shows 70, not 40.
void UIInsideGoldRefresh::Debuff_ClearMoneyOnWaveStart(int lost) {
  engine::World& w = world();
  if (engine::GameObject* templ = clearMoneyEffect.Get()) {
    // The copy comes from the pool, and the template itself is never shown.
    engine::GameObject* copy = w.Get<PoolManager>().GetObject(templ, &transform());
    if (copy) {
      copy->transform().SetPosition(transform().position());
      // The template is inactive, so the copy is switched on explicitly, after it has been placed.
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
