/*
 * Plays one timeline: slide to height -100, fill the bar, show the end state, wait, slide to 100
 * and destroy the object. ShowInfo builds it, and while isUpdate is true Update derives the count
 * from the bar's fill, so the bar's tween also drives the text.
 */
#include "screens/ShowFinishDayTaskHint.h"

#include <cmath>

#include "engine/Tweens.h"
#include "engine/UIRect.h"
#include "engine/World.h"

namespace game {

float ShowFinishDayTaskHint::Height() const {
  if (auto* r = GetComponent<engine::UIRect>()) return r->anchoredPosition().y;
  return transform().localPosition().y;
}

void ShowFinishDayTaskHint::SetHeight(float y) {
  if (auto* r = GetComponent<engine::UIRect>()) {
    r->SetAnchoredPosition({r->anchoredPosition().x, y});
    return;
  }
  engine::Vector3 p = transform().localPosition();
  transform().SetLocalPosition({p.x, y, p.z});
}

engine::TweenHandle ShowFinishDayTaskHint::MoveTo(float y, float duration) {
  return engine::Tweens::DoFloat(
      this, [this] { return Height(); }, [this](float v) { SetHeight(v); }, y, duration);
}

void ShowFinishDayTaskHint::ShowCount(int n) {
  if (fillText) fillText->text = std::to_string(n) + "/" + std::to_string(number_);
}

void ShowFinishDayTaskHint::ShowInfo(int number, const std::string& mes) {
  number_ = number;
  // A float copy for Update to multiply by the fill; the text itself uses the int in number_.
  targetNumber = static_cast<float>(number);
  if (mesText) mesText->text = mes;
  if (fillText) fillText->text = "0/" + std::to_string(number);
  if (fillImage) fillImage->SetFillAmount(0.0f);
  if (gouGo) gouGo->SetActive(false);
  isUpdate = false;

  // A repeated call must first drop the earlier timeline, which would otherwise move this object
  // too and destroy it early.
  engine::Tweens::Kill(this);
  auto seq = engine::Tweens::Sequence();
  seq->SetTarget(this);
  seq->Append(MoveTo(-100.0f, 0.5f));
  seq->AppendCallback([this] { isUpdate = true; }, this);
  if (engine::UIImage* fill = fillImage.Get()) {
    // The callbacks test this reference on each step, because the image can be destroyed while the
    // tween runs.
    engine::Ref<engine::UIImage> ref = fill;
    seq->Append(engine::Tweens::DoFloat(
        fill, [ref] { return ref ? ref->fillAmount() : 1.0f; },
        [ref](float v) {
          if (ref) ref->SetFillAmount(v);
        },
        1.0f, 0.3f));
  } else {
    // Without a bar, a pause of the same length keeps the timing.
    seq->AppendInterval(0.3f);
  }
  seq->AppendCallback(
      [this] {
        if (gouGo) gouGo->SetActive(true);
        isUpdate = false;
        // Writes the exact total, as the last Update may have run before the bar was full.
        ShowCount(number_);
        if (fillImage) fillImage->SetFillAmount(1.0f);
      },
      this);
  seq->AppendInterval(0.4f);
  seq->Append(MoveTo(100.0f, 0.5f));
  seq->AppendCallback([this] { world().Destroy(gameObject()); }, this);
  seq->SetUpdate(true);
}

void ShowFinishDayTaskHint::Update() {
  if (!isUpdate || !fillImage) return;
  // Rounds to the nearest count: target 3 at fill 0.5 gives 1.5, shown as "2/3".
  ShowCount(static_cast<int>(std::lround(fillImage->fillAmount() * targetNumber)));
}

void ShowFinishDayTaskHint::VisitFields(engine::FieldVisitor& v) {
  v.Field("mesText", mesText);
  v.Field("fillText", fillText);
  v.Field("fillImage", fillImage);
  v.Field("gouGo", gouGo);
  v.Field("targetNumber", targetNumber);
  v.Field("isUpdate", isUpdate);
}

}  // namespace game
