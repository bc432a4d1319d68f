/*
 * Runs the dialog as a small state machine: PanelControl picks the visible panels, while
 * choosing_, doubleOpen_ and finished_ decide which input is accepted. InitItemList fills the
 * slots, the open button leads through a one-second delay to JudgeOpenAll, and from then on a tap,
 * a take-all video or a re-draw can follow. The taking paths meet in CloseClick, which shows the
 * taken cards and then calls FinishChoice; the burst branch of OpenDooublePanel goes to
 * FinishChoice directly. Delayed steps capture showSerial_ and do nothing once it has changed, so
 * OnEnable and OnDisable must both keep raising it.
 */
#include "battle_ui/wave/WaveSelectDlg.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "battle/world/DebuffInsideCtrl.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/PlayWindow.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "battle_ui/wave/UIWaveSelectItem.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/LevelConfig.h"
#include "core/config/LevelInfo.h"
#include "core/config/WaveSelectConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Factory.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/KeyInput.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/UICanvasGroup.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"

namespace game {

namespace {

// Does nothing for an empty reference, so the callers can switch optional objects without testing
// them first.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void PlaySound(engine::World& world, SoundType type) {
  if (SoundSys* sound = SoundSys::Instance(world)) sound->PlaySoundByType(type);
}

// Gives 0 when there is no map controller or no spawner, so the statistics can still be sent
// without a running map.
int CurWave(engine::World& world) {
  if (MapControl* mc = MapControl::Instance(world))
    if (EnemySpawner* s = mc->m_EnemySpawner.Get()) return s->curWave;
  return 0;
}

UIWaveSelectItem* MakeItem(engine::GameObject& parent, const std::string& name, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, name, pos, {300, 420});
  auto* item = go->AddComponent<UIWaveSelectItem>();
  UIWaveSelectItem::Layout(*go, *item);
  return item;
}

// The handler is registered with the dialog as its key and calls the member function on that same
// dialog, so dlg must be the component that lives on this hierarchy and not a temporary.
engine::GameObject* MakeButton(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                               const std::string& caption, WaveSelectDlg& dlg, void (WaveSelectDlg::*fn)()) {
  engine::UIButton* b = UILayout::Button(parent, name, pos, {360, 120}, caption);
  b->onClick.Add(&dlg, [&dlg, fn] { (dlg.*fn)(); });
  return b->gameObject();
}

}  // namespace

