/*
 * Shows what a gift kind contains and pays it out after a video. SetParams takes the kind, copies
 * its row into m_Data, picks the ad location and has RebuildItems clone one entry per reward.
 * Btn_OnVedioClick requests the ad and remembers the current showing; if the answer still belongs
 * to it, CallBack pays from m_Data, ends the gift and hides the tip. While m_Data is empty,
 * nothing is listed, requested or paid.
 */
#include "screens/gifts/AdvertiseGiftTip.h"

#include "battle/SceneControl.h"
#include "core/config/ChestConfig.h"
#include "core/config/ChestInfo.h"
#include "core/config/TaskInfo.h"
#include "core/config/TrapInfo.h"
#include "core/data/AdvertiseGiftMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TaskDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Factory.h"
#include "core/services/OpenBoxInfo.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"
#include "screens/cards/TrapCardSprite.h"
#include "screens/chest/ChestDraw.h"
#include "screens/gifts/AdvertiseGiftControl.h"

namespace game {

namespace {

// The chest icon of a chest type: Quality2 to Quality6 have their own, any other the first.
int BoxIconIndex(ChestInfo::ChestType type) {
  const int t = static_cast<int>(type);
  // 202 to 206 become 1 to 5, so 204 gives 3. Everything else, 201 included, gives 0, which keeps
  // the result inside the six entries of boxSprites.
  return t >= 202 && t <= 206 ? t - 201 : 0;
}

// The frame of a trap card by its quality.
int CardFrameIndex(TrapQuality q) {
  switch (q) {
    case TrapQuality::WhiteCard: return 2;
    case TrapQuality::BlueCard: return 3;
    case TrapQuality::PurpleCard: return 4;
    case TrapQuality::SpecialCard:
    case TrapQuality::OrangeCard: return 5;
  }
  // A value outside the cases above falls back to 0, the frame also used for chests and coins.
  return 0;
}

// Guards the cast from int to AdvertiseGiftEnum in SetParams; 0 and 6 are refused.
bool IsGiftKind(int v) { return v >= 1 && v <= 5; }

}  // namespace

const char* AdvertiseGiftTip::TitleOf(AdvertiseGiftEnum kind) {
  switch (kind) {
    case AdvertiseGiftEnum::PassLevel: return "Limited time Rare Trap Gift Pack";
    case AdvertiseGiftEnum::Help: return "Limited time Boost Gift Pack";
    case AdvertiseGiftEnum::Gold: return "Limited time Coins Gift Pack";
    case AdvertiseGiftEnum::Diamond: return "Limited time Diamonds Gift Pack";
    case AdvertiseGiftEnum::Free: return "Free Gift Pack";
  }
  return "";
}

void AdvertiseGiftTip::Layout(engine::GameObject& root, AdvertiseGiftTip& tip) {
  UILayout::Image(root, "Bg", {0, 0}, {960, 1000}, "tip_bg")->raycastTarget = false;
  tip.titleText = UILayout::Label(root, "Title", {0, 400}, {860, 100}, "");
  engine::GameObject* group = UILayout::Element(root, "Group", {0, 80}, {860, 400});
  tip.groupTrans = &group->transform();
  engine::GameObject* item = UILayout::Element(*group, "Item", {0, 0}, {180, 220});
  auto* gift = item->AddComponent<UIGiftItem>();
  gift->loadImage = UILayout::Image(*item, "Frame", {0, 20}, {170, 170}, "");
  gift->iconImage = UILayout::Image(*item, "Icon", {0, 20}, {140, 140}, "");
  gift->loadImage->raycastTarget = false;
  gift->iconImage->raycastTarget = false;
  gift->numText = UILayout::Label(*item, "Num", {0, -90}, {180, 50}, "");
  // AddItem clones this template and activates the clone; the template itself is not one of the
  // entries.
  item->SetActive(false);
  tip.itemGo = item;
  // Both click handlers hold tip by reference, so it must live as long as the buttons can be
  // pressed.
  UILayout::Button(root, "VedioBtn", {0, -300}, {460, 130}, "Get it", "btn_video")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnVedioClick(); });
  UILayout::Button(root, "CloseBtn", {420, 440}, {100, 100}, "X", "btn_close")
      ->onClick.Add(&tip, [&tip] { tip.Btn_OnCloseClick(); });
}

void AdvertiseGiftTip::Awake() { _tip = this; }

void AdvertiseGiftTip::OnEnable() {
  // Raised on showing and again on hiding, so an ad answer matches only the showing that asked for
  // it. Asked at serial 1, then hidden (2) and shown again (3), the late answer still carries 1
  // and is dropped.
  ++showSerial_;
  onParamChange.Add(this, [this](ParamsPtr p) { SetParams(p); });
}

