/*
 * Runs the main window's tab bar: which tab is current, the slide of the pages and the selection
 * frame, the locks and the red points. A switch has two halves: SwitchMenuDownBar fixes where the
 * pages' parent starts and ends, and SelectMove resets the clock that Update uses to move the
 * parent and the frame together. Locks follow the levels passed, while the red points follow
 * cards, currencies and the skill page's own check. Start makes the first switch and refresh;
 * OnEnable repeats the refresh only on later showings.
 */
#include "screens/main/MenuDownBar.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "core/data/CardDataMgr.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/MainWindow.h"
#include "screens/main/MainPages.h"
#include "screens/main/MenuDownBarItem.h"
#include "screens/widgets/UIMarks.h"

namespace game {

namespace {

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float k) {
  // Keeps a curve value outside 0 to 1 from carrying the rect past its start or target.
  k = std::clamp(k, 0.0f, 1.0f);
  return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
}

// The refs are taken by value because the routine lives on after its caller has returned, and they
// are tested after the wait because either object may be destroyed during that second.
engine::Routine UnlockEffectRoutine(engine::Ref<engine::GameObject> unlocked, engine::Ref<engine::GameObject> effect) {
  co_await engine::WaitSeconds(1.0);
  if (unlocked) unlocked->SetActive(true);
  if (effect) effect->SetActive(false);
}

}  // namespace

MenuDownBar* MenuDownBar::Instance() {
  MainWindow* main = MainWindow::Instance();
  return main ? main->menuDownBar.Get() : nullptr;
}

// Gives the lower left corner relative to the anchors, as OffsetMax gives the upper right. With x
// = 10, width 100 and pivot 0.5 they are -40 and 60.
engine::Vector2 MenuDownBar::OffsetMin(const engine::UIRect& r) {
  const engine::Vector2 p = r.anchoredPosition();
  return {p.x - r.sizeDelta.x * r.pivot.x, p.y - r.sizeDelta.y * r.pivot.y};
}

engine::Vector2 MenuDownBar::OffsetMax(const engine::UIRect& r) {
  const engine::Vector2 p = r.anchoredPosition();
  return {p.x + r.sizeDelta.x * (1.0f - r.pivot.x), p.y + r.sizeDelta.y * (1.0f - r.pivot.y)};
}

void MenuDownBar::SetOffsets(engine::UIRect& r, engine::Vector2 min, engine::Vector2 max) {
  // The size is set first, since the position below is worked out from it. This undoes OffsetMin
  // and OffsetMax: -40 and 60 give width 100 and, at pivot 0.5, x = 10.
  r.sizeDelta = {max.x - min.x, max.y - min.y};
  r.SetAnchoredPosition({min.x + r.sizeDelta.x * r.pivot.x, min.y + r.sizeDelta.y * r.pivot.y});
}

void MenuDownBar::Start() {
  // Card changes move the red point whether the bar is shown or not.
  world().Get<CardDataMgr>().OnRefreshCardAction.Add(this, [this] { RefreshRedPoint(); });
  RefreshRedPoint();
  // All five pages are shown at once, because a switch moves their common parent and never turns
  // single pages on or off.
  for (auto* page : {&m_shopPanel, &m_cardPannel, &m_LevelPanel, &m_SkillPanel, &m_MiniGamePanel}) UIMarks::Show(*page, true);
  SwitchMenuDownBar(MenuItemType::Level);
  RefreshShopLocked();
  RefreshSkillRedPoint();
  // Set last, so that an OnEnable before this point leaves the refresh to Start.
  created_ = true;
}

void MenuDownBar::OnEnable() {
  // The first showing's refresh belongs to Start, which comes right after.
  if (created_) {
    RefreshShopLocked();
    RefreshSkillRedPoint();
  }
  // These listeners live only while the bar is enabled. OnDisable removes them, both currency ones
  // with a single RemoveAll; without that, each new showing would add another set.
  CurrencyMgr& cur = world().Get<CurrencyMgr>();
  cur.OnRefreshCurrencyAction.Add(this, [this] { RefreshRedPoint(); });
  cur.OnRefreshCurrencyAction.Add(this, [this] { RefreshSkillRedPoint(); });
  world().Get<PersonalActionMgr>().OnTurnMenuAction.Add(this, [this](MenuItemType t) { SwitchMenuDownBar(t); });
}

