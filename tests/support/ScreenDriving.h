#pragma once
// How the whole-game tests play: fixed 1/40 s frames that let a pending download answer, and a
// finger on the screens by element path. A game fixture with a `world` member inherits it:
//   class MyGame : public test::ScreenDriving<MyGame> { public: engine::World world; ... };
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/UIEventSystem.h"
#include "engine/UIInputResult.h"
#include "engine/UIText.h"
#include "engine/WebClient.h"
#include "engine/World.h"

namespace game::test {

template <class Game>
class ScreenDriving {
 public:
  static constexpr double kFrame = 1.0 / 40.0;

  /// Run one frame (and let a pending download answer).
  void Frame() {
    W().Step(kFrame);
    W().template Get<engine::WebClient>().WaitForActivity(2);
  }
  /// Run frames until done() holds or seconds of game time have passed; return done().
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (long i = 0; i < static_cast<long>(seconds / kFrame) && !done(); ++i) Frame();
    return done();
  }
  /// Run frames for seconds of game time.
  void Run(double seconds) {
    for (long i = 0; i < static_cast<long>(seconds / kFrame); ++i) Frame();
  }
  /// Return whether the object at path is shown.
  bool Shown(const std::string& path) {
    engine::GameObject* go = W().FindIncludingInactive(path);
    return go && go->activeInHierarchy();
  }
  /// Return the first text shown at or under path.
  std::string Text(const std::string& path) {
    engine::GameObject* go = W().Find(path);
    engine::UIText* t = go ? go->template GetComponentInChildren<engine::UIText>() : nullptr;
    return t ? t->text : "<" + path + " not shown>";
  }
  /// Play a gesture to its end; return its problem (empty when it did what was asked).
  std::string Play(const std::shared_ptr<engine::UIInputResult>& r) {
    if (!input().RunUntilIdle(kFrame)) return "the gesture did not end";
    return r->problem;
  }
  /// Tap the object at path as a finger would; return the problem (empty when it was tapped).
  std::string Tap(const std::string& path) { return Play(input().TapPath(path)); }
  engine::UIEventSystem& input() { return W().template Get<engine::UIEventSystem>(); }

 private:
  engine::World& W() { return static_cast<Game*>(this)->world; }
};

}  // namespace game::test
