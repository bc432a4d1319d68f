/*
 * Pays the award of a finished day task, plain or tripled through a video, and replaces the task.
 * The slot id arrives through onParamChange, and SetParams shows its award. Either button first
 * fetches the server time; the plain claim then goes straight to GetAward, while the other plays a
 * video and gets there through CallBack. That one time stamp both decides whether the task is
 * finished and dates the next task. isGet blocks further clicks, paid_ blocks a second payment,
 * and showing_ ties a video's answer to the showing that asked for it.
 */
#include "screens/tasks/DayTaskAwardTip.h"

#include "core/config/DayTaskConfig.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/DataText.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/ServerTime.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/UIText.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/AdLocation.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"
#include "screens/cards/ScreenFx.h"
#include "screens/tasks/DayTaskNames.h"

namespace game {

namespace {

// Scene code of day-task grants in the currency records.
constexpr int kDayTaskScene = 214;

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Both ends of the range are valid slots.
bool IsSlot(int slot) { return slot >= TaskDataMgr::kFirstSlot && slot <= TaskDataMgr::kLastSlot; }

}  // namespace

void DayTaskAwardTip::Layout(engine::GameObject& root, DayTaskAwardTip& tip) {
  UILayout::Image(root, "Mask", {0, 0}, {1080, 1920}, "mask");
  engine::GameObject* icon = UILayout::Element(root, "Icon", {0, 120}, {200, 200});
  tip.iconTrans = &icon->transform();
  tip.goldGo = UILayout::Image(*icon, "Gold", {0, 0}, {200, 200}, "icon_gold")->gameObject();
  tip.diamondGo = UILayout::Image(*icon, "Diamond", {0, 0}, {200, 200}, "icon_diamond")->gameObject();
  tip.numText = UILayout::Label(root, "Num", {0, -20}, {400, 70}, "");
  UILayout::Button(root, "GetBtn", {-200, -200}, {340, 120}, "Claim")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnGetAwardClick(); });
  UILayout::Button(root, "VedioBtn", {200, -200}, {340, 120}, "Claim x3")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnDoubleVideoClick(); });
}

void DayTaskAwardTip::OnEnable() {
  // A starting value from the local clock; both claim paths replace it with the server's time
  // before anything is paid.
  refreshTime = world().clock().Now();
  // Paired with the removal in OnDisable. Without that, each new showing would add one more
  // handler and SetParams would run several times per change.
  onParamChange.Add(this, [this](ParamsPtr p) { SetParams(p); });
  ScreenFx::AdShow(world(), AdLocation::DayTaskDoubleClick);
  isGet = false;
  paid_ = false;
  // Makes the number held by a video of an earlier showing outdated, so its late answer cannot pay
  // for the slot shown now.
  ++showing_;
}

void DayTaskAwardTip::OnDisable() { onParamChange.RemoveAll(this); }

void DayTaskAwardTip::SetParams(const ParamsPtr& p) {
  // Only an int carrier names a slot (another kind would throw on GetInt).
  if (!p || p->kind() != Params::ParamKind::Int || !IsSlot(p->GetInt())) {
    engine::Log::Error("DayTaskAwardTip: opened without a day-task slot");
    awardIndex = 0;
    return;
  }
  awardIndex = p->GetInt();
  engine::World& w = world();
  const auto* data = w.Get<TaskDataMgr>().GetDayTaskData(awardIndex, w.clock().Now());
  const DayAwardInfo* row = data ? w.Get<DataTables>().dayTaskConfig().GetInfo(data->taskId) : nullptr;
  // Without a task or its config row both icons are hidden, so an icon left from an earlier slot
  // does not stay visible.
  SetShown(goldGo, row && row->awardType == DayAwardType::Gold);
  SetShown(diamondGo, row && row->awardType == DayAwardType::Diamond);
  if (numText) numText->text = data ? std::to_string(data->awardNum) : "";
}

void DayTaskAwardTip::Btn_OnGetAwardClick() {
  if (isGet) return;
  // Set before the request goes out, because the answer comes later and a second tap on either
  // button could start another claim meanwhile. If the time cannot be fetched, the flag is cleared
  // and the player can try again.
  isGet = true;
  ServerTime::GetServerTime(
      *this,
      [this](const engine::DateTime& t) {
        refreshTime = t;
        GetAward(1);
      },
      [this] { isGet = false; });
}

