/*
 * Creates and owns one SDK object per world, choosing between the Android class and the desktop
 * simulation. The first getInstance call makes the choice and stores the object in the world's
 * slot; later calls return that object. A forced choice must therefore be stored with Use before
 * that first call.
 */
#include "platform/sdk/QuorvelSDK.h"

#include "engine/Platform.h"
#include "engine/World.h"
#include "platform/sdk/QuorvelCallbackBase.h"
#include "platform/sdk/QuorvelCallbackEditor.h"
#include "platform/sdk/QuorvelEditor.h"

namespace game::QuorvelNS {

namespace {

// The world's SDK object and the choice of its implementation.
struct QuorvelSDKSlot {
  QuorvelSDK::Implementation implementation = QuorvelSDK::Implementation::Auto;
  std::unique_ptr<QuorvelBase> sdk;
};

bool UseEditor(engine::World& world, QuorvelSDK::Implementation implementation) {
  // A fixed choice skips the bridge test: Android gives false even on the desktop bridge.
  if (implementation != QuorvelSDK::Implementation::Auto)
    return implementation == QuorvelSDK::Implementation::Editor;
  return dynamic_cast<engine::DesktopJavaBridge*>(&world.Get<engine::Platform>().bridge()) !=
         nullptr;
}

}  // namespace

QuorvelBase& QuorvelSDK::getInstance() { return getInstance(engine::World::Current()); }

QuorvelBase& QuorvelSDK::getInstance(engine::World& world) {
  auto& slot = world.Get<QuorvelSDKSlot>();
  if (slot.sdk) return *slot.sdk;
  if (UseEditor(world, slot.implementation)) {
    // The simulation's timers run on the receiver, so one must exist.
    if (!QuorvelCallbackBase::instance(world)) QuorvelCallbackEditor::getCallbackComponent();
    slot.sdk = std::make_unique<QuorvelEditor>();
  } else {
    // Runs before the Android object is constructed.
    StaticSetUp();
    slot.sdk = std::make_unique<QuorvelSDK>();
  }
  return *slot.sdk;
}

bool QuorvelSDK::isCreated() { return isCreated(engine::World::Current()); }

bool QuorvelSDK::isCreated(engine::World& world) {
  // TryGet leaves a world without a slot as it is, so asking creates nothing.
  auto* slot = world.TryGet<QuorvelSDKSlot>();
  return slot && slot->sdk;
}

void QuorvelSDK::Use(engine::World& world, Implementation implementation) {
  world.Get<QuorvelSDKSlot>().implementation = implementation;
}

}  // namespace game::QuorvelNS
