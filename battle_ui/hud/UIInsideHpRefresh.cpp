/*
 * Keeps the house counter in step with the battle by listening to events between OnEnable and
 * OnDisable. Hit-point changes go to RefreshHpText and shield changes to OnShieldRefresh, which
 * swaps the number for the shield. Taken buffs go through AdditionBuff, which starts an effect at
 * once and updates the display after a short delay. The end of the start buff leads to
 * Debuff_HpLimit, which changes the house icon. Subscriptions are keyed by this, so OnDisable has
 * to remove the same set that OnEnable adds.
 */
#include "battle_ui/hud/UIInsideHpRefresh.h"

#include "battle/SceneControl.h"
#include "battle/world/DebuffInsideCtrl.h"
#include <tuple>

#include "battle_ui/hud/HudEffects.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/DeBuffConfig.h"
#include "core/data/LevelDataMgr.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

namespace {

// Does nothing when the reference no longer leads to an object, so callers need no check of their
// own.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

UIInsideHpRefresh* UIInsideHpRefresh::Build(engine::GameObject& parent, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, "Hp", pos, {240, 80});
  auto* hp = go->AddComponent<UIInsideHpRefresh>();
  engine::GameObject* icon = UILayout::Element(*go, "Icon", {-85, 0}, {60, 60});
  hp->hpIconTrans = &icon->transform();
  hp->normalIconGo = UILayout::Image(*icon, "Normal", {0, 0}, {60, 60}, "hud_house")->gameObject();
  hp->debuffIconGo = UILayout::Image(*icon, "Debuff", {0, 0}, {60, 60}, "hud_house_debuff")->gameObject();
  // Both looks share one position, so only one of them may be active at a time.
  hp->debuffIconGo->SetActive(false);
  hp->hpText = UILayout::Label(*go, "Text", {30, 0}, {170, 60}, "");
  engine::GameObject* shield = UILayout::Image(*go, "Shield", {30, 0}, {170, 60}, "hud_shield")->gameObject();
  hp->hpShieldGo = shield;
  hp->shiedHpText = UILayout::Label(*shield, "Text", {0, 0}, {170, 60}, "");
  shield->SetActive(false);
  // Each row ends with the address of the member that receives the new object. The objects stay
  // hidden because they serve only as templates for AdditionBuff.
  for (auto [name, sprite, field] : {std::tuple{"HealEffect", "hud_heal_effect", &hp->hpAddEffect},
                                     std::tuple{"ShieldEffect", "hud_shield_effect", &hp->shieldEffect}}) {
    engine::GameObject* fx = UILayout::Image(*go, name, {0, 0}, {120, 120}, sprite)->gameObject();
    fx->SetActive(false);
    *field = fx;
  }
  return hp;
}

void UIInsideHpRefresh::OnEnable() {
  engine::World& w = world();
  // Starts from a known look: no shield, numbers visible and the normal icon, whatever the last
  // showing left behind.
  OnShieldRefresh(0);
  SceneControl* sc = SceneControl::Instance(w);
  // Reads the values directly so that the text is filled before the first change event; without a
  // SceneControl it shows "0/0".
  RefreshHpText(sc ? sc->CurLevelHp : 0, sc ? sc->m_TotalLevelHp : 0);
  SetActive(normalIconGo, true);
  SetActive(debuffIconGo, false);
  if (sc) {
    sc->OnCurLevelHpChangeAction.Add(this, [this](int cur, int total) { RefreshHpText(cur, total); });
    sc->OnBuffHouseShieldAction.Add(this, [this](int shield) { OnShieldRefresh(shield); });
  }
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w))
    ctrl->OnAdditionSelectEffectAction.Add(this, [this](std::vector<int> ids) { AdditionBuff(ids); });
  w.Get<DebuffInsideCtrl>().OnFinishPlayingBuffAction.Add(this, [this] { Debuff_HpLimit(); });
}

void UIInsideHpRefresh::OnDisable() {
  engine::World& w = world();
  if (SceneControl* sc = SceneControl::Instance(w)) {
    sc->OnCurLevelHpChangeAction.RemoveAll(this);
    sc->OnBuffHouseShieldAction.RemoveAll(this);
  }
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w)) ctrl->OnAdditionSelectEffectAction.RemoveAll(this);
  // TryGet may give null, in which case there is nothing to unsubscribe from.
  if (DebuffInsideCtrl* d = w.TryGet<DebuffInsideCtrl>()) d->OnFinishPlayingBuffAction.RemoveAll(this);
}

