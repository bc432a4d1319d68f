/*
 * Turns the outcome of a special level into stars and a reward, and pays that reward out.
 * SetParams receives the outcome, computes starNum and awardNumber and sends the result record.
 * The multiplier button stops the dial and asks for a video, and CallBack raises awardNumber and
 * books the difference at once. Btn_OnContinueClick then credits the total and leaves for the main
 * window. isStopClick locks both buttons while a video answer is pending, and videoExtra_ keeps
 * the two tallies from counting the same amount twice.
 */
#include "battle_ui/SpecialResultDlg.h"

#include <algorithm>
#include <cmath>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/ResultDlgCommon.h"
#include "battle_ui/result/UIResultAwardItem.h"
#include "battle_ui/widgets/UIGoldAwardDial.h"
#include "core/config/TaskInfo.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"
#include "screens/widgets/UINewStarGroup.h"
#include "screens/widgets/UIStarItem.h"

namespace game {

namespace {
/// Scene code of special-level rewards in the currency records.
constexpr int kSpecialRewardScene = 210;
}  // namespace

void SpecialResultDlg::Layout(engine::GameObject& root, SpecialResultDlg& dlg) {
  ResultDlgCommon::LayoutHeadlines(root, dlg.successGo, dlg.defeatedGo, dlg.m_lihuaEffectGo);
  engine::GameObject* stars = UILayout::Element(root, "Stars", {0, 220}, {600, 120});
  if (stars->GetComponent<UINewStarGroup>() == nullptr) dlg.starGroup = stars->AddComponent<UINewStarGroup>();
  // The row's three stars: a dark star with its lit look on top.
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* item =
        UILayout::Image(*stars, "Star" + std::to_string(i + 1), {-150.0f + 150.0f * i, 0}, {110, 110}, "star_dark")
            ->gameObject();
    auto* star = item->AddComponent<UIStarItem>();
    star->starGo = UILayout::Image(*item, "Lit", {0, 0}, {110, 110}, "star")->gameObject();
    star->starGo->SetActive(false);
    // Stars join the group from left to right.
    if (UINewStarGroup* group = dlg.starGroup.Get()) group->itemList.emplace_back(star);
  }
  engine::GameObject* award = UILayout::Element(root, "Award", {0, 50}, {200, 200});
  dlg.awardList.emplace_back(UIResultAwardItem::Build(*award));
  dlg.goldGo = UILayout::Image(root, "GoldMark", {150, 50}, {60, 60}, "icon_coin")->gameObject();
  dlg.diamondGo = UILayout::Image(root, "DiamondMark", {150, 50}, {60, 60}, "icon_diamond")->gameObject();
  dlg.doubleButtonGo = ResultDlgCommon::LayoutButtons(
      root, "Multiply", &dlg, [&dlg] { dlg.Btn_OnDoubleGoldClick(); }, [&dlg] { dlg.Btn_OnContinueClick(); });
  for (auto* g : {dlg.successGo.Get(), dlg.defeatedGo.Get(), dlg.m_lihuaEffectGo.Get(), stars})
    g->SetActive(false);
}

UIGoldAwardDial* SpecialResultDlg::dial() const { return ResultDlgCommon::DialOf(doubleButtonGo.Get()); }

UIResultAwardItem* SpecialResultDlg::firstItem() const {
  return awardList.empty() ? nullptr : awardList.front().Get();
}

// A win gives at least one star. With t = 5, m = 5 gives 3 stars, m = 3 gives 2 because 2.5 <= 3,
// and m = 2 gives 1. Comparing in double keeps the half of an odd t exact.
int SpecialResultDlg::StarsOf(int m, int t) {
  if (m >= t) return 3;
  if (static_cast<double>(t) * 0.5 <= m) return 2;
  return 1;
}

