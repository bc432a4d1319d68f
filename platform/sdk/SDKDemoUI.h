#pragma once
// The SDK's developer screen: one button per SDK operation and a log text in which every call,
// result and listener event is written. It reaches the SDK only through QuorvelSDK and the
// utilities. The buttons are found by name under the screen when it starts, so the layout
// (BuildSDKDemoScene, or a scene template) only has to name them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/UIText.h"
#include "platform/sdk/QuorvelListeners.h"

namespace engine {
class World;
}

namespace game::QuorvelDemo {

class SDKDemoUI : public engine::Behaviour<SDKDemoUI> {
 public:
  /// A button of the screen: its object name, a caption for the layout, and its handler.
  struct ButtonSpec {
    const char* name;
    const char* caption;
    void (SDKDemoUI::*handler)();
  };

  /// The placement of the interstitial and rewarded-video buttons.
  static constexpr const char* GAME_ENTRY = "game";
  /// The log box's height after clearing.
  static constexpr float kClearedLogHeight = 100.0f;
  /// The height a log line adds when none is given.
  static constexpr int kLineHeight = 24;

  /// Return the last created screen of the current world (empty once it is gone).
  static SDKDemoUI* INSTANCE();
  /// Return the last created screen of world.
  static SDKDemoUI* INSTANCE(engine::World& world);
  /// Return the 56 buttons, in layout order.
  static const std::vector<ButtonSpec>& Buttons();
  /// Write a millisecond count since 1970-01-01 UTC as local "yyyy-MM-dd_HH-mm-ss".
  static std::string LocalTimeText(int64_t millis);

  /// The log text; its box grows as lines are added.
  engine::Ref<engine::UIText> logText;

  /// Grow the log box by h and append a line feed and s.
  void LogPrint(const std::string& s, int h = kLineHeight);

  // Ads.
  void OnBtnShowBannerClick();
  void OnBtnHideBannerClick();
  void OnBtnHasInterstitialClick();
  void OnBtnShowInterstitialClick();
  void OnBtnHashVideoClick();
  void OnBtnShowVideoClick();
  void btnMediationDebuggerClick();
  void adFlyShowIconAdBtnClick();
  void adFlyHideIconAdBtnClick();
  void okSpinLoadIconAdBtnClick();
  void okSpinIsIconReadyBtnClick();
  void okSpinShowIconAdBtnClick();
  void okSpinHideIconAdBtnClick();
  void okSpinIsInteractiveReadyBtnClick();
  void okSpinOpenInteractiveBtnClick();
  // Events.
  void OnBtnLogEventClick();
  void OnBtnLogEventStatusClick();
  void OnBtnOnEventKClick();
  void OnBtnOnEventKVClick();
  void OnBtnOnEventMapClick();
  void OnBtnOnEventValueClick();
  void onAdjustPrivateEventBtnClick();
  // Billing.
  void OnBtnBillingIsInitClick();
  void onBillingIapBtnClick();
  void onBillingSubBtnClick();
  void subsIsSubscribedBtnClick();
  void subsExpireTimeBtnClick();
  // Device and remote configuration.
  void onSeverTimeBtnClick();
  void onCountryLangCodeBtnClick();
  void onCountryCodeBtnClick();
  void onIpCountryCodeBtnClick();
  void onIsNetworkAvailableBtnClick();
  void onVibrateOneShotBtnClick();
  void onVibrateWaveformBtnClick();
  void onVibrateWaveformRepeatBtnClick();
  void onVibrateCancelBtnClick();
  void onOpenAppInPlayBtnClick();
  void onGetEnableFuncBtnClick();
  // Payouts.
  void onPMaxGetConfigBtnClick();
  void onPMaxHistoryBtnClick();
  void onPMaxAllConfigBtnClick();
  void onPMaxCreatePAGBANKBtnClick();
  void onPMaxCreateOVOBtnClick();
  void onPMaxCreateDANABtnClick();
  void onPMaxCreateGCASHBtnClick();
  void onPMaxCreateCOINSBtnClick();
  void onPMaxCreatePAYMAYABtnClick();
  void onPMaxCreateGRABPAYBtnClick();
  void onAwsCreateBtnClick();
  // Others.
  void OnBtnClearLogClick();
  void onPMaxCustomTestBtnClick();
  void OnBtnBuildErrorClick();
  void OnBtnInitClick();
  void OnBtnBillingConsumeClick();
  void onIapOrderBtnClick();
  void onSubOrderBtnClick();