// Builds the hierarchy and stores the references that the other methods work through. Slot order
// matters: itemList[i] receives the i-th drawn id, and the positions come out as x = -330, 0 and
// 330.
void WaveSelectDlg::Layout(engine::GameObject& root, WaveSelectDlg& dlg) {
  engine::GameObject* offers = UILayout::Stretched(root, "ExplosionChickenPanel");
  dlg.explosionChickenPanel = offers;
  engine::GameObject* items = UILayout::Element(*offers, "Items", {0, 150}, {1000, 440});
  dlg.itemList.clear();
  for (int i = 0; i < 3; ++i)
    dlg.itemList.emplace_back(MakeItem(*items, "Item" + std::to_string(i), {static_cast<float>(-330 + 330 * i), 0}));
  // The guide step is tied to slot 0, so the first id of the fixed tutorial offers is the one this
  // step marks.
  dlg.itemList[0]->gameObject()->AddComponent<UIGuideDriver>()->AddGuideStep(GuideStepEnum::WaveSelect_GroundStingSelect, true);
  dlg.startRandomBtnGo = MakeButton(*offers, "OpenBtn", {0, -250}, "Open", dlg, &WaveSelectDlg::Btn_OnOpendAllCardClick);
  dlg.startRandomBtnGo->AddComponent<UIGuideDriver>()->AddGuideStep(GuideStepEnum::WaveSelect_OpenButton, true);
  // These buttons are a child of the offers panel, which is why state 2 in PanelControl has to
  // keep both panels active.
  engine::GameObject* buttons = UILayout::Element(*offers, "ShowCardPanel", {0, -250}, {1000, 160});
  dlg.showCardPanel = buttons;
  dlg.allInBtnGo = MakeButton(*buttons, "AllInBtn", {-220, 0}, "Take all", dlg, &WaveSelectDlg::Btn_OnSelectAllClick);
  dlg.vedioIconGo = UILayout::Image(*dlg.allInBtnGo, "VedioIcon", {-140, 0}, {60, 60}, "video")->gameObject();
  dlg.normalAllInGo = UILayout::Element(*dlg.allInBtnGo, "NormalAllIn", {0, 0}, {360, 120});
  dlg.secondRandomBtnGo = MakeButton(*buttons, "NextRandomBtn", {220, 0}, "Re-draw", dlg, &WaveSelectDlg::Btn_OnNextRandomClick);
  dlg.newtPriceText = UILayout::Label(*dlg.secondRandomBtnGo, "Price", {0, -45}, {200, 40}, "");

  engine::GameObject* upgrade = UILayout::Stretched(root, "DoublePanel");
  dlg.doublePanel = upgrade;
  dlg.doubleCardItem = MakeItem(*upgrade, "Card", {-200, 150});
  dlg.doubleCardItem_Up = MakeItem(*upgrade, "CardUp", {200, 150});
  MakeButton(*upgrade, "VedioBtn", {-220, -250}, "Upgrade", dlg, &WaveSelectDlg::Btn_OnDoubleVedioClick);
  MakeButton(*upgrade, "ContinueBtn", {220, -250}, "Continue", dlg, &WaveSelectDlg::Btn_OnDoubleContinueClick);

  engine::GameObject* taken = UILayout::Stretched(root, "GetCardPanel");
  dlg.getCardPanel = taken;
  dlg.showGroup = &UILayout::Element(*taken, "ShowGroup", {0, 150}, {1000, 440})->transform();
  UIWaveSelectItem* templ = MakeItem(*taken, "ShowItem", {0, 150});
  // The template stays inactive, and CloseClick activates each copy it makes. An active template
  // would appear as an additional card beside the copies.
  templ->gameObject()->SetActive(false);
  dlg.showItemGo = templ->gameObject();

  engine::GameObject* burst = UILayout::Stretched(root, "BurstPanel");
  dlg.burstPanel = burst;
  UILayout::Label(*burst, "Text", {0, 0}, {800, 120}, "");
  // Leaves one state visible after building; until this call the stretched panels all lie over
  // each other.
  dlg.PanelControl(1);
}

// Reuses a canvas group already on the taken panel and adds one only if it is missing. CloseClick
// fades through this reference and ends without a fade if it is empty.
void WaveSelectDlg::Awake() {
  if (engine::GameObject* panel = getCardPanel.Get()) {
    engine::UICanvasGroup* group = panel->GetComponent<engine::UICanvasGroup>();
    _canvasGroup = group ? group : panel->AddComponent<engine::UICanvasGroup>();
  }
}

// Sets every panel on each call, so no caller has to know the previous state. An id outside 1 to 5
// hides all of them.
void WaveSelectDlg::PanelControl(int id) {
  SetActive(explosionChickenPanel, id == 1 || id == 2);
  SetActive(showCardPanel, id == 2);
  SetActive(doublePanel, id == 3);
  SetActive(getCardPanel, id == 4);
  SetActive(burstPanel, id == 5);
}

// Resets the state of one showing. The serial is raised first because ShowOpenButtonLater captures
// it; raising it afterwards would cancel the open button of this very showing.
void WaveSelectDlg::OnEnable() {
  engine::World& w = world();
  ++showSerial_;
  w.Get<GameManager>().SetTimeScale(1.0f);
  isNexted = false;
  extraBuffId = 0;
  isPointOpenAll = false;
  diamondClickNum = 0;
  explosionChickenNum = 0;
  choosing_ = doubleOpen_ = finished_ = false;
  PanelControl(1);
  ShowOpenButtonLater();
  // Has to run before the guide step is reset below, since InitItemList tests the same
  // WaveSelect_Start step to choose the fixed offers.
  InitItemList(true, false);
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  if (guide.IsFullGuideStep(GuideStepEnum::WaveSelect_Start)) {
    guide.ResetGuideStep();
    if (UIMgr* ui = UIMgr::Instance(w))
      ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(GuideStepEnum::WaveSelect_Start)));
  }
  PlaySound(w, SoundType::WaveSelect_Start);
  if (newtPriceText) newtPriceText->text = std::to_string(nextPriceNum);
  // Registered under this so that OnDisable can remove it; without that removal each new showing
  // would add another handler and one key press would re-draw several times.
  w.Get<engine::KeyInput>().onKeyDown.Add(this, [this](const std::string& key) { OnKey(key); });
}

