/*
 * Shows the rewards of one level's chest and credits them to the player's currencies, stamina and
 * cards. Enabling subscribes SetParamter, which loads the level's reward list, rebuilds the icons
 * and picks the collect or the locked section. Both collect paths end in GetAward, the direct one
 * at once and the video one through the ad callback. SetParamter sets curLevelId, awardList and
 * collected_ together and the later steps read them, so a collection relies on an accepted
 * parameter first.
 */
#include "screens/level/PassLevelAwardTip.h"

#include "battle/SceneControl.h"
#include "core/config/TaskInfo.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/PowMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"
#include "screens/level/LevelPanel.h"
#include "screens/level/UILevelAwardItem.h"

namespace game {

namespace {
constexpr int kSceneCode = 302;
}  // namespace

void PassLevelAwardTip::Layout(engine::GameObject& root, PassLevelAwardTip& tip) {
  UILayout::Image(root, "Bg", {0, 0}, {900, 700}, "tip_bg")->raycastTarget = false;
  UILayout::Label(root, "Title", {0, 280}, {800, 80}, "Stage Chest");
  engine::GameObject* group = UILayout::Element(root, "Group", {0, 60}, {800, 200});
  tip.groupTrans = &group->transform();
  // The template hangs under the root, not the group, and stays inactive; CreateItem clones it
  // into the group and activates only the clones.
  UILevelAwardItem* item = UILevelAwardItem::Create(root, "AwardItem");
  item->gameObject()->SetActive(false);
  tip.itemGo = item->gameObject();
  engine::GameObject* pass = UILayout::Element(root, "Pass", {0, -200}, {800, 140});
  UILayout::Button(*pass, "GetBtn", {-200, 0}, {300, 120}, "Collect")->onClick.Add(&tip, [&tip] { tip.Btn_OnGetAwardClick(); });
  UILayout::Button(*pass, "VedioBtn", {200, 0}, {300, 120}, "Collect x3", "btn_video")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnVedioGetClick(); });
  tip.passGo = pass;
  engine::GameObject* unPass = UILayout::Element(root, "UnPass", {0, -200}, {800, 140});
  UILayout::Label(*unPass, "Text", {0, 0}, {800, 100}, "Pass the stage to open the chest");
  unPass->SetActive(false);
  tip.unPassGo = unPass;
  UILayout::Button(root, "CloseBtn", {400, 300}, {90, 90}, "X")->onClick.Add(&tip, [&tip] { tip.Btn_OnCloseClick(); });
}

void PassLevelAwardTip::Awake() { _tip = this; }

void PassLevelAwardTip::OnEnable() {
  // Subscribed here and dropped in OnDisable, so a closed tip ignores parameter changes and
  // reopening does not subscribe twice.
  onParamChange.Add(this, [this](ParamsPtr p) { SetParamter(p); });
  StatisticsControl::Instance(world()).DoStatistics_AdShow(static_cast<int>(AdLocation::DoublePassLevelAward));
}

void PassLevelAwardTip::OnDisable() { onParamChange.RemoveAll(this); }

void PassLevelAwardTip::SetParamter(const ParamsPtr& p) {
  // A null or non-integer parameter is ignored, leaving the previous chest, its icons and its
  // collected state as they were.
  if (!p || p->kind() != Params::ParamKind::Int) return;
  curLevelId = p->GetInt();
  const LevelInfo* row = world().Get<LevelDataMgr>().GetLevelInfo(curLevelId);
  // An unknown level gives an empty list rather than the rewards of the chest shown before.
  awardList = row ? row->awardTrapBoxList : std::vector<TrapBoxInfo>{};
  collected_ = false;
  CreateItem();
  const bool passed = world().Get<LevelDataMgr>().IsPassLevel(curLevelId);
  // The collect buttons are children of passGo, so hiding it is what keeps the chest of an
  // unpassed level closed.
  if (passGo) passGo->SetActive(passed);
  if (unPassGo) unPassGo->SetActive(!passed);
}

void PassLevelAwardTip::CreateItem() {
  engine::World& w = world();
  for (auto& item : itemList)
    if (item) w.Destroy(item->gameObject());
  itemList.clear();
  if (!itemGo) return;
  itemGo->SetActive(false);
  engine::Transform* parent = groupTrans ? groupTrans.Get() : &transform();
  const float step = 140.0f;
  // Centres the row on the group: three rewards give first = -140 * 2 / 2 = -140, so they sit at
  // -140, 0 and 140.
  const float first = -step * static_cast<float>(awardList.size() - 1) / 2.0f;
  for (size_t i = 0; i < awardList.size(); ++i) {
    engine::GameObject* copy = w.Instantiate(*itemGo, parent);
    copy->SetName("Award" + std::to_string(i + 1));
    copy->SetActive(true);
    if (auto* r = copy->GetComponent<engine::UIRect>()) r->SetAnchoredPosition({first + step * static_cast<float>(i), 0});
    if (UILevelAwardItem* item = copy->GetComponent<UILevelAwardItem>()) {
      item->InitData(awardList[i]);
      itemList.emplace_back(item);
    }
  }
}

