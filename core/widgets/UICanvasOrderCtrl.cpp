/*
 * Listens for tutorial steps while enabled and gives its canvases one of two sorting orders,
 * depending on whether the entered step is in its list.
 */
#include "core/widgets/UICanvasOrderCtrl.h"

#include <algorithm>

#include "engine/World.h"

namespace game {

void UICanvasOrderCtrl::OnEnable() {
  token_ = world().Get<NoviceGuideMgr>().OnGruideStepEnterAction.Add(
      this, [this](GuideStepEnum step) { OnGuideConductAction(step); });
}

void UICanvasOrderCtrl::OnDisable() {
  // The null check lets disabling go through when the world has no guide manager any more.
  if (auto* m = world().TryGet<NoviceGuideMgr>()) m->OnGruideStepEnterAction.Remove(token_);
  token_ = 0;
}

void UICanvasOrderCtrl::OnGuideConductAction(GuideStepEnum step) {
  const bool listed =
      std::find(curGuideEnums.begin(), curGuideEnums.end(), step) != curGuideEnums.end();
  for (auto& canvas : canvasList)
    if (canvas) canvas->sortingOrder = listed ? targetOrder : normalOrder;
}

void UICanvasOrderCtrl::VisitFields(engine::FieldVisitor& v) {
  v.Field("normalOrder", normalOrder);
  v.Field("targetOrder", targetOrder);
  // The steps pass through a list of ints that is converted back afterwards, so values a visitor
  // writes reach curGuideEnums, and a visitor that only reads leaves it unchanged.
  std::vector<int> steps;
  for (GuideStepEnum s : curGuideEnums) steps.push_back(static_cast<int>(s));
  v.Field("curGuideEnums", steps);
  curGuideEnums.clear();
  for (int s : steps) curGuideEnums.push_back(static_cast<GuideStepEnum>(s));
  v.Field("canvasList", canvasList);
}

}  // namespace game