void WaveSelectDlg::OnDisable() {
  // Raising the serial here drops the pending delays and video answers as soon as the dialog is
  // hidden, not only when it is shown again.
  ++showSerial_;
  choosing_ = doubleOpen_ = false;
  if (engine::KeyInput* keys = world().TryGet<engine::KeyInput>()) keys->onKeyDown.RemoveAll(this);
}

// Hides the open button, then fades it in over 0.3 s after a wait of 1 s. It serves both a fresh
// showing and a paid re-draw, which keeps the same serial.
void WaveSelectDlg::ShowOpenButtonLater() {
  SetActive(startRandomBtnGo, false);
  const uint64_t serial = showSerial_;
  Invoke([this, serial] {
    if (serial != showSerial_) return;
    engine::GameObject* btn = startRandomBtnGo.Get();
    if (!btn) return;
    btn->SetActive(true);
    if (auto* image = btn->GetComponent<engine::UIImage>()) {
      // The alpha is set to 0 after activation so that the tween starts from an invisible image;
      // otherwise a second run would start from the 1.0 the first one left.
      image->color.a = 0.0f;
      engine::Tweens::DoFloat(image, [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 1.0f, 0.3f);
    }
  }, 1.0);
}

// Draws new ids and spreads them over the slots. Without a controller the drawn list is empty, and
// unless the tutorial replaces it all slots are hidden and curBuffIdList stays empty.
void WaveSelectDlg::InitItemList(bool isSelect, bool isClick) {
  engine::World& w = world();
  SetActive(vedioIconGo, true);
  SetActive(normalAllInGo, false);
  std::vector<int> ids;
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w)) ids = ctrl->RandomCardList(w.Get<CardDataMgr>().GetSelectCardList());
  const SceneControl* sc = SceneControl::Instance(w);
  // The second level teaches the choice with fixed offers.
  if (sc && sc->CurLevel == 2 && w.Get<NoviceGuideMgr>().IsFullGuideStep(GuideStepEnum::WaveSelect_Start))
    ids = {98, 16, 17};
  // Holds just the ids that really reached a slot. With two ids and three slots, slots 0 and 1 are
  // filled, slot 2 is hidden and the list has two entries. The take-all chance and the statistics
  // read this list.
  curBuffIdList.clear();
  for (size_t i = 0; i < itemList.size(); ++i) {
    UIWaveSelectItem* item = itemList[i].Get();
    if (!item) continue;
    const bool has = i < ids.size();
    item->gameObject()->SetActive(has);
    if (!has) continue;
    item->InitData(ids[i], this, isSelect, isClick, 1);
    curBuffIdList.push_back(ids[i]);
  }
}

// Sets only the flag and does not go through OpenCard; the developer re-draw uses it to treat its
// offers as opened.
void WaveSelectDlg::SetItemsOpen() {
  for (const auto& ref : itemList)
    if (UIWaveSelectItem* item = ref.Get()) item->isOpen = true;
}

// Counts offers above level 1 or of High quality and uses the count as an index into
// percentNumbers. A row that is both counts once. For example, one level-2 row and two plain
// level-1 rows give strong = 1, so the draw must fall below 40.
bool WaveSelectDlg::CheckAllInBtnShowCondition() {
  engine::World& w = world();
  if (!w.Get<LevelDataMgr>().IsPassLevel(3)) return false;
  const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w);
  int strong = 0;
  for (int id : curBuffIdList)
    if (const WaveSelectInfo* row = ctrl ? ctrl->GetInfo(id) : nullptr)
      if (row->buffLevel > 1 || row->quality == AdditionQuality::High) ++strong;
  // Keeps the index inside the table should the number of offers ever exceed its size; ids without
  // a row have simply not been counted.
  strong = std::clamp(strong, 0, static_cast<int>(percentNumbers.size()) - 1);
  return w.random().Percent() < percentNumbers[static_cast<size_t>(strong)];
}

