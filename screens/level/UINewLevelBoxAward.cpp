/*
 * Shows how close the player is to the next chest of a chapter, as a bar with the chest at its
 * end. InitInfo stores the chapter and calls CalculationBoxLevel, which picks the target chest,
 * counts the levels between the last collected chest and the target, and turns that count into a
 * bar width through BarWidth. The chest's look and press are those of UILevelBoxItem, applied to
 * the target level, so CalculationBoxLevel must run again after a pass or an award.
 */
#include "screens/level/UINewLevelBoxAward.h"

#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/ui/UILayout.h"
#include "engine/Tweens.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/level/UILevelBoxItem.h"

namespace game {

UINewLevelBoxAward* UINewLevelBoxAward::Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, name, pos, {400, 120});
  auto* award = go->AddComponent<UINewLevelBoxAward>();
  award->fillImage = UILayout::Image(*go, "Fill", {-40, 0}, {kBarWidth, kBarHeight}, "progress_bg");
  award->fillImage->raycastTarget = false;
  // Starts with zero width, so the first CalculationBoxLevel lets the bar grow from empty.
  engine::UIImage* mask = UILayout::Image(*go, "Mask", {-40, 0}, {0, kBarHeight}, "progress_fill");
  mask->raycastTarget = false;
  award->maskImage = mask;
  engine::UIButton* chest = UILayout::Button(*go, "Chest", {150, 0}, {100, 100}, "", "stage_box");
  chest->onClick.Add(award, [award] { award->Btn_OnGetAwardClick(); });
  award->openGo = UILayout::Image(*chest->gameObject(), "Open", {0, 0}, {90, 90}, "stage_box_open")->gameObject();
  award->openGo->GetComponent<engine::UIImage>()->raycastTarget = false;
  engine::UIImage* close = UILayout::Image(*chest->gameObject(), "Close", {0, 0}, {90, 90}, "stage_box_close");
  close->raycastTarget = false;
  close->gameObject()->AddComponent<engine::Animation>()->AddClip("shake", 1.0f, engine::WrapMode::Loop);
  close->gameObject()->GetComponent<engine::Animation>()->SetClip("shake");
  award->closeGo = close->gameObject();
  award->levelText = UILayout::Label(*go, "Level", {150, -60}, {100, 30}, "");
  return award;
}

// Earlier levels weigh more than later ones, so the bar moves fastest at the start. For 5 levels
// the weights are 5, 4, 3, 2 and 1: the first two make 9 of 15.
float UINewLevelBoxAward::CalculateWeight(int targetNum, int totalNum) {
  float sum = 0.0f;
  for (int j = 0; j < targetNum; ++j) sum += static_cast<float>(totalNum - j);
  return sum;
}

float UINewLevelBoxAward::BarWidth(int passed, int total) {
  const float all = CalculateWeight(total, total);
  // A chapter whose first level is the target has no stretch to fill.
  if (!(all > 0.0f)) return 0.0f;
  // Two of five levels passed give 260 * 9 / 15 = 156; all five give the full 260.
  return kBarWidth * CalculateWeight(passed, total) / all;
}

void UINewLevelBoxAward::InitInfo(int difficulty, int chapterId) {
  curDifficultyId = difficulty;
  curChapterId = chapterId;
  CalculationBoxLevel();
}

void UINewLevelBoxAward::CalculationBoxLevel() {
  engine::World& w = world();
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  const std::vector<const LevelInfo*> list = w.Get<DataTables>().levelConfig().GetInfoList(curDifficultyId, curChapterId);
  // An empty chapter leaves the previous target, bar and label as they were.
  if (list.empty()) return;
  // The target is the first chest level not collected yet. If all are collected, the loop ends on
  // the last chest level; if the chapter has no chest, the first level stays the target.
  const LevelInfo* target = list.front();
  for (const LevelInfo* row : list) {
    if (row->awardTrapBoxList.empty()) continue;
    target = row;
    if (!levels.GetLevelAward(row->index)) break;
  }
  m_LevelInfo = *target;
  const int targetId = target->checkpointId;
  int total = targetId;
  int passed = 0;
  // Takes checkpoint n to be at list index n - 1, and stops at the first level not passed.
  // Example: chests on 3 and 8, the first collected, levels 1 to 5 passed. At level 3 the count
  // restarts with total = 8 - 3 = 5, levels 4 and 5 make passed = 2, and level 6 ends the loop.
  for (int i = 0; i < targetId && i < static_cast<int>(list.size()); ++i) {
    const LevelInfo* row = list[static_cast<size_t>(i)];
    if (!levels.IsPassLevel(row->index)) break;
    ++passed;
    // The target itself must not restart the count. When every chest is collected, it would set
    // total to 0 and the bar would drop to empty instead of staying full.
    if (!row->awardTrapBoxList.empty() && levels.GetLevelAward(row->index) && i + 1 != targetId) {
      total = targetId - (i + 1);
      passed = 0;
    }
  }
  totalNum = total;
  passedNum = passed;
  if (engine::UIImage* mask = maskImage.Get()) {
    engine::UIRect* rect = mask->GetComponent<engine::UIRect>();
    if (rect) {
      engine::Ref<engine::UIRect> ref = rect;
      // A second call during the animation drops the old tween, and the new one goes on from the
      // width reached so far.
      engine::Tweens::Kill(rect);
      engine::Tweens::DoVector2(
          rect, [ref] { return ref ? ref->size() : engine::Vector2{}; },
          [ref](engine::Vector2 s) {
            if (ref) ref->SetSize(s);
          },
          {BarWidth(passed, total), kBarHeight}, 0.5f);
    }
  }
  UILevelBoxItem::ShowChest(w, target->index, openGo, closeGo);
  if (levelText) levelText->text = std::to_string(target->chapterId) + "-" + std::to_string(target->checkpointId);
}

void UINewLevelBoxAward::Btn_OnGetAwardClick() { UILevelBoxItem::OpenChest(world(), m_LevelInfo.index, openGo); }

void UINewLevelBoxAward::VisitFields(engine::FieldVisitor& v) {
  v.Field("levelText", levelText);
  v.Field("openGo", openGo);
  v.Field("closeGo", closeGo);
  v.Field("fillImage", fillImage);
  v.Field("maskImage", maskImage);
  v.Field("curDifficultyId", curDifficultyId);
  v.Field("curChapterId", curChapterId);
}

}  // namespace game
