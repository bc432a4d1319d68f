#pragma once
// The rewarded-ad facade. A video button calls ShowAd with its ad location and a callback; the
// facade mutes the game, asks the ads SDK (through QuorvelAgent) for a rewarded video placed under
// the location's name, and when the SDK reports the video closed restores time scale and sound,
// answers the callback, counts the video for the new-day tasks and writes the ad records.
// Daily limits and rewards are the screens' business; no banner or interstitial is ever shown.
//
// The statistics entry points below are kept for their many callers and have no effect.
//
// A scene singleton: the first Instance() of a world creates the object "SDKControl", kept
// across scene loads; only that copy is ever the instance (a copy placed in a scene is not).
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "platform/AdLocation.h"

namespace engine {
class World;
}

namespace game {

class SDKControl : public engine::Behaviour<SDKControl> {
 public:
  /// The name of the singleton's scene object.
  static constexpr const char* kObjectName = "SDKControl";

  /// Return the facade of the current world, creating it on first use.
  static SDKControl& Instance();
  /// Return the facade of world, creating it on first use.
  static SDKControl& Instance(engine::World& world);

  /// Ask for a rewarded video at location; callBack is answered later (true once it was shown).
  /// Every request is answered: with false at once when no video can be shown, and with false
  /// when a later request replaces it. levelID and type are taken for the callers' sake.
  void ShowAd(int levelID, AdLocation location, std::function<void(bool)> callBack,
              AdType type = AdType::VIDEO);
  /// End the pending request: restore time scale and sound, answer the callback ("true" in any
  /// letter case is a success), count the video and write the reward record.
  void OnAdCallBack(const std::string& isSuccess);

  /// The pending caller's callback; empty when no request waits.
  std::function<void(bool)> adCallBack;
  /// The location of the latest request.
  AdLocation curAdLocation = AdLocation::Empty;

  // ---- entry points with no effect ----
  /// No effect.
  void AD_buttonShow(int levelId, AdLocation location);
  /// No effect.
  void ADStatistics(int mapid, const std::string& adType, AdLocation adPosition,
                    const std::string& ritId, const std::string& eventName);
  /// No effect.
  void ADStatistics_GameRequest(const std::string& adType, const std::string& ritId,
                                const std::string& eventName);
  /// No effect.
  void ADStatistics_GameSend(const std::string& adType, const std::string& ritId,
                             const std::string& adCode, const std::string& eventName);
  /// No effect.
  void GameShowEnd_my(const std::string& adType, AdLocation adPosition, const std::string& ritId);
  /// No effect.
  void DiamondButtonShow(int mapId, DiamondLocation location);
  /// No effect.
  void DiamondButtonClick(int mapId, DiamondLocation location);
  /// No effect.
  void GameInitStatistics();
  /// No effect.
  void GameLoginStatistics();
  /// No effect.
  void GameGuideStatistics(int guideid, const std::string& guidedesc);
  /// No effect.
  void ResultGameLevel(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9,
                       int a10, int a11, int a12, int a13);
  /// No effect.
  void MiniGameResult(const std::string& miniGameName, int level, int result, int isrevival,
                      int starnum);
  /// No effect.
  void CoinInfoStatistics(int mapId, int allCoin, int adCoin, int nowCoin);
  /// No effect.
  void DiamondInfoStatistics(int mapId, int allDiamond, int adDiamond, int nowDiamond);
  /// No effect.
  void MapStartDataStatistics(int mapId, const std::string& cardName, int coinEnough,
                              int numEnough);
  /// No effect.
  void CarLevelOnPassStage(int mapId, const std::map<std::string, int>& cardInfo);
  /// No effect.
  void trapTakeInfoOnStageStatistics(int mapId, const std::string& s1, const std::string& s2,
                                     const std::string& s3, const std::string& s4,
                                     const std::string& s5);
  /// No effect.
  void trapPassInfoOnStageStatistics(int mapId, const std::string& s1, const std::string& s2,
                                     const std::string& s3, const std::string& s4,
                                     const std::string& s5);
  /// No effect.
  void trapUseInfoOnStageStatistics(int mapId, const std::map<std::string, int>& cardUseInfo);
  /// No effect.
  void IDFA_Award(int mapId);
  /// No effect.
  void game_waveOptionsShowStatistics(int mapId, int waveID, const std::string& s1,
                                      const std::string& s2, const std::string& s3);
  /// No effect.
  void waveOptionsUseStatistics(int mapId, int waveID, const std::string& s1, const std::string& s2,
                                const std::string& s3);
  /// No effect.
  void waveIntervalStatistics(int mapId, int waveID, int seconds);
  /// No effect.
  void ShopStatistics(int mapId, const std::string& itemName);
  /// No effect.
  void TaskStatistics(int mapId, const std::string& itemName);
  /// No effect.
  void ButtonClickStatistics(int mapId, const std::string& itemName);
  /// No effect.
  void BlockPersonalizedAds(bool flag);
  /// No effect.
  void IOS_AppRating();
  /// No effect; cb is never invoked.
  void iOS_RequireIDFA(std::function<void()> cb);
  /// No effect (the SDK starts with QuorvelAgent); counted so the start-up call can be checked.
  void InitData() { ++initCalls_; }
  /// Return how many times InitData was called.
  int initCalls() const { return initCalls_; }

 private:
  // Answer the pending callback (if any) with false and clear it; nothing else changes.
  void Decline();

  int initCalls_ = 0;
};

}  // namespace game