// The chance grows with the level of the chosen row: level 1 needs a draw below 40, level 2 below
// 70 and level 3 below 100. Each call draws anew, so ask once per tap and keep the answer.
bool WaveSelectDlg::CheckDoubleCondition(int id) {
  engine::World& w = world();
  if (!w.Get<LevelDataMgr>().IsPassLevel(3)) return false;
  const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w);
  const WaveSelectInfo* row = ctrl ? ctrl->GetInfo(id) : nullptr;
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  // Prefers the table held by the controller and falls back to the configuration manager's, so the
  // check also works before the controller has taken its table.
  const WaveSelectConfig* table = ctrl && ctrl->_waveSelectConfig ? ctrl->_waveSelectConfig.get()
                                  : config                       ? config->_waveSelectConfig.get()
                                                                 : nullptr;
  if (!row || !table || !table->IsFullLevelUp(id)) return false;
  // During this guide step the tap must take the card directly, because OnItemSelect moves the
  // guide on only in that branch.
  if (w.Get<NoviceGuideMgr>().CurGuideStep() == GuideStepEnum::WaveSelect_GroundStingSelect) return false;
  return w.random().Percent() < 30 * row->buffLevel + 10;
}

// isPointOpenAll blocks further presses until JudgeOpenAll clears it, so one opening cannot be
// counted twice in explosionChickenNum.
void WaveSelectDlg::Btn_OnOpendAllCardClick() {
  if (isPointOpenAll) return;
  isPointOpenAll = true;
  engine::World& w = world();
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  if (guide.IsFullGuideStep(GuideStepEnum::WaveSelect_OpenButton)) {
    guide.ResetGuideStep();
    if (UIMgr* ui = UIMgr::Instance(w))
      ui->ShowTip(UITipId::NoviceGuideTip,
                  Params::Factory::Create(static_cast<int>(GuideStepEnum::WaveSelect_GroundStingSelect)));
  }
  for (const auto& ref : itemList)
    if (UIWaveSelectItem* item = ref.Get(); item && item->gameObject()->activeSelf()) item->OpenCard();
  // Counts openings in this showing: 1 for the first offers, 2 after a re-draw. JudgeOpenAll uses
  // it to withhold another re-draw.
  ++explosionChickenNum;
  PlaySound(w, SoundType::WaveSelect_BaoJi_Btn);
  const uint64_t serial = showSerial_;
  Invoke([this, serial] {
    if (serial == showSerial_) JudgeOpenAll();
  }, 1.0);
}

// Decides which buttons appear. On the first opening, a player who has not passed level 2 gets
// neither; one who has passed 2 but not 3 gets the re-draw only, as the take-all check refuses;
// after level 3 take-all is added by chance. A second opening can show take-all but no re-draw.
void WaveSelectDlg::JudgeOpenAll() {
  for (const auto& ref : itemList)
    if (UIWaveSelectItem* item = ref.Get(); item && item->gameObject()->activeSelf() && !item->isOpen) return;
  engine::World& w = world();
  PanelControl(2);
  SetActive(startRandomBtnGo, false);
  bool allIn = false;
  bool reDraw = false;
  if (explosionChickenNum >= 2) {
    allIn = CheckAllInBtnShowCondition();
  } else if (!w.Get<LevelDataMgr>().IsPassLevel(2) || isNexted) {
    // neither button
  } else {
    allIn = CheckAllInBtnShowCondition();
    reDraw = true;
  }
  SetActive(allInBtnGo, allIn);
  SetActive(secondRandomBtnGo, reDraw);
  StatisticsControl& stats = StatisticsControl::Instance(w);
  if (allIn) stats.DoStatistics_AdShow(static_cast<int>(AdLocation::WaveSelect_SelectAll));
  if (reDraw) stats.DoStatistics_ShowClick("diamond_button_wave_select_dlg");
  for (const auto& ref : itemList)
    if (UIWaveSelectItem* item = ref.Get()) item->OpenButton();
  isPointOpenAll = false;
  // Taps, take-all and re-draw are ignored until this point, so it is set last, after the buttons
  // have been decided.
  choosing_ = true;
}

