/*
 * Builds and drives a wave progress bar. While enabled it listens to the spawner's creation event:
 * each report of enemies created and wave number goes through Progress, which gives a share from 0
 * to 1, and RefreshBar tweens the fill and the icon to it. Enabling also runs InitData, which
 * loads the level row that Progress divides by, so the row must be set before a report means
 * anything.
 */
#include "battle_ui/UISpecialLevelInfo.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "core/data/LevelDataMgr.h"
#include "core/ui/UILayout.h"
#include "engine/World.h"

namespace game {

UISpecialLevelInfo* UISpecialLevelInfo::Build(engine::GameObject& parent) {
  engine::GameObject* root = UILayout::Element(parent, "UISpecialLevelInfo", {0, 820}, {900, 120});
  auto* info = root->AddComponent<UISpecialLevelInfo>();
  info->levelText = UILayout::Label(*root, "LevelText", {0, 40}, {400, 60}, "");
  engine::UIImage* barImage = UILayout::Image(*root, "Bar", {0, -20}, {800, 30}, "special_bar_bg");
  engine::UIRect* bar = barImage->gameObject()->GetComponent<engine::UIRect>();
  info->barTrans = bar;
  engine::UIImage* fill = UILayout::Image(*barImage->gameObject(), "Fill", {0, 0}, {800, 30}, "special_bar_fill");
  fill->type = engine::UIImage::Type::Filled;
  fill->SetFillAmount(0.0f);
  info->fillImage = fill;
  // Anchored to the middle of the bar's left edge, an item's x runs from 0 to the bar's width, so
  // a share of the bar times BarWidth is its position.
  auto leftAnchored = [](engine::GameObject* go) {
    auto* r = go->GetComponent<engine::UIRect>();
    r->anchorMin = r->anchorMax = {0.0f, 0.5f};
    r->SetAnchoredPosition({0.0f, 0.0f});
    return r;
  };
  engine::UIImage* waring = UILayout::Image(*barImage->gameObject(), "Waring", {0, 0}, {40, 40}, "special_wave_mark");
  leftAnchored(waring->gameObject());
  waring->gameObject()->SetActive(false);
  info->waringItemGo = waring->gameObject();
  engine::UIImage* icon = UILayout::Image(*barImage->gameObject(), "Icon", {0, 0}, {60, 60}, "special_bar_icon");
  info->iconRect = leftAnchored(icon->gameObject());
  return info;
}

void UISpecialLevelInfo::OnEnable() {
  engine::World& w = world();
  if (MapControl* map = MapControl::Instance(w)) spawner_ = map->m_EnemySpawner;
  if (EnemySpawner* sp = spawner_.Get())
    sp->OnCreateEnemyShowAction.Add(this, [this](int created, int wave) { RefreshBar(created, wave); });
  InitData();
}

// Drops the subscription under the same key it was added with, so enabling again does not register
// twice, and stops both tweens in mid-slide.
void UISpecialLevelInfo::OnDisable() {
  if (EnemySpawner* sp = spawner_.Get()) sp->OnCreateEnemyShowAction.RemoveAll(this);
  spawner_.Reset();
  if (fillTween_) fillTween_->Kill();
  if (iconTween_) iconTween_->Kill();
}

float UISpecialLevelInfo::BarWidth() const { return barTrans ? barTrans->size().x : 0.0f; }

void UISpecialLevelInfo::InitData() {
  engine::World& w = world();
  // Starting from a blank row means that without a scene or a matching level there are no markers
  // and Progress stays at 0.
  curLevelInfo = LevelInfo{};
  if (const SceneControl* sc = SceneControl::Instance(w))
    if (const LevelInfo* row = w.Get<LevelDataMgr>().GetLevelInfoPro(sc->CurLevelPro)) curLevelInfo = *row;
  if (levelText) levelText->text = "Stage " + std::to_string(curLevelInfo.checkpointId);
  // This runs on each enable, so markers from the previous showing go first or they would pile up.
  for (auto& item : itemList)
    if (engine::GameObject* go = item.Get()) w.DestroyImmediate(go);
  itemList.clear();
  if (waringItemGo) {
    waringItemGo->SetActive(false);
    const size_t waves = curLevelInfo.waveTabList.size();
    engine::Transform* parent = barTrans ? &barTrans->transform() : waringItemGo->transform().parent();
    for (size_t i = 0; i < waves; ++i) {
      if (curLevelInfo.waveTabList[i] != 1) continue;
      engine::GameObject* mark = w.Instantiate(*waringItemGo, parent);
      mark->SetActive(true);
      if (auto* r = mark->GetComponent<engine::UIRect>()) {
        // Centres the marker in its wave's segment: with 4 waves on an 800 wide bar, i = 1 gives
        // 800 * 1.5 / 4 = 300.
        const float x = BarWidth() * (static_cast<float>(i) + 0.5f) / static_cast<float>(waves);
        r->SetAnchoredPosition({x, r->anchoredPosition().y});
      }
      itemList.emplace_back(mark);
    }
  }
  RefreshBar(0, 1);
}

float UISpecialLevelInfo::Progress(int curNum, int curWave) const {
  const auto& waves = curLevelInfo.enemyNumberList;
  if (waves.empty()) return 0.0f;
  // The spawner counts waves from 1; a count outside the row holds the bar at its ends.
  const int index = std::clamp(curWave, 1, static_cast<int>(waves.size())) - 1;
  int total = 0;
  for (const EnemyNumberInfo& e : waves[index].numberList) total += e.number;
  // A wave without enemies counts as not begun instead of dividing by zero.
  const float inWave = total > 0 ? static_cast<float>(curNum) / static_cast<float>(total) : 0.0f;
  // Each wave fills an equal part of the bar however many enemies it has: 5 of 10 created in wave
  // 2 of 4 gives (0.5 + 1) / 4 = 0.375.
  const float p = (std::clamp(inWave, 0.0f, 1.0f) + static_cast<float>(index)) / static_cast<float>(waves.size());
  return std::clamp(p, 0.0f, 1.0f);
}

void UISpecialLevelInfo::RefreshBar(int curNum, int curWave) {
  const float p = Progress(curNum, curWave);
  if (engine::UIImage* fill = fillImage.Get()) {
    // Reports can arrive faster than the half second a slide takes. The old tween is killed so two
    // don't pull on one value, and the new one starts from the fill shown now.
    if (fillTween_) fillTween_->Kill();
    engine::Ref<engine::UIImage> ref(fill);
    fillTween_ = engine::Tween::To(
        fill, [ref] { return ref ? ref->fillAmount() : 0.0f; },
        [ref](float f) { if (ref) ref->SetFillAmount(f); }, p, 0.5f);
  }
  if (engine::UIRect* icon = iconRect.Get()) {
    if (iconTween_) iconTween_->Kill();
    engine::Ref<engine::UIRect> ref(icon);
    // Build leaves the icon at height 0, so the first slide also lifts it to 35; later ones change
    // only x.
    iconTween_ = engine::Tween::To(
        icon, [ref] { return ref ? ref->anchoredPosition() : engine::Vector2{}; },
        [ref](engine::Vector2 v) { if (ref) ref->SetAnchoredPosition(v); },
        engine::Vector2{p * BarWidth(), 35.0f}, 0.5f);
  }
}

// The same five references the copy constructor takes over; the markers and level row are rebuilt
// on enable instead.
void UISpecialLevelInfo::VisitFields(engine::FieldVisitor& v) {
  v.Field("levelText", levelText);
  v.Field("fillImage", fillImage);
  v.Field("iconRect", iconRect);
  v.Field("barTrans", barTrans);
  v.Field("waringItemGo", waringItemGo);
}

}  // namespace game
