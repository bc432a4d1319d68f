#pragma once
// The loading scene's controller. It sends the attribution launch event, loads the game scene in
// the background with its activation held, and has the configuration manager load the tables.
// A progress bar runs meanwhile: it holds short of a third until the configuration is loaded,
// on a first start holds at half with the privacy panel until that is accepted, and when full
// releases the held activation, which switches to the game scene.
//
// The activation is released once, and the game scene is never loaded a second time: the bar
// logic runs every frame until the switch lands, and the advertising-identifier panel's next
// button can race it.
#include <functional>
#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "platform/StatisticsEnums.h"

namespace game {

class LoadAsyncScene : public engine::Behaviour<LoadAsyncScene> {
 public:
  /// The settings key written by the advertising-identifier panel's next button.
  static constexpr const char* Key_Wickmere_IDFAData = "Key_Wickmere_IDFAData";
  /// The settings key of the accepted privacy policy (1 once accepted).
  static constexpr const char* Key_Wickmere_PrivacyPolicy = "Key_Wickmere_PrivacyPolicy";
  /// The bar's animation clip.
  static constexpr const char* kBarClip = "Loading_wl";
  /// The configuration callback: a message text and whether the work is over (the
  /// configuration manager's LoadCallback).
  using LoadCallback = std::function<void(const std::string& text, bool isEnter)>;
  /// Starts the configuration load with the loading scene's callback.
  using ConfigLoader = std::function<void(LoadCallback)>;

  LoadAsyncScene() = default;
  /// A copy takes the fields, not the running load.
  LoadAsyncScene(const LoadAsyncScene& o);

  engine::Ref<engine::UIText> progress;            // shows the percentage
  engine::Ref<engine::UIImage> fillImage;          // the bar
  engine::Ref<engine::Animation> fillAnimation;    // plays the bar's clip
  std::string nextSceneName = "Game";              // loaded in the background and switched to
  float waitLoadSceneTime = 3.0f;                  // bar seconds of a full bar
  std::shared_ptr<engine::SceneLoadOperation> async;  // the background load, once started
  float curWaitTime = 0.0f;                        // bar seconds reached
  bool isProgressBar = false;                      // the per-frame bar logic runs while true
  float loadSpeed = 1.0f;                          // bar seconds per second of game time
  float tempWaitTime = 0.9f;                       // hold point; drawn at start
  engine::Ref<engine::GameObject> idfaPanelGo;     // advertising-identifier panel
  engine::Ref<engine::GameObject> ageTipPanel;     // age-rating tip
  engine::Ref<engine::GameObject> realNameGamePanel;  // identity-check notice
  engine::Ref<engine::GameObject> netWorkGo;       // network notice
  float netWorkTime = 0.0f;                        // reset at start, nothing else uses it
  engine::Ref<engine::GameObject> privacyPolicyGo; // privacy-policy panel
  int privacyPolicyTimes = 0;                      // 1 once the privacy policy was accepted
  RegionEnum regionId = RegionEnum::Development;   // passed to the analytics start
  URLEnum statisticsLinkId = URLEnum::Test;        // passed to the analytics start
  engine::Ref<engine::UIText> logText;             // the configuration manager's last message
  bool isEnter = false;                            // the last isEnter the manager reported

  /// Starts the configuration load; empty: the configuration manager of this world.
  ConfigLoader configLoader;

  /// Accept the privacy policy: store it, hide the panel, let the bar run on.
  void Btn_OnAcceptClick();
  /// Open the privacy-policy page.
  void Btn_OnPrivacyClick();
  /// Open the user-agreement page.
  void Btn_OnUserAgreementClick();
  /// Open the privacy-policy page of the maker's site.
  void Btn_OnOverseasPrivacyPolicyClick();
  /// Open the terms page of the maker's site.
  void Btn_OnOverseasUserAgreementClick();
  /// Show the age-rating tip.
  void Btn_OnOpenAgeTipClick();
  /// Hide the age-rating tip.
  void Btn_OnCloseAgeTipClick();
  /// Hide the identity-check notice.
  void ClickRealNameBtn();
  /// Release the held activation, store the advertising-identifier key and switch at once.
  void Btn_OnNextClick();

  /// The configuration callback: show message; on the final message send the analytics start
  /// and login records.
  void OnConfigMessage(const std::string& message, bool enter);
  /// Return the text the label shows for a bar fill (0..1): at most "99 %".
  static std::string ProgressText(float fill);
  /// True once the held activation was released.
  bool activationReleased() const { return released_; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine StartLoading();
  void ReleaseActivation();
  void OpenLink(const std::string& url);
  static void SetShown(const engine::Ref<engine::GameObject>& go, bool on);

  bool released_ = false;
};

}  // namespace game
