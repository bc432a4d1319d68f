#pragma once
// The facade of the ads/billing SDK. So far only its start-up call, which does nothing.
namespace engine {
class World;
}

namespace game {

class SDKControl {
 public:
  SDKControl() = default;

  /// Return the facade of the current world, making it on first use.
  static SDKControl& Instance();

  /// Prepare the SDK (an empty operation); counted so callers can be checked.
  void InitData() { ++initCalls_; }
  /// Return how many times InitData was called.
  int initCalls() const { return initCalls_; }

 private:
  int initCalls_ = 0;
};

}  // namespace game
