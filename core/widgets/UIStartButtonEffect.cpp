/*
 * Two events drive a timer: the finished card choice starts it and the game start stops it. Both
 * handlers are attached on enable and removed by token on disable. While the timer runs, Update
 * flips isEffect each time waitTime has passed and starts a pulse on every second flip.
 */
#include "core/widgets/UIStartButtonEffect.h"

#include "battle/world/DebuffInsideCtrl.h"
#include "core/services/GameManager.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace game {

void UIStartButtonEffect::OnEnable() {
  startToken_ = world().Get<GameManager>().OnStartGame.Add(this, [this] { EndWait(); });
  choiceToken_ = world().Get<DebuffInsideCtrl>().OnFinishSelectTrapCardAction.Add(
      this, [this] { StartWait(); });
  // Clears what an earlier enable may have left behind: a running count and an unfinished pulse.
  isPlayStart = false;
  StartButtonEffect(false);
}

void UIStartButtonEffect::OnDisable() {
  if (auto* m = world().TryGet<GameManager>()) m->OnStartGame.Remove(startToken_);
  if (auto* d = world().TryGet<DebuffInsideCtrl>())
    d->OnFinishSelectTrapCardAction.Remove(choiceToken_);
  startToken_ = choiceToken_ = 0;
}

void UIStartButtonEffect::StartWait() {
  curWaitTime = 0.0f;
  isPlayStart = true;
  // Starting from false makes the first flip a pulse: with waitTime 5, pulses start about 5, 15
  // and 25 s after the choice.
  isEffect = false;
}

void UIStartButtonEffect::EndWait() { isPlayStart = false; }

void UIStartButtonEffect::Update() {
  if (!isPlayStart) return;
  curWaitTime += world().time().deltaTime;
  if (curWaitTime < waitTime) return;
  curWaitTime = 0.0f;
  isEffect = !isEffect;
  if (isEffect) StartButtonEffect(true);
}

void UIStartButtonEffect::StartButtonEffect(bool isOpen) {
  if (startButtonSq) startButtonSq->Kill();
  startButtonSq.reset();
  engine::Transform& tf = transform();
  if (!isOpen) {
    // A pulse killed midway can leave the scale below 1.
    tf.SetLocalScale({1.0f, 1.0f, 1.0f});
    return;
  }
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::Tweens::DoScale(tf, 0.8f, 0.15f));
  seq->Append(engine::Tweens::DoScale(tf, 1.0f, 0.15f));
  seq->SetLoops(5);
  startButtonSq = seq;
}

void UIStartButtonEffect::VisitFields(engine::FieldVisitor& v) { v.Field("waitTime", waitTime); }

}  // namespace game
