#pragma once
// The phone's services as one world subsystem: device facts, the Java bridge, attribution,
// vibration, links, keep-awake and screen capture. Built with the desktop stand-ins; a test swaps
// in scriptable ones. Game code: world.Get<Platform>().bridge().CallStatic(...).
#include <memory>

#include "engine/AttributionSdk.h"
#include "engine/DeviceInfo.h"
#include "engine/JavaBridge.h"
#include "engine/KeepAwake.h"
#include "engine/LinkOpener.h"
#include "engine/PlatformSettings.h"
#include "engine/ScreenCapture.h"
#include "engine/Vibration.h"

namespace engine {

class World;

/// References to the scriptable services installed by Platform::InstallScripted.
struct ScriptedPlatform {
  ScriptedDeviceInfo& device;
  ScriptedJavaBridge& bridge;
  ScriptedAttributionSdk& attribution;
  ScriptedVibration& vibration;
  ScriptedLinkOpener& links;
  ScriptedKeepAwake& keepAwake;
  ScriptedScreenCapture& screenCapture;
};

class Platform {
 public:
  /// Build the desktop services with default values.
  explicit Platform(World& world);
  /// Build the desktop services with values from settings.
  Platform(World& world, const PlatformSettings& settings);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// Install a Platform of scriptable services in world (replacing any) and return them.
  static ScriptedPlatform InstallScripted(World& world);

  /// Return the device facts.
  DeviceInfo& device() { return *device_; }
  /// Return the Java bridge.
  JavaBridge& bridge() { return *bridge_; }
  /// Return the attribution SDK.
  AttributionSdk& attribution() { return *attribution_; }
  /// Return the vibrator.
  Vibration& vibration() { return *vibration_; }
  /// Return the link opener.
  LinkOpener& links() { return *links_; }
  /// Return the keep-awake switch.
  KeepAwake& keepAwake() { return *keepAwake_; }
  /// Return the screen capture.
  ScreenCapture& screenCapture() { return *screenCapture_; }

  // Replace one service; a null pointer is ignored (the service stays as it was).
  void SetDevice(std::unique_ptr<DeviceInfo> s) {
    if (s) device_ = std::move(s);
  }
  void SetBridge(std::unique_ptr<JavaBridge> s) {
    if (s) bridge_ = std::move(s);
  }
  void SetAttribution(std::unique_ptr<AttributionSdk> s) {
    if (s) attribution_ = std::move(s);
  }
  void SetVibration(std::unique_ptr<Vibration> s) {
    if (s) vibration_ = std::move(s);
  }
  void SetLinks(std::unique_ptr<LinkOpener> s) {
    if (s) links_ = std::move(s);
  }
  void SetKeepAwake(std::unique_ptr<KeepAwake> s) {
    if (s) keepAwake_ = std::move(s);
  }
  void SetScreenCapture(std::unique_ptr<ScreenCapture> s) {
    if (s) screenCapture_ = std::move(s);
  }

 private:
  std::unique_ptr<DeviceInfo> device_;
  std::unique_ptr<JavaBridge> bridge_;
  std::unique_ptr<AttributionSdk> attribution_;
  std::unique_ptr<Vibration> vibration_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<KeepAwake> keepAwake_;
  std::unique_ptr<ScreenCapture> screenCapture_;
};

}  // namespace engine
