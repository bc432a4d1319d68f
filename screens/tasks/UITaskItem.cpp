/*
 * Shows one step of a task ladder and pays it out. Refresh is the centre: it picks the row from
 * the task table and the saved progress, fills the widgets and sets statue_, which decides whether
 * a claim is allowed. A click refreshes first, pays according to the award type, reports
 * statistics and then refreshes through the panel, so the next row appears. InitData must come
 * before a click, as it sets the type and wires the button.
 */
#include "screens/tasks/UITaskItem.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/config/ChestConfig.h"
#include "core/config/TaskConfig.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Factory.h"
#include "core/services/OpenBoxInfo.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"
#include "screens/chest/ChestDraw.h"
#include "screens/tasks/UITaskPanel.h"

namespace game {

namespace {

// Scene code of achievement grants in the currency records.
constexpr int kTaskScene = 204;

// For these types a row's target is a level number and not an amount, so reaching it is judged by
// LevelReached and its text names the level.
bool IsLevelType(TaskType t) {
  return t == TaskType::PassLevel || t == TaskType::PerfectPassLevel ||
         t == TaskType::PassLevel_2 || t == TaskType::PerfectPassLevel_2;
}

bool IsPerfectType(TaskType t) {
  return t == TaskType::PerfectPassLevel || t == TaskType::PerfectPassLevel_2;
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// An index past the end or an empty reference gives null instead of an invalid access.
const engine::Transform* TransformOf(const std::vector<engine::Ref<engine::GameObject>>& list,
                                     size_t i) {
  if (i >= list.size()) return nullptr;
  engine::GameObject* g = list[i].Get();
  return g ? &g->transform() : nullptr;
}

// Pads to at least two digits: 3 becomes "03", 12 stays "12" and 123 keeps all three digits.
std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

}  // namespace

UITaskItem* UITaskItem::Build(engine::GameObject& root) {
  auto* item = root.AddComponent<UITaskItem>();
  UILayout::Image(root, "Bg", {0, 0}, {950, 220}, "task_item_bg");
  engine::GameObject* award = UILayout::Element(root, "Award", {-380, 10}, {150, 150});
  // The order matters: ShowAward shows the icon at index i for award type i + 1, and takes index 3
  // as the chest.
  for (const char* name : {"Power", "Gold", "Diamond", "Box"}) {
    std::string sprite = std::string("icon_") + name;
    for (char& c : sprite) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    item->awardList.emplace_back(UILayout::Image(*award, name, {0, 0}, {130, 130}, sprite)->gameObject());
  }
  item->awardText = UILayout::Label(root, "AwardNum", {-380, -80}, {150, 50}, "");
  item->destribeText = UILayout::Label(root, "Destribe", {-20, 50}, {520, 70}, "");
  engine::UIImage* fill = UILayout::Image(root, "Fill", {-20, -40}, {520, 40}, "bar_fill");
  item->fillImage = fill;
  item->fillText = UILayout::Label(*fill->gameObject(), "Text", {0, 0}, {520, 40}, "");
  // Wired in InitData: a copy of the template starts without listeners.
  engine::UIButton* get = UILayout::Button(root, "GetBtn", {340, 0}, {220, 110}, "Claim");
  // The three objects are added in the order of the Statue values, because ShowOnly compares a
  // position in this list with the state.
  item->btnStatueList.emplace_back(get->gameObject());
  item->btnStatueList.emplace_back(UILayout::Label(root, "Doing", {340, 0}, {220, 110}, "In progress")->gameObject());
  item->btnStatueList.emplace_back(UILayout::Label(root, "Done", {340, 0}, {220, 110}, "Completed")->gameObject());
  return item;
}

void UITaskItem::InitData(UITaskPanel* panel, TaskType type) {
  taskPanel = panel;
  m_Type = type;
  if (!btnStatueList.empty() && btnStatueList[0])
    if (auto* button = btnStatueList[0]->GetComponent<engine::UIButton>()) {
      // Clearing this item's listener first keeps one claim per tap when InitData runs again.
      button->onClick.RemoveAll(this);
      button->onClick.Add(this, [this] { Btn_OnGetAwardClick(); });
    }
  Refresh();
}

// Tells whether a level target is met. An ordinary type needs only a pass, while a perfect type
// also needs the stored pass value to be at least the level's full value.
bool UITaskItem::LevelReached(int level) const {
  const LevelDataMgr& levels = world().Get<LevelDataMgr>();
  // A perfect pass is a pass too: without it a level of 0 house HP would count as perfect.
  if (!levels.IsPassLevel(level)) return false;
  if (!IsPerfectType(m_Type)) return true;
  const LevelInfo* row = levels.GetLevelInfo(level);
  if (!row) return false;  // a level the table lacks cannot be judged
  // Gold levels are measured against 1000, the others against their own HP. With a levelHp of 20,
  // a pass value of 20 is perfect and 19 is not.
  const int full = row->type == LevelType::Gold ? 1000 : row->levelHp;
  return levels.GetLevelPassData(level) >= full;
}

// Replaces each capital X in the row's text, so a description must not contain that letter for any
// other purpose. Ordinary types insert the target number.
std::string UITaskItem::Describe(const TaskInfo& row) const {
  const std::string& text = row.destribe;
  if (text.find('X') == std::string::npos) return text;
  std::string with = std::to_string(row.targetNumber);
  if (IsLevelType(m_Type)) {
    with.clear();
    // The target is looked up as a level: chapter 2, checkpoint 5 is written as "2-5", with the
    // mode name in front for difficulty 1 or 2. A level that is not found leaves the X replaced by
    // nothing.
    if (const LevelInfo* level = world().Get<LevelDataMgr>().GetLevelInfo(row.targetNumber)) {
      if (level->modelDifficulty == 2) with = "Hard Mode";
      else if (level->modelDifficulty == 1) with = "Normal Mode";
      with += std::to_string(level->chapterId) + "-" + std::to_string(level->checkpointId);
    }
  }
  std::string out;
  for (char c : text) {
    if (c == 'X') out += with;
    else out += c;
  }
  return out;
}

void UITaskItem::ShowAward(const TaskInfo& row) {
  const int type = static_cast<int>(row.awardInfo.awardType);
  for (size_t i = 0; i < awardList.size(); ++i) SetShown(awardList[i], static_cast<int>(i) + 1 == type);
  const bool box = row.awardInfo.awardType == TaskAwardType::Box;
  // For a chest the award number is the chest's id and not an amount, so the text is fixed at
  // "x1".
  if (awardText) awardText->text = "x" + std::to_string(box ? 1 : row.awardInfo.number);
  if (!box || awardList.size() < 4 || !awardList[3]) return;
  const ChestInfo* chest = ChestDraw::chestConfig(world()).GetInfo(row.awardInfo.number);
  const int chestType = chest ? static_cast<int>(chest->chestType) : 0;
  // Chest types 202 to 206 map to pictures 1 to 5, for example 204 to index 3. Type 201, an
  // unknown chest and anything outside the range use picture 0.
  const size_t index = chestType >= 202 && chestType <= 206 ? static_cast<size_t>(chestType - 201) : 0;
  if (index < boxSprites.size())
    if (auto* img = awardList[3]->GetComponent<engine::UIImage>()) img->sprite = boxSprites[index];
}

// A state that matches no position, such as -1, hides all the state objects.
void UITaskItem::ShowOnly(int state) {
  for (size_t i = 0; i < btnStatueList.size(); ++i) SetShown(btnStatueList[i], static_cast<int>(i) == state);
}

void UITaskItem::Refresh() {
  engine::World& w = world();
  const auto& rows = w.Get<DataTables>().taskConfig().GetInfoList(m_Type);
  // A type without rows shows no state object and stays in progress, so a click on it pays
  // nothing.
  if (rows.empty()) {
    taskListId = 0;
    statue_ = kInProgress;
    ShowOnly(-1);
    return;
  }
  const TaskDataMgr::TaskData data = w.Get<TaskDataMgr>().GetTaskData(m_Type);
  // Starts from the last row, which stays chosen when the loop finds nothing left to claim.
  const TaskInfo* row = rows.back();
  taskListId = static_cast<int>(rows.size());
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->targetNumber > data.getAwardNum) {
      row = rows[i];
      taskListId = static_cast<int>(i) + 1;
      break;
    }
  curTaskInfo = *row;
  const int target = row->targetNumber;

