/*
 * Plays the belt by sending a card the pointer events a real drag would produce, instead of
 * calling game logic directly. Update counts the pause between drags down in game time while the
 * battle is running and unpaused, and DragOnce picks the card and cannon and runs the whole
 * gesture within one call.
 */
#include "battle/bot/SpecialBeltBot.h"

#include <algorithm>
#include <vector>

#include "battle/special/NewTrap_ShootCannon.h"
#include "battle_ui/belt/TrapBeltControl.h"
#include "battle_ui/cards/CardDragAim.h"
#include "battle_ui/cards/UINewTrapDrag.h"
#include "core/services/GameManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/UIEvents.h"
#include "engine/UIRect.h"
#include "engine/World.h"

namespace game {

engine::Vector2 SpecialBeltBot::FingerFor(engine::World& world, engine::Vector3 p) {
  const engine::Camera* cam = engine::Camera::Main(world);
  if (!cam) return {};
  return CardDragAim::FingerFor(world, engine::UIRect::WorldToScreenPoint(cam, p));
}

void SpecialBeltBot::Update() {
  engine::World& w = world();
  const GameManager& gm = w.Get<GameManager>();
  if (!gm.IsPlaying() || gm.IsPause()) return;
  wait_ -= static_cast<float>(w.time().deltaTime);
  if (wait_ > 0.0f) return;
  // A failed try leaves the wait expired, so the next frame tries again at once.
  if (DragOnce()) wait_ = dragInterval;
}

bool SpecialBeltBot::DragOnce() {
  engine::World& w = world();
  TrapBeltControl* belt = TrapBeltControl::Instance(w);
  if (!belt) return false;
  UINewTrapDrag* card = nullptr;
  for (const auto& r : belt->trapList)
    if (engine::GameObject* go = r.Get(); go && !go->isDestroying())
      if ((card = go->GetComponent<UINewTrapDrag>())) break;
  if (!card) return false;
  std::vector<NewTrap_ShootCannon*> free;
  for (NewTrap_ShootCannon* c : w.FindObjectsOfType<NewTrap_ShootCannon>())
    if (!c->isShoot) free.push_back(c);
  if (free.empty()) return false;
  // The counter wraps over the cannons free right now: at 5 with three free, it picks index 2.
  NewTrap_ShootCannon* cannon = free[static_cast<size_t>(nextCannon_++) % free.size()];

  engine::PointerEventData e;
  if (const auto* rect = card->gameObject()->GetComponent<engine::UIRect>()) e.position = rect->ScreenCenter();
  e.pressPosition = e.position;
  card->OnBeginDrag(e);
  // The finger must be moved before the three remaining events, since they all read this position
  // as the drop point.
  e.position = FingerFor(w, cannon->transform().position());
  card->OnPointerExit(e);
  card->OnDrag(e);
  card->OnEndDrag(e);
  ++droppedCount;
  return true;
}

}  // namespace game
