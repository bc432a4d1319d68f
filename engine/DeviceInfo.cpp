/*
 * Gathers the desktop's facts once, at construction, so later settings changes do not show.
 */
#include "engine/DeviceInfo.h"

#include <sys/utsname.h>

namespace engine {

DesktopDeviceInfo::DesktopDeviceInfo(const PlatformSettings& s) {
  DeviceValues d;
  utsname u{};
  // Starts from the plain default so that a failing uname still leaves a name to fall back on.
  std::string machineOs = d.operatingSystem;
  if (uname(&u) == 0) machineOs = std::string(u.sysname) + " " + u.release;
  values_.operatingSystem = s.Text("device.os", machineOs);
  values_.deviceId = s.Text("device.id", d.deviceId);
  values_.advertisingId = s.Text("device.advertisingId", d.advertisingId);
  values_.model = s.Text("device.model", d.model);
  values_.appVersion = s.Text("app.version", d.appVersion);
  values_.networkReachable = s.Bool("network.reachable", d.networkReachable);
}

}  // namespace engine
