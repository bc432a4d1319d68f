#pragma once
// Small shared steps of the meta-game screens: toasts, sounds, rewarded videos and the
// ad-impression record, each doing nothing when its service is absent from the scene.
#include <functional>
#include <string>

#include "core/sound/SoundType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/AdLocation.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

class ScreenFx {
 public:
  /// Show a short overlay tip at at (the screen centre when null).
  static void Toast(engine::World& world, const engine::Transform* at, const std::string& text);
  /// Play an effect sound.
  static void Sound(engine::World& world, SoundType type);
  /// Send the ad-impression record of a video button.
  static void AdShow(engine::World& world, AdLocation location);
  /// Ask for a rewarded video at location for the current normal level; cb gets the outcome.
  static void ShowVideo(engine::World& world, AdLocation location, std::function<void(bool)> cb);

  /// Wrap a screen's handler so that it runs only while the screen still exists: an answer
  /// arriving after the screen was destroyed is dropped.
  template <class T>
  static std::function<void(bool)> Guard(T* screen, void (T::*handler)(bool)) {
    engine::Ref<T> self(screen);
    return [self, handler](bool ok) {
      if (T* s = self.Get()) (s->*handler)(ok);
    };
  }
};

}  // namespace game
