/*
 * Slides a card towards a target a little each frame. Move only stores the target and speed, so
 * calling it during a slide redirects the card from where it is; Update does the moving and clears
 * isMove on arrival.
 */
#include "battle_ui/belt/UIBeltTrapMove.h"

#include "core/services/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIRect.h"
#include "engine/World.h"

namespace game {

namespace {
// Within this distance a card has arrived.
constexpr float kArrived = 0.1f;
}  // namespace

void UIBeltTrapMove::Move(engine::Vector3 targetPos, float speed) {
  m_TargetPos = targetPos;
  m_Speed = speed;
  isMove = true;
}

void UIBeltTrapMove::Update() {
  // Outside play isMove stays set, so an interrupted slide goes on when play resumes.
  if (!isMove || !world().Get<GameManager>().IsPlaying()) return;
  auto* rect = gameObject()->GetComponent<engine::UIRect>();
  engine::Vector3 pos = rect ? engine::Vector3{rect->anchoredPosition().x, rect->anchoredPosition().y, 0.0f}
                             : transform().localPosition();
  const float step = m_Speed * static_cast<float>(world().time().deltaTime);
  // MoveTowards stops at the target: with 1.0 left and a step of 1.5, the card lands exactly on
  // it.
  pos = engine::Vector3::MoveTowards(pos, m_TargetPos, step);
  if (rect)
    rect->SetAnchoredPosition({pos.x, pos.y});
  else
    transform().SetLocalPosition(pos);
  if (engine::Vector3::Distance(pos, m_TargetPos) < kArrived) isMove = false;
}

void UIBeltTrapMove::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_TargetPos", m_TargetPos);
  v.Field("m_Speed", m_Speed);
  v.Field("isMove", isMove);
}

}  // namespace game
