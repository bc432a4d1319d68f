/*
 * Pays out a finished battle and then moves the player on to the next level. OnEnable starts
 * listening for the outcome, and SetParams turns that outcome into headlines, gold and a chest.
 * The video path runs from Btn_OnDoubleGoldClick through a delayed request to CallBack, which
 * credits just the difference to the gold already listed. Btn_OnContinueClick writes the progress,
 * so until that tap the level data does not yet hold the win. isStopClick locks both buttons while
 * a video is pending.
 */
#include "battle_ui/ResultDlg.h"

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle_ui/ResultDlgCommon.h"
#include "battle_ui/result/UIResultAwardGroup.h"
#include "battle_ui/widgets/UIGoldAwardDial.h"
#include "core/data/AdvertiseGiftMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/OpenBoxInfo.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "platform/ADjustAgent.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"

namespace game {

namespace {
/// Scene code of result gold in the currency records.
constexpr int kResultGoldScene = 207;
}  // namespace

// The click handlers hold dlg by reference and are registered with it as their owner. The
// headlines and fireworks start hidden because the outcome is unknown until SetParams runs.
void ResultDlg::Layout(engine::GameObject& root, ResultDlg& dlg) {
  ResultDlgCommon::LayoutHeadlines(root, dlg.successGo, dlg.defeatedGo, dlg.m_lihuaEffectGo);
  engine::GameObject* awards = UILayout::Element(root, "Awards", {0, 100}, {1000, 300});
  dlg.awardGroup = UIResultAwardGroup::Build(*awards);
  dlg.doubleButtonGo = ResultDlgCommon::LayoutButtons(
      root, "Multiply gold", &dlg, [&dlg] { dlg.Btn_OnDoubleGoldClick(); }, [&dlg] { dlg.Btn_OnContinueClick(); });
  dlg.successGo->SetActive(false);
  dlg.defeatedGo->SetActive(false);
  dlg.m_lihuaEffectGo->SetActive(false);
}

UIGoldAwardDial* ResultDlg::dial() const { return ResultDlgCommon::DialOf(doubleButtonGo.Get()); }

void ResultDlg::OnEnable() {
  engine::World& w = world();
  onParamChange.Add(this, [this](ParamsPtr p) { SetParams(p); });
  if (SoundSys* s = SoundSys::Instance(w)) s->StopBGMusic();
  // Puts the game speed back to normal, whatever the battle left it at.
  w.time().timeScale = 1.0f;
  isStopClick = false;
  // The offer appears once level 3 is passed. This test runs before the current win is recorded,
  // which waits for the continue button.
  const bool offer = w.Get<LevelDataMgr>().IsPassLevel(3);
  if (engine::GameObject* b = doubleButtonGo.Get()) b->SetActive(offer);
  if (offer) {
    StatisticsControl::Instance(w).DoStatistics_AdShow(static_cast<int>(AdLocation::Result_DoubleGold));
    if (UIGoldAwardDial* d = dial()) d->InitData();
  }
}

// Balances the Add in OnEnable. Without it each reopening would leave one more listener, and a
// single outcome would be paid several times.
void ResultDlg::OnDisable() { onParamChange.RemoveAll(this); }

// Every call with a non-null parameter pays rewards, so it must run once per battle. Null
// parameters are ignored.
void ResultDlg::SetParams(const ParamsPtr& p) {
  if (!p) return;
  engine::World& w = world();
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  SceneControl* sc = SceneControl::Instance(w);
  const int curLevel = sc ? sc->CurLevel : levels.GetCurLevel();
  // Kept in a member because the continue button needs the battle's mode later. An endless battle
  // takes its reward columns from the highest level of difficulty 1, not from the level number
  // being played.
  wasEndless_ = sc && sc->IsEndlessLevel;
  const LevelInfo* row = levels.GetLevelInfo(wasEndless_ ? levels.MaxLevelByDifficulty(1) : curLevel);
  curLevelInfo = row ? *row : LevelInfo{};
  levels.RecordUsedLevel(curLevel);

  // Anything but the exact string "success" counts as a defeat, including a parameter of another
  // kind.
  isSuccess = p->kind() == Params::ParamKind::String && p->GetString() == "success";
  resultText = isSuccess ? "success" : "defeated";
  ResultDlgCommon::ShowOutcome(*this, isSuccess, resultText, successGo, defeatedGo, m_lihuaEffectGo);

  int waves = 0;
  if (MapControl* mc = MapControl::Instance(w))
    if (EnemySpawner* sp = mc->m_EnemySpawner.Get()) waves = sp->curWave;
  // Gold is the amount collected in the battle plus a fixed sum per wave: 120 collected, 10 per
  // wave and 5 waves give 170. Without a map or spawner the wave part is 0.
  awardNumber = (sc ? sc->LevelAwardGoldNum : 0) + curLevelInfo.waveGoldAward * waves;

  const OpenBoxInfo request(curLevelInfo.defaultBoxId, curLevelInfo.index, isSuccess, true, false,
                            1.0f, CurrencyChannel::Normal);
  // The second argument is true for a win, and for a loss when the level row names a box.
  // Btn_OnContinueClick repeats this condition for its chest statistics, so the two must change
  // together.
  if (UIResultAwardGroup* g = awardGroup.Get())
    g->InitData(awardNumber, isSuccess || curLevelInfo.defaultBoxId != 0, request);
}

void ResultDlg::Btn_OnDoubleGoldClick() {
  if (isStopClick) return;
  // Set before the request goes out, because the video starts after a delay and a second tap in
  // between would ask for another one. CallBack releases it.
  isStopClick = true;
  if (UIGoldAwardDial* d = dial()) vedioMul = d->StopRotate();
  ResultDlgCommon::RequestVideo(*this, AdLocation::Result_DoubleGold,
                                [ref = engine::Ref<ResultDlg>(this)](bool ok) {
                                  // The dialog may be gone when the video ends.
                                  if (ResultDlg* d = ref.Get()) d->CallBack(ok);
                                });
}

// With 200 gold listed and a factor of 2.5, the target is 500 and the wallet gets 300 more. This
// relies on awardGoldNum still holding the earlier amount after CoinItemUpdate. Without a reward
// group nothing was paid before, so extra stays the whole target.
void ResultDlg::CallBack(bool success) {
  if (success) {
    engine::World& w = world();
    const int target = ResultDlgCommon::TruncMul(vedioMul, awardNumber);
    awardNumber = target;
    int extra = target;
    if (UIResultAwardGroup* g = awardGroup.Get()) {
      g->CoinItemUpdate(target);
      extra = target - g->awardGoldNum;
    }
    // Only a gain is credited: a multiplier that does not raise the gold (below 1, or on
    // nothing) must not reach the wallet, which would take a negative amount off it.
    if (extra > 0) {
      CurrencyMgr& wallet = w.Get<CurrencyMgr>();
      wallet.AddCurrency(CurrencyType::Gold, extra, kResultGoldScene);
      wallet.AddCurrencyNew(CurrencyChannel::Vedio, CurrencyType::Gold, extra);
    }
    // Hiding the button limits the bonus to one per dialog. A failed video leaves it visible, so
    // the player may try again.
    if (engine::GameObject* b = doubleButtonGo.Get()) b->SetActive(false);
    w.Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
  }
  isStopClick = false;
}

// Records the result in a fixed order: facts about the played level are read first, then AddLevel
// changes the progress, then the next level is chosen. The dialog's own members are still used
// after HideDlg, so hiding must not destroy it at once.
void ResultDlg::Btn_OnContinueClick() {
  if (isStopClick) return;
  engine::World& w = world();
  UIMgr* ui = UIMgr::Instance(w);
  if (ui) ui->HideDlg(UIDlgId::ResultDlg);
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  TaskDataMgr& tasks = w.Get<TaskDataMgr>();
  AdvertiseGiftMgr& gifts = w.Get<AdvertiseGiftMgr>();
  SceneControl* sc = SceneControl::Instance(w);
  const int level = sc ? sc->CurLevel : levels.GetCurLevel();
  // An endless win raises the endless rank and skips the level bookkeeping below. An endless loss
  // falls through to the defeat counter like any other loss.
  if (isSuccess && wasEndless_) {
    levels.AddEndlessRank();
  } else if (isSuccess) {
    const int hp = sc ? sc->CurLevelHp : 0;
    // Must be read before AddLevel, after which the level could already count as passed and the
    // first-pass steps would be skipped.
    const bool passedBefore = levels.IsPassLevel(level);
    if (level > 1 && !passedBefore) {
      gifts.SetFirstPassLevelIndex(level);
      if (sc) sc->firstPassLevel = level;
    }
    if (hp > 0 && !passedBefore) {
      CardDataMgr& cards = w.Get<CardDataMgr>();
      std::vector<StatisticsControl::TrapInfoThree> list;
      for (int id : cards.GetAllUnLockedTrapList()) {
        const CardDataMgr::CardStruct* c = cards.GetCardStruct(id);
        list.emplace_back(id, c ? c->level : 1);
      }
      StatisticsControl::Instance(w).DoStatistics_PassLevelCard(level, list);
    }
    // Type and hit points are copied out before AddLevel; from there on sc->CurLevel may name
    // another level, so the tasks below use the saved level number.
    const LevelInfo* played = levels.GetLevelInfo(level);
    const LevelType type = played ? played->type : LevelType::Normal;
    const int levelHp = played ? played->levelHp : 0;
    levels.AddLevel(hp);
    if (sc) sc->CurLevel = levels.GetCurLevel();
    tasks.TaskDataRecord(TaskType::PassLevel, level);
    tasks.TaskDataRecord(TaskType::PassLevel_2, level);
    // A gold level is perfect from 1000 hit points up, whatever its row says. Other levels need at
    // least the row's levelHp: with levelHp 5, ending on 5 counts and ending on 4 does not.
    if ((type == LevelType::Gold && hp >= 1000) || (type != LevelType::Gold && hp >= levelHp)) {
      tasks.TaskDataRecord(TaskType::PerfectPassLevel, level);
      tasks.TaskDataRecord(TaskType::PerfectPassLevel_2, level);
    }
    ADjustAgent::Instance().App_LevelAchieved(std::to_string(level));
  } else {
    gifts.SetLevelDefeatedNumber(gifts.LevelDefeatedNumber() + 1);
  }
  if (isSuccess || curLevelInfo.defaultBoxId != 0)
    StatisticsControl::Instance(w).DoStatistics_BoxGet(curLevelInfo.defaultBoxId, "000000000", 1, 3, 0);

  // Read again here because AddLevel may have moved the current level. The row supplies the
  // difficulty whose progress picks the next level; a missing row means difficulty 1.
  const int shown = sc ? sc->CurLevel : levels.GetCurLevel();
  const LevelInfo* row = levels.GetLevelInfo(shown);
  const int next = levels.GetChapterProgress(row ? row->modelDifficulty : 1);
  levels.SelectLevel(next, true);
  if (sc) sc->CurLevel = next;

  if (ui) ui->ChangeWindow(UIWindowID::Main);
  if (sc) sc->ClearScene();
  // The coins fly from the multiply button if it exists, otherwise from the dialog itself.
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
    fx->CreateGoldEffect(doubleButtonGo.Get() ? &doubleButtonGo->transform() : &transform());
}

// Just the object references are visited; outcome, level row and gold are worked out anew by
// SetParams.
void ResultDlg::VisitFields(engine::FieldVisitor& v) {
  NewUIDlg::VisitFields(v);
  v.Field("successGo", successGo);
  v.Field("defeatedGo", defeatedGo);
  v.Field("awardGroup", awardGroup);
  v.Field("m_lihuaEffectGo", m_lihuaEffectGo);
  v.Field("doubleButtonGo", doubleButtonGo);
}

}  // namespace game
