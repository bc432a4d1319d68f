/*
 * Builds the gift buttons from a constant table and decides when each gift kind starts, is shown
 * and ends. Layout fills giftList; OnEnterRefresh, run shortly after enabling and again through
 * the pages' adGiftRefresh hook, walks that list and starts triggered kinds in AdvertiseGiftMgr.
 * RefreshItem ends a kind, called by the manager's OnTimeResultClick event or by a claim: it hides
 * the button, then EndGift resets state and counter. Run state and counters live in the manager,
 * while thresholds and button references live here.
 */
#include "screens/gifts/AdvertiseGiftControl.h"

#include <string>

#include "core/data/AdvertiseGiftMgr.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/Factory.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/Transform.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"
#include "screens/gifts/AdvertiseGiftItem.h"
#include "screens/main/MainPages.h"

namespace game {

namespace {

// IsTriggered reads conditionNumber by kind: a minimum for Help, Gold and Free, an exclusive
// ceiling for Diamond, and nothing for PassLevel. Only Gold and Diamond look at intervalNumber.
struct DefaultGift {
  AdvertiseGiftEnum kind;
  const char* name;
  const char* caption;
  int conditionNumber;
  int seconds;
  int intervalNumber;
  engine::Vector2 pos;
};

// The game's gift entries: thresholds, run times and battles between two gifts of a kind.
constexpr DefaultGift kGifts[] = {
    {AdvertiseGiftEnum::PassLevel, "PassLevelBtn", "Rare traps", 0, 1800, 0, {440, -20}},
    {AdvertiseGiftEnum::Help, "HelpBtn", "Boost", 2, 1800, 0, {440, -160}},
    {AdvertiseGiftEnum::Gold, "GoldBtn", "Coins", 2, 1800, 5, {440, -300}},
    {AdvertiseGiftEnum::Diamond, "DiamondBtn", "Diamonds", 50, 1800, 5, {440, -440}},
    {AdvertiseGiftEnum::Free, "FreeBtn", "Free", 5, 600, 0, {-440, -300}},
};

void SetShown(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

AdvertiseGiftControl* AdvertiseGiftControl::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  return w ? Instance(*w) : nullptr;
}

AdvertiseGiftControl* AdvertiseGiftControl::Instance(engine::World& world) {
  auto* slot = world.TryGet<ComponentSlot<AdvertiseGiftControl>>();
  return slot ? slot->instance.Get() : nullptr;
}

// Table order becomes list order, which OnEnterRefresh follows, so PassLevel gets its chance to
// open the tip before Help.
void AdvertiseGiftControl::Layout(engine::GameObject& root, AdvertiseGiftControl& control) {
  control.giftList.clear();
  for (const DefaultGift& g : kGifts) {
    engine::UIButton* b = UILayout::Button(root, g.name, g.pos, {140, 140}, g.caption, "btn_gift");
    auto* item = b->gameObject()->AddComponent<AdvertiseGiftItem>();
    item->InitData(g.kind);
    item->timeText = UILayout::Label(*b->gameObject(), "Time", {0, -85}, {160, 40}, "00:00");
    b->onClick.Add(item, [item] { item->Btn_OnOpenClick(); });
    // Hidden until OnEnterRefresh finds the kind running.
    b->gameObject()->SetActive(false);
    GiftStruct entry;
    entry.giftEnum = g.kind;
    entry.conditionNumber = g.conditionNumber;
    entry.seconds = g.seconds;
    entry.intervalNumber = g.intervalNumber;
    entry.m_GiftItem = item;
    control.giftList.push_back(entry);
  }
  // OnEnterRefresh draws the free button's place from these; the first equals its position in the
  // table.
  control.freeGoldRectPoints = {{-440, -300, 0}, {-440, -440, 0}, {-300, 300, 0}, {300, 300, 0}};
}

void AdvertiseGiftControl::AddTo(MainPages& pages) {
  MainPage level = pages.Get(MenuItemType::Level);
  // Taken out before level.layout is overwritten, because the new function calls it. It runs first
  // there, so a NormalPanel it builds can be found by the lookup that follows.
  auto layout = level.layout;
  level.layout = [layout](engine::GameObject& page) {
    if (layout) layout(page);
    // On the chapter page, so the endless page does not show the buttons.
    engine::Transform* normal = page.transform().Find("NormalPanel");
    engine::GameObject& parent = normal ? *normal->gameObject() : page;
    engine::GameObject* group = UILayout::Stretched(parent, kObjectName);
    Layout(*group, *group->AddComponent<AdvertiseGiftControl>());
  };
  pages.Set(MenuItemType::Level, std::move(level));
  pages.adGiftRefresh = [](engine::World& world) {
    // A disabled group is left alone; OnEnable schedules a refresh of its own when it comes back.
    if (AdvertiseGiftControl* control = Instance(world); control && control->isActiveAndEnabled())
      control->OnEnterRefresh();
  };
}

// Publishes this group in the world's slot that Instance reads; a later group takes the slot over.
void AdvertiseGiftControl::Awake() { world().Get<ComponentSlot<AdvertiseGiftControl>>().instance = this; }

void AdvertiseGiftControl::OnEnable() {
  world().Get<AdvertiseGiftMgr>().OnTimeResultClick.Add(this, [this](AdvertiseGiftEnum kind) { RefreshItem(kind); });
  refreshRoutine_ = Invoke([this] { OnEnterRefresh(); }, kShowDelay);
}

void AdvertiseGiftControl::OnDisable() {
  world().Get<AdvertiseGiftMgr>().OnTimeResultClick.RemoveAll(this);
  // Cancels a refresh still waiting, so leaving the page within kShowDelay starts no gift and
  // opens no tip.
  if (refreshRoutine_) StopRoutine(refreshRoutine_);
  refreshRoutine_ = 0;
}

void AdvertiseGiftControl::OnDestroy() {
  auto* slot = world().TryGet<ComponentSlot<AdvertiseGiftControl>>();
  // Clears the slot only while it still names this group, since a newer group may have taken it in
  // Awake.
  if (slot && slot->instance.Get() == this) slot->instance.Reset();
}

bool AdvertiseGiftControl::IsTriggered(const GiftStruct& entry) const {
  engine::World& w = world();
  AdvertiseGiftMgr& gifts = w.Get<AdvertiseGiftMgr>();
  switch (entry.giftEnum) {
    case AdvertiseGiftEnum::PassLevel: {
      const AdvertiseGiftInfo* row = gifts.GetAdvertiseGiftInfo(AdvertiseGiftEnum::PassLevel);
      // An equality, not a threshold: the recorded first-pass level must be the very level of the
      // kind's row. EndGift sets the record back to 0.
      return row && row->levelId == gifts.FirstPassLevelIndex();
    }
    case AdvertiseGiftEnum::Help:
      return gifts.LevelDefeatedNumber() >= entry.conditionNumber;
    case AdvertiseGiftEnum::Gold:
      // Both must hold. With the table's numbers, 2 short cards and 4 battles are not enough; the
      // fifth battle makes it true.
      return w.Get<CardDataMgr>().UnEnoughLevelNumberByHaveCard() >= entry.conditionNumber &&
             gifts.ChallengeNumber_Gold() >= entry.intervalNumber;
    case AdvertiseGiftEnum::Diamond:
      // Strictly below the ceiling: with 50 in the table, a player holding 50 diamonds gets no
      // gift, one holding 49 does once 5 battles are counted.
      return w.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Diamond) < entry.conditionNumber &&
             gifts.ChallengeNumber_Diamond() >= entry.intervalNumber;
    case AdvertiseGiftEnum::Free:
      return gifts.ChallengeNumber_Free() >= entry.conditionNumber;
  }
  return false;
}

// For each entry the order is start, show, then open the tip. The trigger is checked just for
// kinds not running, so a repeated refresh does not restart a running gift's time.
void AdvertiseGiftControl::OnEnterRefresh() {
  engine::World& w = world();
  // Returns before any button is touched, so until that level is passed the buttons stay as Layout
  // left them.
  if (!w.Get<LevelDataMgr>().IsPassLevel(kFirstLevel)) return;
  AdvertiseGiftMgr& gifts = w.Get<AdvertiseGiftMgr>();
  UIMgr* ui = UIMgr::Instance(w);
  for (const GiftStruct& entry : giftList) {
    const AdvertiseGiftEnum kind = entry.giftEnum;
    bool running = gifts.GetGiftData(kind).state == GiftState::Run;
    if (!running && IsTriggered(entry)) {
      gifts.SetGiftById(kind, static_cast<float>(entry.seconds));
      running = true;
    }
    AdvertiseGiftItem* item = entry.m_GiftItem.Get();
    if (item) {
      SetShown(item->gameObject(), running);
      item->InitData(kind);
      // The place is drawn anew on each refresh, even while the gift runs. The empty test
      // guarantees there is a point to index.
      if (kind == AdvertiseGiftEnum::Free && !freeGoldRectPoints.empty()) {
        const int at = w.random().Range(0, static_cast<int>(freeGoldRectPoints.size()));
        const engine::Vector3 p = freeGoldRectPoints[static_cast<size_t>(at)];
        if (auto* rect = item->GetComponent<engine::UIRect>()) rect->SetAnchoredPosition({p.x, p.y});
        else item->transform().SetLocalPosition(p);
      }
    }
    // These two kinds may open the tip unasked, but just while openTimes is 0; the tip reports
    // each opening through AddOpenTimes. A guide tip or sign-in dialog on screen puts it off to a
    // later refresh.
    const bool opensItself = kind == AdvertiseGiftEnum::PassLevel || kind == AdvertiseGiftEnum::Help;
    if (running && opensItself && ui && !ui->IsShowByTip(UITipId::NoviceGuideTip) &&
        !ui->IsShowByDlg(UIDlgId::SignInTaskDlg) && gifts.GetGiftData(kind).openTimes == 0)
      ui->ShowTip(UITipId::AdvertiseGiftTip, Params::Factory::Create(static_cast<int>(kind)));
  }
}

// Static and given the world, so a claim can end its gift even when no group exists. With the
// counter at 0, Gold for example needs 5 more battles before it can start again.
void AdvertiseGiftControl::EndGift(engine::World& world, AdvertiseGiftEnum kind) {
  AdvertiseGiftMgr& gifts = world.Get<AdvertiseGiftMgr>();
  gifts.SetGiftState(kind, GiftState::Idle);
  switch (kind) {
    case AdvertiseGiftEnum::PassLevel: gifts.SetFirstPassLevelIndex(0); break;
    case AdvertiseGiftEnum::Help: gifts.SetLevelDefeatedNumber(0); break;
    case AdvertiseGiftEnum::Gold: gifts.SetChallengeNumber_Gold(0); break;
    case AdvertiseGiftEnum::Diamond: gifts.SetChallengeNumber_Diamond(0); break;
    case AdvertiseGiftEnum::Free: gifts.SetChallengeNumber_Free(0); break;
  }
}

void AdvertiseGiftControl::RefreshItem(AdvertiseGiftEnum kind) {
  engine::World& w = world();
  // Matches on the button's own kind and skips entries whose button is gone; the gift is ended
  // below either way.
  for (const GiftStruct& entry : giftList)
    if (AdvertiseGiftItem* item = entry.m_GiftItem.Get(); item && item->giftEnum == kind) SetShown(item->gameObject(), false);
  EndGift(w, kind);
}

void AdvertiseGiftControl::VisitFields(engine::FieldVisitor& v) { v.Field("freeGoldRectPoints", freeGoldRectPoints); }

}  // namespace game