// Runs onSuccess only if the video succeeded and the same showing is still active. The serial does
// not change when the player chooses within a showing, so each callback must test choosing_ or
// doubleOpen_ again itself.
void WaveSelectDlg::PlayVideo(int location, std::function<void()> onSuccess) {
  engine::World& w = world();
  const int level = SceneControl::NormalLevelConvert(w);
  // A late answer (the dialog was closed, or the player chose meanwhile) must not pay again.
  engine::Ref<WaveSelectDlg> self(this);
  const uint64_t serial = showSerial_;
  SDKControl::Instance(w).ShowAd(level, static_cast<AdLocation>(location), [self, serial, onSuccess](bool ok) {
    WaveSelectDlg* dlg = self.Get();
    if (!ok || !dlg || serial != dlg->showSerial_ || !dlg->isActiveAndEnabled()) return;
    onSuccess();
  });
}

// The upgrade check comes first; if it succeeds nothing is taken yet, and OpenDooublePanel clears
// choosing_ itself. Otherwise choosing_ is cleared before the card is selected, so a second tap
// cannot take another offer.
void WaveSelectDlg::OnItemSelect(UIWaveSelectItem& item) {
  if (!choosing_) return;
  if (CheckDoubleCondition(item.index)) {
    OpenDooublePanel(item.index);
    return;
  }
  choosing_ = false;
  item.Select();
  CloseClick({&item}, 1);
  engine::World& w = world();
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  if (guide.CurGuideStep() == GuideStepEnum::WaveSelect_GroundStingSelect) {
    UIMgr* ui = UIMgr::Instance(w);
    if (ui) ui->HideTip(UITipId::NoviceGuideTip);
    guide.ResetGuideStep();
    if (ui) ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(GuideStepEnum::WaveSelect_End)));
  }
}

void WaveSelectDlg::Btn_OnSelectAllClick() {
  if (!choosing_) return;
  PlayVideo(static_cast<int>(AdLocation::WaveSelect_SelectAll), [this] {
    // The player may have tapped a card while the video was pending; that choice stands and the
    // late success takes nothing.
    if (!choosing_) return;
    choosing_ = false;
    std::vector<UIWaveSelectItem*> cards;
    for (const auto& ref : itemList)
      if (UIWaveSelectItem* item = ref.Get(); item && item->gameObject()->activeSelf()) {
        item->Select();
        cards.push_back(item);
      }
    // Must be set before the choice finishes, because SendStatistics reports it as the way the
    // choice ended.
    extraBuffId = 1;
    CloseClick(cards, 1);
    world().Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
    if (SceneControl* sc = SceneControl::Instance(world())) ++sc->CurLevelVideoNum;
  });
}

// Pays, then returns to the closed state with new offers. The click is reported on the first press
// of a showing only, while diamondClickNum counts failed attempts too.
void WaveSelectDlg::Btn_OnNextRandomClick() {
  if (!choosing_) return;
  engine::World& w = world();
  if (diamondClickNum == 0) StatisticsControl::Instance(w).DoStatistics_PointClick("diamond_button_wave_select_dlg");
  ++diamondClickNum;
  bool paid = false;
  // The result is read directly after the call through a captured local, so this relies on Buy
  // answering before it returns.
  w.Get<CurrencyMgr>().Buy(CurrencyType::Diamond, nextPriceNum, [&paid](bool ok) { paid = ok; }, 213);
  // A refused payment leaves choosing_ set, so the current offers can still be taken.
  if (!paid) {
    if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
      fx->ShowCommonTipsEffect(&transform(), "Not enough Diamonds!");
    return;
  }
  choosing_ = false;
  InitItemList(true, false);
  ShowOpenButtonLater();
  PanelControl(1);
  isNexted = true;
}

