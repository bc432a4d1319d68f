/*
 * Turns world, screen and UI positions into overlay coordinates and shows copies of templates
 * there, moved by tweens. Labels, banners and hint cards go through ShowCopy, which clones a
 * template, sets the clone up and then activates it. CreateEffect draws its items from a
 * UIAnimItemInfo instead, and OnItemArrived hands them back to it. End callbacks hold a Ref to
 * their piece and test it, since the piece may be destroyed before its tween ends. Awake publishes
 * the instance, and OnEnable ties the day-task hints to NewTaskDataMgr until OnDisable.
 */
#include "core/effects/UIDynamicEffectMgr.h"

#include <algorithm>
#include <cmath>

#include "battle_ui/ShowHouseTip.h"
#include "battle_ui/ShowTitleText.h"
#include "battle_ui/ShowWave.h"
#include "battle_ui/UIDebuffHint.h"
#include "core/data/NewTaskDataMgr.h"
#include "core/data/PersonalActionMgr.h"
#include "core/effects/UIHintColorControl.h"
#include "core/services/Common.h"
#include "core/sound/SoundSys.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "screens/ShowFinishDayTaskHint.h"
#include "screens/UIAddGold.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr float kTwoPi = 6.28318530717958647692f;

void PlaySound(SoundType type) { SoundSys::Play(type); }

}  // namespace

UIDynamicEffectMgr* UIDynamicEffectMgr::Instance() {
  engine::World* w = engine::World::CurrentOrNull();
  if (!w) return nullptr;
  // TryGet does not insist on a holder, so asking before any overlay has run Awake gives nullptr.
  auto* h = w->TryGet<Holder>();
  return h ? h->instance.Get() : nullptr;
}

// ---------------------------------------------------------------- lifecycle

void UIDynamicEffectMgr::Awake() { world().Get<Holder>().instance = this; }

void UIDynamicEffectMgr::OnEnable() {
  // The token is kept because OnDisable needs it to remove this handler. Without that removal, an
  // overlay enabled a second time would be subscribed twice and show each finished task twice.
  dayTaskToken_ = world().Get<NewTaskDataMgr>().OnFinishAction.Add(
      this, [this](int number, std::string message) { CreateDayTaskHintGo(number, message); });
}

void UIDynamicEffectMgr::OnDisable() {
  // TryGet lets the overlay be disabled in a world that holds no NewTaskDataMgr, in which case
  // there is nothing to unsubscribe from.
  if (auto* m = world().TryGet<NewTaskDataMgr>()) m->OnFinishAction.Remove(dayTaskToken_);
  dayTaskToken_ = 0;
}

void UIDynamicEffectMgr::OnDestroy() {
  // The holder is cleared only while it still names this overlay. If another overlay has run Awake
  // since, that one stays published.
  if (auto* h = world().TryGet<Holder>())
    if (h->instance.Get() == this) h->instance.Reset();
}

// ---------------------------------------------------------------- conversions

engine::Camera* UIDynamicEffectMgr::CanvasCamera() const {
  // The canvas camera counts only in ScreenSpaceCamera mode and when it is set. Otherwise the main
  // camera serves, and that can be null, so callers test the result.
  if (mCanvas && mCanvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceCamera &&
      mCanvas->worldCamera)
    return mCanvas->worldCamera.Get();
  return engine::Camera::Main(world());
}

