#pragma once
// Whether the screen is kept from dimming and locking while the game runs.
namespace engine {

class KeepAwake {
 public:
  virtual ~KeepAwake() = default;
  /// Keep the screen awake (true) or let it sleep as the system decides (false).
  virtual void SetKeepAwake(bool on) = 0;
  /// Return the current choice.
  virtual bool keepAwake() const = 0;
};

/// The desktop leaves the screen to the system: the choice and how often it was made are recorded.
class DesktopKeepAwake final : public KeepAwake {
 public:
  void SetKeepAwake(bool on) override;
  bool keepAwake() const override { return on_; }
  /// Return how many times SetKeepAwake was called.
  int changes() const { return changes_; }

 private:
  bool on_ = false;
  int changes_ = 0;
};

/// A choice a test reads.
class ScriptedKeepAwake final : public KeepAwake {
 public:
  void SetKeepAwake(bool o) override {
    on = o;
    ++changes;
  }
  bool keepAwake() const override { return on; }

  bool on = false;
  int changes = 0;
};

}  // namespace engine
