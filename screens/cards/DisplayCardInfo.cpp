/*
 * Draws one card from the player's card data and the trap table, and carries out its upgrade.
 * Refresh redraws the view and ends by choosing the buttons; a currency change runs only the
 * button part, and only while the view is enabled. The coin and the video upgrade both read the
 * state afresh, check shards and top level, spend the cost, raise the level and share
 * AfterLevelUp. The video path first adds the missing coins, so both spend the full cost.
 */
#include "screens/cards/DisplayCardInfo.h"

#include "battle_ui/NoviceGuideMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/services/Common.h"
#include "core/services/Factory.h"
#include "core/services/PoolManager.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "screens/cards/CardPanel.h"
#include "screens/cards/ScreenFx.h"
#include "screens/cards/TrapCardSprite.h"
#include "screens/widgets/UIMarks.h"

namespace game {

namespace {

// The defaults stand for a card that is not owned: its table row is then looked up at level 1,
// with no shards.
struct CardState {
  bool owned = false;
  int level = 1;
  int shards = 0;
};

// Copies the values out, so a state taken before an upgrade still holds the old level after it.
CardState StateOf(const CardDataMgr& cards, int cardId) {
  const CardDataMgr::CardStruct* c = cards.GetCardStruct(cardId);
  return c ? CardState{true, c->level, c->num} : CardState{};
}

bool IsGuideStep(engine::World& w, GuideStepEnum a, GuideStepEnum b) {
  const GuideStepEnum cur = w.Get<NoviceGuideMgr>().CurGuideStep();
  return cur == a || cur == b;
}

}  // namespace

void DisplayCardInfo::OnEnable() {
  // Registered under this object as the key, which OnDisable uses to remove it; without that
  // pairing each enable would add another listener.
  world().Get<CurrencyMgr>().OnRefreshCurrencyAction.Add(this, [this] { RefreshLevelUpBtn(); });
}

void DisplayCardInfo::OnDisable() {
  world().Get<CurrencyMgr>().OnRefreshCurrencyAction.RemoveAll(this);
}

void DisplayCardInfo::RefreshCardInfo(int cardId) {
  tablesTaken_ = true;
  curCardId = cardId;
  Refresh();
}

void DisplayCardInfo::Refresh() {
  tablesTaken_ = true;
  engine::World& w = world();
  const CardDataMgr& cards = w.Get<CardDataMgr>();
  const CardState s = StateOf(cards, curCardId);
  const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(curCardId, s.level);
  // Without a table row the view keeps what it showed before.
  if (!row) return;
  if (iconImage) iconImage->sprite = TrapCardSprite::Get(w, *row);
  if (s.owned) {
    if (levelText) levelText->text = "Lv." + std::to_string(row->level);
    if (fragmentText)
      fragmentText->text = Common::ConvertIntToString(s.shards) + "/" +
                           Common::ConvertIntToString(row->costCarfNum);
    if (levelUpGoldText) levelUpGoldText->text = Common::ConvertIntToString(row->costCoin);
    // 5 shards of 20 needed fill a quarter of the bar. A row that needs none counts as full, which
    // also avoids dividing by zero.
    if (fillImage)
      fillImage->SetFillAmount(row->costCarfNum > 0 ? static_cast<float>(s.shards) /
                                                          static_cast<float>(row->costCarfNum)
                                                    : 1.0f);
    UIMarks::Show(fullLevelGo, s.shards >= row->costCarfNum);
    if (attributeGroup) attributeGroup->InitData(curCardId, s.level);
  }
  if (describeText) describeText->text = row->describeStr;
  if (consumeGoldText) consumeGoldText->text = "x" + std::to_string(row->value);
  UIMarks::Show(levelUpGo, s.owned);
  UIMarks::Show(unLockConditionGo, !s.owned);
  RefreshLevelUpBtn();
  // Exactly one of the buttons and the top-level mark is switched on. Both lie inside the upgrade
  // block, so neither is visible while the card is not owned.
  const bool full = cards.IsFullLevel(curCardId);
  UIMarks::Show(levelUpBtnGo, !full);
  UIMarks::Show(fullHeighestLevelGo, full);
}

// Chooses between the coin button and the video button, which are never switched on together.
void DisplayCardInfo::RefreshLevelUpBtn() {
  // A currency change can arrive before any card was chosen, when curCardId may still be 0.
  // RefreshCardInfo and Refresh set the flag that lets the work start.
  if (!tablesTaken_) return;
  engine::World& w = world();
  const CardDataMgr& cards = w.Get<CardDataMgr>();
  const CardState s = StateOf(cards, curCardId);
  const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(curCardId, s.level);
  if (!row) return;
  const int coins = w.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold);
  const bool enough = cards.IsHasEnoughCard(curCardId, s.level);
  engine::GameObject* coinBtn = levelUpBtnImage ? levelUpBtnImage->gameObject() : nullptr;
  // The sprite tells only whether the shards suffice; the coins are checked on the click.
  if (levelUpBtnImage) levelUpBtnImage->sprite = enough ? levelUpSprite_Open : levelUpSprite_Close;
  bool video = false;
  // With enough shards and level 5 passed, a cost of 1000 against 600 coins offers the video. A
  // cost of 4000 does not, however few coins there are.
  if (row->costCoin < kVideoCostLimit)
    video = enough && coins < row->costCoin && w.Get<LevelDataMgr>().IsPassLevel(5);
  if (coinBtn) coinBtn->SetActive(!video);
  UIMarks::Show(videoLevelUpGo, video);
  if (video) ScreenFx::AdShow(w, AdLocation::UnEnoughGoldLevelUp);
  if (levelUpGoldText)
    levelUpGoldText->color = video ? engine::Color{1, 0, 0, 1} : engine::Color::white();
}

