#pragma once
// Facts about the device: operating system, identifiers, model, application version and whether
// the network can be reached.
#include <string>

#include "engine/PlatformSettings.h"

namespace engine {

/// The facts a device reports, as plain values.
struct DeviceValues {
  std::string operatingSystem = "Desktop";
  std::string deviceId = "desktop";
  // What a phone reports when ad tracking is limited.
  std::string advertisingId = "00000000-0000-0000-0000-000000000000";
  std::string model = "Desktop";
  std::string appVersion = "1.0.0";
  bool networkReachable = true;
};

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  /// Return the operating system's name and version.
  virtual std::string operatingSystem() const = 0;
  /// Return the device's own identifier.
  virtual std::string deviceId() const = 0;
  /// Return the advertising identifier (all zeros when tracking is limited).
  virtual std::string advertisingId() const = 0;
  /// Return the device model.
  virtual std::string model() const = 0;
  /// Return the application's version text.
  virtual std::string appVersion() const = 0;
  /// Return true when the network can be reached.
  virtual bool networkReachable() const = 0;
};

/// The desktop's facts: from the settings "device.os", "device.id", "device.advertisingId",
/// "device.model", "app.version", "network.reachable"; the operating system defaults to the
/// machine's own name and release.
class DesktopDeviceInfo final : public DeviceInfo {
 public:
  explicit DesktopDeviceInfo(const PlatformSettings& settings = {});
  std::string operatingSystem() const override { return values_.operatingSystem; }
  std::string deviceId() const override { return values_.deviceId; }
  std::string advertisingId() const override { return values_.advertisingId; }
  std::string model() const override { return values_.model; }
  std::string appVersion() const override { return values_.appVersion; }
  bool networkReachable() const override { return values_.networkReachable; }

 private:
  DeviceValues values_;
};

/// Facts a test sets and changes at will through values.
class ScriptedDeviceInfo final : public DeviceInfo {
 public:
  std::string operatingSystem() const override { return values.operatingSystem; }
  std::string deviceId() const override { return values.deviceId; }
  std::string advertisingId() const override { return values.advertisingId; }
  std::string model() const override { return values.model; }
  std::string appVersion() const override { return values.appVersion; }
  bool networkReachable() const override { return values.networkReachable; }

  DeviceValues values;
};

}  // namespace engine
