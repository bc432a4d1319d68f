/*
 * Supplies the layout, outcome display and video request that result dialogs share, holding no
 * state of its own. Objects made by the layout helpers are found again later by name or by
 * component, so ShowOutcome and DialOf depend on the structure built here. RequestVideo delays the
 * ad and passes its reply to the caller's function, which has to unlock the dialog.
 */
#include "battle_ui/ResultDlgCommon.h"

#include "battle/SceneControl.h"
#include "battle_ui/widgets/UIGoldAwardDial.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UILayout.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "platform/SDKControl.h"

namespace game {

int ResultDlgCommon::TruncMul(float mul, int amount) {
  const double v = static_cast<double>(mul) * amount;
  if (!(v < 2.0e9)) return 2000000000;
  if (!(v > -2.0e9)) return -2000000000;
  return static_cast<int>(v);
}

void ResultDlgCommon::LayoutHeadlines(engine::GameObject& root, engine::Ref<engine::GameObject>& successGo,
                                      engine::Ref<engine::GameObject>& defeatedGo,
                                      engine::Ref<engine::GameObject>& fireworksGo) {
  // Left empty for ShowOutcome, which looks the label up by this exact name; renaming it here
  // alone would silently leave the title blank.
  UILayout::Label(root, "Title", {0, 500}, {900, 140}, "");
  successGo = UILayout::Label(root, "Success", {0, 350}, {900, 120}, "Victory")->gameObject();
  // Shares its position with the victory headline, so the two must not be visible together;
  // ShowOutcome gives them opposite states.
  defeatedGo = UILayout::Label(root, "Defeated", {0, 350}, {900, 120}, "Defeat")->gameObject();
  fireworksGo = UILayout::Element(root, "Fireworks", {0, 400}, {10, 10});
}

engine::GameObject* ResultDlgCommon::LayoutButtons(engine::GameObject& root, const std::string& doubleLabel,
                                                   const engine::Object* owner, std::function<void()> onDouble,
                                                   std::function<void()> onContinue) {
  engine::UIButton* dbl = UILayout::Button(root, "DoubleBtn", {0, -200}, {500, 140}, doubleLabel);
  dbl->onClick.Add(owner, std::move(onDouble));
  // The dial is a child of the button, so hiding the button hides the dial with it and DialOf can
  // find it from the button alone.
  UIGoldAwardDial::Build(*UILayout::Element(*dbl->gameObject(), "Dial", {0, 200}, {400, 200}));
  UILayout::Button(root, "ContinueBtn", {0, -450}, {500, 140}, "Continue")->onClick.Add(owner, std::move(onContinue));
  return dbl->gameObject();
}

UIGoldAwardDial* ResultDlgCommon::DialOf(const engine::GameObject* doubleButton) {
  // The true argument includes inactive objects, so the dial is found even while its button is
  // hidden.
  return doubleButton ? doubleButton->GetComponentInChildren<UIGoldAwardDial>(true) : nullptr;
}

// Each part is looked up and skipped if missing, so a dialog without a title, sound system or
// fireworks still shows the rest.
void ResultDlgCommon::ShowOutcome(engine::Component& dlg, bool isSuccess, const std::string& text,
                                  const engine::Ref<engine::GameObject>& successGo,
                                  const engine::Ref<engine::GameObject>& defeatedGo,
                                  const engine::Ref<engine::GameObject>& fireworksGo) {
  if (engine::Transform* t = dlg.transform().Find("Title"))
    if (auto* label = t->gameObject()->GetComponent<engine::UIText>()) label->text = text;
  if (SoundSys* s = SoundSys::Instance(dlg.world()))
    s->PlaySoundByType(isSuccess ? SoundType::Result_Success : SoundType::Result_Defested);
  if (engine::GameObject* g = successGo.Get()) g->SetActive(isSuccess);
  if (engine::GameObject* g = fireworksGo.Get()) g->SetActive(isSuccess);
  if (engine::GameObject* g = defeatedGo.Get()) g->SetActive(!isSuccess);
}

void ResultDlgCommon::RequestVideo(engine::Component& dlg, AdLocation location,
                                   std::function<void(bool)> answer) {
  // The routine belongs to the dialog: it does not run once the dialog is gone.
  dlg.Invoke(
      [&dlg, location, answer = std::move(answer)] {
        engine::World& w = dlg.world();
        // The facade answers every request (false when no video can be shown), and the
        // answer frees the buttons.
        SDKControl::Instance(w).ShowAd(SceneControl::NormalLevelConvert(w), location, answer, AdType::VIDEO);
      },
      1.0);
}

}  // namespace game