Vector2 UIDynamicEffectMgr::ScreenPointOf(Vector3 world, const Transform& t) const {
  // UI elements live in screen pixel space; everything else is seen through a camera.
  if (auto* r = t.gameObject()->GetComponentInParent<engine::UIRect>()) {
    // The layout is brought up to date before the position is read. The world argument was taken
    // by the caller earlier and may be stale, so it is replaced here.
    r->SyncLayout();
    world = t.position();
    return {world.x, world.y};
  }
  // An object under a Canvas but without a UIRect is taken to be in screen pixels already, so no
  // camera is applied.
  if (t.gameObject()->GetComponentInParent<engine::Canvas>()) return {world.x, world.y};
  if (engine::Camera* cam = CanvasCamera()) {
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // With no camera at all, x and y pass through unchanged.
  return {world.x, world.y};
}

Vector3 UIDynamicEffectMgr::WorldToScreen(const Transform* trans) const {
  engine::Camera* cam = engine::Camera::Main(world());
  // A missing target or main camera gives zero, which is the centre in these units.
  if (!trans || !cam) return {};
  Vector3 vp = cam->WorldToViewportPoint(trans->position());
  // Without a canvas the screen's size stands in for it.
  Vector2 size = mCanvas ? mCanvas->size() : world().Get<engine::Screen>().size();
  // The viewport runs from 0 to 1, so scaling by the size and taking off half puts zero at the
  // centre. With a size of 1000 x 600, viewport (0.75, 0.5) becomes (750 - 500, 300 - 300) = (250,
  // 0).
  return {vp.x * size.x - size.x / 2.0f, vp.y * size.y - size.y / 2.0f, 0.0f};
}

Vector3 UIDynamicEffectMgr::UIAnchoredPositionChange(const Transform* trans) const {
  if (!trans) return {};
  return ScreenPointToAnchoredPosition(ScreenPointOf(trans->position(), *trans));
}

Vector3 UIDynamicEffectMgr::ScreenPointToAnchoredPosition(Vector2 screenPoint) const {
  // Three conversions are tried in turn: the overlay's own rect, then the canvas, then the raw
  // pixels. A later one is reached only when the earlier one is absent or, for the rect, reports
  // failure.
  Vector2 local;
  if (auto* rect = GetComponent<engine::UIRect>())
    if (rect->ScreenPointToLocalPoint(screenPoint, local)) return {local.x, local.y, 0.0f};
  if (mCanvas) {
    local = mCanvas->ScreenToCanvas(screenPoint);
    return {local.x, local.y, 0.0f};
  }
  return {screenPoint.x, screenPoint.y, 0.0f};
}

Vector3 UIDynamicEffectMgr::CalPositionAt(const Transform* from, const engine::UIRect* at) const {
  if (!from || !at) return {};
  Vector2 local;
  // A point that cannot be converted gives zero, the same result as a missing argument, so callers
  // cannot tell the two from a real hit on the origin.
  if (!at->ScreenPointToLocalPoint(ScreenPointOf(from->position(), *from), local)) return {};
  return {local.x, local.y, 0.0f};
}

Vector3 UIDynamicEffectMgr::GetGoldWordVector(const Transform* moveTrans) const {
  if (!moveTrans) return {};
  engine::Camera* cam = engine::Camera::Main(world());
  // Without a camera or a counter the object's own position is returned, so a move to the result
  // leaves it where it is.
  if (!cam || !goldRect) return moveTrans->position();
  const Transform& gold = goldRect->transform();
  Vector2 screen = ScreenPointOf(gold.position(), gold);
  // A screen point needs a depth to become a world point. Using that of moveTrans gives a point
  // that covers the counter on screen while the object keeps its depth from the camera.
  float depth = cam->WorldToScreenPoint(moveTrans->position()).z;
  return cam->ScreenToWorldPoint({screen.x, screen.y, depth});
}

// ---------------------------------------------------------------- copies

GameObject* UIDynamicEffectMgr::CopyUnderOverlay(const GameObject* templateGo) {
  if (!templateGo) return nullptr;
  return world().Instantiate(*templateGo, &transform());
}

GameObject* UIDynamicEffectMgr::ShowCopy(const engine::Ref<GameObject>& templateGo,
                                         const std::function<void(GameObject&)>& setUp) {
  GameObject* go = CopyUnderOverlay(templateGo.Get());
  if (!go) {
    engine::Log::Warning("UIDynamicEffectMgr: a template is not set");
    return nullptr;
  }
  // Set-up runs before activation, so the copy does not appear first at the template's place or
  // with the template's text.
  if (setUp) setUp(*go);
  go->SetActive(true);
  return go;
}

// Returns the copy without activating it: CreateEnemyHp and CreateHouseHpPre do that themselves,
// after they have bound or placed the bar.
GameObject* UIDynamicEffectMgr::CopyForBar(const engine::Ref<GameObject>& templateGo) {
  GameObject* go = CopyUnderOverlay(templateGo.Get());
  if (!go) engine::Log::Warning("UIDynamicEffectMgr: a bar template is not set");
  return go;
}

void UIDynamicEffectMgr::Place(GameObject& go, Vector3 local) {
  // Take in the rect's own layout first, so the move below is read as a move, not overwritten.
  if (auto* r = go.GetComponent<engine::UIRect>()) r->SyncLayout();
  go.transform().SetLocalPosition(local);
}

// ---------------------------------------------------------------- fly effects

void UIDynamicEffectMgr::PlayFlyEffect(SoundType sound, UIAnimItemInfo& info,
                                       const Transform* startTrans) {
  // One sound covers the whole burst, however many items fly. No arrival callback is passed on; a
  // caller that wants one uses CreateEffect directly.
  PlaySound(sound);
  CreateEffect(info, startTrans, nullptr);
}

void UIDynamicEffectMgr::CreateGoldEffect(const Transform* startTrans) {
  PlayFlyEffect(SoundType::FlyCoinEffect, mianWindowGoldInfo, startTrans);
}
void UIDynamicEffectMgr::CreateGoldEffect_Little(const Transform* startTrans) {
  PlayFlyEffect(SoundType::FlyCoinEffect, mianWindowGoldInfo_Little, startTrans);
}
void UIDynamicEffectMgr::CreateDiamondEffect(const Transform* startTrans) {
  PlayFlyEffect(SoundType::FlyDiamEffect, mianWindowDiamondInfo, startTrans);
}
void UIDynamicEffectMgr::CreateDiamondEffect_Little(const Transform* startTrans) {
  PlayFlyEffect(SoundType::FlyDiamEffect, mianWindowDiamondInfo_Little, startTrans);
}
void UIDynamicEffectMgr::CreatePowEffect(const Transform* startTrans) {
  PlayFlyEffect(SoundType::FlyPowerEffect, mianWindowPowInfo, startTrans);
}
void UIDynamicEffectMgr::CreateCouponEffect(const Transform* startTrans) {
  // Coupons, like the trap cards below, share the stamina sound.
  PlayFlyEffect(SoundType::FlyPowerEffect, mianWindowCouponInfo, startTrans);
}
void UIDynamicEffectMgr::CreateTrapCardEffect(const Transform* startTrans, int num) {
  // CreateEffect reads the count from the record, so it has to be stored before the effect starts.
  // With 0 no item flies and only the sound is heard.
  mianWindowCardInfo.num = num;
  PlayFlyEffect(SoundType::FlyPowerEffect, mianWindowCardInfo, startTrans);
}

void UIDynamicEffectMgr::CreateEffect(UIAnimItemInfo& info, const Transform* startTrans,
                                      std::function<void()> ac) {
  if (!info.endPositionGo || !startTrans) {
    engine::Log::Warning("UIDynamicEffectMgr: a fly effect has no start or no end");
    return;
  }
  // Both ends are worked out once, in overlay coordinates. A counter that moves during the flight
  // is not followed.
  const Vector3 end = UIAnchoredPositionChange(&info.endPositionGo->transform());
  const Vector3 start = UIAnchoredPositionChange(startTrans);
  // Entries whose item has been destroyed are removed at each new effect, so dead references do
  // not pile up.
  std::erase_if(uiAnimItemList, [](const auto& r) { return !r; });
  engine::Random& random = world().random();
  for (int i = 0; i < info.num; ++i) {
    GameObject* item = info.recycleObject();
    // A new copy is made only when storage has no live item left, so the number of copies follows
    // the largest number in flight at once.
    if (!item) item = CopyUnderOverlay(info.itemTemplate.Get());
    if (!item) {
      engine::Log::Warning("UIDynamicEffectMgr: a fly effect has no item template");
      return;
    }
    Transform& tf = item->transform();
    Place(*item, start);
    // A reused item still has the angle at which its last spin was stopped, so it is turned back
    // to the start.
    tf.SetLocalRotation(engine::Quaternion{});
    const float r = random.Range(info.radiusMin, info.radiusMax);

    // The spin is a sequence of its own beside the flight. Two turns of 0.5 to 0.6 s take 1.0 to
    // 1.2 s, while the flight takes 0.33 s plus 0.55 to 1.05 s, so either can end first. The
    // handle goes to the arrival callback, which stops a spin still running.
    auto spin = engine::Tweens::Sequence();
    spin->Append(engine::Tweens::DoLocalRotate(tf, {0.0f, -360.0f, 0.0f}, random.Range(0.5f, 0.6f),
                                               engine::RotateMode::LocalAxisAdd)
                     ->SetEase(engine::Ease::Linear));
    spin->SetLoops(2);

    // Items burst evenly around the start, the first straight up, then fly to the counter.
    const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(info.num);
    // Sine feeds x and cosine feeds y, so the angle runs clockwise from the top. With num = 4 the
    // offsets are (0, r), (r, 0), (0, -r) and (-r, 0), where r is drawn anew for each item.
    const Vector3 burst = start + Vector3{r * std::sin(angle), r * std::cos(angle), 0.0f};
    auto flight = engine::Tweens::Sequence();
    flight->Append(engine::Tweens::DoLocalMove(tf, burst, 0.33f));
    // The random duration spreads the arrivals out instead of landing all items at once, and
    // InSine starts slowly and speeds up towards the counter.
    flight->Append(engine::Tweens::DoLocalMove(tf, end, random.Range(0.55f, 1.05f))
                       ->SetEase(engine::Ease::InSine));
    engine::Ref<GameObject> itemRef = item;
    // info is captured by reference, so the record must outlive the flight. Those passed by
    // PlayFlyEffect are members of this overlay; a caller of CreateEffect has to see to it for its
    // own record.
    flight->AppendCallback(
        [this, &info, itemRef, spin, ac] {
          if (GameObject* arrived = itemRef.Get()) OnItemArrived(info, arrived, spin, ac);
        },
        this);

    uiAnimItemList.emplace_back(item);
    // A recycled item is active already; this call is for a fresh copy, which appears only once it
    // is placed.
    item->SetActive(true);
  }
}

void UIDynamicEffectMgr::OnItemArrived(UIAnimItemInfo& info, GameObject* item,
                                       const engine::TweenHandle& spin,
                                       const std::function<void()>& ac) {
  // The spin does not end with the flight, so it is stopped here before the item goes idle.
  spin->Kill();
  // A pulse cut short (its target destroyed) must not block every later pulse.
  if (isScaleCoin && (!pulse_ || !pulse_->IsActive())) isScaleCoin = false;
  // One pulse lasts 0.2 s, and arrivals during it start no other, since two scale tweens on one
  // counter would work against each other. The flag is shared by all fly effects, so a pulse of
  // the gold counter also holds off one of the diamond counter.
  if (!isScaleCoin && info.endPositionGo) {
    isScaleCoin = true;
    Transform& target = info.endPositionGo->transform();
    auto seq = engine::Tweens::Sequence();
    seq->Append(engine::Tweens::DoScale(target, 1.5f, 0.1f));
    seq->Append(engine::Tweens::DoScale(target, 1.0f, 0.1f));
    seq->AppendCallback([this] { isScaleCoin = false; }, this);
    pulse_ = seq;
  }
  if (ac) ac();
  // Remaining tweens on the item are ended before it is stored; otherwise they could still move it
  // after its next launch.
  engine::Tweens::Kill(item);
  if (!uiAnimItemList.empty()) uiAnimItemList.erase(uiAnimItemList.begin());
  info.DisableObject(item);
}

// ---------------------------------------------------------------- labels and banners

GameObject* UIDynamicEffectMgr::ShowCommonTipsEffect(const Transform* startTrans,
                                                     const std::string& dataStr) {
  const Transform* from = startTrans ? startTrans : centerTrans.Get();
  // When neither startTrans nor centerTrans is set, this gives zero and the toast starts at the
  // overlay's origin.
  const Vector3 at = UIAnchoredPositionChange(from);
  GameObject* go = ShowCopy(commonTipsTemplate, [&](GameObject& g) {
    Place(g, at);
    if (auto* t = g.GetComponentInChildren<ShowTitleText>(true)) t->ShowTitleTextStr(dataStr);
  });
  if (!go) return nullptr;
  engine::Ref<GameObject> ref = go;
  // The rise is relative to the start: a toast placed at y = 50 ends at 150 after 1 s and is then
  // destroyed.
  engine::Tweens::DoLocalMoveY(go->transform(), at.y + 100.0f, 1.0f)
      ->OnComplete(
          [this, ref] {
            if (ref) world().Destroy(ref.Get());
          },
          this);
  return go;
}

GameObject* UIDynamicEffectMgr::CreateEnemyHpGo(int num, const Transform* targetTrans, int _id,
                                                bool isCritical) {
  // The position is read once, so the number stays where the hit happened and does not follow a
  // moving target.
  const Vector3 p = WorldToScreen(targetTrans);
  GameObject* go = ShowCopy(isCritical ? criticalTextGo : hpTextGo, [&](GameObject& g) {
    Place(g, p);
    // Zero scale hides the number until the grow tween below makes it pop out.
    g.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (auto* t = g.GetComponentInChildren<ShowWave>(true))
      t->ShowText(Common::ConvertIntToString(std::max(1, num)));
    if (auto* c = g.GetComponentInChildren<UIHintColorControl>(true)) c->SetColor(_id);
  });
  if (!go) return nullptr;
  Transform& tf = go->transform();
  engine::Ref<GameObject> ref = go;
  auto grow = engine::Tweens::Sequence();
  // The number swells to double size in 0.2 s and settles to normal in 0.3 s. The copy is
  // destroyed at 0.5 s, just as the drift below, which takes the same time, comes to its end.
  grow->Append(engine::Tweens::DoScale(tf, 2.0f, 0.2f));
  grow->Append(engine::Tweens::DoScale(tf, 1.0f, 0.3f));
  grow->AppendCallback(
      [this, ref] {
        if (ref) world().Destroy(ref.Get());
      },
      this);
  // A random sideways shift of up to 20 units keeps the numbers of quick hits on one target from
  // rising in a single column.
  const int k = world().random().Range(-20, 20);
  engine::Tweens::DoLocalMove(tf, p + Vector3{static_cast<float>(k), 80.0f, 0.0f}, 0.5f);
  return go;
}

GameObject* UIDynamicEffectMgr::CreateWaveTipGo(const std::string& str) {
  return ShowCopy(m_waveTipGo, [&](GameObject& g) {
    if (auto* t = g.GetComponentInChildren<ShowWave>(true)) t->ShowText(str);
  });
}

GameObject* UIDynamicEffectMgr::CreateBossTipGo() {
  return ShowCopy(m_waveTipGo, [](GameObject& g) {
    if (auto* t = g.GetComponentInChildren<ShowWave>(true)) t->ShowText("Boss is coming!");
  });
}

GameObject* UIDynamicEffectMgr::CreateLoadSceneTipGo() {
  return ShowCopy(m_lookMapTipGo, [](GameObject& g) {
    if (auto* t = g.GetComponentInChildren<ShowWave>(true)) t->ShowText("Observe the map");
  });
}

GameObject* UIDynamicEffectMgr::CreateTargetShowTipGo(const std::string& str) {
  return ShowCopy(m_targetShowTipGo, [&](GameObject& g) {
    if (auto* t = g.GetComponentInChildren<ShowWave>(true)) t->ShowText(str);
  });
}

// No set-up is given, so the copy appears with the place and content its template carries.
GameObject* UIDynamicEffectMgr::CreateDropTipGo() { return ShowCopy(m_dropTipGo, nullptr); }

GameObject* UIDynamicEffectMgr::ShowCostLabel(const engine::Ref<GameObject>& templateGo, Vector3 at,
                                              int num, std::function<void()> done) {
  GameObject* go = ShowCopy(templateGo, [&](GameObject& g) {
    Place(g, at);
    if (auto* t = g.GetComponentInChildren<ShowTitleText>(true))
      t->ShowTitleTextStr("-" + std::to_string(num));
  });
  // Without a template no tween starts, so done is not called either.
  if (!go) return nullptr;
  engine::Ref<GameObject> ref = go;
  // The goal is local height 100 itself, not 100 above the start as for the toast. A label placed
  // at the origin therefore rises by 100.
  engine::Tweens::DoLocalMoveY(go->transform(), 100.0f, 0.7f)
      ->OnComplete(
          [this, ref, done = std::move(done)] {
            // done runs while the label still exists. It may clear the scene, so the reference is
            // tested only after it.
            if (done) done();
            if (ref) world().Destroy(ref.Get());
          },
          this);
  return go;
}

GameObject* UIDynamicEffectMgr::CreatePowerEffect(std::function<void()> cb, int num) {
  // The empty vector places the label at the overlay's origin.
  return ShowCostLabel(m_powerDownGo, {}, num, std::move(cb));
}

GameObject* UIDynamicEffectMgr::CreateCouponEffect(std::function<void()> cb, int num) {
  return ShowCostLabel(m_couponDownGo, {}, num, std::move(cb));
}

GameObject* UIDynamicEffectMgr::CreateChickenEffect(const Transform* rect, int num) {
  // The start point is converted into the overlay's own rect; if that fails, the label starts at
  // the origin.
  return ShowCostLabel(m_ChickenDownGo, CalPositionAt(rect, GetComponent<engine::UIRect>()), num,
                       nullptr);
}

GameObject* UIDynamicEffectMgr::CreateGoldEffect(int num) {
  // Shares its name with the coin burst: an int argument picks this label, a Transform pointer the
  // burst. No sound is played here.
  return ShowCopy(m_AddGoldGo, [num](GameObject& g) {
    if (auto* t = g.GetComponentInChildren<UIAddGold>(true)) t->ShowGoldText(num);
  });
}

Vector3 UIDynamicEffectMgr::HouseBarPoint(const Transform& tf) const {
  // The point is lifted by 2 world units before it is projected, so the gap between house and bar
  // on screen follows the camera's view and is not a fixed number of pixels.
  const Vector3 raised = tf.position() + Vector3{0.0f, 2.0f, 0.0f};
  const Vector2 screen = ScreenPointOf(raised, tf);
  const engine::UIRect* canvasRect = mCanvas ? mCanvas->GetComponent<engine::UIRect>() : nullptr;
  Vector2 local;
  // The canvas's own rect is preferred. Without one, or when it cannot convert the point, the
  // overlay's conversion takes over.
  if (canvasRect && canvasRect->ScreenPointToLocalPoint(screen, local))
    return {local.x, local.y, 0.0f};
  return ScreenPointToAnchoredPosition(screen);
}

GameObject* UIDynamicEffectMgr::CreatemHouseTipGo() {
  return ShowCopy(m_houseTipGo, [](GameObject& g) {
    if (auto* t = g.GetComponentInChildren<ShowHouseTip>(true)) t->ShowText("全体鸡血量降低！");
  });
}

GameObject* UIDynamicEffectMgr::CreateDebuffHintGo(int debuffId) {
  // An unset card template ends quietly here, before the count is touched, where ShowCopy would
  // log a warning.
  if (!debuffHintGo) return nullptr;
  // A card destroyed from outside (the scene cleared mid-slide) never reaches its end step;
  // count the cards still here so later cards do not stack below a hole.
  std::erase_if(debuffCards_, [](const auto& r) { return !r || r->isDestroying(); });
  // The count is only ever lowered by this step: if it says 3 and two cards are alive, it becomes
  // 2 and the new card takes the third row.
  debuffNumber = std::min(debuffNumber, static_cast<int>(debuffCards_.size()));
  // Rows are 120 units apart: with 0, 1 or 2 cards on screen the new one starts at y = 290, 170 or
  // 50. All start at x = -700 and slide in to 0.
  const Vector3 at{-700.0f, 290.0f - static_cast<float>(debuffNumber) * 120.0f, 0.0f};
  debuffNumber += 1;
  GameObject* go = ShowCopy(debuffHintGo, [&](GameObject& g) {
    Place(g, at);
    if (auto* hint = g.GetComponentInChildren<UIDebuffHint>(true)) hint->InitData(debuffId);
  });
  if (!go) return nullptr;
  debuffCards_.emplace_back(go);
  Transform& tf = go->transform();
  engine::Ref<GameObject> ref = go;
  auto seq = engine::Tweens::Sequence();
  // The count already includes this card, so the first waits 0.3 s, the second 0.6 s and so on,
  // and cards made together slide in one after another.
  seq->AppendInterval(static_cast<float>(debuffNumber) * 0.3f);
  // The time counts from the start of the sequence, not from the end of the wait, so it is 0.3 s
  // for a card in any row.
  seq->InsertCallback(
      0.3f, [] { PlaySound(SoundType::EndlessDebuffTips); }, this);
  seq->Append(engine::Tweens::DoLocalMoveX(tf, 0.0f, 0.5f));
  seq->AppendInterval(1.0f);
  seq->Append(engine::Tweens::DoLocalMoveX(tf, -700.0f, 0.3f));
  seq->AppendCallback(
      [this, ref] {
        // The clean-up at the next card may have lowered the count already, so it is kept from
        // going below 0.
        debuffNumber = std::max(0, debuffNumber - 1);
        // The entry leaves the list together with the count, so the two agree when the next card
        // picks its row.
        std::erase_if(debuffCards_, [&](const auto& r) { return r == ref; });
        if (ref) world().Destroy(ref.Get());
      },
      this);
  seq->SetUpdate(true);
  return go;
}

GameObject* UIDynamicEffectMgr::CreateCardLevelUpHintGo() {
  if (!cardLevelUpHintGo) return nullptr;
  GameObject* go = ShowCopy(cardLevelUpHintGo, [](GameObject& g) {
    // The height is fixed, since this card takes no part in the debuff stack or its count.
    Place(g, {-700.0f, 170.0f, 0.0f});
  });
  if (!go) return nullptr;
  Transform& tf = go->transform();
  engine::Ref<GameObject> ref = go;
  auto seq = engine::Tweens::Sequence();
  seq->AppendInterval(0.3f);
  seq->InsertCallback(
      0.3f, [] { PlaySound(SoundType::EndlessDebuffTips); }, this);
  seq->Append(engine::Tweens::DoLocalMoveX(tf, 0.0f, 0.5f));
  seq->AppendInterval(1.0f);
  // The card leaves on the side it came from. Wait, slide, hold and exit add up to 0.3 + 0.5 + 1.0
  // + 0.3 = 2.1 s.
  seq->Append(engine::Tweens::DoLocalMoveX(tf, -700.0f, 0.3f));
  seq->AppendCallback(
      [this, ref] {
        if (ref) world().Destroy(ref.Get());
      },
      this);
  seq->SetUpdate(true);
  // This delay is separate from the sequence. At normal speed it ends at 1.5 s, while the card is
  // held at x = 0 (from 0.8 to 1.8 s), so listeners hear of the level-up before the card leaves.
  Invoke([this] { world().Get<PersonalActionMgr>().OnTempCardLevelUpAction.Raise(); }, 1.5);
  return go;
}

GameObject* UIDynamicEffectMgr::CreateShakeHintGo() {
  GameObject* go = ShowCopy(shakeHintGo, [](GameObject& g) { Place(g, {-800.0f, 170.0f, 0.0f}); });
  if (!go) return nullptr;
  Transform& tf = go->transform();
  engine::Ref<GameObject> ref = go;
  auto seq = engine::Tweens::Sequence();
  seq->InsertCallback(
      0.3f, [] { PlaySound(SoundType::EndlessDebuffTips); }, this);
  seq->Append(engine::Tweens::DoLocalMoveX(tf, 0.0f, 0.3f));
  seq->AppendInterval(1.0f);
  // Unlike the cards above, this one crosses the screen: in from x = -800, held at 0 for 1 s, out
  // at 800.
  seq->Append(engine::Tweens::DoLocalMoveX(tf, 800.0f, 0.3f));
  seq->AppendCallback(
      [this, ref] {
        if (ref) world().Destroy(ref.Get());
      },
      this);
  seq->SetUpdate(true);
  return go;
}

GameObject* UIDynamicEffectMgr::CreateDayTaskHintGo(int number, const std::string& mesStr) {
  // Also called by the OnFinishAction handler set in OnEnable, so it runs for each finished task
  // while the overlay is enabled. No tween or destroy is tied to the copy here.
  return ShowCopy(taskHintGo, [&](GameObject& g) {
    Place(g, {0.0f, 170.0f, 0.0f});
    if (auto* hint = g.GetComponentInChildren<ShowFinishDayTaskHint>(true))
      hint->ShowInfo(number, mesStr);
  });
}

GameObject* UIDynamicEffectMgr::ShowCutHp(int num, const Transform* tf) {
  return ShowCutHpByTemplate(num, tf, cutHpTemplate.Get());
}

GameObject* UIDynamicEffectMgr::ShowCutHpByTemplate(int /*num*/, const Transform* tf,
                                                    const GameObject* templateGo) {
  // Missing input is allowed and gives nullptr without a warning, so this does not go through
  // ShowCopy.
  if (!templateGo || !tf) return nullptr;
  GameObject* go = CopyUnderOverlay(templateGo);
  if (!go) return nullptr;
  // The scale is set outright, so the marker appears at scale 1 whatever its template carries.
  go->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  // Like the damage numbers, the marker is placed through the main camera and does not follow tf
  // afterwards.
  Place(*go, WorldToScreen(tf));
  go->SetActive(true);
  return go;
}

// ---------------------------------------------------------------- data

void UIDynamicEffectMgr::VisitFields(engine::FieldVisitor& v) {
  // A field is visible to a visitor only if it is listed here, so a new template member needs its
  // own line. The token, the pulse handle and the list of debuff cards are run-time state and are
  // left out.
  v.Field("mCanvas", mCanvas);
  v.Field("centerTrans", centerTrans);
  v.Field("cutHpTemplate", cutHpTemplate);
  v.Field("uiAnimItemList", uiAnimItemList);
  v.Field("isScaleCoin", isScaleCoin);
  mianWindowGoldInfo.VisitFields(v, "mianWindowGoldInfo");
  mianWindowGoldInfo_Little.VisitFields(v, "mianWindowGoldInfo_Little");
  mianWindowDiamondInfo.VisitFields(v, "mianWindowDiamondInfo");
  mianWindowDiamondInfo_Little.VisitFields(v, "mianWindowDiamondInfo_Little");
  mianWindowPowInfo.VisitFields(v, "mianWindowPowInfo");
  mianWindowCouponInfo.VisitFields(v, "mianWindowCouponInfo");
  mianWindowCardInfo.VisitFields(v, "mianWindowCardInfo");
  v.Field("commonTipsTemplate", commonTipsTemplate);
  v.Field("hpGo", hpGo);
  v.Field("hpTextGo", hpTextGo);
  v.Field("criticalTextGo", criticalTextGo);
  v.Field("m_waveTipGo", m_waveTipGo);
  v.Field("m_lookMapTipGo", m_lookMapTipGo);
  v.Field("m_targetShowTipGo", m_targetShowTipGo);
  v.Field("m_dropTipGo", m_dropTipGo);
  v.Field("m_powerDownGo", m_powerDownGo);
  v.Field("m_ChickenDownGo", m_ChickenDownGo);
  v.Field("m_couponDownGo", m_couponDownGo);
  v.Field("m_AddGoldGo", m_AddGoldGo);
  v.Field("houseHpPre", houseHpPre);
  v.Field("m_houseTipGo", m_houseTipGo);
  v.Field("goldRect", goldRect);
  v.Field("debuffHintGo", debuffHintGo);
  v.Field("debuffNumber", debuffNumber);
  v.Field("cardLevelUpHintGo", cardLevelUpHintGo);
  v.Field("shakeHintGo", shakeHintGo);
  v.Field("taskHintGo", taskHintGo);
}

}  // namespace game