  /// Writes client events (stuff switch, invite code, billing lists) to the screen's log.
  class MyQuorvelClientListener : public QuorvelNS::QuorvelClientListener {
   public:
    explicit MyQuorvelClientListener(engine::World& world) : world_(&world) {}
    void onStuffTurnChanged(bool isOpen) override;
    void onInviteCode(const std::string& inviteCode) override;
    void onBillingIapItemDetails(
        const QuorvelNS::OptList<QuorvelNS::BillingItemDetails>& list) override;
    void onBillingIapUnconsumedItemUpdated(
        const QuorvelNS::OptList<QuorvelNS::BillingIapUnconsumedItem>& list) override;
    void onBillingSubscribeItemDetails(
        const QuorvelNS::OptList<QuorvelNS::BillingItemDetails>& list) override;
    void onBillingSubscribeUpdated(
        const QuorvelNS::OptList<QuorvelNS::BillingSubscriptionItem>& list) override;

   private:
    engine::World* world_;
  };

  /// Writes banner events to the screen's log.
  class MyQuorvelBannerAdListener : public QuorvelNS::QuorvelBannerAdListener {
   public:
    explicit MyQuorvelBannerAdListener(engine::World& world) : world_(&world) {}
    void onBannerShow(const std::string& gameEntry) override;
    void onBannerClicked(const std::string& gameEntry) override;
    void onBannerClose(const std::string& gameEntry) override;

   private:
    engine::World* world_;
  };

  /// Writes interstitial events to the screen's log.
  class MyQuorvelInterstitialAdListener : public QuorvelNS::QuorvelInterstitialAdListener {
   public:
    explicit MyQuorvelInterstitialAdListener(engine::World& world) : world_(&world) {}
    void onInterstitialAdShow(const std::string& gameEntry) override;
    void onInterstitialAdClicked(const std::string& gameEntry) override;
    void onInterstitialAdClose(const std::string& gameEntry) override;

   private:
    engine::World* world_;
  };

  /// Writes rewarded-video events to the screen's log.
  class MyQuorvelRewardedVideoAdListener : public QuorvelNS::QuorvelRewardedVideoAdListener {
   public:
    explicit MyQuorvelRewardedVideoAdListener(engine::World& world) : world_(&world) {}
    void onRewardedVideoAdPlayStart(const std::string& gameEntry) override;
    void onRewardedVideoAdClosed(const std::string& gameEntry) override;
    void onRewardedVideoAdPlayClicked(const std::string& gameEntry) override;
    void onReward(const std::string& gameEntry) override;

   private:
    engine::World* world_;
  };

  /// Writes payout-order events to the screen's log.
  class MyQuorvelPMaxListener : public QuorvelNS::QuorvelPMaxListener {
   public:
    explicit MyQuorvelPMaxListener(engine::World& world) : world_(&world) {}
    void onCreateStatus(const QuorvelNS::PMaxCreateStatus& pMaxCreateStatus) override;
    void onPMaxPush(const QuorvelNS::PMaxHistoryItem& history) override;
    void onPMaxHistory(const QuorvelNS::OptList<QuorvelNS::PMaxHistoryItem>& historyList) override;

   private:
    engine::World* world_;
  };

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetLogHeight(float height);

  // The listeners this screen registered, taken back when it goes (unless replaced meanwhile).
  std::shared_ptr<QuorvelNS::QuorvelClientListener> clientListener_;
  std::shared_ptr<QuorvelNS::QuorvelBannerAdListener> bannerListener_;
  std::shared_ptr<QuorvelNS::QuorvelInterstitialAdListener> interstitialListener_;
  std::shared_ptr<QuorvelNS::QuorvelRewardedVideoAdListener> rewardedListener_;
  std::shared_ptr<QuorvelNS::QuorvelPMaxListener> pMaxListener_;
};

}  // namespace game::QuorvelDemo
