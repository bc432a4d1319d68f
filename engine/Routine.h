#pragma once
// Timed routines: C++20 coroutines hosted by a component and resumed by the world once per
// frame, after Update. Starting one runs its body at once up to its first wait. A suspension
// resumes in a later frame, never the one it was made in: NextFrame() in the next frame,
// WaitSeconds(s) in the first frame in which s of game time has passed (never while the time
// scale is 0, unless s <= 0), WaitRealtime(s) on unscaled time, WaitUntil(pred) in the first frame
// pred holds. Awaiting another routine runs it at once and continues when it ends. Awaiting an
// AsyncOperation continues at once if it is done, else in the first frame it is.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

using RoutineId = uint64_t;

/// Something that finishes later (a scene load, a web request). Polled by awaiting routines.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
  virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

struct RoutineWait {
  enum class Kind { None, NextFrame, GameTime, RealTime, Until };
  Kind kind = Kind::None;
  double until = 0.0;
  int64_t frame = 0;  // frame in which the wait was made
  std::function<bool()> pred;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineWait wait;
    Handle parent;  // routine awaiting this one
    Handle child;   // routine this one awaits
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); h_ = o.h_; o.h_ = {}; }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(h_); }
  bool Done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }
  Handle Release() { Handle h = h_; h_ = {}; return h; }

  /// Awaiting a routine runs it now; the awaiter continues when it ends.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
      parent.promise().child = child;
      parent.promise().wait = {};
      child.promise().parent = parent;
      return child;
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() & { return Awaiter{h_}; }
  Awaiter operator co_await() && { return Awaiter{h_}; }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

/// Base of the simple waits: records itself in the suspending routine's promise.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

/// Resume in the next frame.
WaitAwaiter NextFrame();
/// Resume once s seconds of game time have passed.
WaitAwaiter WaitSeconds(double s);
/// Resume once s seconds of real (unscaled) time have passed.
WaitAwaiter WaitRealtime(double s);
/// Resume in the first later frame in which pred returns true.
WaitAwaiter WaitUntil(std::function<bool()> pred);
/// Resume in the first later frame in which pred returns false.
WaitAwaiter WaitWhile(std::function<bool()> pred);

/// Awaiter for an asynchronous operation.
struct AsyncAwaiter {
  std::shared_ptr<const AsyncOperation> op;
  bool await_ready() const noexcept { return !op || op->IsDone(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
template <class T>
  requires std::is_base_of_v<AsyncOperation, T>
AsyncAwaiter operator co_await(const std::shared_ptr<T>& op) {
  return AsyncAwaiter{op};
}

}  // namespace engine