void DisplayCardInfo::Btn_OnLevelUpClick() {
  engine::World& w = world();
  CardDataMgr& cards = w.Get<CardDataMgr>();
  CurrencyMgr& money = w.Get<CurrencyMgr>();
  const CardState s = StateOf(cards, curCardId);
  const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(curCardId, s.level);
  if (!row) return;
  const int cardId = curCardId;
  // The level before the upgrade. AfterLevelUp adds one to it, so 3 here is recorded as 4.
  const int level = row->level;
  const int coins = money.GetCurrencyByType(CurrencyType::Gold);
  const bool enough = cards.IsHasEnoughCard(cardId, s.level);
  UIMgr* ui = UIMgr::Instance(w);
  const bool guideStep = IsGuideStep(w, GuideStepEnum::CardLevelUp_1_LevelUpBtn,
                                     GuideStepEnum::CardLevelUp_2_LevelUpBtn);
  // A card at its top level has nothing to buy: never take coins for a level-up that cannot
  // happen.
  if (enough && coins >= row->costCoin && !cards.IsFullLevel(cardId)) {
    ScreenFx::Sound(w, SoundType::TrapUpGrade);
    money.SpendCurrency(CurrencyType::Gold, row->costCoin, 102);
    cards.CardLevUp(cardId);
    AfterLevelUp(level);
    // In a guide step this tip is left out, as the guide's own next tip is shown further down.
    if (!guideStep && ui) ui->ShowTip(UITipId::LevelUpTip, Params::Factory::Create(cardId));
    w.Get<NewTaskDataMgr>().RecordNewTask(4, 1);
  } else {
    const engine::Transform* at = iconImage ? &iconImage->transform() : nullptr;
    ScreenFx::Toast(w, at, enough ? "Not enough Coins!" : "Not enough Shards!");
    if (enough && coins < row->costCoin && w.Get<LevelDataMgr>().IsPassLevel(3) && ui)
      ui->ShowDlg(UIDlgId::GoldNumDlg);
  }
  // Runs whether or not the upgrade went through, so a guided player short of coins or shards is
  // not held at this button.
  if (guideStep) {
    NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
    // Kept in a local because the guide is reset before the step is recorded and the next one
    // chosen.
    const GuideStepEnum step = guide.CurGuideStep();
    if (ui) ui->HideTip(UITipId::NoviceGuideTip);
    guide.ResetGuideStep();
    guide.AddGuideStep(step);
    // Each upgrade step leads to the return step of its own round: CardLevelUp_1_LevelUpBtn to
    // CardLevelUp_1_ReturnMain, the other to CardLevelUp_2_ReturnMain.
    const GuideStepEnum next = step == GuideStepEnum::CardLevelUp_1_LevelUpBtn
                                   ? GuideStepEnum::CardLevelUp_1_ReturnMain
                                   : GuideStepEnum::CardLevelUp_2_ReturnMain;
    if (ui) ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(next)));
  }
}

