/*
 * Shows the day's tasks as a list and the points they earned as a bar with milestones to claim.
 * Points and claims are held by NewTaskDataMgr; Refresh reads them and redraws the counter, bar,
 * milestones and time left. Layout builds the milestones and a hidden item template, and the first
 * enable copies that template into the list. A claim is recorded in the task data first, then paid
 * as diamonds, gold or a chest, and ends in another Refresh.
 */
#include "screens/tasks/NewDayTaskDlg.h"

#include "core/config/ReferencedIds.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Common.h"
#include "core/services/Factory.h"
#include "core/services/OpenBoxInfo.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"
#include "screens/tasks/TaskListLayout.h"
#include "screens/tasks/UINewTaskItem.h"

namespace game {

namespace {

// Scene code of milestone grants in the currency records.
constexpr int kNewTaskScene = 203;
// The list content's start position.
constexpr engine::Vector2 kContentPos{0.0f, -205.0f};
// Gap between two task items.
constexpr float kSpacing = 10.0f;

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

void NewDayTaskDlg::Layout(engine::GameObject& root, NewDayTaskDlg& dlg) {
  UILayout::Image(root, "Mask", {0, 0}, {1080, 1920}, "mask");
  UILayout::Label(root, "Title", {0, 820}, {800, 100}, "Daily Tasks");
  dlg.timeText = UILayout::Label(root, "Time", {0, 720}, {600, 60}, "");
  dlg.totalNumberText = UILayout::Label(root, "Total", {-420, 600}, {140, 80}, "0");
  dlg.fillImage = UILayout::Image(root, "Bar", {60, 600}, {760, 40}, "bar_fill");
  dlg.fillImage->SetFillAmount(0.0f);
  // The milestones on the bar: their targets are the new-day task data's, the awards ours.
  struct Award {
    int type;
    int number;
  };
  const Award awards[] = {{1, 500}, {2, 20}, {3, ReferencedIds::kNewDayTaskBox}};
  // Stops at the shorter of the two arrays, so a target without an award, or an award without a
  // target, gets no button.
  for (size_t i = 0; i < NewTaskDataMgr::awardTargetArray.size() && i < std::size(awards); ++i) {
    const int target = NewTaskDataMgr::awardTargetArray[i];
    // The bar is 760 wide around x = 60, so it runs from -320 to 440. A target of half the full
    // points lands at -320 + 380 = 60, its middle.
    const float x = -320.0f + 760.0f * static_cast<float>(target) / kFullPoints;
    const std::string name = "Award" + std::to_string(i + 1);
    engine::UIButton* btn = UILayout::Button(root, name, {x, 520}, {120, 120}, std::to_string(target));
    // Ids start at 1 and follow the order in which entries are pushed to totalAwardInfos; the
    // click handler finds the entry at awardId - 1. The lambda copies the id because this variable
    // ends with the loop pass.
    const int awardId = static_cast<int>(i) + 1;
    btn->onClick.Add(&dlg, [&dlg, awardId] { dlg.Btn_OnGetAwardClick(awardId); });
    TotalAwardInfo info;
    engine::GameObject* normal = UILayout::Image(*btn->gameObject(), "Normal", {0, 0}, {110, 110}, "milestone")->gameObject();
    normal->AddComponent<engine::Animator>()->AddClip("Shake", 0.5f);
    info.normalGo = normal;
    info.getGo = UILayout::Image(*btn->gameObject(), "Got", {0, 0}, {110, 110}, "milestone_got")->gameObject();
    info.effectGo = UILayout::Image(*btn->gameObject(), "Effect", {0, 0}, {140, 140}, "effect_ready")->gameObject();
    info.overPointGo = UILayout::Image(root, name + "Point", {x, 600}, {30, 50}, "over_point")->gameObject();
    info.tagertNumber = target;
    info.awardType = awards[i].type;
    info.awardNumber = awards[i].number;
    dlg.totalAwardInfos.push_back(info);
  }
  engine::GameObject* list = UILayout::Element(root, "List", {0, -150}, {700, 1100});
  engine::GameObject* content = UILayout::Element(*list, "Content", {0, kContentPos.y}, {655, 10});
  dlg.groupTrans = &content->transform();
  engine::GameObject* tmpl = UILayout::Element(root, "ItemGo", {0, 0}, {655, 198});
  UINewTaskItem::Build(*tmpl);
  // The template stays switched off; CreateItem switches on the copies it makes.
  tmpl->SetActive(false);
  dlg.itemGo = tmpl;
  UILayout::Button(root, "CloseBtn", {450, 820}, {100, 100}, "X")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnCloseClick(); });
}

