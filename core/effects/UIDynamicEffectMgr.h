#pragma once
// The overlay on top of every window that shows short-lived feedback: currency icons that burst
// out of a button and fly to their counter, toasts, floating damage numbers, hit-point bars,
// banners, cost labels and sliding hint cards. Every piece is a copy of a template set on the
// overlay's object, placed in the overlay's own coordinates and moved by tweens. Flying items are
// kept per fly effect for reuse; every other piece is destroyed at its end, or left to its
// template's own timer (banners, labels, markers) when the overlay names no end for it.
//
// The overlay publishes itself as the world's instance when it is created; code that may run
// without one (tests, tools) checks Instance() for nullptr.
#include <functional>
#include <string>
#include <vector>

#include "core/effects/UIAnimItemInfo.h"
#include "core/sound/SoundType.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/UIRect.h"

namespace game {

class UIDynamicEffectMgr : public engine::Behaviour<UIDynamicEffectMgr> {
 public:
  /// Where the world keeps the live instance (a world subsystem).
  struct Holder {
    engine::Ref<UIDynamicEffectMgr> instance;
  };

  /// Return the instance of the current world, or nullptr when the scene has none.
  static UIDynamicEffectMgr* Instance();

  // ---- set on the scene object ----
  /// The overlay canvas: its camera and size serve the conversions.
  engine::Ref<engine::Canvas> mCanvas;
  /// Start point of a toast when the caller gives none.
  engine::Ref<engine::Transform> centerTrans;
  /// Damage marker of ShowCutHp.
  engine::Ref<engine::GameObject> cutHpTemplate;
  /// Flying items in flight (bookkeeping).
  std::vector<engine::Ref<engine::GameObject>> uiAnimItemList;
  /// A pulse of a fly target is running.
  bool isScaleCoin = false;
  /// Gold fly effects, large and small.
  UIAnimItemInfo mianWindowGoldInfo, mianWindowGoldInfo_Little;
  /// Diamond fly effects, large and small.
  UIAnimItemInfo mianWindowDiamondInfo, mianWindowDiamondInfo_Little;
  /// Stamina fly effect.
  UIAnimItemInfo mianWindowPowInfo;
  /// Coupon fly effect.
  UIAnimItemInfo mianWindowCouponInfo;
  /// Trap card fly effect.
  UIAnimItemInfo mianWindowCardInfo;
  /// Toast (carries a ShowTitleText).
  engine::Ref<engine::GameObject> commonTipsTemplate;
  /// Enemy hit-point bar.
  engine::Ref<engine::GameObject> hpGo;
  /// Damage numbers, normal and critical (each with a ShowWave and a UIHintColorControl).
  engine::Ref<engine::GameObject> hpTextGo, criticalTextGo;
  /// Wave and boss banner.
  engine::Ref<engine::GameObject> m_waveTipGo;
  /// Map-observation banner.
  engine::Ref<engine::GameObject> m_lookMapTipGo;
  /// Level target banner.
  engine::Ref<engine::GameObject> m_targetShowTipGo;
  /// Drop hint.
  engine::Ref<engine::GameObject> m_dropTipGo;
  /// Cost labels for stamina, chickens and coupons (each with a ShowTitleText).
  engine::Ref<engine::GameObject> m_powerDownGo, m_ChickenDownGo, m_couponDownGo;
  /// Gold gain label (with a UIAddGold).
  engine::Ref<engine::GameObject> m_AddGoldGo;
  /// House hit-point bar.
  engine::Ref<engine::GameObject> houseHpPre;
  /// House notice (with a ShowHouseTip).
  engine::Ref<engine::GameObject> m_houseTipGo;
  /// The in-battle gold counter, target of coin drops.
  engine::Ref<engine::UIRect> goldRect;
  /// Debuff hint card (with a UIDebuffHint).
  engine::Ref<engine::GameObject> debuffHintGo;
  /// Debuff hint cards on screen now.
  int debuffNumber = 0;
  /// Card level-up hint card.
  engine::Ref<engine::GameObject> cardLevelUpHintGo;
  /// Shake hint card.
  engine::Ref<engine::GameObject> shakeHintGo;
  /// Finished day-task hint (with a ShowFinishDayTaskHint).
  engine::Ref<engine::GameObject> taskHintGo;

