/*
 * Turns a press on one difficulty button into a call to its switch, then updates the tutorial if
 * it is waiting for that press. Awake wires the button and records the laid-out size, which
 * SelectDifficulty needs as the base of its scaling.
 */
#include "screens/level/UIDifficultyMenuItem.h"

#include "battle_ui/NoviceGuideMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/Tweens.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/level/UIDifficultyMenu.h"

namespace game {

void UIDifficultyMenuItem::Awake() {
  if (auto* rect = GetComponent<engine::UIRect>()) normalSize = rect->size();
  if (auto* button = GetComponent<engine::UIButton>()) button->onClick.Add(this, [this] { Btn_OnSelctDifficultyClick(); });
}

void UIDifficultyMenuItem::Btn_OnSelctDifficultyClick() {
  engine::World& w = world();
  if (menuGroup) menuGroup->Select(difficultyId);
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  // The guide is touched only while this step is current; at other times a press just goes to the
  // switch.
  if (guide.CurGuideStep() == GuideStepEnum::Other_ChangeDifficult) {
    if (UIMgr* ui = UIMgr::Instance(w)) ui->HideTip(UITipId::NoviceGuideTip);
    guide.ResetGuideStep();
    guide.AddGuideStep(GuideStepEnum::Other_ChangeDifficult);
  }
}

void UIDifficultyMenuItem::SelectDifficulty(int id) {
  engine::UIRect* rect = GetComponent<engine::UIRect>();
  if (!rect) return;
  engine::Ref<engine::UIRect> ref = rect;
  // A 200 by 90 button grows to 240 by 108. Scaling normalSize rather than the current size keeps
  // repeated calls from adding up.
  const float k = id == difficultyId ? 1.2f : 1.0f;
  engine::Tweens::DoVector2(
      this, [ref] { return ref ? ref->size() : engine::Vector2{}; },
      [ref](engine::Vector2 s) {
        if (ref) ref->SetSize(s);
      },
      normalSize * k, 0.5f);
}

void UIDifficultyMenuItem::SetInit(UIDifficultyMenu* menu) { menuGroup = menu; }

void UIDifficultyMenuItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("difficultyId", difficultyId);
  v.Field("menuGroup", menuGroup);
}

}  // namespace game
