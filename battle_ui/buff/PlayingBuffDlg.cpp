/*
 * Draws two different start buffs, lets the player pay for the marked one and passes it to the
 * wave system. OnEnable fills the slots through StartRandomBuff and BuildPool; a slot press comes
 * back through Select, which keeps the choice in curBuffId. Both ways of paying end in Success,
 * which registers that id, shows the result and fades out. Success and the close button then share
 * ClosingSteps, which moves the battle on. taking_ is set by whatever ends the showing first and
 * cleared in OnEnable, so further presses of the buy and close buttons in between return early.
 */
#include "battle_ui/buff/PlayingBuffDlg.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "battle/world/DebuffInsideCtrl.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/buff/UIPlayBuffItem.h"
#include "battle_ui/wave/UIWaveSelectItem.h"
#include "battle_ui/wave/WaveSelectCtrl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/LevelConfig.h"
#include "core/config/LevelInfo.h"
#include "core/config/TrapConfig.h"
#include "core/config/WaveSelectConfig.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Common.h"
#include "core/services/Debugger.h"
#include "core/services/Factory.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/Tweens.h"
#include "engine/UICanvasGroup.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

}  // namespace

void PlayingBuffDlg::Layout(engine::GameObject& root, PlayingBuffDlg& dlg) {
  dlg.diamondText = UILayout::Label(root, "DiamondText", {300, 800}, {300, 60}, "");
  engine::GameObject* select = UILayout::Stretched(root, "SelectPanel");
  dlg.selectPanel = select;
  // Emptied first so that laying out again still leaves two slots; OnEnable and StartRandomBuff
  // compare the number of drawn ids with this list's size.
  dlg.itemList.clear();
  // The slots land at x = -200 and 200, in line with the two buy buttons below them, but either
  // button buys whichever slot is marked.
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* go = UILayout::Element(*select, "Item" + std::to_string(i), {static_cast<float>(-200 + 400 * i), 150}, {340, 420});
    auto* item = go->AddComponent<UIPlayBuffItem>();
    UIPlayBuffItem::Layout(*go, *item);
    dlg.itemList.emplace_back(item);
  }
  dlg.videoBtn = UILayout::Button(*select, "VideoBtn", {-200, -250}, {340, 120}, "Video");
  dlg.videoBtn->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnVideoClick(); });
  dlg.normalVideoGo = UILayout::Image(*dlg.videoBtn->gameObject(), "Normal", {-130, 0}, {60, 60}, "video")->gameObject();
  dlg.guideVideoGo = UILayout::Image(*dlg.videoBtn->gameObject(), "Guide", {-130, 0}, {60, 60}, "video_free")->gameObject();
  dlg.diamondBtn = UILayout::Button(*select, "DiamondBtn", {200, -250}, {340, 120}, "Diamonds");
  dlg.diamondBtn->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnDiamondBuyClick(); });
  dlg.diamondBuyText = UILayout::Label(*dlg.diamondBtn->gameObject(), "Price", {0, -45}, {200, 40}, "");

  engine::GameObject* show = UILayout::Stretched(root, "ShowPanel");
  dlg.showPanel = show;
  dlg.iconImage_2 = UILayout::Image(*show, "Icon", {0, 200}, {200, 200}, "");
  dlg.upTypeImage = UILayout::Image(*show, "UpType", {-120, 300}, {70, 70}, "");
  dlg.nameText_2 = UILayout::Label(*show, "Name", {0, 50}, {400, 60}, "");
  dlg.destribeText_2 = UILayout::Label(*show, "Destribe", {0, -50}, {400, 120}, "");
  // The order is fixed by Success, which takes index 0 for an overall buff and index 1 for any
  // other type.
  dlg.upTypeSprites = {"buff_mark_overall", "buff_mark_trap"};
  show->SetActive(false);

  UILayout::Button(root, "CloseBtn", {400, 600}, {120, 120}, "X")->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnCloseClick(); });
}

