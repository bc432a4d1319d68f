/*
 * Raises a widget above the tutorial overlay while one of its listed steps is current and puts it
 * back on any other step. The manager's step event, subscribed to on enable and released on
 * disable, drives this: a listed step leads to Lift, the rest to Drop. canvas_ carries the state
 * between the two and also answers IsLifted.
 */
#include "battle_ui/tutorial/UIGuideDriver.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/World.h"

namespace game {

void UIGuideDriver::OnEnable() {
  token_ = world().Get<NoviceGuideMgr>().OnGruideStepEnterAction.Add(
      this, [this](GuideStepEnum step) { OnGuideStepEnter(step); });
}

void UIGuideDriver::OnDisable() {
  // Tolerates a world that no longer holds the manager.
  if (auto* m = world().TryGet<NoviceGuideMgr>()) m->OnGruideStepEnterAction.Remove(token_);
  token_ = 0;
}

void UIGuideDriver::AddGuideStep(GuideStepEnum step, bool isAlone) {
  if (isAlone) curGuideEnum.clear();
  if (std::find(curGuideEnum.begin(), curGuideEnum.end(), step) == curGuideEnum.end())
    curGuideEnum.push_back(step);
}

void UIGuideDriver::OnGuideStepEnter(GuideStepEnum step) {
  const bool mine = step != GuideStepEnum::Empty &&
                    std::find(curGuideEnum.begin(), curGuideEnum.end(), step) != curGuideEnum.end();
  if (!mine) {
    Drop();
    return;
  }
  Lift();
  // A marker without an anchor leaves the manager's current one in place.
  if (fingerTrans) world().Get<NoviceGuideMgr>().FingerTrans = fingerTrans;
}

bool UIGuideDriver::IsLifted() const { return static_cast<bool>(canvas_); }

void UIGuideDriver::Lift() {
  // The engine hit-tests a canvas with its own order in that order, so the one canvas both
  // draws the widget above the overlay and lets it take taps there.
  if (!canvas_) {
    engine::Canvas* c = gameObject()->GetComponent<engine::Canvas>();
    // Saved only on the first lift: with two listed steps in a row, saving again would record the
    // lifted values as the widget's own.
    addedCanvas_ = c == nullptr;
    if (!c) c = gameObject()->AddComponent<engine::Canvas>();
    savedOverride_ = c->overrideSorting;
    savedOrder_ = c->sortingOrder;
    canvas_ = c;
  }
  canvas_->overrideSorting = true;
  canvas_->sortingOrder = m_SortingOrder;
}

void UIGuideDriver::Drop() {
  engine::Canvas* c = canvas_.Get();
  canvas_.Reset();
  // Nothing was lifted, so several unlisted steps in a row change nothing.
  if (!c) return;
  if (addedCanvas_) {
    world().DestroyImmediate(c);
  } else {
    // A canvas the widget had before keeps its own settings.
    c->overrideSorting = savedOverride_;
    c->sortingOrder = savedOrder_;
  }
  addedCanvas_ = false;
}

void UIGuideDriver::VisitFields(engine::FieldVisitor& v) {
  std::vector<int> steps;
  for (GuideStepEnum s : curGuideEnum) steps.push_back(static_cast<int>(s));
  v.Field("curGuideEnum", steps);
  curGuideEnum.clear();
  for (int s : steps) curGuideEnum.push_back(static_cast<GuideStepEnum>(s));
  v.Field("fingerTrans", fingerTrans);
  v.Field("m_SortingOrder", m_SortingOrder);
}

}  // namespace game