void UIInsideHpRefresh::RefreshHpText(int current, int total) {
  if (!hpText) return;
  // The limit itself still counts as a number: a total of 100 with 80 left shows "80/100", while
  // 101 shows the endless mark. Both branches set the font size because they share one text
  // object.
  if (total > kEndlessHp) {
    hpText->text = "∞";
    hpText->fontSize = kEndlessFontSize;
  } else {
    hpText->text = std::to_string(current) + "/" + std::to_string(total);
    hpText->fontSize = kNumberFontSize;
  }
}

// A shield of 3 shows the icon with "3" and hides the hit points; 0 or less does the reverse. The
// old amount stays in the hidden text and is overwritten before the next shield appears.
void UIInsideHpRefresh::OnShieldRefresh(int shield) {
  const bool on = shield > 0;
  if (hpShieldGo) {
    SetActive(hpShieldGo, on);
    if (shiedHpText) shiedHpText->gameObject()->SetActive(on);
  }
  if (on && shiedHpText) shiedHpText->text = std::to_string(shield);
  if (hpText) hpText->gameObject()->SetActive(!on);
}

void UIInsideHpRefresh::AdditionBuff(const std::vector<int>& ids) {
  const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world());
  if (!ctrl) return;
  // The flags gather the whole list first, so several heal or shield rows in one choice still play
  // each effect once.
  bool heal = false;
  bool shield = false;
  for (int id : ids) {
    const WaveSelectInfo* row = ctrl->GetInfo(id);
    // Ids without a row are skipped, and additionId is compared only for rows of the OverAllBuff
    // type.
    if (!row || row->type != AdditionType::OverAllBuff) continue;
    heal = heal || row->additionId == 2;
    shield = shield || row->additionId == 3;
  }
  if (heal) {
    HudEffects::CopyEffect(*this, hpAddEffect.Get(), hpIconTrans.Get());
    Invoke([this] {
      // Hit points are read when the delay ends, not when the buff is taken, so changes made in
      // between are included.
      if (const SceneControl* sc = SceneControl::Instance(world())) RefreshHpText(sc->CurLevelHp, sc->m_TotalLevelHp);
    }, 0.5);
  }
  if (shield) {
    HudEffects::CopyEffect(*this, shieldEffect.Get(), hpIconTrans.Get());
    Invoke([this] {
      // Raises the shared event instead of calling OnShieldRefresh, so this counter is updated
      // through its own subscription along with any other listener.
      if (SceneControl* sc = SceneControl::Instance(world())) sc->OnBuffHouseShieldAction.Raise(sc->extraLevelHp);
    }, 0.1);
  }
}

// Switches the icon one way only; the normal look comes back with the next OnEnable. Outside
// endless battles, or without the debuff table, the icon stays as it is.
void UIInsideHpRefresh::Debuff_HpLimit() {
  engine::World& w = world();
  const SceneControl* sc = SceneControl::Instance(w);
  if (!sc || !sc->IsEndlessLevel) return;
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  const DeBuffConfig* table = config ? config->_deBuffConfig.get() : nullptr;
  if (!table) return;
  for (int id : w.Get<LevelDataMgr>().GetDebuffList()) {
    const DeBuffInfo* row = table->GetInfo(id);
    if (row && row->buffEnum == DeBuffEnum::HpLimit) {
      SetActive(normalIconGo, false);
      SetActive(debuffIconGo, true);
      // One matching debuff settles the look, so the rest of the list does not matter.
      return;
    }
  }
}

void UIInsideHpRefresh::VisitFields(engine::FieldVisitor& v) {
  v.Field("hpText", hpText);
  v.Field("hpAddEffect", hpAddEffect);
  v.Field("hpIconTrans", hpIconTrans);
  v.Field("hpShieldGo", hpShieldGo);
  v.Field("shiedHpText", shiedHpText);
  v.Field("shieldEffect", shieldEffect);
  v.Field("normalIconGo", normalIconGo);
  v.Field("debuffIconGo", debuffIconGo);
}

}  // namespace game
