/*
 * Shows the state of one stage and starts it when tapped. InitData copies the row and sets the
 * marks, number, stars and lock text, mostly from LevelDataMgr's answers. A tap asks LevelDataMgr
 * again for the lock and the stage before, then hands the level index to the panel, which passes
 * it to the page for payment.
 */
#include "screens/special/UISelectLevelItem.h"

#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/ui/UILayout.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "screens/cards/ScreenFx.h"
#include "screens/special/UISelectPanel.h"
#include "screens/widgets/UIMarks.h"
#include "screens/widgets/UIStarGroup.h"

namespace game {

namespace {

/// Side of the level marks.
constexpr engine::Vector2 kMark{50, 50};

}  // namespace

UISelectLevelItem* UISelectLevelItem::Create(engine::GameObject& parent, const std::string& name) {
  engine::UIButton* button = UILayout::Button(parent, name, {0, 0}, {180, 220}, "", "stage_item");
  engine::GameObject& go = *button->gameObject();
  auto* item = go.AddComponent<UISelectLevelItem>();
  item->passGo = UIMarks::Hidden(go, "Pass", {60, 80}, kMark, "stage_pass");
  item->lockedGo = UIMarks::Hidden(go, "Locked", {0, 20}, kMark, "stage_lock");
  item->lastGo = UIMarks::Hidden(go, "Last", {0, 110}, kMark, "stage_next");
  item->stageText = UILayout::Label(go, "Stage", {0, 20}, {120, 60}, "");
  item->lockedText = UILayout::Label(go, "LockedText", {0, -60}, {180, 60}, "");
  item->starGroup = UIStarGroup::Create(go, "Stars", {0, -70});
  return item;
}

void UISelectLevelItem::Awake() {
  // Copies of the template come without listeners: each stage wires its own button.
  if (auto* button = GetComponent<engine::UIButton>()) button->onClick.Add(this, [this] { Btn_OnSelectClick(); });
}

void UISelectLevelItem::InitData(const LevelInfo& row, UISelectPanel* panel) {
  engine::World& w = world();
  const LevelDataMgr& levels = w.Get<LevelDataMgr>();
  // A copy, so the later tap does not depend on the table's row.
  curLevelInfo = row;
  parentPanel = panel;
  curLevel = row.index;
  // True means open here: the lock mark and the lock text go by !isLocked.
  isLocked = levels.IsUnlockedLevelPro(curLevel);
  isPass = levels.IsPassLevelPro(curLevel);
  curStarNum = levels.GetLevelProStar(curLevel);
  UIMarks::Show(passGo, isPass);
  UIMarks::Show(lockedGo, !isLocked);
  UIMarks::Show(lastGo, isLocked && !isPass);
  if (stageText) stageText->text = std::to_string(row.checkpointId);
  // The stars and the lock text overlap on the button, so just one of them is active at a time.
  if (starGroup) {
    starGroup->SetStarData(curStarNum, 3);
    starGroup->gameObject()->SetActive(isLocked);
  }
  if (lockedText) {
    lockedText->gameObject()->SetActive(!isLocked);
    // stageLockMes is looked up in the normal level table. A row with chapterId 2 and checkpointId
    // 5 gives "Activated in stage 2-5"; without a row the text stays as it was.
    if (const LevelInfo* lock = w.Get<DataTables>().levelConfig().GetInfo(row.stageLockMes))
      lockedText->text = "Activated in stage " + std::to_string(lock->chapterId) + "-" + std::to_string(lock->checkpointId);
  }
}

void UISelectLevelItem::Btn_OnSelectClick() {
  engine::World& w = world();
  const LevelDataMgr& levels = w.Get<LevelDataMgr>();
  // Asked again instead of using isLocked, so progress made since InitData counts.
  if (!levels.IsUnlockedLevelPro(curLevel)) {
    ScreenFx::Toast(w, &transform(), "Unlocked");
    return;
  }
  // The first stage of a chapter has none before it and needs no check.
  bool previousPassed = curLevelInfo.checkpointId < 2;
  if (!previousPassed) {
    // The stage before in the same chapter; the level before by index when the chapter skips one.
    const LevelInfo* prev = levels.GetLevelInfoPro(curLevelInfo.chapterId, curLevelInfo.checkpointId - 1);
    // For checkpoint 4 this tests the row of checkpoint 3; with no such row it tests index
    // curLevel - 1.
    previousPassed = levels.IsPassLevelPro(prev ? prev->index : curLevel - 1);
  }
  if (!previousPassed) {
    ScreenFx::Toast(w, &transform(), "Pass previous stages");
    return;
  }
  if (UISelectPanel* panel = parentPanel.Get()) panel->SelectLevel(curLevel);
}

void UISelectLevelItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("curLevel", curLevel);
  v.Field("passGo", passGo);
  v.Field("lockedGo", lockedGo);
  v.Field("lastGo", lastGo);
  v.Field("stageText", stageText);
  v.Field("lockedText", lockedText);
  v.Field("starGroup", starGroup);
  v.Field("parentPanel", parentPanel);
  v.Field("isLocked", isLocked);
  v.Field("isPass", isPass);
  v.Field("curStarNum", curStarNum);
}

}  // namespace game
