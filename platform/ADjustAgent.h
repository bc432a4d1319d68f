#pragma once
// Reports seven milestones of the player's journey to the attribution SDK, each as one event by
// its token, some with callback parameters. Sends and forgets; reads nothing back. A world
// subsystem (plain object, created on first use).
#include <string>

namespace engine {
class World;
struct AttributionEvent;
}  // namespace engine

namespace game {

class ADjustAgent {
 public:
  explicit ADjustAgent(engine::World& world);

  /// Return the agent of the current world.
  static ADjustAgent& Instance();

  /// Send the launch event (the loading scene's first step).
  void AppLaunch();
  /// Send the login event (the game scene's launch component).
  void AppLogin();
  /// Send a normal battle's start with "levelId".
  void App_BeginGame(const std::string& levelId);
  /// Send a tutorial step's end with "guideId".
  void App_CompletedTutorial(const std::string& guideId);
  /// Send a won level with "levelId".
  void App_LevelAchieved(const std::string& levelId);
  /// Send a video request with "AD_TYPE" = "video".
  void App_ClickAD();
  /// Send a watched video with "AD_TYPE" = "video".
  void App_ShowAD();

 private:
  void Track(const engine::AttributionEvent& event);

  engine::World& world_;
};

}  // namespace game