void NewDayTaskDlg::OnEnable() {
  // Items are made once and reused by later showings. If none could be made, the list is still
  // empty and the next enable tries again.
  if (!itemList.empty()) {
    for (auto& item : itemList)
      if (UINewTaskItem* i = item.Get()) i->Refresh();
  } else {
    CreateItem();
  }
  Refresh();
  for (auto& item : itemList)
    if (UINewTaskItem* i = item.Get()) i->SetSibling(true);
  // Comes last, so the list is stacked after the items have been refreshed and have had their
  // SetSibling call.
  SetContentPos();
}

void NewDayTaskDlg::CreateItem() {
  engine::World& w = world();
  engine::GameObject* tmpl = itemGo.Get();
  if (tmpl) tmpl->SetActive(false);
  engine::Transform* group = groupTrans.Get();
  if (tmpl && group) {
    for (int index = 1; index <= 5; ++index) {
      engine::GameObject* go = w.Instantiate(*tmpl, group);
      go->SetName("Task" + std::to_string(index));
      auto* item = go->GetComponent<UINewTaskItem>();
      if (!item) continue;
      // The item gets its index and dialog before it is switched on, so it is not shown unfilled.
      item->InitData(index, this);
      go->SetActive(true);
      itemList.emplace_back(item);
    }
  }
  if (totalNumberText) totalNumberText->text = "0";
  if (fillImage) fillImage->SetFillAmount(0.0f);
  // Matches the "0" written to the label, so the first count-up starts from zero.
  tempGoldCount = 0;
}

void NewDayTaskDlg::SetContentPos() {
  engine::Transform* group = groupTrans.Get();
  if (!group) return;
  TaskListLayout::Stack(*group, kSpacing);
  if (auto* rect = group->gameObject()->GetComponent<engine::UIRect>()) rect->SetAnchoredPosition(kContentPos);
}

void NewDayTaskDlg::Refresh() {
  engine::World& w = world();
  const NewTaskDataMgr& tasks = w.Get<NewTaskDataMgr>();
  const int total = tasks.GetTotalAwardNumber();
  // Ten steps of 0.1 seconds: the number takes about one second to reach the total.
  ShowCoin(totalNumberText, total, 10, 0.1f);
  if (engine::UIImage* fill = fillImage.Get()) {
    // Ends a tween still running from an earlier Refresh; otherwise two would write the same fill
    // amount. The new one starts from the amount now shown, so the bar does not jump back.
    engine::Tweens::Kill(fill);
    engine::Ref<engine::UIImage> ref = fill;
    engine::Tweens::DoFloat(
        fill, [ref] { return ref ? ref->fillAmount() : 0.0f; },
        [ref](float v) {
          if (ref) ref->SetFillAmount(v);
        },
        static_cast<float>(total) / kFullPoints, 0.3f);
  }
  for (const TotalAwardInfo& m : totalAwardInfos) {
    // One stored number stands for the claims: a value of 60 marks each milestone with a target of
    // 60 or less as claimed.
    const bool claimed = tasks.GetAwardNum() >= m.tagertNumber;
    const bool reached = total >= m.tagertNumber;
    SetShown(m.normalGo, !claimed);
    SetShown(m.getGo, claimed);
    // The effect and the shaking mark a milestone that can be claimed now: reached and not yet
    // taken. The point on the bar below depends on reaching alone, so it stays after the claim.
    SetShown(m.effectGo, !claimed && reached);
    if (engine::GameObject* normal = m.normalGo.Get())
      if (auto* anim = normal->GetComponent<engine::Animator>()) anim->SetEnabled(!claimed && reached);
    SetShown(m.overPointGo, reached);
  }
  if (timeText) {
    const engine::DateTime now = w.clock().Now();
    // Time left until midnight, with the started minute dropped: at 21:15 it reads "2H 44Min", at
    // 23:59 "0H 0Min". It is written only when Refresh runs and does not tick.
    timeText->text = std::to_string(23 - now.hour) + "H " + std::to_string(59 - now.minute) + "Min";
  }
}

void NewDayTaskDlg::ShowCoin(engine::Ref<engine::UIText> coinText, int coinValue, int changeCount,
                             float spaceTime) {
  // A count still running is stopped first, or two routines would write different numbers to the
  // same label.
  if (countUpId_) StopRoutine(countUpId_);
  countUpId_ = 0;
  countUpId_ = StartRoutine(CountUp(std::move(coinText), coinValue, changeCount, spaceTime));
}