void PlayingBuffDlg::OnEnable() {
  engine::World& w = world();
  diamondClickNum = 0;
  curBuffId = 0;
  taking_ = false;
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  selectConfig = config ? config->_waveSelectConfig.get() : nullptr;
  // Needs selectConfig, without which the pool is empty, and must follow the reset of curBuffId,
  // because a full draw marks its first offer.
  const std::vector<int> drawn = StartRandomBuff();
  RefreshDiamondText();
  if (diamondBuyText) diamondBuyText->text = std::to_string(diamondNum);
  SetActive(selectPanel, true);
  SetActive(showPanel, false);
  engine::UICanvasGroup* group = gameObject()->GetComponent<engine::UICanvasGroup>();
  if (!group) group = gameObject()->AddComponent<engine::UICanvasGroup>();
  group_ = group;
  // A purchase fades the group to alpha 0, so without this the next showing would be invisible.
  group->alpha = 1.0f;
  const bool usable = curBuffId > 0;
  if (diamondBtn) diamondBtn->interactable = usable;
  if (videoBtn) videoBtn->interactable = usable;
  SetActive(normalVideoGo, true);
  SetActive(guideVideoGo, false);
  StatisticsControl& stats = StatisticsControl::Instance(w);
  stats.DoStatistics_AdShow(static_cast<int>(AdLocation::PlayingStartBuff));
  stats.DoStatistics_ShowClick("diamond_button_playing_buff_dlg");
  if (drawn.size() != itemList.size()) {
    // Too few start buffs to offer: the dialog goes away at once, and none of its closing
    // steps run (no pre-battle wave choice, no drop hint, no debuff hints).
    taking_ = true;
    if (UIMgr* ui = UIMgr::Instance(w)) ui->HideDlg(UIDlgId::PlayingBuffDlg);
  }
}

void PlayingBuffDlg::OnDisable() {}

void PlayingBuffDlg::RefreshDiamondText() {
  if (diamondText) diamondText->text = Common::ConvertIntToString(world().Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Diamond));
}

// Collects row indexes from three sources: one row per carried card, one fixed overall row and the
// low-quality class rows for CD with useId 1. Rows that are not found are left out, so the pool
// can be shorter than two or empty. Three carried cards, one of them special, give at most two
// card entries ahead of the fixed ones.
std::vector<int> PlayingBuffDlg::BuildPool() const {
  std::vector<int> pool;
  if (!selectConfig) return pool;
  engine::World& w = world();
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  const TrapConfig* traps = config ? config->_trapConfig.get() : nullptr;
  for (int card : w.Get<CardDataMgr>().GetSelectCardList()) {
    // Special cards are passed over before the lookup, so they log no error. Without a trap table
    // no card is passed over.
    if (traps && traps->GetTrapQualityByCardId(card) == TrapQuality::SpecialCard) continue;
    if (const WaveSelectInfo* row = selectConfig->GetInfo(AdditionType::AloneTrap, card, UpType::Other))
      pool.push_back(row->index);
    else
      Debugger::LogError("PlayingBuffDlg: no special buff row for card " + std::to_string(card));
  }
  if (const WaveSelectInfo* row = selectConfig->GetInfo(AdditionType::OverAllBuff, 7)) pool.push_back(row->index);
  for (const WaveSelectInfo* row : selectConfig->GetInfoList(AdditionQuality::Low, AdditionType::ClassOfTrap))
    if (row && row->upType == UpType::CD && row->useId == 1) pool.push_back(row->index);
  return pool;
}