void MenuDownBar::OnDisable() {
  world().Get<CurrencyMgr>().OnRefreshCurrencyAction.RemoveAll(this);
  world().Get<PersonalActionMgr>().OnTurnMenuAction.RemoveAll(this);
}

void MenuDownBar::RefreshShopLocked() {
  LevelDataMgr& levels = world().Get<LevelDataMgr>();
  struct Looks {
    MenuItemType type;
    // Pointers to the member refs, so the loops below switch the bar's own objects and an unset
    // ref still reaches UIMarks::Show as a ref.
    engine::Ref<engine::GameObject>*lock, *unlocked, *effect;
  };
  const Looks looks[] = {{MenuItemType::Shop, &shopLockGo, &shopUnlockedGo, &shopLockEffectGo},
                         {MenuItemType::Skill, &skillLockGo, &skillUnlockedGo, &skillLockEffectGo},
                         {MenuItemType::MiniGame, &miniGameLockGo, &miniGameUnlockedGo, &miniGameLockEffectGo}};
  for (const Looks& l : looks) {
    const bool passed = levels.IsPassLevel(MenuDownBarItem::UnlockLevel(l.type));
    UIMarks::Show(*l.unlocked, passed);
    UIMarks::Show(*l.lock, !passed);
    // Effects are put out here first, so only the one started below can be showing afterwards.
    UIMarks::Show(*l.effect, false);
  }
  SceneControl* sc = SceneControl::Instance(world());
  if (!sc) return;
  // Tries Skill, then MiniGame, then Shop and stops at the first match, so if two tabs opened at
  // the same level, only the earlier in this order would play its effect.
  for (const Looks& l : {looks[1], looks[2], looks[0]}) {
    if (sc->firstPassLevel != MenuDownBarItem::UnlockLevel(l.type)) continue;
    PlayUnlockEffect(l.unlocked->Get(), l.effect->Get());
    break;
  }
}

void MenuDownBar::PlayUnlockEffect(engine::GameObject* unlocked, engine::GameObject* effect) {
  // The loop in RefreshShopLocked has just shown this look, so it is hidden again until
  // UnlockEffectRoutine brings it back after one second.
  if (unlocked) unlocked->SetActive(false);
  if (effect) effect->SetActive(true);
  StartRoutine(UnlockEffectRoutine(unlocked, effect));
}

void MenuDownBar::RefreshRedPoint() {
  CardDataMgr& cards = world().Get<CardDataMgr>();
  UIMarks::Show(redPointGo, cards.IsEveryOneHasEnoughCard());
  if (redNumText) redNumText->text = std::to_string(cards.ShowRedPointNumber());
}

void MenuDownBar::RefreshSkillRedPoint() {
  const MainPage& page = world().Get<MainPages>().Get(MenuItemType::Skill);
  // The checks run left to right, so redPoint is called only when the page has one and its root
  // exists; otherwise the point is off.
  const bool on = page.redPoint && m_SkillPanel && page.redPoint(*m_SkillPanel);
  UIMarks::Show(skillRedPointGo, on);
}