void DayTaskAwardTip::Btn_OnDoubleVideoClick() {
  if (isGet) return;
  isGet = true;
  ServerTime::GetServerTime(
      *this,
      [this](const engine::DateTime& t) {
        refreshTime = t;
        // The answer counts only for this showing of the tip, and only while the tip exists.
        engine::Ref<DayTaskAwardTip> self(this);
        // Copied now, so the lambda compares the number at the start of the video with the one at
        // its end.
        const int showing = showing_;
        ScreenFx::ShowVideo(world(), AdLocation::DayTaskDoubleClick, [self, showing](bool ok) {
          DayTaskAwardTip* tip = self.Get();
          if (!tip) return;
          if (tip->showing_ != showing) {
            // The tip was closed and shown again during the video. The award is dropped, but the
            // video was watched and still counts towards the video task.
            if (ok) tip->world().Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
            return;
          }
          tip->CallBack(ok);
        });
      },
      [this] { isGet = false; });
}

void DayTaskAwardTip::CallBack(bool success) {
  if (!success) return;
  GetAward(kVideoMul);
  // Runs even if GetAward found nothing to pay, since the count is for the watched video and not
  // for the award.
  world().Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
}

void DayTaskAwardTip::GetAward(int mul) {
  engine::World& w = world();
  TaskDataMgr& tasks = w.Get<TaskDataMgr>();
  // One payment per showing, and only for a task that has run its time: a video answer after
  // a plain claim, or a slot redrawn meanwhile, would otherwise pay a second award.
  if (paid_ || !IsSlot(awardIndex) || !tasks.IsCompleteDayTaskByIndex(awardIndex, refreshTime)) {
    engine::Log::Debug("DayTaskAwardTip: nothing to pay for slot " + std::to_string(awardIndex));
    return;
  }
  const TaskDataMgr::DayTaskData* data = tasks.GetdayTaskDic().Find(awardIndex);
  const DayAwardInfo* row = data ? w.Get<DataTables>().dayTaskConfig().GetInfo(data->taskId) : nullptr;
  // Leaves before paid_ is set, so a missing task or config row does not use up this showing's
  // payment.
  if (!data || !row) return;
  paid_ = true;
  // Clamped: a stored amount near the int limit must not wrap when tripled.
  const int amount = DataText::AddClamped(0, static_cast<int64_t>(data->awardNum) * mul);
  // Any award type other than Diamond is paid as gold.
  const CurrencyType type = row->awardType == DayAwardType::Diamond ? CurrencyType::Diamond : CurrencyType::Gold;
  const CurrencyChannel channel = mul > 1 ? CurrencyChannel::Vedio : CurrencyChannel::Normal;
  CurrencyMgr& currency = w.Get<CurrencyMgr>();
  currency.AddCurrency(type, amount, kDayTaskScene);
  currency.AddCurrencyNew(channel, type, amount);
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) {
    if (type == CurrencyType::Diamond) fx->CreateDiamondEffect(iconTrans.Get());
    else fx->CreateGoldEffect(iconTrans.Get());
  }
  const int slot = awardIndex;
  // Drawing the next task comes after the payment, because type and amount are read from the
  // slot's current task. The result may be null, and then no new task is reported.
  if (const auto* next = tasks.RefreshDayTask(slot, refreshTime, true))
    SDKControl::Instance(w).TaskStatistics(w.Get<LevelDataMgr>().GetMaxPassLevelByDifficulty(1),
                                           DayTaskNames::ItemName(w, slot, *next));
  StatisticsControl::Instance(w).DoStatistics_TaskDay_Finish(slot, mul > 1 ? 1 : 0);
  // The manager closes the tip if it can; with no manager, or if HideTip returns false, the tip
  // hides itself.
  if (UIMgr* ui = UIMgr::Instance(w); !(ui && ui->HideTip(UITipId::DayTaskAwardTip))) Hide();
}

// refreshTime, paid_ and showing_ are not visited, so code that walks the fields does not see
// them.
void DayTaskAwardTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("goldGo", goldGo);
  v.Field("diamondGo", diamondGo);
  v.Field("numText", numText);
  v.Field("iconTrans", iconTrans);
  v.Field("awardIndex", awardIndex);
  v.Field("isGet", isGet);
}

}  // namespace game
