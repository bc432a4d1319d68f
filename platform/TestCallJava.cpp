/*
 * Makes static calls on the Java helper class through the engine bridge. The class name is filled
 * in on first use, so the calls do not depend on Start having run.
 */
#include "platform/TestCallJava.h"

#include "engine/JavaBridge.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "platform/PlatformSendMessage.h"

namespace game {

void TestCallJava::VisitFields(engine::FieldVisitor& v) { v.Field("text", text); }

void TestCallJava::Start() { Class(); }

const std::string& TestCallJava::Class() {
  if (javaClass_.empty()) javaClass_ = PlatformSendMessage::kJavaClass;
  return javaClass_;
}

void TestCallJava::SetLog() {
  world().Get<engine::Platform>().bridge().CallStatic(Class(), "OpenAppSetting",
                                                      {engine::JavaValue("OpenAppSetting")});
}

void TestCallJava::GetLog() {
  auto log = world().Get<engine::Platform>().bridge().CallStaticString(Class(), "GetLOG");
  // The Java call has already happened here, even with no label; no answer clears the old text.
  if (engine::UIText* label = text.Get()) label->text = log.value_or("");
}

}  // namespace game
