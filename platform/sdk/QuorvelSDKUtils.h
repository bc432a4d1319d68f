#pragma once
// Logs the events of the SDK's remotely switched reward pages. One per world.
namespace engine {
class World;
}

namespace game::QuorvelNS {

class QuorvelSDKUtils {
 public:
  /// Return the utility of the current world.
  static QuorvelSDKUtils& getInstance();
  /// Return the utility of world.
  static QuorvelSDKUtils& getInstance(engine::World& world);

  /// Log "stuff_homepage".
  void stuffHomePageImpression();
  /// Log "stuff_impression".
  void stuffRewardPageImpression();
  /// Log "stuff_click".
  void stuffRewardPageRewardBtnClick();
  /// Log "stuff_get_success".
  void stuffRewardPageRewardSuccess();
  /// Log "stuff_impression_free".
  void stuffRewardPageImpressionFree();
  /// Log "stuff_click_free".
  void stuffRewardPageRewardBtnClickFree();
  /// Log "stuff_get_success_free".
  void stuffRewardPageRewardSuccessFree();
};

}  // namespace game::QuorvelNS