// Subscribes before the outcome is handed over and clears the button lock, which an earlier
// opening may have left set. The time scale goes back to 1 so a battle speed does not carry over
// into the dialog.
void SpecialResultDlg::OnEnable() {
  engine::World& w = world();
  onParamChange.Add(this, [this](ParamsPtr p) { SetParams(p); });
  if (SoundSys* s = SoundSys::Instance(w)) s->StopBGMusic();
  w.time().timeScale = 1.0f;
  isStopClick = false;
  StatisticsControl::Instance(w).DoStatistics_AdShow(static_cast<int>(AdLocation::Special_Result_DoubleGold));
  if (engine::GameObject* b = doubleButtonGo.Get()) b->SetActive(true);
  if (UIGoldAwardDial* d = dial()) d->InitData();
}

void SpecialResultDlg::OnDisable() { onParamChange.RemoveAll(this); }

// Works out everything the dialog shows from one parameter; a null parameter leaves the dialog as
// it was.
void SpecialResultDlg::SetParams(const ParamsPtr& p) {
  if (!p) return;
  engine::World& w = world();
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  SceneControl* sc = SceneControl::Instance(w);
  // The running scene decides which level this was; the saved current level serves when there is
  // no scene.
  const int levelPro = sc ? sc->CurLevelPro : levels.GetCurLevelPro();
  const LevelInfo* row = levels.GetLevelInfoPro(levelPro);
  // An unknown level gets a default row, so the code below can read its fields without a null
  // check.
  curLevelInfo = row ? *row : LevelInfo{};
  isDiamond = curLevelInfo.chapterId < 3;
  // A parameter of another kind, or any other text, counts as a defeat.
  isSuccess = p->kind() == Params::ParamKind::String && p->GetString() == "success";
  resultText = isSuccess ? "success" : "defeated";
  ResultDlgCommon::ShowOutcome(*this, isSuccess, resultText, successGo, defeatedGo, m_lihuaEffectGo);

  // Zero stars stand for a defeat, or for a win without a scene to count the mines in.
  starNum = isSuccess && sc ? StarsOf(sc->CurMineNumber, sc->TotalMineNumber()) : 0;
  if (UINewStarGroup* stars = starGroup.Get()) {
    stars->gameObject()->SetActive(isSuccess);
    if (isSuccess) stars->SetStarData(starNum, 3);
  }
  levels.PassLevelPro(curLevelInfo.index, starNum);

  // The stars act as a multiplier plus one: a base of 50 gives 200 for three stars and still 50
  // for a defeat.
  awardNumber = curLevelInfo.waveGoldAward * (starNum + 1);
  // Forget the extra of an earlier result, or continue would subtract it from this one.
  videoExtra_ = 0;
  // Gold rewards also include what the scene collected during the battle; diamond rewards do not.
  if (!isDiamond && sc) awardNumber += sc->LevelAwardGoldNum;
  if (UIResultAwardItem* item = firstItem()) {
    item->gameObject()->SetActive(true);
    item->InitData(isDiamond ? 2 : 0, awardNumber, isSuccess);
  }
  if (engine::GameObject* g = goldGo.Get()) g->SetActive(!isDiamond);
  if (engine::GameObject* g = diamondGo.Get()) g->SetActive(isDiamond);

  int failWave = 0;
  if (!isSuccess)
    if (MapControl* mc = MapControl::Instance(w))
      if (EnemySpawner* sp = mc->m_EnemySpawner.Get()) failWave = sp->curWave;
  std::string fightId;
  int gameTime = 0;
  if (PlayWindow* pw = PlayWindow::Instance(w)) {
    fightId = pw->fightId;
    gameTime = static_cast<int>(std::nearbyint(pw->gameTime));
  }
  StatisticsControl::Instance(w).DoStatistics_SpecialLevelResult(
      curLevelInfo.chapterId, fightId, levelPro, static_cast<int>(curLevelInfo.type), 0, starNum,
      gameTime, failWave, sc ? sc->CurLevelVideoNum : 0);
}

