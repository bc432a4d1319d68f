/*
 * Forwards game requests to static methods of one Java class through the engine's bridge. Awake
 * puts the component in its world's slot, where Instance() finds it, and Start fills in the class
 * name that the Java calls pass along. The group key is read from the world's JavaHelperSettings
 * at each join, so a value set later takes effect on the next click. Reminder calls end in empty
 * bodies.
 */
#include "platform/PlatformSendMessage.h"

#include "engine/JavaBridge.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "platform/ComponentSlot.h"
#include "platform/JavaHelperSettings.h"

namespace game {

PlatformSendMessage* PlatformSendMessage::Instance() {
  return Instance(engine::World::Current());
}

PlatformSendMessage* PlatformSendMessage::Instance(engine::World& world) {
  // A world may hold no slot yet, and a slot may outlive its component; both cases give nullptr,
  // so callers must test the result.
  auto* slot = world.TryGet<ComponentSlot<PlatformSendMessage>>();
  return slot ? slot->instance.Get() : nullptr;
}

void PlatformSendMessage::VisitFields(engine::FieldVisitor& v) { v.Field("gameTitle", gameTitle); }

void PlatformSendMessage::Awake() {
  // Overwrites whatever was registered, so of two components the one that awakes last is found.
  world().Get<ComponentSlot<PlatformSendMessage>>().instance = this;
}

void PlatformSendMessage::Start() { Class(); }

const std::string& PlatformSendMessage::Class() {
  // Opened when the component starts; a call that comes earlier opens it rather than being lost.
  if (javaClass_.empty()) javaClass_ = kJavaClass;
  return javaClass_;
}

void PlatformSendMessage::OpenAppSetting() {
  world().Get<engine::Platform>().bridge().CallStatic(Class(), "OpenAppSetting",
                                                      {engine::JavaValue("OpenAppSetting")});
}

bool PlatformSendMessage::JoinQQGroup() {
  const std::string& key = world().Get<JavaHelperSettings>().androidKey;
  return world().Get<engine::Platform>().bridge().CallStaticBool(Class(), "joinQQGroup",
                                                                 {engine::JavaValue(key)});
}

void PlatformSendMessage::OnClick() {
  if (!JoinQQGroup()) engine::Log::Warning(kNoQQWarning);
}

void PlatformSendMessage::NotificationMessage(const std::string&, int, int, int, bool,
                                              const std::string&) {}

void PlatformSendMessage::NotificationMessage(const std::string&, const engine::DateTime&, bool,
                                              const std::string&) {}

void PlatformSendMessage::CleanNotification() {}

void PlatformSendMessage::OnApplicationPause(bool paused) {
  // The numbers are hour, minute and second, so 20, 0, 0 asks for 20:00:00, and true makes it
  // repeat daily.
  if (paused) NotificationMessage(kReminderText, 20, 0, 0, true, gameTitle);
}

}  // namespace game