  // ---- position conversions ----
  /// Return trans's point in the main camera's viewport as canvas-centred units.
  engine::Vector3 WorldToScreen(const engine::Transform* trans) const;
  /// Return trans's screen point (seen by the canvas camera) as a local point of the overlay.
  engine::Vector3 UIAnchoredPositionChange(const engine::Transform* trans) const;
  /// Return a screen point as a local point of the overlay.
  engine::Vector3 ScreenPointToAnchoredPosition(engine::Vector2 screenPoint) const;
  /// Return from's screen point (seen by the canvas camera) as a local point of rect at.
  engine::Vector3 CalPositionAt(const engine::Transform* from, const engine::UIRect* at) const;
  /// Return the world point under the gold counter at moveTrans's depth from the main camera.
  engine::Vector3 GetGoldWordVector(const engine::Transform* moveTrans) const;

  // ---- fly effects ----
  /// Burst gold icons out of startTrans to the gold counter.
  void CreateGoldEffect(const engine::Transform* startTrans);
  /// The small gold burst.
  void CreateGoldEffect_Little(const engine::Transform* startTrans);
  /// Burst diamond icons out of startTrans to the diamond counter.
  void CreateDiamondEffect(const engine::Transform* startTrans);
  /// The small diamond burst.
  void CreateDiamondEffect_Little(const engine::Transform* startTrans);
  /// Burst stamina icons out of startTrans to the stamina counter.
  void CreatePowEffect(const engine::Transform* startTrans);
  /// Burst coupon icons out of startTrans to the coupon counter.
  void CreateCouponEffect(const engine::Transform* startTrans);
  /// Fly num card icons out of startTrans (the card effect keeps num for next time).
  void CreateTrapCardEffect(const engine::Transform* startTrans, int num);
  /// Run one fly effect; ac is called at each item's arrival.
  void CreateEffect(UIAnimItemInfo& info, const engine::Transform* startTrans,
                    std::function<void()> ac);