void AdvertiseGiftTip::OnDisable() {
  ++showSerial_;
  onParamChange.RemoveAll(this);
}

void AdvertiseGiftTip::SetParams(const ParamsPtr& p) {
  // Only a gift kind is a parameter of this tip; anything else leaves it as it was.
  if (!p || p->kind() != Params::ParamKind::Int || !IsGiftKind(p->GetInt())) return;
  engine::World& w = world();
  const auto kind = static_cast<AdvertiseGiftEnum>(p->GetInt());
  AdvertiseGiftMgr& gifts = w.Get<AdvertiseGiftMgr>();
  giftEnum = kind;
  const AdvertiseGiftInfo* row = gifts.GetAdvertiseGiftInfo(kind);
  // A copy, not a pointer: what is listed stays what is paid, even if the manager's row for the
  // kind changes while the video plays.
  m_Data = row ? std::optional<AdvertiseGiftInfo>(*row) : std::nullopt;
  // Counts openings by press and by the page alike; AdvertiseGiftControl opens the tip unasked
  // only at a count of 0.
  gifts.AddOpenTimes(kind);
  if (titleText) titleText->text = TitleOf(kind);
  switch (kind) {
    case AdvertiseGiftEnum::PassLevel: m_AdLocation = AdLocation::AdvertiseGift_PassLevel; break;
    case AdvertiseGiftEnum::Help: m_AdLocation = AdLocation::AdvertiseGift_Help; break;
    case AdvertiseGiftEnum::Gold: m_AdLocation = AdLocation::AdvertiseGift_Gold; break;
    case AdvertiseGiftEnum::Diamond: m_AdLocation = AdLocation::AdvertiseGift_Diamond; break;
    // Free keeps the location already set; its button pays at once without opening this tip.
    case AdvertiseGiftEnum::Free: break;
  }
  // Has to follow the switch, because it reports the location chosen there.
  StatisticsControl::Instance(w).DoStatistics_AdShow(static_cast<int>(m_AdLocation));
  RebuildItems();
}

Sprite AdvertiseGiftTip::FrameAt(int index) const {
  // An index outside the array yields a blank sprite instead of a read past its end.
  return index >= 0 && index < static_cast<int>(itemLoadSprites.size()) ? itemLoadSprites[static_cast<size_t>(index)]
                                                                         : Sprite{};
}

void AdvertiseGiftTip::AddItem(const Sprite& frame, const Sprite& icon, int num) {
  const engine::GameObject* tmpl = itemGo.Get();
  // Without a template no entry can be made; the reward is then not listed, but CallBack pays it
  // all the same, since it reads m_Data and not the entries.
  if (!tmpl) return;
  engine::GameObject* go = world().Instantiate(*tmpl, groupTrans.Get());
  go->SetActive(true);
  UIGiftItem* item = go->GetComponent<UIGiftItem>();
  // Covers a template that was set up without the component; one made by Layout already has it.
  if (!item) item = go->AddComponent<UIGiftItem>();
  item->InitData(frame, icon, num);
  itemList.emplace_back(item);
}

// Lists the contents as chest, cards, diamonds, coins, leaving out what the row lacks. A row with
// a chest, two trap cards and 20 diamonds gives four entries.
void AdvertiseGiftTip::RebuildItems() {
  engine::World& w = world();
  if (itemGo) itemGo->SetActive(false);
  // The old clones are destroyed before the list is cleared, as the list is what finds them.
  // Without this, a second kind handed to an open tip would add its entries to those of the first.
  for (const engine::Ref<UIGiftItem>& item : itemList)
    if (UIGiftItem* i = item.Get()) w.DestroyImmediate(i->gameObject());
  itemList.clear();
  if (!m_Data) return;
  const AdvertiseGiftInfo& data = *m_Data;
  if (data.boxId > 0) {
    const ChestInfo* chest = ChestDraw::chestConfig(w).GetInfo(data.boxId);
    // A chest id the config lacks still gets an entry, with the first icon.
    const int icon = chest ? BoxIconIndex(chest->chestType) : 0;
    AddItem(FrameAt(0), boxSprites[static_cast<size_t>(icon)], 1);
  }
  const TrapConfig& traps = w.Get<DataTables>().trapConfig();
  for (const TrapBoxInfo& card : data.trapList) {
    const TrapInfo* row = traps.GetInfo(card.trapId, 1);
    // A card without a row is listed too, with frame 0, an empty picture name and its number.
    const int frame = row ? CardFrameIndex(row->trapQuality) : 0;
    AddItem(FrameAt(frame), Sprite{row ? TrapCardSprite::Get(w, *row) : std::string()}, card.number);
  }
  if (data.diamondNum > 0) AddItem(FrameAt(1), diamondSp, data.diamondNum);
  if (data.goldNum > 0) AddItem(FrameAt(0), goldSp, data.goldNum);
}

