/*
 * Scales a dialog's panel with two tween sequences, held in popIn_ and popOut_. Show and Hide kill
 * whatever is running before they start a new sequence, so the two do not fight over the same
 * scale. With a target set, the dialog stays active until the pop-out's completion callback
 * deactivates it.
 */
#include "core/ui/DlgAction.h"

#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"

namespace game {

void DlgAction::VisitFields(engine::FieldVisitor& v) {
  v.Field("target", target);
  v.Field("unscaledTime", unscaledTime);
}

void DlgAction::OnEnable() { Show(); }

// A dialog deactivated by other code (its close button) must not be shut again later.
void DlgAction::OnDisable() { KillTweens(); }

void DlgAction::KillTweens() {
  if (popIn_) popIn_->Kill();
  if (popOut_) popOut_->Kill();
  popIn_.reset();
  popOut_.reset();
}

bool DlgAction::IsPoppingOut() const { return popOut_ && popOut_->IsActive(); }

void DlgAction::Show() {
  KillTweens();
  engine::Transform* t = target.Get();
  if (!t) return;
  t->SetLocalScale({0.2f, 0.2f, 0.2f});
  auto s = engine::Tweens::Sequence();
  s->Append(engine::Tweens::DoScale(*t, 1.2f, 0.2f))
      ->Append(engine::Tweens::DoScale(*t, 0.9f, 0.1f))
      ->Append(engine::Tweens::DoScale(*t, 1.0f, 0.05f));
  s->SetTarget(this);
  s->SetUpdate(unscaledTime);
  popIn_ = s;
}

void DlgAction::Hide() {
  engine::GameObject* go = gameObject();
  if (!go || !go->activeInHierarchy() || IsPoppingOut()) return;
  KillTweens();
  engine::Transform* t = target.Get();
  if (!t) {
    go->SetActive(false);
    return;
  }
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
  auto s = engine::Tweens::Sequence();
  s->Append(engine::Tweens::DoScale(*t, 1.2f, 0.1f))->Append(engine::Tweens::DoScale(*t, 0.0f, 0.1f));
  s->SetTarget(this);
  s->SetUpdate(unscaledTime);
  s->OnComplete(
      [this] {
        // Cleared before the dialog is deactivated, because that can lead to OnDisable and
        // KillTweens, which would otherwise kill this sequence from inside its own callback.
        popOut_.reset();
        if (engine::GameObject* g = gameObject()) g->SetActive(false);
      },
      this);
  popOut_ = s;
}

void DlgAction::CancelPopOut() {
  if (!IsPoppingOut()) return;
  popOut_->Kill();
  popOut_.reset();
  // A pop-out stopped midway can leave the panel at a scale near 0, so full size is set by hand.
  if (engine::Transform* t = target.Get()) t->SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace game
