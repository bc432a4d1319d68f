#pragma once
// What the normal and the special result dialogs do alike: the headlines and buttons of their
// layout, the outcome's title and sound, the dial under the multiply button, the delayed video
// request of that button and the multiplied amount.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "platform/AdLocation.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class UIGoldAwardDial;

class ResultDlgCommon {
 public:
  /// Return mul * amount cut toward zero, held within +-2e9 so a wild factor cannot overflow.
  static int TruncMul(float mul, int amount);
  /// Lay out label "Title", headlines "Success" and "Defeated" and the "Fireworks" mark.
  static void LayoutHeadlines(engine::GameObject& root, engine::Ref<engine::GameObject>& successGo,
                              engine::Ref<engine::GameObject>& defeatedGo, engine::Ref<engine::GameObject>& fireworksGo);
  /// Lay out button "DoubleBtn" (with its dial "Dial") and "ContinueBtn"; return the first's object.
  static engine::GameObject* LayoutButtons(engine::GameObject& root, const std::string& doubleLabel,
                                           const engine::Object* owner, std::function<void()> onDouble,
                                           std::function<void()> onContinue);
  /// Return the dial under the multiply button (null without one).
  static UIGoldAwardDial* DialOf(const engine::GameObject* doubleButton);
  /// Show the outcome: the "Title" text, the result sound and the matching headlines.
  static void ShowOutcome(engine::Component& dlg, bool isSuccess, const std::string& text,
                          const engine::Ref<engine::GameObject>& successGo,
                          const engine::Ref<engine::GameObject>& defeatedGo,
                          const engine::Ref<engine::GameObject>& fireworksGo);
  /// Ask for the video at location 1 s after the dial stopped; answer gets its reply, false
  /// when no video can be shown (it must guard the dialog itself and free its buttons).
  static void RequestVideo(engine::Component& dlg, AdLocation location,
                           std::function<void(bool)> answer);
};

}  // namespace game