void PassLevelAwardTip::Btn_OnGetAwardClick() { GetAward(1); }

void PassLevelAwardTip::Btn_OnVedioGetClick() {
  engine::World& w = world();
  const int levelId = SceneControl::NormalLevelConvert(w);
  engine::Ref<PassLevelAwardTip> me = this;
  const int level = curLevelId;
  SDKControl::Instance(w).ShowAd(levelId, AdLocation::DoublePassLevelAward, [me, level](bool ok) {
    // The answer may come after the tip was closed or reopened for another chest.
    if (!me || me->curLevelId != level) return;
    me->CallBack(ok);
  });
}

void PassLevelAwardTip::CallBack(bool isSuccess) {
  if (!isSuccess) return;
  // Tested here as well as in GetAward, so that a chest paid by the direct button during this
  // showing does not count a video towards the task.
  if (collected_) return;
  GetAward(kVideoMul);
  world().Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
}

void PassLevelAwardTip::GetAward(int mul) {
  // One chest pays once: a second press or a late video answer finds it collected, and so does
  // a tip reopened on a chest the level progress has already recorded.
  engine::World& w = world();
  if (collected_ || w.Get<LevelDataMgr>().GetLevelAward(curLevelId)) return;
  collected_ = true;
  CurrencyMgr& cur = w.Get<CurrencyMgr>();
  const CurrencyChannel channel = mul > 1 ? CurrencyChannel::Vedio : CurrencyChannel::Normal;
  bool gold = false, diamond = false, pow = false;
  int cards = 0;
  for (const TrapBoxInfo& award : awardList) {
    const int n = mul * award.number;
    // Ids 1, 2 and 3 are gold, diamonds and stamina, and ids above 10 are trap cards; 4 to 10 pay
    // nothing. UILevelAwardItem::InitData splits the ids the same way, so both must change
    // together.
    switch (award.trapId) {
      case 1:
        cur.AddCurrency(CurrencyType::Gold, n, kSceneCode);
        cur.AddCurrencyNew(channel, CurrencyType::Gold, n);
        gold = true;
        break;
      case 2:
        cur.AddCurrency(CurrencyType::Diamond, n, kSceneCode);
        cur.AddCurrencyNew(channel, CurrencyType::Diamond, n);
        diamond = true;
        break;
      case 3:
        w.Get<PowMgr>().AddPow(n, true);
        pow = true;
        break;
      default:
        if (award.trapId > 10) {
          w.Get<CardDataMgr>().AddCardNum(award.trapId, n);
          // Counts reward entries, not cards: one entry of 5 cards collected by video adds 15
          // cards but raises this by 1.
          ++cards;
        }
        break;
    }
  }
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) {
    // The effects start from the reward row, so they are created before the tip is hidden below.
    const engine::Transform* from = groupTrans ? groupTrans.Get() : &transform();
    if (gold) fx->CreateGoldEffect(from);
    if (diamond) fx->CreateDiamondEffect(from);
    if (pow) fx->CreatePowEffect(from);
    if (cards > 0) fx->CreateTrapCardEffect(from, cards);
  }
  // Recorded before the panel refresh, which redraws the chest row and should find this chest
  // collected.
  w.Get<LevelDataMgr>().RecordLevelAward(curLevelId);
  if (LevelPanel* panel = LevelPanel::Instance(w)) panel->RefreshLevelGroupAwardBox();
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideTip(UITipId::PassLevelAwardTip);
  StatisticsControl::Instance(w).DoStatistics_PointClick("LevelAwardGet");
}

void PassLevelAwardTip::Btn_OnCloseClick() {
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideTip(UITipId::PassLevelAwardTip);
}

// awardList and collected_ are not visited; SetParamter fills both.
void PassLevelAwardTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("itemGo", itemGo);
  v.Field("groupTrans", groupTrans);
  v.Field("passGo", passGo);
  v.Field("unPassGo", unPassGo);
  v.Field("itemList", itemList);
  v.Field("curLevelId", curLevelId);
}

}  // namespace game