  // ---- labels and banners (each returns its copy, nullptr when its template is missing) ----
  /// Show a toast at startTrans (centerTrans when null) that rises and goes.
  engine::GameObject* ShowCommonTipsEffect(const engine::Transform* startTrans,
                                           const std::string& dataStr);
  /// Make an enemy hit-point bar that follows _tf; return its Bar (the battle's bar type,
  /// which offers InitData(Transform&)), or nullptr.
  template <class Bar>
  Bar* CreateEnemyHp(engine::Transform* _tf);
  /// Show a floating damage number of num (at least 1) over targetTrans, coloured by _id.
  engine::GameObject* CreateEnemyHpGo(int num, const engine::Transform* targetTrans, int _id,
                                      bool isCritical);
  /// Show the wave banner with str.
  engine::GameObject* CreateWaveTipGo(const std::string& str);
  /// Show the boss banner.
  engine::GameObject* CreateBossTipGo();
  /// Show the map-observation banner.
  engine::GameObject* CreateLoadSceneTipGo();
  /// Show the level target banner with str.
  engine::GameObject* CreateTargetShowTipGo(const std::string& str);
  /// Show the drop hint.
  engine::GameObject* CreateDropTipGo();
  /// Show "-num" for stamina at the centre rising; then cb (when given) and it goes.
  engine::GameObject* CreatePowerEffect(std::function<void()> cb, int num);
  /// Show "-num" for coupons at the centre rising; then cb (when given) and it goes.
  engine::GameObject* CreateCouponEffect(std::function<void()> cb, int num);
  /// Show "-num" for chickens at rect, rising; then it goes.
  engine::GameObject* CreateChickenEffect(const engine::Transform* rect, int num);
  /// Show the gold gain label "Coins+num".
  engine::GameObject* CreateGoldEffect(int num);
  /// Make the house hit-point bar over _tf; return its Bar (the battle's bar type), or nullptr.
  template <class Bar>
  Bar* CreateHouseHpPre(const engine::Transform* _tf);
  /// Show the house notice.
  engine::GameObject* CreatemHouseTipGo();
  /// Slide in the hint card of debuff debuffId; cards on screen stack downwards.
  engine::GameObject* CreateDebuffHintGo(int debuffId);
  /// Slide in the card level-up hint; 1.5 s of game time later raise OnTempCardLevelUpAction.
  engine::GameObject* CreateCardLevelUpHintGo();
  /// Slide the shake hint across.
  engine::GameObject* CreateShakeHintGo();
  /// Show the finished day-task hint for a task of target number with text mesStr.
  engine::GameObject* CreateDayTaskHintGo(int number, const std::string& mesStr);
  /// Show the damage marker at tf (num is not shown).
  engine::GameObject* ShowCutHp(int num, const engine::Transform* tf);
  /// Show a copy of template at tf; nothing when template or tf is missing.
  engine::GameObject* ShowCutHpByTemplate(int num, const engine::Transform* tf,
                                          const engine::GameObject* templateGo);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// Return a copy of templateGo under the overlay (not yet shown), or nullptr.
  engine::GameObject* CopyUnderOverlay(const engine::GameObject* templateGo);
  /// Return a copy of templateGo under the overlay set up by setUp and shown, or nullptr.
  engine::GameObject* ShowCopy(const engine::Ref<engine::GameObject>& templateGo,
                               const std::function<void(engine::GameObject&)>& setUp);
  /// Put go at a local point of its parent.
  static void Place(engine::GameObject& go, engine::Vector3 local);
  /// Return the screen point of a world point of t (UI elements are in screen space already).
  engine::Vector2 ScreenPointOf(engine::Vector3 world, const engine::Transform& t) const;
  /// Return the camera the canvas converts 3D points with (its own, else the main camera).
  engine::Camera* CanvasCamera() const;
  /// Show a label with "-num" rising to local height 100 in 0.7 s; then done and it goes.
  engine::GameObject* ShowCostLabel(const engine::Ref<engine::GameObject>& templateGo,
                                    engine::Vector3 at, int num, std::function<void()> done);
  void PlayFlyEffect(SoundType sound, UIAnimItemInfo& info, const engine::Transform* startTrans);
  void OnItemArrived(UIAnimItemInfo& info, engine::GameObject* item,
                     const engine::TweenHandle& spin, const std::function<void()>& ac);
  engine::GameObject* CopyForBar(const engine::Ref<engine::GameObject>& templateGo);
  engine::Vector3 HouseBarPoint(const engine::Transform& tf) const;

  engine::EventToken dayTaskToken_ = 0;
  engine::TweenHandle pulse_;
  std::vector<engine::Ref<engine::GameObject>> debuffCards_;
};

template <class Bar>
Bar* UIDynamicEffectMgr::CreateEnemyHp(engine::Transform* _tf) {
  engine::GameObject* go = CopyForBar(hpGo);
  if (!go) return nullptr;
  Bar* bar = go->GetComponentInChildren<Bar>(true);
  if (bar && _tf) bar->InitData(*_tf);
  go->SetActive(true);
  return bar;
}

template <class Bar>
Bar* UIDynamicEffectMgr::CreateHouseHpPre(const engine::Transform* _tf) {
  engine::GameObject* go = CopyForBar(houseHpPre);
  if (!go) return nullptr;
  if (_tf) Place(*go, HouseBarPoint(*_tf));
  go->SetActive(true);
  return go->GetComponentInChildren<Bar>(true);
}

}  // namespace game
