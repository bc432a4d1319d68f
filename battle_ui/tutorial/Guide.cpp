/*
 * Drives a material's hole from covering the canvas down to the target. SetUp, run from Awake and
 * the test button, measures the target and canvas in canvas coordinates and leaves the end size in
 * diameter, the start size in current. Update then eases current towards diameter each frame, with
 * yVelocity carrying the speed between frames.
 */
#include "battle_ui/tutorial/Guide.h"

#include <algorithm>
#include <cmath>

#include "battle_ui/tutorial/EventPermeate.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/World.h"

namespace game {

float Guide::SmoothDamp(float cur, float to, float& velocity, float smoothTime, float dt) {
  // Keeps the division below away from zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = cur - to;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = to + (change + temp) * exp;
  // Never overshoot the target.
  if ((to - cur > 0.0f) == (out > to)) {
    out = to;
    velocity = dt > 0.0f ? (out - to) / dt : 0.0f;
  }
  return out;
}

void Guide::Awake() { SetUp(); }

void Guide::Btn_OnTestClick() { SetUp(); }

void Guide::SetUp() {
  engine::UIRect* t = target.Get();
  // Done before the null check, so losing the target also clears the forwarding.
  if (auto* permeate = GetComponent<EventPermeate>()) permeate->target = t ? t->gameObject() : nullptr;
  if (!t) return;
  engine::GameObject* canvasGo = world().Find("Canvas");
  engine::Canvas* canvas = canvasGo ? canvasGo->GetComponent<engine::Canvas>() : nullptr;
  engine::UIRect* canvasRect = canvasGo ? canvasGo->GetComponent<engine::UIRect>() : nullptr;
  auto toCanvas = [&](engine::Vector3 w) -> engine::Vector3 {
    // UI world space is screen pixels.
    if (!canvas) return w;
    engine::Vector2 c = canvas->ScreenToCanvas({w.x, w.y});
    return {c.x, c.y, 0.0f};
  };
  const auto world = t->GetWorldCorners();
  for (size_t i = 0; i < 4; ++i) corners[i] = toCanvas(world[i]);
  // Corner 1 supplies the height and corner 3 the width, both measured from corner 0.
  const engine::Vector3 center{corners[0].x + (corners[3].x - corners[0].x) / 2.0f,
                               corners[0].y + (corners[1].y - corners[0].y) / 2.0f, 0.0f};
  if (material) material->SetVector("_Center", center);
  const float dx = corners[2].x - corners[0].x, dy = corners[2].y - corners[0].y;
  // Half the diagonal, so this is a radius: a 300 by 400 target gives 250.
  diameter = std::sqrt(dx * dx + dy * dy) / 2.0f;
  current = 0.0f;
  if (canvasRect) {
    for (engine::Vector3 c : canvasRect->GetWorldCorners()) {
      const engine::Vector3 p = toCanvas(c);
      const float ex = p.x - center.x, ey = p.y - center.y;
      // The farthest canvas corner sets the start radius, so the hole first uncovers the whole
      // canvas.
      current = std::max(current, std::sqrt(ex * ex + ey * ey));
    }
  }
  // Speed left from an earlier run would distort the new one.
  yVelocity = 0.0f;
  if (material) material->SetFloat("_Silder", current);
}

void Guide::Update() {
  const float next = SmoothDamp(current, diameter, yVelocity, kSmoothTime, world().time().deltaTime);
  // Once the size has settled, the material is no longer written.
  if (!engine::Mathf::Approximately(next, current)) {
    current = next;
    if (material) material->SetFloat("_Silder", current);
  } else {
    current = next;
  }
}

void Guide::VisitFields(engine::FieldVisitor& v) {
  v.Field("target", target);
  v.Field("diameter", diameter);
}

}  // namespace game
