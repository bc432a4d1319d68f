/*
 * Builds the set of phone services a world uses, in desktop or scripted form. Both forms start
 * from the settings constructor, so each service pointer is filled before an accessor can
 * dereference it; the scripted install then swaps the services through the setters.
 */
#include "engine/Platform.h"

#include "engine/World.h"

namespace engine {

Platform::Platform(World& world) : Platform(world, PlatformSettings{}) {}

Platform::Platform(World& world, const PlatformSettings& s)
    : device_(std::make_unique<DesktopDeviceInfo>(s)),
      bridge_(std::make_unique<DesktopJavaBridge>(world)),
      attribution_(std::make_unique<DesktopAttributionSdk>()),
      vibration_(std::make_unique<DesktopVibration>(s.Bool("device.hasVibrator", false))),
      links_(std::make_unique<DesktopLinkOpener>()),
      keepAwake_(std::make_unique<DesktopKeepAwake>()),
      screenCapture_(std::make_unique<DesktopScreenCapture>(&world, s.Int("screen.width", 0),
                                                            s.Int("screen.height", 0))) {}

Platform::~Platform() = default;

ScriptedPlatform Platform::InstallScripted(World& world) {
  Platform& p = world.Set(std::make_unique<Platform>(world));
  auto device = std::make_unique<ScriptedDeviceInfo>();
  auto bridge = std::make_unique<ScriptedJavaBridge>(world);
  auto attribution = std::make_unique<ScriptedAttributionSdk>();
  auto vibration = std::make_unique<ScriptedVibration>();
  auto links = std::make_unique<ScriptedLinkOpener>();
  auto keepAwake = std::make_unique<ScriptedKeepAwake>();
  auto capture = std::make_unique<ScriptedScreenCapture>();
  // Bind the references while the local pointers still own the objects, since the moves below
  // leave them null. Moving a unique_ptr keeps the object at its address, so a reference stays
  // good until its service is replaced or the Platform is destroyed.
  ScriptedPlatform out{*device, *bridge, *attribution, *vibration, *links, *keepAwake, *capture};
  p.SetDevice(std::move(device));
  p.SetBridge(std::move(bridge));
  p.SetAttribution(std::move(attribution));
  p.SetVibration(std::move(vibration));
  p.SetLinks(std::move(links));
  p.SetKeepAwake(std::move(keepAwake));
  p.SetScreenCapture(std::move(capture));
  return out;
}

}  // namespace engine