// Either loses the buff to the burst or offers the upgrade. The burst needs an endless level and a
// positive debuff value, which is its chance in percent: a value of 15 bursts when the draw is
// below 15.
void WaveSelectDlg::OpenDooublePanel(int id) {
  engine::World& w = world();
  choosing_ = false;
  const SceneControl* sc = SceneControl::Instance(w);
  const int burst = sc && sc->IsEndlessLevel ? w.Get<LevelDataMgr>().GetValueByDebuffEnum(DeBuffEnum::BoomChickenIsNull) : 0;
  if (burst > 0 && w.random().Percent() < burst) {
    PanelControl(5);
    w.Get<DebuffInsideCtrl>().Hint_WaveSelect();
    if (engine::UICanvasGroup* g = _canvasGroup.Get()) g->alpha = 1.0f;
    const uint64_t serial = showSerial_;
    Invoke([this, serial] {
      if (serial != showSerial_) return;
      engine::UICanvasGroup* g = _canvasGroup.Get();
      auto finish = [this, serial] {
        // Ends with the id 0 and without the taken event: the statistics record {0}, while
        // listeners are told only that the choice is over.
        if (serial == showSerial_) FinishChoice({0}, false);
      };
      if (!g) return finish();
      engine::Tweens::DoFloat(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, 0.15f)
          ->OnComplete(finish, this);
    }, 1.2);
    return;
  }
  tempSelectBuffId = id;
  PanelControl(3);
  const WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w);
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  const WaveSelectConfig* table = ctrl && ctrl->_waveSelectConfig ? ctrl->_waveSelectConfig.get()
                                  : config                       ? config->_waveSelectConfig.get()
                                                                 : nullptr;
  // Without a table the second card shows the same id as the first, so both cards still get valid
  // data.
  const int next = table ? table->GetNextLevelIndex(id) : id;
  if (UIWaveSelectItem* card = doubleCardItem.Get()) card->InitData(id, this, false, false, 1);
  if (UIWaveSelectItem* up = doubleCardItem_Up.Get()) up->InitData(next, this, false, false, 1);
  // Set once both cards hold their data, since the continue and video buttons act on those cards.
  doubleOpen_ = true;
  StatisticsControl::Instance(w).DoStatistics_AdShow(static_cast<int>(AdLocation::WaveSelect_DoubleButton));
}

void WaveSelectDlg::Btn_OnDoubleContinueClick() {
  if (doubleOpen_) GogetCardPanel(1);
}

void WaveSelectDlg::Btn_OnDoubleVedioClick() {
  if (!doubleOpen_) return;
  PlayVideo(static_cast<int>(AdLocation::WaveSelect_DoubleButton), [this] {
    // Continue may have been pressed while the video was pending; doubleOpen_ is then already
    // false and the upgrade is not granted on top.
    if (!doubleOpen_) return;
    extraBuffId = 2;
    GogetCardPanel(2);
    world().Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
    if (SceneControl* sc = SceneControl::Instance(world())) ++sc->CurLevelVideoNum;
  });
}

// With m = 2 both cards are selected, but only the upgraded one is displayed and reported. If id
// 40 had the next level 41, Select would run for both and the taken list would be {41}; with m = 1
// it would be {40}.
void WaveSelectDlg::GogetCardPanel(int m) {
  doubleOpen_ = false;
  PanelControl(3);
  UIWaveSelectItem* card = doubleCardItem.Get();
  UIWaveSelectItem* up = doubleCardItem_Up.Get();
  if (card) card->Select();
  if (m == 2 && up) up->Select();
  UIWaveSelectItem* shown = m == 2 ? up : card;
  std::vector<UIWaveSelectItem*> cards;
  if (shown) cards.push_back(shown);
  CloseClick(cards, m);
}

