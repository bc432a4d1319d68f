/*
 * Builds the special-level page and runs the paid start of a level. Showing the page rebuilds the
 * cards from a hidden template, one per chapter of the table. A card's start button and a tapped
 * stage of the list both end in SelectLevel, which charges coupons, prepares the battle scene and
 * waits for the coupon effect. OnStartEffectDone then opens the battle window. starting_ spans
 * that wait, and curChapterId carries the chapter across it.
 */
#include "screens/special/SpecialLevelDlg.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "battle/camera/CameraControl.h"
#include "battle/life/BattlePreparation.h"
#include "battle/map/MapControl.h"
#include "battle/trap/TrapSpawner.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/DateTimeMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/CommonParameter.h"
#include "core/services/Factory.h"
#include "core/startup/Launch.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/Log.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/cards/ScreenFx.h"
#include "screens/special/UISelectPanel.h"
#include "screens/special/UISpecialLevelItem.h"

namespace game {

namespace {

// Cards stand in a column this far apart, the first at the top.
constexpr float kCardTop = 560.0f;
// Cards are 360 high, so a step of 380 leaves a gap of 20: three cards stand at 560, 180 and -200.
constexpr float kCardStep = 380.0f;
// The new-day task counted at each special start ("Pass one of any events at a time.").
constexpr int kEventTask = 5;

}  // namespace

int SpecialLevelDlg::CouponCost(int chapterId) {
  return chapterId == UISpecialLevelItem::kCoinChapter ? CommonParameter::couponNum_Mini_2 : CommonParameter::couponNum_Mini_1;
}

void SpecialLevelDlg::Layout(engine::GameObject& root, SpecialLevelDlg& dlg) {
  engine::GameObject* cards = UILayout::Element(root, "Cards", {0, -100}, {1000, 1500});
  dlg.levelGroup = cards;
  UISpecialLevelItem* item = UISpecialLevelItem::Create(*cards, "CardItem");
  item->gameObject()->SetActive(false);
  dlg.itemGo = item->gameObject();
  dlg.selectPanel = UISelectPanel::Create(root, "SelectPanel");
  dlg.selectPanel->gameObject()->SetActive(false);
}

MainPage SpecialLevelDlg::Page() {
  MainPage page;
  // The component exists before Layout fills its refs, so OnEnable and CreateItem have to cope
  // with selectPanel, itemGo and levelGroup being null.
  page.layout = [](engine::GameObject& root) { SpecialLevelDlg::Layout(root, *root.AddComponent<SpecialLevelDlg>()); };
  return page;
}

void SpecialLevelDlg::OnEnable() {
  // A start's own wait ends with the page when it is hidden: the page starts afresh when shown.
  starting_ = false;
  if (selectPanel) selectPanel->gameObject()->SetActive(false);
  CreateItem();
}

void SpecialLevelDlg::CreateItem() {
  engine::World& w = world();
  if (itemGo) itemGo->SetActive(false);
  for (auto& item : itemList)
    if (item) w.DestroyImmediate(item->gameObject());
  itemList.clear();
  levelConfigPro = &w.Get<DataTables>().levelConfigPro();
  if (!itemGo) return;
  engine::Transform* parent = levelGroup ? &levelGroup->transform() : &transform();
  const int chapters = levelConfigPro->GetMaxSceneNum(1);
  for (int chapter = 1; chapter <= chapters; ++chapter) {
    engine::GameObject* copy = w.Instantiate(*itemGo, parent);
    copy->SetName("Chapter" + std::to_string(chapter));
    copy->SetActive(true);
    if (auto* item = copy->GetComponent<UISpecialLevelItem>()) {
      item->InitData(chapter, this);
      itemList.emplace_back(item);
    }
  }
  // Has to follow the InitData calls, since one of them may move its card to the front of the
  // parent.
  PlaceCards();
}

void SpecialLevelDlg::PlaceCards() {
  // The coin chapter's card may have moved to the front: stack the cards in child order.
  std::vector<engine::UIRect*> rects;
  for (auto& item : itemList)
    if (item)
      if (auto* r = item->GetComponent<engine::UIRect>()) rects.push_back(r);
  // Only the relative order counts: the hidden template is a child of the same parent and takes an
  // index too.
  std::sort(rects.begin(), rects.end(), [](engine::UIRect* a, engine::UIRect* b) {
    return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
  });
  for (size_t i = 0; i < rects.size(); ++i) rects[i]->SetAnchoredPosition({0, kCardTop - kCardStep * static_cast<float>(i)});
}

void SpecialLevelDlg::OpenMiniMap(int chapterId) {
  if (!selectPanel) return;
  selectPanel->gameObject()->SetActive(true);
  selectPanel->CreateLevelItem(chapterId, this);
}

// A refusal runs cb before this returns; after a successful payment cb is kept until the effect
// ends. The checks for a running start and a missing row come before Buy, so neither case costs
// coupons.
void SpecialLevelDlg::SelectLevel(int levelId, std::function<void()> cb) {
  engine::World& w = world();
  const LevelInfo* row = w.Get<LevelDataMgr>().GetLevelInfoPro(levelId);
  if (starting_ || !row) {
    if (!row) engine::Log::Error("SpecialLevelDlg: no special level " + std::to_string(levelId));
    if (cb) cb();
    return;
  }
  // Set only past the starting_ check, so a second tap during the wait cannot change the chapter
  // that OnStartEffectDone reads.
  curChapterId = row->chapterId;
  int cost = CouponCost(curChapterId);
  if (Launch* launch = Launch::Instance(w); launch && launch->isResourceTest) cost = 0;
  bool paid = false;
  // Buy has to answer before it returns: paid is a local captured by reference and read right
  // after the call. No answer counts as not paid.
  w.Get<CurrencyMgr>().Buy(CurrencyType::Coupon, cost, [&paid](bool ok) { paid = ok; }, 0);
  UIMgr* ui = UIMgr::Instance(w);
  if (!paid) {
    if (w.Get<DateTimeMgr>().CouponVideoNumber() <= 0) ScreenFx::Toast(w, nullptr, "Not enough Draws!");
    else if (ui) ui->ShowDlg(UIDlgId::CouponDlg);
    if (cb) cb();
    return;
  }
  // The coupons are spent from here on, so nothing below returns early: a missing trap spawner,
  // map or wave control is just skipped. The mode flags and CurLevelPro are set before
  // CreateMapPro builds the map.
  SceneControl& sc = BattlePreparation::EnsureBattleScene(w);
  sc.IsSpecialLevel = true;
  sc.IsEndlessLevel = false;
  if (ui) ui->ShowDlg(UIDlgId::OpeningDlg);
  if (TrapSpawner* traps = TrapSpawner::Instance(w)) traps->InitTrapListInfo();
  sc.CurLevelPro = levelId;
  if (MapControl* map = MapControl::Instance(w)) map->CreateMapPro(levelId);
  if (WaveSelectCtrl* waves = WaveSelectCtrl::Instance(w)) waves->ResetList();
  w.Get<NewTaskDataMgr>().RecordNewTask(kEventTask, 1);
  starting_ = true;
  engine::Ref<SpecialLevelDlg> me = this;
  // cb is moved into done and must not be used below. If the page is gone when the wait ends, cb
  // still runs but the battle window is not opened.
  auto done = [me, cb = std::move(cb)] {
    if (me) me->OnStartEffectDone(cb);
    else if (cb) cb();
  };
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  // Without the effect's label nothing would ever call back: keep the same wait on the page.
  if (!fx || !fx->CreateCouponEffect(done, cost)) Invoke(done, kCouponEffectTime);
}

// starting_ is cleared before cb runs, so a cb that starts another level is not refused.
void SpecialLevelDlg::OnStartEffectDone(const std::function<void()>& cb) {
  engine::World& w = world();
  starting_ = false;
  UIMgr* ui = UIMgr::Instance(w);
  if (ui) {
    if (!w.Get<LevelDataMgr>().IsPlayLevelPro(curChapterId, 1))
      ui->ShowTip(UITipId::MiniMapTip, Params::Factory::Create(std::to_string(curChapterId) + ",0"));
    ui->ChangeWindow(UIWindowID::Playing);
  }
  if (cb) cb();
  if (CameraControl* camera = CameraControl::Instance(w)) camera->PlayAppenceAnimationClip(nullptr);
}

// levelConfigPro and starting_ are left out; OnEnable sets both again.
void SpecialLevelDlg::VisitFields(engine::FieldVisitor& v) {
  v.Field("selectPanel", selectPanel);
  v.Field("levelGroup", levelGroup);
  v.Field("itemGo", itemGo);
  v.Field("itemList", itemList);
  v.Field("curChapterId", curChapterId);
}

}  // namespace game
