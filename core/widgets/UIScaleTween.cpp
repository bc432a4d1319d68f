/*
 * Plays a scale sequence that starts a new one when it completes, until disabling kills it.
 */
#include "core/widgets/UIScaleTween.h"

#include "engine/Tweens.h"

namespace game {

void UIScaleTween::OnEnable() {
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  Tween();
}

void UIScaleTween::OnDisable() {
  // Nothing to show while hidden; showing it again starts afresh.
  if (m_Sequene) m_Sequene->Kill();
  m_Sequene.reset();
}

void UIScaleTween::Tween() {
  // Without this, a call during a running sequence would leave two of them driving the same scale.
  if (m_Sequene) m_Sequene->Kill();
  engine::Transform& tf = transform();
  auto seq = engine::Tweens::Sequence();
  // On enable and on each repeat the scale is already 1, so this step only passes the rest time.
  // The six after it take 0.05 + 4 x 0.1 + 0.05 = 0.5 s.
  seq->Append(engine::Tweens::DoScale(tf, 1.0f, tweenTime));
  seq->Append(engine::Tweens::DoScale(tf, 0.9f, 0.05f));
  seq->Append(engine::Tweens::DoScale(tf, 1.1f, 0.1f));
  seq->Append(engine::Tweens::DoScale(tf, 0.9f, 0.1f));
  seq->Append(engine::Tweens::DoScale(tf, 1.1f, 0.1f));
  seq->Append(engine::Tweens::DoScale(tf, 0.9f, 0.1f));
  seq->Append(engine::Tweens::DoScale(tf, 1.0f, 0.05f));
  seq->OnComplete([this] { Tween(); }, this);
  m_Sequene = seq;
}

void UIScaleTween::VisitFields(engine::FieldVisitor& v) { v.Field("tweenTime", tweenTime); }

}  // namespace game
