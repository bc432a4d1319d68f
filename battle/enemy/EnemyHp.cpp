#include "battle/enemy/EnemyHp.h"

#include <cmath>

#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Common.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

void EnemyHp::InitData(engine::Transform& tf) { targetTrans = tf.gameObject(); }

void EnemyHp::SetFill(float f) {
  engine::UIImage* img = hpImage.Get();
  if (!img) return;
  img->SetFillAmount(f);
  // Bands are listed from high to low, so the last one the fill reaches down to wins.
  for (const HPMessage& m : hPMessages)
    if (f <= m.percent) img->color = m.fillColor;
}

void EnemyHp::OnEnable() {
  // The template promises at least one band; a bar without one keeps white instead of reading
  // past the end.
  if (engine::UIImage* img = hpImage.Get()) {
    img->SetFillAmount(1.0f);
    img->color = hPMessages.empty() ? engine::Color::white() : hPMessages.front().fillColor;
  }
  if (engine::UIImage* w = whiteFillImage.Get()) w->SetFillAmount(1.0f);
  if (engine::GameObject* bar = loadGo.Get()) bar->SetActive(false);
  MapControl* mc = MapControl::Instance(world());
  if (EnemySpawner* spawner = mc ? mc->m_EnemySpawner.Get() : nullptr) {
    spawner_ = spawner;
    deleteToken_ = spawner->OnDeleteEnemyAction.Add(
        this, [this](engine::GameObject* enemy) { DestroySelf(enemy); });
  }
}

void EnemyHp::OnDisable() {
  if (EnemySpawner* spawner = spawner_.Get()) spawner->OnDeleteEnemyAction.Remove(deleteToken_);
  spawner_.Reset();
  deleteToken_ = 0;
  if (whiteTween_) whiteTween_->Kill();
  whiteTween_.reset();
  hpCoroutine = 0;
}

void EnemyHp::DestroySelf(engine::GameObject* enemy) {
  if (enemy && targetTrans.Get() == enemy) world().Destroy(gameObject());
}

void EnemyHp::Update() {
  // A bar whose enemy is gone, or back in the pool (the scene clear recycles enemies without a
  // removal event), would otherwise stay on screen for good.
  engine::GameObject* target = targetTrans.Get();
  if (!target || target->isDestroying() || !target->activeInHierarchy()) {
    world().Destroy(gameObject());
    return;
  }
  FollowTarget();
}

void EnemyHp::FollowTarget() {
  engine::UIRect* rect = GetComponent<engine::UIRect>();
  engine::GameObject* target = targetTrans.Get();
  if (!rect || !target) return;
  engine::Vector3 p;
  if (const UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) {
    p = fx->WorldToScreen(&target->transform());
  } else {
    // No overlay (a bare battle scene): the same mapping from the main camera's viewport into
    // canvas-centred units of the bar's own canvas.
    engine::Camera* cam = engine::Camera::Main(world());
    engine::Canvas* canvas = rect->canvas();
    if (!cam || !canvas) return;
    const engine::Vector2 size = canvas->rootCanvas()->size();
    const engine::Vector3 vp = cam->WorldToViewportPoint(target->transform().position());
    p = {vp.x * size.x - size.x / 2.0f, vp.y * size.y - size.y / 2.0f, 0.0f};
  }
  rect->SetAnchoredPosition({p.x, p.y + kHeightOffset});
}

void EnemyHp::UpdateMonsterHP(float _curHp, float totalHp) {
  const float fraction = totalHp > 0.0f ? _curHp / totalHp : 0.0f;
  if (engine::UIImage* w = whiteFillImage.Get()) {
    if (whiteTween_) whiteTween_->Kill();
    engine::Ref<engine::UIImage> ref(w);
    whiteTween_ = engine::Tweens::DoFloat(
        w, [ref] { return ref ? ref->fillAmount() : 0.0f; },
        [ref](float f) {
          if (ref) ref->SetFillAmount(f);
        },
        fraction, whiteFillTime);
  }
  SetFill(fraction);
  if (engine::UIText* t = hpText.Get())
    t->text = Common::ConvertIntToString(static_cast<int>(std::lround(_curHp)));
  if (engine::GameObject* bar = loadGo.Get()) bar->SetActive(true);
  if (hpCoroutine) StopRoutine(hpCoroutine);
  hpCoroutine = StartRoutine(HideAfter(hpHideTime));
}

engine::Routine EnemyHp::HideAfter(float seconds) {
  co_await engine::WaitSeconds(seconds);
  if (engine::GameObject* bar = loadGo.Get()) bar->SetActive(false);
  hpCoroutine = 0;
}

void EnemyHp::VisitFields(engine::FieldVisitor& v) {
  v.Field("loadGo", loadGo);
  v.Field("hpHideTime", hpHideTime);
  v.Field("hpImage", hpImage);
  std::vector<float> flat;
  for (const HPMessage& m : hPMessages)
    flat.insert(flat.end(), {m.fillColor.r, m.fillColor.g, m.fillColor.b, m.fillColor.a, m.percent});
  v.Field("hPMessages", flat);
  hPMessages.clear();
  for (size_t i = 0; i + 4 < flat.size(); i += 5)
    hPMessages.push_back({{flat[i], flat[i + 1], flat[i + 2], flat[i + 3]}, flat[i + 4]});
  v.Field("whiteFillImage", whiteFillImage);
  v.Field("hpText", hpText);
  v.Field("whiteFillTime", whiteFillTime);
  v.Field("targetTrans", targetTrans);
}

}  // namespace game
