/*
 * Builds the pop-in and shrink sequences and holds a handle to each; starting either one stops
 * both first, so two tweens do not fight over the same scale.
 */
#include "battle_ui/TipPopTweens.h"

#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"

namespace game {

void TipPopTweens::PopIn(engine::Transform& t, engine::Object* owner) {
  Kill();
  t.SetLocalScale({0.2f, 0.2f, 0.2f});
  auto s = engine::Tweens::Sequence();
  s->Append(engine::Tweens::DoScale(t, 1.2f, 0.2f))
      ->Append(engine::Tweens::DoScale(t, 0.9f, 0.1f))
      ->Append(engine::Tweens::DoScale(t, 1.0f, 0.05f));
  s->SetTarget(owner);
  s->SetUpdate(true);
  popIn_ = s;
}

void TipPopTweens::PopOut(engine::Transform& t, engine::Object* owner, std::function<void()> done) {
  Kill();
  // A pop-in cut short jumps to full size here before it shrinks.
  t.SetLocalScale({1.0f, 1.0f, 1.0f});
  auto s = engine::Tweens::Sequence();
  s->Append(engine::Tweens::DoScale(t, 1.2f, 0.1f))->Append(engine::Tweens::DoScale(t, 0.0f, 0.1f));
  s->SetTarget(owner);
  s->SetUpdate(true);
  s->OnComplete(std::move(done), owner);
  popOut_ = s;
}

void TipPopTweens::Kill() {
  if (popIn_) popIn_->Kill();
  if (popOut_) popOut_->Kill();
  // Dropping the handles makes PoppingOut report false.
  popIn_.reset();
  popOut_.reset();
}

}  // namespace game