// Takes its parameters by value because the routine goes on after ShowCoin has returned, and
// references to that call's arguments would dangle.
engine::Routine NewDayTaskDlg::CountUp(engine::Ref<engine::UIText> coinText, int coinValue,
                                       int changeCount, float spaceTime) {
  const int start = coinText && !coinText->text.empty() ? tempGoldCount : 0;
  // Kept as a double so that uneven steps are not lost: from 20 to 55 in 10 steps is 3.5 each,
  // shown as 23, 27, 30 and so on. A changeCount of 0 or less skips the loop and shows the final
  // value at once.
  const double step = changeCount > 0 ? static_cast<double>(coinValue - start) / changeCount : 0.0;
  double value = start;
  for (int i = 0; i < changeCount; ++i) {
    value += step;
    if (coinText) coinText->text = Common::ConvertIntToString(static_cast<int>(value));
    co_await engine::WaitRealtime(spaceTime);
  }
  if (coinText) coinText->text = Common::ConvertIntToString(coinValue);
  // Stored only at the end, so a count that is stopped halfway leaves the old start value for the
  // next one.
  tempGoldCount = coinValue;
  countUpId_ = 0;
}

void NewDayTaskDlg::Btn_OnGetAwardClick(int awardId) {
  if (awardId < 1 || awardId > static_cast<int>(totalAwardInfos.size())) {
    engine::Log::Debug("NewDayTaskDlg: no milestone " + std::to_string(awardId));
    return;
  }
  const TotalAwardInfo m = totalAwardInfos[static_cast<size_t>(awardId - 1)];
  engine::World& w = world();
  NewTaskDataMgr& tasks = w.Get<NewTaskDataMgr>();
  // A second tap or a tap on a milestone not yet reached ends here without a message.
  if (tasks.GetAwardNum() >= m.tagertNumber || tasks.GetTotalAwardNumber() < m.tagertNumber) return;
  // The claim is recorded before anything is paid, with the milestone's target as its mark.
  tasks.GetTotalTaskAward(m.tagertNumber);
  StatisticsControl& stats = StatisticsControl::Instance(w);
  stats.DoStatistics_NewTaskDay(2, awardId);
  CurrencyMgr& currency = w.Get<CurrencyMgr>();
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  // The codes are those set in Layout: 2 is diamonds and 1 is gold, with awardNumber as the
  // amount. In the remaining case awardNumber is the chest's id instead.
  if (m.awardType == 2) {
    currency.AddCurrency(CurrencyType::Diamond, m.awardNumber, kNewTaskScene);
    currency.AddCurrencyNew(CurrencyChannel::Normal, CurrencyType::Diamond, m.awardNumber);
    if (fx) fx->CreateDiamondEffect(&transform());
  } else if (m.awardType == 1) {
    currency.AddCurrency(CurrencyType::Gold, m.awardNumber, kNewTaskScene);
    currency.AddCurrencyNew(CurrencyChannel::Normal, CurrencyType::Gold, m.awardNumber);
    if (fx) fx->CreateGoldEffect(&transform());
  } else {
    UIMgr* ui = UIMgr::Instance(w);
    if (ui)
      ui->ShowDlg(UIDlgId::ChestDlg,
                  Params::Factory::Create(OpenBoxInfo(m.awardNumber, w.Get<LevelDataMgr>().GetCurLevel(), false,
                                                      false, true, 1.0f, CurrencyChannel::Normal)));
    stats.DoStatistics_BoxGet(m.awardNumber, "000000000", 4, 3, 0);
    // The chest gets its own dialog, so this one closes; the gold and diamond branches leave it
    // open. If the manager is absent or HideDlg returns false, the dialog hides itself.
    if (!(ui && ui->HideDlg(UIDlgId::NewDayTaskDlg))) Hide();
  }
  Refresh();
}

void NewDayTaskDlg::Btn_OnCloseClick() {
  if (UIMgr* ui = UIMgr::Instance(world()); !(ui && ui->HideDlg(UIDlgId::NewDayTaskDlg))) Hide();
}

// The milestone entries are not visited; Layout fills them in code.
void NewDayTaskDlg::VisitFields(engine::FieldVisitor& v) {
  NewUIDlg::VisitFields(v);
  v.Field("totalNumberText", totalNumberText);
  v.Field("fillImage", fillImage);
  v.Field("timeText", timeText);
  v.Field("tempGoldCount", tempGoldCount);
  v.Field("groupTrans", groupTrans);
  v.Field("itemGo", itemGo);
  v.Field("itemList", itemList);
}

}  // namespace game