  ShowAward(*row);
  if (destribeText) destribeText->text = Describe(*row);

  const bool levelType = IsLevelType(m_Type);
  bool reached = false;
  // A Count row is all or nothing: the bar is empty with "0/1" or full with "1/1", whatever the
  // actual record is.
  if (row->recordType == RecordType::Count) {
    reached = levelType ? LevelReached(target) : data.curRecordNum >= target;
    if (fillImage) fillImage->SetFillAmount(reached ? 1.0f : 0.0f);
    if (fillText) fillText->text = std::string(reached ? "1" : "0") + "/1";
  } else {
    reached = levelType ? LevelReached(target) : data.curRecordNum >= target;
    // A target of 0 or less is reached at once (and must not divide).
    const float f = target > 0 ? static_cast<float>(data.curRecordNum) / static_cast<float>(target) : 1.0f;
    if (fillImage) fillImage->SetFillAmount(f);
    if (fillText)
      fillText->text = std::to_string(std::min(data.curRecordNum, target)) + "/" + std::to_string(target);
  }

  // This can hold only for the last row, since the loop picks rows whose target lies above
  // getAwardNum.
  if (data.getAwardNum >= target) statue_ = kAllClaimed;
  else statue_ = reached ? kClaimable : kInProgress;
  ShowOnly(statue_);
  // An item in progress is not moved. The panel restacks the list after its refresh, which brings
  // the new order into the layout.
  if (statue_ == kClaimable) transform().SetAsFirstSibling();
  else if (statue_ == kAllClaimed) transform().SetAsLastSibling();
}

void UITaskItem::Btn_OnGetAwardClick() {
  engine::World& w = world();
  // Judged afresh: a row that is not claimable (already claimed, or not reached) pays nothing.
  Refresh();
  if (statue_ != kClaimable) {
    engine::Log::Debug("UITaskItem: task " + std::to_string(static_cast<int>(m_Type)) + " is not claimable");
    return;
  }
  // A copy, so that payout and statistics describe the same row even if curTaskInfo is replaced on
  // the way.
  const TaskInfo row = curTaskInfo;
  // The claim is handed over by its target, and before anything is paid.
  w.Get<TaskDataMgr>().GetTaskAward(m_Type, row.targetNumber);
  const int number = row.awardInfo.number;
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  CurrencyMgr& currency = w.Get<CurrencyMgr>();
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  switch (row.awardInfo.awardType) {
    case TaskAwardType::Power:
      w.Get<PowMgr>().AddPow(number, true);
      if (fx) fx->CreatePowEffect(TransformOf(btnStatueList, 0));
      break;
    case TaskAwardType::Gold:
      currency.AddCurrency(CurrencyType::Gold, number, kTaskScene);
      currency.AddCurrencyNew(CurrencyChannel::Normal, CurrencyType::Gold, number);
      if (fx) fx->CreateGoldEffect(TransformOf(btnStatueList, 1));
      break;
    case TaskAwardType::Diamond:
      currency.AddCurrency(CurrencyType::Diamond, number, kTaskScene);
      currency.AddCurrencyNew(CurrencyChannel::Normal, CurrencyType::Diamond, number);
      if (fx) fx->CreateDiamondEffect(TransformOf(btnStatueList, 2));
      break;
    case TaskAwardType::Box:
      // The number is a chest id here, so it goes to the chest dialog inside an OpenBoxInfo and is
      // not added to a balance.
      if (UIMgr* ui = UIMgr::Instance(w))
        ui->ShowDlg(UIDlgId::ChestDlg,
                    Params::Factory::Create(OpenBoxInfo(number, levels.GetCurLevel(), false, false, true,
                                                        1.0f, CurrencyChannel::Normal)));
      StatisticsControl::Instance(w).DoStatistics_BoxGet(number, "000000000", 4, 3, 0);
      break;
  }
  const int maxLevel = levels.GetMaxPassLevelByDifficulty(1);
  StatisticsControl::Instance(w).DoStatistics_TaskAchievent(maxLevel, row.index);
  // Type 3 at ladder position 2 is reported as "Task0302". This must come before the refresh
  // below, which moves taskListId on to the next row.
  SDKControl::Instance(w).TaskStatistics(
      maxLevel, "Task" + TwoDigits(static_cast<int>(m_Type)) + TwoDigits(taskListId));
  // The panel's refresh includes this item and also restacks the list and updates the red points.
  // Without a panel the item redraws only itself.
  if (UITaskPanel* panel = taskPanel.Get()) panel->Refresh();
  else Refresh();
}

// curTaskInfo and statue_ are not visited; Refresh derives them from the task table and the saved
// progress.
void UITaskItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_Type", m_Type);
  v.Field("awardList", awardList);
  v.Field("awardText", awardText);
  v.Field("destribeText", destribeText);
  v.Field("fillImage", fillImage);
  v.Field("fillText", fillText);
  v.Field("btnStatueList", btnStatueList);
  v.Field("boxSprites", boxSprites);
  v.Field("taskPanel", taskPanel);
  v.Field("taskListId", taskListId);
}

}  // namespace game
