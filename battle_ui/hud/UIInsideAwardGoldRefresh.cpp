/*
 * Counts the coins of a gold level as the enemy spawner announces them. OnEnable resets the count,
 * shows the counter only on gold levels and subscribes; each announcement then waits kCountDelay
 * before it is added, so the number trails the drops.
 */
#include "battle_ui/hud/UIInsideAwardGoldRefresh.h"

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle_ui/hud/HudEffects.h"
#include "core/config/LevelInfo.h"
#include "core/services/Common.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

UIInsideAwardGoldRefresh* UIInsideAwardGoldRefresh::Build(engine::GameObject& parent, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, "AwardGold", pos, {220, 80});
  auto* award = go->AddComponent<UIInsideAwardGoldRefresh>();
  // The behaviour sits on the outer element and only this child is hidden, so hiding the counter
  // does not disable the behaviour.
  engine::GameObject* counter = UILayout::Element(*go, "Counter", {0, 0}, {220, 80});
  award->goldLevelGo = counter;
  award->iconTrans = &UILayout::Image(*counter, "Icon", {-80, 0}, {60, 60}, "hud_coin")->transform();
  award->goldLevelText = UILayout::Label(*counter, "Text", {30, 0}, {150, 60}, "0");
  counter->SetActive(false);
  return award;
}

void UIInsideAwardGoldRefresh::OnEnable() {
  engine::World& w = world();
  const SceneControl* sc = SceneControl::Instance(w);
  const LevelInfo* row = sc ? sc->GetCurLevelInfo() : nullptr;
  if (engine::GameObject* g = goldLevelGo.Get()) g->SetActive(row && row->type == LevelType::Gold);
  m_CurGoldNum = 0;
  if (goldLevelText) goldLevelText->text = Common::ConvertIntToString(m_CurGoldNum);
  MapControl* mc = MapControl::Instance(w);
  // The spawner is remembered so that OnDisable unsubscribes from the very one used here, even if
  // MapControl has another by then.
  spawner_ = mc ? mc->m_EnemySpawner : engine::Ref<EnemySpawner>();
  if (EnemySpawner* s = spawner_.Get()) s->OnGoldLevelAwardRefreshClick.Add(this, [this](int n) { RefreshGoldLevel(n); });
}

void UIInsideAwardGoldRefresh::OnDisable() {
  if (EnemySpawner* s = spawner_.Get()) s->OnGoldLevelAwardRefreshClick.RemoveAll(this);
  spawner_ = nullptr;
}

void UIInsideAwardGoldRefresh::RefreshGoldLevel(int addNum) {
  const engine::GameObject* counter = goldLevelGo.Get();
  // The counter's own active flag stands for "gold level" here, as OnEnable set it from the level
  // type.
  if (!counter || !counter->activeSelf()) return;
  // Each drop has its own delayed call with its own amount: drops of 3 and then 5 show 3, then 8.
  // The total is read when the call runs, so overlapping drops are not lost.
  Invoke([this, addNum] {
    m_CurGoldNum += addNum;
    if (goldLevelText) goldLevelText->text = Common::ConvertIntToString(m_CurGoldNum);
    if (engine::Transform* icon = iconTrans.Get()) HudEffects::Punch(*icon, true);
  }, kCountDelay, true);
}

void UIInsideAwardGoldRefresh::VisitFields(engine::FieldVisitor& v) {
  v.Field("goldLevelText", goldLevelText);
  v.Field("goldLevelGo", goldLevelGo);
  v.Field("iconTrans", iconTrans);
  v.Field("m_CurGoldNum", m_CurGoldNum);
}

}  // namespace game
