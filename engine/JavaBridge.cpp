/*
 * Carries static calls out to a virtual DoCallStatic and brings messages back to receivers found
 * by name. The typed call variants go through CallStatic and narrow its result. Sending a message
 * only queues it; a hook in the Early phase drains the queue and looks up the receiver at that
 * moment, so one registered after the send still gets it. Both subclasses record their calls, but
 * one answers from a table fixed at construction and the other from responders that can be
 * replaced.
 */
#include "engine/JavaBridge.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

// Builds the key under which both subclasses look up answers: "com.example.Foo" and "bar" give
// "com.example.Foo.bar".
std::string Key(std::string_view className, std::string_view method) {
  std::string k(className);
  k += '.';
  k += method;
  return k;
}

// Formats a call for the log, for example Foo.bar("a", 3, {"k"="v"}); a value that holds nothing
// prints as null.
std::string Describe(const JavaCall& c) {
  std::string s = Key(c.className, c.method) + "(";
  for (size_t i = 0; i < c.args.size(); ++i) {
    if (i) s += ", ";
    const auto& v = c.args[i].value;
    if (auto* t = std::get_if<std::string>(&v))
      s += "\"" + *t + "\"";
    else if (auto* n = std::get_if<int>(&v))
      s += std::to_string(*n);
    else if (auto* b = std::get_if<bool>(&v))
      s += *b ? "true" : "false";
    else if (auto* f = std::get_if<float>(&v))
      s += std::to_string(*f);
    else if (auto* m = std::get_if<JavaValue::TextMap>(&v)) {
      s += "{";
      bool first = true;
      for (const auto& [key, text] : *m) {
        s += (first ? "\"" : ", \"") + key + "\"=\"" + text + "\"";
        first = false;
      }
      s += "}";
    } else
      s += "null";
  }
  return s + ")";
}

}  // namespace

JavaBridge::JavaBridge(World& world) : world_(world) {
  hook_ = world_.AddHook(FramePhase::Early, [this] { Deliver(); });
}

// Clearing the shared flag tells a Deliver still on the stack to stop. The hook captures this, so
// it must not outlive the bridge.
JavaBridge::~JavaBridge() {
  *alive_ = false;
  world_.RemoveHook(hook_);
}

JavaValue JavaBridge::CallStatic(std::string_view className, std::string_view method,
                                 std::vector<JavaValue> args) {
  return DoCallStatic(JavaCall{std::string(className), std::string(method), std::move(args)});
}

bool JavaBridge::CallStaticBool(std::string_view className, std::string_view method,
                                std::vector<JavaValue> args) {
  JavaValue r = CallStatic(className, method, std::move(args));
  // As gives nullptr for another type, so an int 1 yields false, just as a boolean false does.
  const bool* b = r.As<bool>();
  return b && *b;
}

std::optional<std::string> JavaBridge::CallStaticString(std::string_view className,
                                                        std::string_view method,
                                                        std::vector<JavaValue> args) {
  JavaValue r = CallStatic(className, method, std::move(args));
  if (const std::string* s = r.As<std::string>()) return *s;
  return std::nullopt;
}

void JavaBridge::SetReceiver(std::string name, Receiver fn, const Object* owner) {
  // The owned flag separates a receiver registered without an owner, which does not lapse, from
  // one whose owner has since gone.
  ReceiverEntry e{std::move(fn), owner != nullptr, owner ? owner->Slot() : nullptr};
  receivers_.insert_or_assign(std::move(name), std::move(e));
}

void JavaBridge::RemoveReceiver(std::string_view name) {
  if (auto it = receivers_.find(name); it != receivers_.end()) receivers_.erase(it);
}

// An entry with an empty function counts as absent. So does one whose owner slot is empty, though
// it can stay in the map until Deliver meets a message for it.
bool JavaBridge::HasReceiver(std::string_view name) const {
  auto it = receivers_.find(name);
  if (it == receivers_.end() || !it->second.fn) return false;
  return !it->second.owned || (it->second.owner && it->second.owner->ptr);
}

void JavaBridge::SendMessage(std::string receiver, std::string method, std::string text) {
  // Stamped with the frame count: during frame k and between frame k and k+1 the count reads k,
  // and the count reaches k+1 before the Early phase of the next frame, so delivery is always
  // in a later frame.
  queue_.push_back(
      Message{world_.time().frameCount, std::move(receiver), std::move(method), std::move(text)});
}

void JavaBridge::Deliver() {
  // A message stamped 5 is held while the count reads 5 and goes out once it reads 6.
  const int64_t now = world_.time().frameCount;
  std::shared_ptr<bool> alive = alive_;  // a receiver may replace this bridge
  // Messages sent during delivery carry this frame's count and wait for the next frame.
  while (!queue_.empty() && queue_.front().frame < now) {
    // Taken off the queue before the receiver runs, because the receiver may append to that same
    // queue.
    Message m = std::move(queue_.front());
    queue_.pop_front();
    auto it = receivers_.find(m.receiver);
    if (it != receivers_.end() && !HasReceiver(m.receiver)) {
      receivers_.erase(it);  // its owner is gone
      it = receivers_.end();
    }
    if (it == receivers_.end()) {
      Log::Warning("message " + m.method + " for receiver \"" + m.receiver +
                   "\" dropped: no such receiver");
      continue;
    }
    Receiver fn = it->second.fn;  // copy: the receiver may replace or remove itself
    fn(m.method, m.text);
    // If the receiver destroyed this bridge, the local copy of the flag is still readable, while
    // the queue is not.
    if (!*alive) return;
  }
}

DesktopJavaBridge::DesktopJavaBridge(World& world,
                                     std::map<std::string, JavaValue, std::less<>> results)
    : JavaBridge(world), results_(std::move(results)) {}

JavaValue DesktopJavaBridge::DoCallStatic(JavaCall call) {
  Log::Debug("java call " + Describe(call));
  // The key is built before the call is moved into the record, which would leave its strings
  // unspecified.
  auto it = results_.find(Key(call.className, call.method));
  JavaValue r = it == results_.end() ? JavaValue() : it->second;
  calls_.push_back(std::move(call));
  return r;
}

void ScriptedJavaBridge::Respond(std::string_view className, std::string_view method,
                                 JavaValue result) {
  Respond(className, method, [result](const JavaCall&) { return result; });
}

void ScriptedJavaBridge::Respond(std::string_view className, std::string_view method,
                                 Responder fn) {
  responders_.insert_or_assign(Key(className, method), std::move(fn));
}

std::vector<JavaCall> ScriptedJavaBridge::CallsTo(std::string_view method) const {
  std::vector<JavaCall> out;
  for (const auto& c : calls_)
    if (c.method == method) out.push_back(c);
  return out;
}

JavaValue ScriptedJavaBridge::DoCallStatic(JavaCall call) {
  // Recorded before the responder runs, so any calls the responder makes itself are listed after
  // this one.
  calls_.push_back(call);
  auto it = responders_.find(Key(call.className, call.method));
  if (it == responders_.end() || !it->second) return {};
  Responder fn = it->second;  // copy: the responder may script another answer
  return fn(call);
}

}  // namespace engine
