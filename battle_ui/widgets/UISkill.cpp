/*
 * Shows the battle skill's charge as a ring and a percentage, and fires the skill on a press.
 * Listen binds the button to the current WholeBuffControl, and enable, Update and the click
 * handler all go through it. Each frame Update eases fill_ towards that control's charge, while
 * the control's event starts the charged clip. A successful press starts the buff, replaces the
 * effect copy, stops the clip and counts the use.
 */
#include "battle_ui/widgets/UISkill.h"

#include <cmath>

#include "battle/SceneControl.h"
#include "battle/WholeBuffControl.h"
#include "core/ui/UILayout.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game {

UISkill* UISkill::Build(engine::GameObject& go) {
  auto* skill = go.AddComponent<UISkill>();
  engine::UIButton* btn = UILayout::Button(go, "SkillBtn", {0, 0}, {160, 160}, "", "skill_button");
  btn->onClick.Add(skill, [skill] { skill->Btn_OnStartBuffClick(); });
  skill->buffFillImage = UILayout::Image(*btn->gameObject(), "Fill", {0, 0}, {160, 160}, "skill_ring");
  skill->buffPercentText = UILayout::Label(*btn->gameObject(), "Percent", {0, -100}, {160, 50}, "0%");
  engine::GameObject* tpl = UILayout::Element(go, "EffectTpl", {0, 0}, {10, 10});
  tpl->SetActive(false);
  skill->m_effectPre = tpl;
  auto* anim = go.AddComponent<engine::Animation>();
  anim->SetPlayAutomatically(false);
  anim->AddClip(skill->m_Clip, 1.0f, engine::WrapMode::Loop);
  skill->m_Animation = anim;
  return skill;
}

void UISkill::OnEnable() { Listen(); }

void UISkill::OnDisable() {
  if (WholeBuffControl* c = listened_.Get()) c->OnOverChargingAction.RemoveAll(this);
  listened_ = nullptr;
}

// Cheap to call repeatedly: it returns at once while the control is unchanged. When another
// control takes over, the old subscription is removed first, so the clip is not started by both.
void UISkill::Listen() {
  WholeBuffControl* c = WholeBuffControl::Instance(world());
  if (!c || c == listened_.Get()) return;
  if (WholeBuffControl* old = listened_.Get()) old->OnOverChargingAction.RemoveAll(this);
  c->OnOverChargingAction.Add(this, [this] { OnOverCharging(); });
  listened_ = c;
}

void UISkill::OnOverCharging() {
  if (engine::Animation* a = m_Animation.Get()) a->Play(m_Clip);
}

void UISkill::Update() {
  Listen();
  const WholeBuffControl* c = listened_.Get();
  const float target = c ? c->GetChargingFillFloat() : 0.0f;
  // Moves a tenth of the remaining gap per frame, whatever the frame time. From 0 towards 1 it
  // gives 0.1, 0.19, 0.271 and so on, and the snap below ends it after about 51 frames.
  fill_ += (target - fill_) / 10.0f;
  // The tenth-a-frame approach never arrives in floating point (a full charge would read 99%
  // for good): close enough, the ring takes the charge.
  if (std::fabs(target - fill_) < kFillSnap) fill_ = target;
  if (!(fill_ >= 0.0f)) fill_ = 0.0f;  // a bad charge value must not stick as not-a-number
  if (fill_ > 1.0f) fill_ = 1.0f;
  if (engine::UIImage* img = buffFillImage.Get()) img->SetFillAmount(fill_);
  // The cast cuts off decimals, so 0.996 would read "99%"; "100%" needs a fill of exactly 1.
  if (engine::UIText* t = buffPercentText.Get()) t->text = std::to_string(static_cast<int>(fill_ * 100.0f)) + "%";
}

void UISkill::Btn_OnStartBuffClick() {
  // Binds here too, so a press works even before the next Update has found the control.
  Listen();
  WholeBuffControl* c = listened_.Get();
  // Readiness comes from the control and not from fill_, which trails behind the real charge.
  if (!c || !c->isOverCharging) return;
  c->StartCutCdBuff();
  transform().SetLocalScale({1, 1, 1});
  engine::World& w = world();
  // Removes the effect of the previous firing, so at most one copy hangs under the button.
  if (engine::GameObject* old = m_effectGo.Get()) w.Destroy(old);
  m_effectGo = nullptr;
  if (const engine::GameObject* tpl = m_effectPre.Get()) {
    engine::GameObject* fx = w.Instantiate(*tpl, &transform());
    fx->SetActive(true);
    m_effectGo = fx;
  }
  if (engine::Animation* a = m_Animation.Get()) a->Stop(m_Clip);
  if (SceneControl* sc = SceneControl::Instance(w)) ++sc->UseSkillNumber;
}

void UISkill::VisitFields(engine::FieldVisitor& v) {
  v.Field("buffFillImage", buffFillImage);
  v.Field("buffPercentText", buffPercentText);
  v.Field("m_effectPre", m_effectPre);
  v.Field("m_effectGo", m_effectGo);
  v.Field("m_Animation", m_Animation);
  v.Field("m_Clip", m_Clip);
}

}  // namespace game