// Shows copies of the taken cards, waits 1.2 s, fades for 0.15 s and then finishes. The cards must
// have been selected by the caller, as this method only displays them and collects their ids.
void WaveSelectDlg::CloseClick(const std::vector<UIWaveSelectItem*>& cards, int mul) {
  engine::World& w = world();
  SetActive(showItemGo, false);
  // Copies from an earlier choice are removed first, or they would appear again beside the new
  // ones.
  for (const auto& ref : showList)
    if (engine::GameObject* go = ref.Get()) w.Destroy(go);
  showList.clear();
  std::vector<int> taken;
  engine::GameObject* templ = showItemGo.Get();
  for (UIWaveSelectItem* card : cards) {
    if (!card) continue;
    // Recorded before the template test, so a missing template costs the display but not the id in
    // the event and the statistics.
    taken.push_back(card->index);
    if (!templ) continue;
    engine::GameObject* copy = w.Instantiate(*templ, showGroup.Get() ? showGroup.Get() : &transform());
    copy->SetActive(true);
    if (auto* item = copy->GetComponent<UIWaveSelectItem>()) {
      item->InitData(card->index, this, false, false, mul);
      item->PlayDoubleInfoAnimation(mul);
    }
    showList.emplace_back(copy);
  }
  PanelControl(4);
  // The fade of the previous choice left the group at 0, so without this the panel would stay
  // invisible.
  if (engine::UICanvasGroup* g = _canvasGroup.Get()) g->alpha = 1.0f;
  const uint64_t serial = showSerial_;
  // The ids are captured by value because the delayed step outlives this call and its local list.
  Invoke([this, serial, taken] {
    if (serial != showSerial_) return;
    auto finish = [this, serial, taken] {
      if (serial == showSerial_) FinishChoice(taken, true);
    };
    engine::UICanvasGroup* g = _canvasGroup.Get();
    if (!g) return finish();
    engine::Tweens::DoFloat(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, 0.15f)
        ->OnComplete(finish, this);
  }, 1.2);
}

// finished_ lets a showing end once, even if two delayed steps arrive. The dialog is hidden before
// the events are raised, and the taken event comes before the over event, so listeners have the
// ids before the next-wave step.
void WaveSelectDlg::FinishChoice(const std::vector<int>& taken, bool raiseTaken) {
  if (finished_) return;
  finished_ = true;
  engine::World& w = world();
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideDlg(UIDlgId::WaveSelectDlg);
  if (SceneControl* sc = SceneControl::Instance(w)) sc->ChangeTimeScale();
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w)) {
    if (raiseTaken) ctrl->OnAdditionSelectEffectAction.Raise(taken);
    ctrl->OnWaveSelectOverAction.Raise();
  }
  // Works after the dialog is hidden because OnDisable leaves curBuffIdList and extraBuffId
  // untouched; they are reset at the next showing.
  SendStatistics(taken);
}

// Each missing source falls back to 0 or an empty string, so the report is sent even without a
// scene controller, level row or battle window.
void WaveSelectDlg::SendStatistics(const std::vector<int>& taken) {
  engine::World& w = world();
  const SceneControl* sc = SceneControl::Instance(w);
  const int level = sc ? sc->CurLevel : 0;
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  const LevelInfo* row = config && config->_levelConfig ? config->_levelConfig->GetInfo(level) : nullptr;
  const PlayWindow* pw = PlayWindow::Instance(w);
  StatisticsControl::Instance(w).DoStatistics_WaveSelect(row ? row->chapterId : 0, pw ? pw->fightId : std::string(), level,
                                                         row ? static_cast<int>(row->type) : 0, CurWave(w), curBuffIdList,
                                                         taken, extraBuffId);
}

// Both cases of the letter are accepted. Clearing doubleOpen_ makes a pending upgrade video lose
// its effect, and choosing_ is set last, when the new offers are in place.
void WaveSelectDlg::OnKey(const std::string& key) {
  if (key != "J" && key != "j") return;
  // Developer re-draw: new offers, open and selectable at once.
  SetActive(startRandomBtnGo, false);
  isPointOpenAll = false;
  doubleOpen_ = false;
  PanelControl(2);
  InitItemList(false, true);
  SetItemsOpen();
  choosing_ = true;
}

}  // namespace game
