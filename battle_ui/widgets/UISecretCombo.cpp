/*
 * Drives a hidden button and a dark look from the state held by SecretComboMgr. In ComboStay the
 * tap button shows and Update shakes its icon at intervals; enough taps in time change the state
 * to Black, and the repair button changes it to Normal. Refresh translates the current state into
 * visible objects and animations, and runs on enable and after each change made here. Clicks, the
 * tap window and Refresh share pointNum.
 */
#include "battle_ui/widgets/UISecretCombo.h"

#include <algorithm>

#include "core/data/SecretComboMgr.h"
#include "core/ui/UILayout.h"
#include "engine/Animation.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"

namespace game {

namespace {
constexpr const char* kDarkClip = "QDRV_BG";
/// Taps that switch the dark look on.
constexpr int kTapsToOpen = 10;
/// Seconds the taps may take from the first one.
constexpr float kTapWindow = 60.0f;
/// Seconds between two shakes of the waiting icon.
constexpr float kShakeEvery = 5.0f;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Stopping first makes the clip begin again from its start even if it is already playing.
void RestartDarkClip(engine::Animation& a) {
  a.Stop(kDarkClip);
  a.Play(kDarkClip);
}
}  // namespace

UISecretCombo* UISecretCombo::Build(engine::GameObject& go) {
  auto* combo = go.AddComponent<UISecretCombo>();
  // The dark look is decoration: it must not swallow the battle's taps.
  engine::UIImage* bgImage = UILayout::Image(go, "DarkBg", {0, 0}, {1080, 1920}, "dark_bg");
  bgImage->raycastTarget = false;
  engine::GameObject* bg = bgImage->gameObject();
  auto* bgAnim = bg->AddComponent<engine::Animation>();
  bgAnim->SetPlayAutomatically(false);
  bgAnim->AddClip(kDarkClip, 2.0f, engine::WrapMode::Loop);
  combo->bgImageGo = bg;
  engine::GameObject* thunder = UILayout::Element(go, "Thunder", {0, 300}, {400, 400});
  auto* thunderImage = thunder->AddComponent<engine::UIImage>();
  thunderImage->sprite = "thunder";
  thunderImage->raycastTarget = false;
  auto* dark = thunder->AddComponent<engine::Animation>();
  dark->SetPlayAutomatically(false);
  dark->AddClip(kDarkClip, 2.0f, engine::WrapMode::Loop);
  combo->aniList.emplace_back(dark);
  combo->thunderEffectGo = thunder;
  engine::UIButton* point = UILayout::Button(go, "PointBtn", {0, 0}, {120, 120}, "", "secret_button");
  point->onClick.Add(combo, [combo] { combo->Btn_OnPointClick(); });
  combo->pointBtnGo = point->gameObject();
  combo->iconRect = UILayout::Image(*point->gameObject(), "Icon", {0, 0}, {100, 100}, "secret_icon")
                        ->gameObject()
                        ->GetComponent<engine::UIRect>();
  engine::UIButton* repair = UILayout::Button(go, "RepairBtn", {0, -150}, {120, 120}, "", "repair_button");
  repair->onClick.Add(combo, [combo] { combo->Btn_OnRepairClick(); });
  combo->repairBtnGo = repair->gameObject();
  // All four objects start hidden; Refresh then shows the ones that fit the state.
  for (engine::GameObject* g : {bg, thunder, point->gameObject(), repair->gameObject()}) g->SetActive(false);
  return combo;
}

void UISecretCombo::OnEnable() {
  pointNum = 0;
  isCountDownStay = false;
  countDownT = 0.0f;
  // One second short of a shake, so the waiting icon shakes soon after the window opens.
  shakeTime = kShakeEvery - 1.0f;
  // Comes after the tap count is cleared, because Refresh shows the repair button only when
  // pointNum is 0.
  Refresh();
}

void UISecretCombo::OnDisable() { StopShake(); }

// Update never calls this, so code that changes the secret state elsewhere must call it for the
// buttons and looks to follow.
void UISecretCombo::Refresh() {
  const GameSecretState state = world().Get<SecretComboMgr>().CurState();
  const bool black = state == GameSecretState::Black;
  // The shake must be stopped before the icon is straightened; a running tween would turn it
  // again, and one killed in mid-swing would leave it tilted.
  StopShake();
  if (engine::UIRect* icon = iconRect.Get()) icon->transform().SetLocalEulerAngles({0, 0, 0});
  Show(pointBtnGo, state == GameSecretState::ComboStay);
  // Right after the tenth tap pointNum is still 10, so the dark look appears without this button.
  // It shows on a later refresh with the count back at 0, such as the next enable.
  Show(repairBtnGo, black && pointNum == 0);
  Show(thunderEffectGo, black);
  for (const auto& ref : aniList) {
    engine::Animation* a = ref.Get();
    if (!a) continue;
    a->SetEnabled(black);
    if (black) {
      RestartDarkClip(*a);
    } else if (auto* img = a->gameObject()->GetComponent<engine::UIImage>()) {
      // Returns the image to an untinted colour, so nothing of the dark look carries over.
      img->color = engine::Color::white();
    }
  }
  if (engine::GameObject* bg = bgImageGo.Get()) {
    bg->SetActive(black);
    if (black)
      if (auto* a = bg->GetComponent<engine::Animation>()) RestartDarkClip(*a);
  }
}

void UISecretCombo::Update() {
  const float dt = world().time().deltaTime;
  // The window is measured from the first tap and later taps do not extend it: nine taps followed
  // by a tenth after 60 s count as a new first tap.
  if (isCountDownStay) {
    countDownT += dt;
    if (countDownT >= kTapWindow) {
      // Too slow: the taps start over.
      isCountDownStay = false;
      pointNum = 0;
    }
  }
  // The shake timer advances only in this state and otherwise keeps its value.
  if (world().Get<SecretComboMgr>().CurState() == GameSecretState::ComboStay) {
    shakeTime += dt;
    if (shakeTime >= kShakeEvery) {
      shakeTime = 0.0f;
      Shake();
    }
  }
}

void UISecretCombo::StopShake() {
  if (m_Sequence) m_Sequence->Kill();
  m_Sequence.reset();
}

void UISecretCombo::Shake() {
  // Ends the previous sequence so that two tweens never turn the icon at once.
  StopShake();
  engine::UIRect* icon = iconRect.Get();
  if (!icon) return;
  engine::Transform& t = icon->transform();
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::Tweens::DoLocalRotateZ(t, 5.0f, 0.025f))
      ->Append(engine::Tweens::DoLocalRotateZ(t, -5.0f, 0.05f))
      ->Append(engine::Tweens::DoLocalRotateZ(t, 5.0f, 0.05f))
      ->Append(engine::Tweens::DoLocalRotateZ(t, -5.0f, 0.05f))
      ->Append(engine::Tweens::DoLocalRotateZ(t, 0.0f, 0.025f));
  // One swing lasts 0.2 s. More taps mean more repeats: 0 taps give 3 loops, 4 give 5 and 10 give
  // 8.
  seq->SetLoops(std::max(3, pointNum / 2 + 3));
  seq->SetUpdate(true);
  m_Sequence = seq;
}

