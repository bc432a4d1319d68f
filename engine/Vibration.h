#pragma once
// The phone's vibrator. Requests are sanitised before they reach an implementation: a duration
// of 0 or less, or an amplitude of 0, does nothing; other amplitudes are clamped to 1..255, and
// -1 asks for the device's default strength.
#include <vector>

namespace engine {

/// One vibration as requested (after sanitising).
struct VibrationRequest {
  int milliseconds = 0;
  int amplitude = -1;
  bool operator==(const VibrationRequest&) const = default;
};

class Vibration {
 public:
  static constexpr int kDefaultAmplitude = -1;
  virtual ~Vibration() = default;

  /// Vibrate once for milliseconds at amplitude (1..255, or kDefaultAmplitude).
  void Vibrate(int milliseconds, int amplitude = kDefaultAmplitude);
  /// Return true when the device has a vibrator.
  virtual bool hasVibrator() const = 0;

 protected:
  /// Start the (sanitised) vibration.
  virtual void DoVibrate(const VibrationRequest& request) = 0;
};

/// The desktop cannot vibrate: requests are recorded. hasVibrator() comes from the constructor.
class DesktopVibration final : public Vibration {
 public:
  explicit DesktopVibration(bool hasVibrator = false) : hasVibrator_(hasVibrator) {}
  bool hasVibrator() const override { return hasVibrator_; }
  /// Return every request so far, in order.
  const std::vector<VibrationRequest>& requests() const { return requests_; }

 protected:
  void DoVibrate(const VibrationRequest& request) override { requests_.push_back(request); }

 private:
  bool hasVibrator_;
  std::vector<VibrationRequest> requests_;
};

/// Records requests for a test; the test sets present.
class ScriptedVibration final : public Vibration {
 public:
  bool hasVibrator() const override { return present; }

  bool present = true;
  std::vector<VibrationRequest> requests;

 protected:
  void DoVibrate(const VibrationRequest& request) override { requests.push_back(request); }
};

}  // namespace engine