// Draws by rejection: an id already drawn costs a try and is drawn again. The comparison is by id
// and not by pool position, so a repeated pool entry cannot fill both slots. The slots are filled
// only on a full draw; a shorter result goes back as it is, and OnEnable recognises it by its
// size.
std::vector<int> PlayingBuffDlg::StartRandomBuff() {
  const std::vector<int> pool = BuildPool();
  std::vector<int> drawn;
  if (pool.size() > 1) {
    engine::Random& rnd = world().random();
    for (size_t slot = 0; slot < 2; ++slot) {
      for (int tries = 0; tries < kMaxRedraws; ++tries) {
        const int id = pool[static_cast<size_t>(rnd.Range(0, static_cast<int>(pool.size())))];
        if (std::find(drawn.begin(), drawn.end(), id) != drawn.end()) continue;
        drawn.push_back(id);
        break;
      }
    }
  }
  if (drawn.size() != itemList.size() || !selectConfig) return drawn;
  for (size_t i = 0; i < itemList.size(); ++i)
    if (UIPlayBuffItem* item = itemList[i].Get())
      if (const WaveSelectInfo* row = selectConfig->GetInfo(drawn[i])) item->InitData(*row, this);
  // Has to come after InitData, which gives each slot the id that Select compares and hides its
  // mark.
  Select(drawn[0]);
  return drawn;
}

// Tells every slot the new id, so the old mark goes out as the new one lights up. Reached from a
// slot's press and from the draw, which preselects the first offer.
void PlayingBuffDlg::Select(int buffId) {
  curBuffId = buffId;
  for (const auto& ref : itemList)
    if (UIPlayBuffItem* item = ref.Get()) item->Select(buffId);
  const bool usable = curBuffId > 0;
  if (diamondBtn) diamondBtn->interactable = usable;
  if (videoBtn) videoBtn->interactable = usable;
}

// The reward waits for the video's answer, so the callback looks the dialog up again through a Ref
// instead of keeping a bare pointer. Success reads curBuffId at that moment, so the buff given is
// the one marked when the answer arrives.
void PlayingBuffDlg::Btn_OnVideoClick() {
  if (taking_ || curBuffId <= 0) return;
  engine::World& w = world();
  engine::Ref<PlayingBuffDlg> self(this);
  SDKControl::Instance(w).ShowAd(SceneControl::NormalLevelConvert(w), AdLocation::PlayingStartBuff, [self](bool ok) {
    PlayingBuffDlg* dlg = self.Get();
    // A late answer after the dialog closed or the buff was bought otherwise pays nothing.
    if (!ok || !dlg || !dlg->isActiveAndEnabled() || dlg->taking_) return;
    engine::World& world = dlg->world();
    world.Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
    if (SceneControl* scene = SceneControl::Instance(world)) ++scene->CurLevelVideoNum;
    dlg->Success();
  });
}

void PlayingBuffDlg::Btn_OnDiamondBuyClick() {
  if (taking_ || curBuffId <= 0) return;
  engine::World& w = world();
  // Reported for the first press of a showing only; OnEnable sets the counter back to 0.
  if (diamondClickNum == 0) StatisticsControl::Instance(w).DoStatistics_PointClick("DiamondButton_PlayingBuffDlg");
  ++diamondClickNum;
  bool paid = false;
  // paid is captured by reference and read right after the call, so this relies on Buy running its
  // callback before it returns. If the callback does not run, paid stays false and the press
  // counts as not paid.
  w.Get<CurrencyMgr>().Buy(CurrencyType::Diamond, diamondNum, [&paid](bool ok) { paid = ok; }, 209);
  if (paid) {
    Success();
    RefreshDiamondText();
    return;
  }
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance())
    fx->ShowCommonTipsEffect(diamondBtn ? &diamondBtn->transform() : &transform(), "Not enough Diamonds");
}

void PlayingBuffDlg::Buy(bool isSuccess) {
  if (isSuccess) Success();
}