// The lock is set before the request, so neither a second tap nor continue can act until CallBack
// releases it.
void SpecialResultDlg::Btn_OnDoubleGoldClick() {
  if (isStopClick) return;
  isStopClick = true;
  if (UIGoldAwardDial* d = dial()) vedioMul = d->StopRotate();
  // The answer can come after the dialog is gone, so the callback holds a reference and checks it.
  ResultDlgCommon::RequestVideo(*this, AdLocation::Special_Result_DoubleGold,
                                [ref = engine::Ref<SpecialResultDlg>(this)](bool ok) {
                                  if (SpecialResultDlg* d = ref.Get()) d->CallBack(ok);
                                });
}

// On success the reward grows and the multiplier button disappears, so it is multiplied once. On
// failure just the lock is released, and both buttons work again.
void SpecialResultDlg::CallBack(bool success) {
  if (success) {
    engine::World& w = world();
    // If the video turns 200 into 600, videoExtra_ becomes 400. Continue then passes 600 to
    // AddCurrency and 600 - 400 = 200 to the normal tally.
    const int before = awardNumber;
    awardNumber = ResultDlgCommon::TruncMul(vedioMul, awardNumber);
    if (UIResultAwardItem* item = firstItem()) item->InitData(isDiamond ? 2 : 0, awardNumber, true);
    if (engine::GameObject* b = doubleButtonGo.Get()) b->SetActive(false);
    // The video's tally takes only what the video added; continue books the amount from before
    // the video on the normal tally (the video channel raises the normal tally as well).
    videoExtra_ = std::max(awardNumber - before, 0);
    if (videoExtra_ > 0)
      w.Get<CurrencyMgr>().AddCurrencyNew(CurrencyChannel::Vedio,
                                          isDiamond ? CurrencyType::Diamond : CurrencyType::Gold, videoExtra_);
    w.Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
  }
  isStopClick = false;
}

// The payout comes first and the scene is cleared afterwards. Both amounts are zeroed right after
// booking, so a repeated call adds 0.
void SpecialResultDlg::Btn_OnContinueClick() {
  if (isStopClick) return;
  engine::World& w = world();
  const CurrencyType currency = isDiamond ? CurrencyType::Diamond : CurrencyType::Gold;
  CurrencyMgr& wallet = w.Get<CurrencyMgr>();
  wallet.AddCurrency(currency, awardNumber, kSpecialRewardScene);
  wallet.AddCurrencyNew(CurrencyChannel::Normal, currency, std::max(awardNumber - videoExtra_, 0));
  // Paid once: a second tap in the same frame must not credit again.
  awardNumber = 0;
  videoExtra_ = 0;
  UIMgr* ui = UIMgr::Instance(w);
  if (ui) ui->ChangeWindow(UIWindowID::Main);
  if (SceneControl* sc = SceneControl::Instance(w)) sc->ClearScene();
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) {
    // The coins or diamonds fly from the multiplier button, whose transform can be used even when
    // the button is hidden; without a button they start at the dialog itself.
    const engine::Transform* from = doubleButtonGo.Get() ? &doubleButtonGo->transform() : &transform();
    if (isDiamond) fx->CreateDiamondEffect(from);
    else fx->CreateGoldEffect(from);
  }
  if (ui) ui->HideDlg(UIDlgId::SpecialResultDlg);
}

void SpecialResultDlg::VisitFields(engine::FieldVisitor& v) {
  NewUIDlg::VisitFields(v);
  v.Field("successGo", successGo);
  v.Field("defeatedGo", defeatedGo);
  v.Field("goldGo", goldGo);
  v.Field("diamondGo", diamondGo);
  v.Field("m_lihuaEffectGo", m_lihuaEffectGo);
  v.Field("starGroup", starGroup);
  v.Field("doubleButtonGo", doubleButtonGo);
}

}  // namespace game
