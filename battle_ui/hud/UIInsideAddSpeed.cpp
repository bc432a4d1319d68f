/*
 * Keeps the speed button in step with SceneControl's normalTimeScale, which is the real state;
 * isAddSpeed is a copy that Refresh renews. A press changes the scale and stores the hint flag,
 * then Refresh redraws from both.
 */
#include "battle_ui/hud/UIInsideAddSpeed.h"

#include "battle/SceneControl.h"
#include "engine/GameObject.h"
#include "core/ui/UILayout.h"
#include "engine/SettingsStore.h"
#include "engine/UIButton.h"
#include "engine/World.h"

namespace game {

UIInsideAddSpeed* UIInsideAddSpeed::Build(engine::GameObject& button) {
  auto* speed = button.AddComponent<UIInsideAddSpeed>();
  speed->show_1 = UILayout::Label(button, "Normal", {0, 0}, {120, 60}, "x1")->gameObject();
  speed->show_2 = UILayout::Label(button, "Fast", {0, 0}, {120, 60}, "x2")->gameObject();
  speed->show_2->SetActive(false);
  speed->hintGo = UILayout::Label(button, "Hint", {0, 90}, {260, 60}, "Speed up!")->gameObject();
  if (auto* b = button.GetComponent<engine::UIButton>()) {
    // The click handler goes through a Ref, so a click after the behaviour is gone does nothing.
    engine::Ref<UIInsideAddSpeed> self(speed);
    b->onClick.Add(speed, [self] {
      if (UIInsideAddSpeed* s = self.Get()) s->Btn_SetTimeScaleClick();
    });
  }
  return speed;
}

void UIInsideAddSpeed::Refresh() {
  engine::World& w = world();
  const SceneControl* sc = SceneControl::Instance(w);
  // Any scale above 1 counts as fast, so addTimeScale must stay above 1 for the toggle to find its
  // way back. Without a SceneControl the normal look is shown.
  isAddSpeed = sc && sc->normalTimeScale > 1.0f;
  if (engine::GameObject* g = show_1.Get()) g->SetActive(!isAddSpeed);
  if (engine::GameObject* g = show_2.Get()) g->SetActive(isAddSpeed);
  if (engine::GameObject* g = hintGo.Get()) g->SetActive(w.settings().GetInt(Key_Wickmere_HintString, 0) == 0);
}

void UIInsideAddSpeed::OnEnable() {
  Refresh();
  // Once the flag is stored, later battles neither show the hint nor start the timer.
  if (world().settings().GetInt(Key_Wickmere_HintString, 0) != 0) return;
  Invoke([this] {
    world().settings().SetInt(Key_Wickmere_HintString, 1);
    Refresh();
  }, waitTime);
}

void UIInsideAddSpeed::Btn_SetTimeScaleClick() {
  engine::World& w = world();
  SceneControl* sc = SceneControl::Instance(w);
  if (!sc) return;
  const bool fast = sc->normalTimeScale > 1.0f;
  sc->SetNormalTimeScale(fast ? 1.0f : addTimeScale);
  w.settings().SetInt(Key_Wickmere_HintString, 1);
  // Has to follow both writes, since it reads the scale and the flag back.
  Refresh();
  sc->SpeedUpDestribe = 1;
}

void UIInsideAddSpeed::VisitFields(engine::FieldVisitor& v) {
  v.Field("addTimeScale", addTimeScale);
  v.Field("show_1", show_1);
  v.Field("show_2", show_2);
  v.Field("hintGo", hintGo);
  v.Field("waitTime", waitTime);
  v.Field("isAddSpeed", isAddSpeed);
}

}  // namespace game