// Takes effect in two stages: the buff is registered at once, while the event and the closing
// steps wait for the end of the fade. The guard is repeated here because Buy and the video answer
// come in without passing through a button's check at that moment.
void PlayingBuffDlg::Success() {
  if (taking_ || curBuffId <= 0) return;
  taking_ = true;
  engine::World& w = world();
  // Copied so that the delayed finish step reports the id that was registered here, whatever
  // curBuffId holds by then.
  const int taken = curBuffId;
  if (const WaveSelectInfo* row = selectConfig ? selectConfig->GetInfo(taken) : nullptr) {
    if (nameText_2) nameText_2->text = row->skillName;
    if (iconImage_2) iconImage_2->sprite = row->iconName;
    if (destribeText_2) destribeText_2->text = UIWaveSelectItem::FormatDescribe(row->describe, row->additionValue);
    const size_t mark = row->type == AdditionType::OverAllBuff ? 0 : 1;
    if (upTypeImage && mark < upTypeSprites.size()) upTypeImage->sprite = upTypeSprites[mark];
  }
  if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(w)) ctrl->AddCardList(taken);
  SetActive(showPanel, true);
  SetActive(selectPanel, false);
  engine::UICanvasGroup* g = group_.Get();
  // Hides the dialog before raising the event and opening what follows. The dialog object must
  // outlive HideDlg, since ClosingSteps still reads its world.
  auto finish = [this, taken] {
    engine::World& world = this->world();
    if (UIMgr* ui = UIMgr::Instance(world)) ui->HideDlg(UIDlgId::PlayingBuffDlg);
    if (WaveSelectCtrl* ctrl = WaveSelectCtrl::Instance(world)) ctrl->OnAdditionSelectEffectAction.Raise({taken});
    ClosingSteps();
  };
  // With no canvas group there is nothing to fade, so the dialog closes in this same call.
  if (!g) return finish();
  auto seq = engine::Tweens::Sequence();
  // Alpha is already 1, so the first tween only holds the result on screen for 0.85 s; the second
  // fades it out in 0.15 s, and finish runs after about 1 s.
  seq->Append(engine::Tweens::DoFloat(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 1.0f, 0.85f))
      ->Append(engine::Tweens::DoFloat(g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, 0.15f))
      ->OnComplete(finish, this);
}

void PlayingBuffDlg::Btn_OnCloseClick() {
  // The close button sits on the root and stays visible beside the result panel, so without this
  // check a press during the fade would run ClosingSteps twice.
  if (taking_) return;
  taking_ = true;
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideDlg(UIDlgId::PlayingBuffDlg);
  ClosingSteps();
}

// The common end of a purchase and of a refusal, run after the dialog is hidden. The order is the
// wave choice or drop hint, then the debuff event and hint, then the shake hint and the guide.
void PlayingBuffDlg::ClosingSteps() {
  engine::World& w = world();
  UIMgr* ui = UIMgr::Instance(w);
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  if (levels.IsPassLevel(3)) {
    if (ui) ui->ShowDlg(UIDlgId::WaveSelectDlg);
  } else if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance()) {
    fx->CreateDropTipGo();
  }
  DebuffInsideCtrl& debuffs = w.Get<DebuffInsideCtrl>();
  debuffs.OnFinishPlayingBuffAction.Raise();
  debuffs.Hint_AfterPlayingBuff();

  const SceneControl* sc = SceneControl::Instance(w);
  const int level = sc ? sc->CurLevel : 0;
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  const LevelInfo* row = config && config->_levelConfig ? config->_levelConfig->GetInfo(level) : nullptr;
  engine::SettingsStore& settings = w.settings();
  // The stored flag limits the hint to one showing: the first time in chapter 5 it reads 0, the
  // tip opens and 1 is written, so later battles skip it.
  if (row && row->chapterId == 5 && settings.GetInt(Key_Wickmere_ShakeHintTip, 0) == 0) {
    if (ui) ui->ShowTip(UITipId::ShakeHintTip);
    settings.SetInt(Key_Wickmere_ShakeHintTip, 1);
  }
  NoviceGuideMgr& guide = w.Get<NoviceGuideMgr>();
  if (guide.IsOpenGuide && guide.IsFullGuideStep(GuideStepEnum::ThirdLevel_SpringBordBuy) && level == 3) {
    // The same tip is used for both steps, so the old one is hidden and the step reset before it
    // opens again with the play-button step as its parameter.
    if (ui) ui->HideTip(UITipId::NoviceGuideTip);
    guide.ResetGuideStep();
    if (ui) ui->ShowTip(UITipId::NoviceGuideTip, Params::Factory::Create(static_cast<int>(GuideStepEnum::ThirdLevel_PlayButton)));
  }
}

}  // namespace game