void AdvertiseGiftTip::Btn_OnVedioClick() {
  if (!m_Data) return;
  engine::World& w = world();
  const int levelId = SceneControl::NormalLevelConvert(w);
  // The answer may arrive after the tip is destroyed, so the callback holds a reference it can
  // test and not a bare this.
  engine::Ref<AdvertiseGiftTip> self(this);
  const uint64_t serial = showSerial_;
  SDKControl::Instance(w).ShowAd(
      levelId, m_AdLocation,
      [self, serial](bool ok) {
        AdvertiseGiftTip* tip = self.Get();
        // An answer for a closed tip pays nothing: the gift still runs and can be claimed again.
        if (!tip || serial != tip->showSerial_ || !tip->isActiveAndEnabled()) return;
        tip->CallBack(ok);
      },
      AdType::VIDEO);
}

// Pays everything first and ends the gift afterwards. A failed video returns before any change, so
// the gift runs on and the button can be pressed again.
void AdvertiseGiftTip::CallBack(bool isSuccess) {
  if (!isSuccess || !m_Data) return;
  engine::World& w = world();
  // Contents and kind are copied, so nothing set off by the effects, the dialog or the refresh
  // below can change what is being paid or which kind is ended.
  const AdvertiseGiftInfo data = *m_Data;
  const AdvertiseGiftEnum kind = giftEnum;
  CurrencyMgr& currency = w.Get<CurrencyMgr>();
  UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance();
  if (data.diamondNum > 0) {
    if (fx) fx->CreateDiamondEffect(&transform());
    currency.AddCurrency(CurrencyType::Diamond, data.diamondNum, kVideoGiftSceneCode);
    currency.AddCurrencyNew(CurrencyChannel::Vedio, CurrencyType::Diamond, data.diamondNum);
  }
  if (data.goldNum > 0) {
    if (fx) fx->CreateGoldEffect(&transform());
    currency.AddCurrency(CurrencyType::Gold, data.goldNum, kVideoGiftSceneCode);
    currency.AddCurrencyNew(CurrencyChannel::Vedio, CurrencyType::Gold, data.goldNum);
  }
  UIMgr* ui = UIMgr::Instance(w);
  if (data.boxId > 0) {
    const SceneControl* sc = SceneControl::Instance(w);
    // Before any battle there is no battle state: the chest is for the player's current level.
    const int level = sc ? sc->CurLevel : w.Get<LevelDataMgr>().GetCurLevel();
    if (ui)
      ui->ShowDlg(UIDlgId::ChestDlg, Params::Factory::Create(OpenBoxInfo(data.boxId, level, false, false, false, 1.0f,
                                                                         CurrencyChannel::Vedio)));
    StatisticsControl::Instance(w).DoStatistics_BoxGet(data.boxId, "000000000", 2, 3, 0);
  }
  CardDataMgr& cards = w.Get<CardDataMgr>();
  for (const TrapBoxInfo& card : data.trapList) cards.AddCardNum(card.trapId, card.number);
  // One effect serves all cards, sized by the number of list entries and not of cards: two entries
  // of 5 cards each pass 2.
  if (!data.trapList.empty() && fx)
    fx->CreateTrapCardEffect(groupTrans ? groupTrans.Get() : &transform(), static_cast<int>(data.trapList.size()));
  if (AdvertiseGiftControl* control = AdvertiseGiftControl::Instance(w)) control->RefreshItem(kind);
  else AdvertiseGiftControl::EndGift(w, kind);  // paid: it must not pay twice
  // Once hiding disables the tip, OnDisable raises the serial, so a further answer for this
  // showing is dropped.
  HideTip();
  w.Get<TaskDataMgr>().TaskDataRecord(TaskType::VedioNum, 1);
}

void AdvertiseGiftTip::Btn_OnCloseClick() { HideTip(); }

void AdvertiseGiftTip::HideTip() {
  if (UIMgr* ui = UIMgr::Instance(world())) ui->HideTip(UITipId::AdvertiseGiftTip);
  else Hide();
}

void AdvertiseGiftTip::VisitFields(engine::FieldVisitor& v) {
  // The base's fields go first. The kind, its contents and the serial are not visited; SetParams
  // and the enable and disable steps set them at run time.
  NewUITip::VisitFields(v);
  v.Field("titleText", titleText);
  v.Field("itemGo", itemGo);
  v.Field("groupTrans", groupTrans);
  v.Field("itemList", itemList);
  v.Field("m_AdLocation", m_AdLocation);
  v.Field("_tip", _tip);
}

}  // namespace game