void MenuDownBar::SwitchMenuDownBar(MenuItemType type) {
  const int index = static_cast<int>(type);
  // Comes before any change, so a type without an entry in panelRectOffsetList leaves the current
  // tab and its targets as they are.
  if (index < 0 || index >= static_cast<int>(panelRectOffsetList.size())) return;
  curType_ = type;
  if (type == MenuItemType::Card) {
    const MainPage& page = world().Get<MainPages>().Get(MenuItemType::Card);
    // The card page is prepared before the targets are set, so its contents are ready when the
    // slide begins.
    if (page.onEnter && m_cardPannel) page.onEnter(*m_cardPannel);
  }
  if (parentPanelRect) {
    // Taken from where the parent is now, so a switch in the middle of a slide goes on from there
    // instead of jumping.
    startOffsetMin = OffsetMin(*parentPanelRect);
    startOffsetMax = OffsetMax(*parentPanelRect);
  }
  const RectOffset& o = panelRectOffsetList[static_cast<size_t>(index)];
  targetOffsetMin = {o.left, o.bottom};
  // Right and top are insets from the far edges, hence the minus signs. For example, left -720
  // with right 720 gives -720 for both x offsets: the parent shifts by 720 and keeps its width.
  targetOffsetMax = {-o.right, -o.top};
  for (auto& item : itemList)
    if (item) item->OnSelect(type);
  UIMarks::Show(powerCurrencyGo, type != MenuItemType::MiniGame);
  UIMarks::Show(couponCurrencyGo, type == MenuItemType::MiniGame);
}

void MenuDownBar::SelectMove(engine::UIRect* rect) {
  // Restarts the clock for the frame and the pages alike, as ApplySlide moves both from this one
  // time.
  curMoveTime = 0.0f;
  isSelectMove = true;
  if (selectRect) {
    const engine::Vector2 p = selectRect->anchoredPosition();
    selectStartPos = {p.x, p.y, 0.0f};
  }
  targetRect = rect;
}

void MenuDownBar::Update() {
  if (!isSelectMove) return;
  curMoveTime += world().time().deltaTime;
  // Applied before the end is tested, so the frame that passes kSlideTime still places everything
  // at its last position.
  ApplySlide();
  if (curMoveTime >= kSlideTime) isSelectMove = false;
}

void MenuDownBar::ApplySlide() {
  // The time is doubled, so the curve is read at 0.5 after a quarter of a second and at 1 after
  // half a second.
  const float k = curve.Evaluate(2.0f * curMoveTime);
  if (selectRect && targetRect) {
    const engine::Vector2 start{selectStartPos.x, selectStartPos.y};
    // The target's position is read on every frame, so the selection frame still arrives correctly
    // if the tab item itself moves during the slide.
    selectRect->SetAnchoredPosition(Lerp(start, targetRect->anchoredPosition(), k));
  }
  if (parentPanelRect)
    SetOffsets(*parentPanelRect, Lerp(startOffsetMin, targetOffsetMin, k), Lerp(startOffsetMax, targetOffsetMax, k));
}

void MenuDownBar::VisitFields(engine::FieldVisitor& v) {
  v.Field("m_shopPanel", m_shopPanel);
  v.Field("m_cardPannel", m_cardPannel);
  v.Field("m_LevelPanel", m_LevelPanel);
  v.Field("m_SkillPanel", m_SkillPanel);
  v.Field("m_MiniGamePanel", m_MiniGamePanel);
  v.Field("itemList", itemList);
  v.Field("redPointGo", redPointGo);
  v.Field("redNumText", redNumText);
  v.Field("skillRedPointGo", skillRedPointGo);
  v.Field("shopLockGo", shopLockGo);
  v.Field("shopUnlockedGo", shopUnlockedGo);
  v.Field("shopLockEffectGo", shopLockEffectGo);
  v.Field("skillLockGo", skillLockGo);
  v.Field("skillUnlockedGo", skillUnlockedGo);
  v.Field("skillLockEffectGo", skillLockEffectGo);
  v.Field("miniGameLockGo", miniGameLockGo);
  v.Field("miniGameUnlockedGo", miniGameUnlockedGo);
  v.Field("miniGameLockEffectGo", miniGameLockEffectGo);
  v.Field("powerCurrencyGo", powerCurrencyGo);
  v.Field("couponCurrencyGo", couponCurrencyGo);
  v.Field("selectRect", selectRect);
  v.Field("curMoveTime", curMoveTime);
  v.Field("isSelectMove", isSelectMove);
  v.Field("selectStartPos", selectStartPos);
  v.Field("targetRect", targetRect);
  v.Field("parentPanelRect", parentPanelRect);
}

}  // namespace game
