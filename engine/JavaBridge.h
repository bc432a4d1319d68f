#pragma once
// The bridge to the phone's Java side: static calls on Java classes by name, and messages (a
// method name and one text) sent back from Java to a receiver object by name. Messages reach
// their receiver on the main thread in the Early phase of a later frame, in the order they were
// sent, never in the frame that sent them. Call everything from the main thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Object.h"

namespace engine {

class World;

/// A value crossing the bridge: nothing (a void result or a null text), a text, an int, a bool, a
/// float, or a map of texts (the Java types String, int, boolean, float, and a
/// java.util.HashMap whose keys and values are Strings, made on the Java side entry by entry).
struct JavaValue {
  /// The texts of a java.util.HashMap of String to String.
  using TextMap = std::map<std::string, std::string, std::less<>>;
  using Storage = std::variant<std::monostate, std::string, int, bool, float, TextMap>;
  JavaValue() = default;
  JavaValue(const char* s) : value(s ? Storage(std::string(s)) : Storage()) {}
  JavaValue(std::string s) : value(std::move(s)) {}
  JavaValue(std::string_view s) : value(std::string(s)) {}
  JavaValue(int i) : value(i) {}
  JavaValue(bool b) : value(b) {}
  JavaValue(float f) : value(f) {}
  JavaValue(TextMap m) : value(std::move(m)) {}

  /// Return true for nothing (void or null).
  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  /// Return the value as T, or nullptr when it holds another type.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value);
  }
  bool operator==(const JavaValue&) const = default;

  Storage value;
};

/// One static call as made.
struct JavaCall {
  std::string className;
  std::string method;
  std::vector<JavaValue> args;
  bool operator==(const JavaCall&) const = default;
};

class JavaBridge {
 public:
  /// Called with a message's method name and text.
  using Receiver = std::function<void(const std::string& method, const std::string& text)>;

  explicit JavaBridge(World& world);
  virtual ~JavaBridge();
  JavaBridge(const JavaBridge&) = delete;
  JavaBridge& operator=(const JavaBridge&) = delete;

  /// Call the public static method of the Java class (full name, "com.example.Foo"); return its
  /// result, null for void.
  JavaValue CallStatic(std::string_view className, std::string_view method,
                       std::vector<JavaValue> args = {});
  /// Call a static method with a boolean result; false when it returned anything else.
  bool CallStaticBool(std::string_view className, std::string_view method,
                      std::vector<JavaValue> args = {});
  /// Call a static method with a text result; nullopt for null or a non-text.
  std::optional<std::string> CallStaticString(std::string_view className, std::string_view method,
                                              std::vector<JavaValue> args = {});

  /// Register the receiver object called name (replacing an earlier one). With an owner, the
  /// receiver lapses when the owner is destroyed.
  void SetReceiver(std::string name, Receiver fn, const Object* owner = nullptr);
  /// Forget the receiver called name (no-op if absent).
  void RemoveReceiver(std::string_view name);
  /// Return true when a live receiver is called name.
  bool HasReceiver(std::string_view name) const;
  /// Queue a message from the Java side to the receiver called receiver. A message to a name with
  /// no receiver at delivery time is dropped with a warning.
  void SendMessage(std::string receiver, std::string method, std::string text);
  /// Return the number of messages waiting for delivery.
  size_t pendingMessages() const { return queue_.size(); }

 protected:
  /// Make the call on the Java side (or its stand-in).
  virtual JavaValue DoCallStatic(JavaCall call) = 0;
  World& world() const { return world_; }

 private:
  struct Message {
    int64_t frame;  // frame count when sent; delivered once the count has moved past it
    std::string receiver, method, text;
  };
  struct ReceiverEntry {
    Receiver fn;
    bool owned = false;
    std::shared_ptr<ObjectSlot> owner;
  };
  void Deliver();

  World& world_;
  uint64_t hook_ = 0;  // the world's HookId of the delivery
  std::deque<Message> queue_;
  std::map<std::string, ReceiverEntry, std::less<>> receivers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// The desktop has no Java side: calls are recorded and logged, and answer with the result set
/// for "className.method" at construction, else null.
class DesktopJavaBridge final : public JavaBridge {
 public:
  explicit DesktopJavaBridge(World& world,
                             std::map<std::string, JavaValue, std::less<>> results = {});
  /// Return every call made so far, in order.
  const std::vector<JavaCall>& calls() const { return calls_; }

 protected:
  JavaValue DoCallStatic(JavaCall call) override;

 private:
  std::map<std::string, JavaValue, std::less<>> results_;
  std::vector<JavaCall> calls_;
};

/// A Java side a test scripts: fixed results or responders per method, calls inspectable.
class ScriptedJavaBridge final : public JavaBridge {
 public:
  /// Answers a call; may send messages back through the bridge.
  using Responder = std::function<JavaValue(const JavaCall&)>;
  using JavaBridge::JavaBridge;

  /// Answer every later call of className.method with result.
  void Respond(std::string_view className, std::string_view method, JavaValue result);
  /// Answer every later call of className.method by running fn.
  void Respond(std::string_view className, std::string_view method, Responder fn);
  /// Return every call made so far, in order.
  const std::vector<JavaCall>& calls() const { return calls_; }
  /// Return the calls of method (any class), in order.
  std::vector<JavaCall> CallsTo(std::string_view method) const;
  /// Forget the recorded calls.
  void ClearCalls() { calls_.clear(); }

 protected:
  JavaValue DoCallStatic(JavaCall call) override;

 private:
  std::map<std::string, Responder, std::less<>> responders_;
  std::vector<JavaCall> calls_;
};

}  // namespace engine
