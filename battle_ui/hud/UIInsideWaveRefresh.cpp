/*
 * Shows the wave progress and plays the enemy-cut effects, driven by two event sources that are
 * joined in OnEnable and left in OnDisable. The spawner reports each wave to ShowWaveText, and the
 * wave selection reports taken buffs to AdditionBuff. The spawner is found through MapControl once
 * per enabling and remembered until disabling.
 */
#include "battle_ui/hud/UIInsideWaveRefresh.h"

#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include <tuple>

#include "battle_ui/hud/HudEffects.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

UIInsideWaveRefresh* UIInsideWaveRefresh::Build(engine::GameObject& parent, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, "Wave", pos, {220, 80});
  auto* wave = go->AddComponent<UIInsideWaveRefresh>();
  UILayout::Image(*go, "Icon", {-80, 0}, {60, 60}, "hud_wave");
  wave->waveText = UILayout::Label(*go, "Text", {30, 0}, {150, 60}, "");
  // The anchor lies at the same offset as the two templates below, under the counter.
  engine::GameObject* anchor = UILayout::Element(*go, "EffectAnchor", {0, -90}, {10, 10});
  wave->enemyDownBuffTrans = &anchor->transform();
  for (auto [name, sprite, field] : {std::tuple{"EnemyHpEffect", "hud_enemy_hp_down", &wave->enemyHpEffect},
                                     std::tuple{"EnemySpeedEffect", "hud_enemy_speed_down", &wave->enemySpeedEffect}}) {
    engine::GameObject* fx = UILayout::Image(*go, name, {0, -90}, {120, 120}, sprite)->gameObject();
    fx->SetActive(false);
    *field = fx;
  }
  return wave;
}

void UIInsideWaveRefresh::OnEnable() {
  engine::World& w = world();
  MapControl* mc = MapControl::Instance(w);
  // Remembered so that OnDisable unsubscribes from this very spawner, even if MapControl is gone
  // or holds another one by then. Without a MapControl the reference is empty and no wave events
  // are taken.
  spawner_ = mc ? mc->m_EnemySpawner : engine::Ref<EnemySpawner>();
  if (EnemySpawner* s = spawner_.Get())
    s->OnRefreshWaveAction.Add(this, [this](int wave, int count) { ShowWaveText(wave, count); });
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w))
    ctrl->OnAdditionSelectEffectAction.Add(this, [this](std::vector<int> ids) { AdditionBuff(ids); });
}

void UIInsideWaveRefresh::OnDisable() {
  if (EnemySpawner* s = spawner_.Get()) s->OnRefreshWaveAction.RemoveAll(this);
  spawner_ = nullptr;
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world())) ctrl->OnAdditionSelectEffectAction.RemoveAll(this);
}

// Wave 3 of 10 gives "3/10". Nothing calls this on enabling, so the text stays as it was until the
// spawner raises its event.
void UIInsideWaveRefresh::ShowWaveText(int wave, int waveCount) {
  if (waveText) waveText->text = std::to_string(wave) + "/" + std::to_string(waveCount);
}

void UIInsideWaveRefresh::AdditionBuff(const std::vector<int>& ids) {
  const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world());
  if (!ctrl) return;
  for (int id : ids) {
    const WaveSelectInfo* row = ctrl->GetInfo(id);
    if (!row || row->type != AdditionType::OverAllBuff) continue;
    // Effects start inside the loop, so two rows with additionId 5 play the hit-point effect
    // twice, and a list with both 5 and 6 plays both effects.
    if (row->additionId == 5) HudEffects::CopyEffect(*this, enemyHpEffect.Get(), enemyDownBuffTrans.Get());
    if (row->additionId == 6) HudEffects::CopyEffect(*this, enemySpeedEffect.Get(), enemyDownBuffTrans.Get());
  }
}

// The remembered spawner is left out because OnEnable looks it up again.
void UIInsideWaveRefresh::VisitFields(engine::FieldVisitor& v) {
  v.Field("waveText", waveText);
  v.Field("enemyHpEffect", enemyHpEffect);
  v.Field("enemySpeedEffect", enemySpeedEffect);
  v.Field("enemyDownBuffTrans", enemyDownBuffTrans);
}

}  // namespace game