void UISecretCombo::Btn_OnPointClick() {
  SecretComboMgr& mgr = world().Get<SecretComboMgr>();
  // Rejects a click that arrives after the state has moved on, so it cannot be counted.
  if (mgr.CurState() != GameSecretState::ComboStay) return;
  ++pointNum;
  Shake();
  // Only the first tap starts the clock; restarting it on each tap would let slow tapping succeed.
  if (pointNum == 1) {
    isCountDownStay = true;
    countDownT = 0.0f;
  }
  if (pointNum == kTapsToOpen) {
    // The state changes before Refresh, which reads it back from the manager to choose what to
    // show. Refresh also stops the shake this tap has just started.
    mgr.ChangeSecretState(GameSecretState::Black);
    StatisticsControl::Instance(world()).DoStatistics_PointClick("ColourEgg_Open");
    Refresh();
  }
}

void UISecretCombo::Btn_OnRepairClick() {
  SecretComboMgr& mgr = world().Get<SecretComboMgr>();
  if (mgr.CurState() != GameSecretState::Black) return;
  mgr.ChangeSecretState(GameSecretState::Normal);
  Refresh();
}

void UISecretCombo::VisitFields(engine::FieldVisitor& v) {
  v.Field("iconRect", iconRect);
  v.Field("pointBtnGo", pointBtnGo);
  v.Field("repairBtnGo", repairBtnGo);
  v.Field("thunderEffectGo", thunderEffectGo);
  v.Field("bgImageGo", bgImageGo);
  v.Field("aniList", aniList);
  v.Field("pointNum", pointNum);
  v.Field("countDownT", countDownT);
  v.Field("isCountDownStay", isCountDownStay);
  v.Field("shakeTime", shakeTime);
}

}  // namespace game