// Must be called after CardLevUp, since Refresh and the grid read the new level and shard count
// from the card data. The parameter is the level before the upgrade.
void DisplayCardInfo::AfterLevelUp(int level) {
  engine::World& w = world();
  Refresh();
  if (CardPanel* panel = CardPanel::Instance(w))
    if (panel->_uiCardGround) panel->_uiCardGround->Refresh();
  if (effectGo && effectPos) {
    if (engine::GameObject* fx = w.Get<PoolManager>().GetObject(effectGo.Get(), effectPos.Get())) {
      // A pooled object may return with the position and hidden state of its last use, so both are
      // set again.
      fx->transform().SetLocalPosition({0, 0, 0});
      fx->SetActive(true);
    }
  }
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::TrapLevel, level + 1);
}

void DisplayCardInfo::Btn_OnVedioLevelUpClick() {
  // The outcome arrives later in CallBack, so nothing is read or spent here.
  ScreenFx::ShowVideo(world(), AdLocation::UnEnoughGoldLevelUp,
                      ScreenFx::Guard(this, &DisplayCardInfo::CallBack));
}

// Cards and coins can change while the video runs, so the state, the row and the balance are read
// now and not carried over from the click.
void DisplayCardInfo::CallBack(bool isSuccess) {
  if (!isSuccess) return;
  engine::World& w = world();
  CardDataMgr& cards = w.Get<CardDataMgr>();
  CurrencyMgr& money = w.Get<CurrencyMgr>();
  const CardState s = StateOf(cards, curCardId);
  const TrapInfo* row = w.Get<DataTables>().trapConfig().GetInfo(curCardId, s.level);
  if (!row) return;
  const int cardId = curCardId;
  // The video pays only for a level-up that can happen: never hand out coins for nothing.
  if (!cards.IsHasEnoughCard(cardId, s.level) || cards.IsFullLevel(cardId)) {
    // Nothing is paid, but the view is redrawn so that its buttons match the current state.
    Refresh();
    return;
  }
  const int level = row->level;
  const int coins = money.GetCurrencyByType(CurrencyType::Gold);
  // Adds only the shortfall: with 600 coins and a cost of 1000 it adds 400, and the spending below
  // leaves 0. With 1200 coins it adds nothing and 200 remain.
  if (row->costCoin > coins) money.AddCurrency(CurrencyType::Gold, row->costCoin - coins, 0);
  ScreenFx::Sound(w, SoundType::TrapUpGrade);
  money.SpendCurrency(CurrencyType::Gold, row->costCoin, 0);
  cards.CardLevUp(cardId);
  AfterLevelUp(level);
  w.Get<NewTaskDataMgr>().RecordNewTask(4, 1);
  if (w.Get<NoviceGuideMgr>().CurGuideStep() != GuideStepEnum::CardLevelUp_1_LevelUpBtn)
    if (UIMgr* ui = UIMgr::Instance(w)) ui->ShowTip(UITipId::LevelUpTip, Params::Factory::Create(cardId));
}

void DisplayCardInfo::VisitFields(engine::FieldVisitor& v) {
  v.Field("iconImage", iconImage);
  v.Field("levelText", levelText);
  v.Field("fragmentText", fragmentText);
  v.Field("levelUpGoldText", levelUpGoldText);
  v.Field("fillImage", fillImage);
  v.Field("fullLevelGo", fullLevelGo);
  v.Field("levelUpGo", levelUpGo);
  v.Field("unLockConditionGo", unLockConditionGo);
  v.Field("effectGo", effectGo);
  v.Field("effectPos", effectPos);
  v.Field("levelUpBtnImage", levelUpBtnImage);
  v.Field("levelUpSprite_Open", levelUpSprite_Open);
  v.Field("levelUpSprite_Close", levelUpSprite_Close);
  v.Field("fullHeighestLevelGo", fullHeighestLevelGo);
  v.Field("videoLevelUpGo", videoLevelUpGo);
  v.Field("levelUpBtnGo", levelUpBtnGo);
  v.Field("attributeGroup", attributeGroup);
  v.Field("describeText", describeText);
  v.Field("consumeGoldText", consumeGoldText);
  v.Field("curCardId", curCardId);
}

}  // namespace game
