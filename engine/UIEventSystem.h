#pragma once
// Pointer input for the UI, a world subsystem: world.Get<UIEventSystem>().
//
// Input is queued and played inside frames (Early phase), as on a phone, so handlers may load
// scenes or destroy objects safely. Each call adds to the current input frame; gestures that need
// time (drag, hold) spread over the following frames. A pointer behaves as a finger: it is over
// objects only while down, and lifting it exits them.
//
// Event rules: down goes to the first object from the hit upwards with a down handler (else the
// first with a click handler takes the press); a click is sent when the pointer lifts over the
// object that took the press. A drag begins when the press moves dragThreshold pixels; if the
// dragged object is not the pressed one, the press is cancelled (up, no click). Lifting after a
// drag sends drop to the object under the pointer and end-drag to the dragged object.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/UIEvents.h"
#include "engine/UIInputResult.h"
#include "engine/World.h"

namespace engine {

class UIGraphic;

class UIEventSystem {
 public:
  explicit UIEventSystem(World& world);
  ~UIEventSystem();
  UIEventSystem(const UIEventSystem&) = delete;
  UIEventSystem& operator=(const UIEventSystem&) = delete;

  float dragThreshold = 10.0f;  // screen pixels a press must move before it drags

  // ---- raw pointer input (queued into the current input frame) ----
  void PointerDown(Vector2 screen, int pointerId = 0);
  void PointerMove(Vector2 screen, int pointerId = 0);
  void PointerUp(Vector2 screen, int pointerId = 0);
  /// Close the current input frame: later input is played in a later frame.
  void EndInputFrame();

  // ---- gestures, as a player would do them ----
  /// Tap the centre of the object at path ("Main/LevelPanel/StartBtn", from a root object).
  std::shared_ptr<UIInputResult> TapPath(std::string path);
  /// Tap a screen point.
  std::shared_ptr<UIInputResult> TapScreen(Vector2 screen);
  std::shared_ptr<UIInputResult> TapScreen(float x, float y) { return TapScreen(Vector2{x, y}); }
  /// Press at the object's centre (or a point), move to `to` in steps frames, lift a frame later.
  std::shared_ptr<UIInputResult> Drag(std::string path, Vector2 to, int steps = 10);
  std::shared_ptr<UIInputResult> Drag(Vector2 from, Vector2 to, int steps = 10);
  /// Press at the object's centre and lift once seconds of real time have passed.
  std::shared_ptr<UIInputResult> Hold(std::string path, double seconds);

  /// True when no queued input is waiting.
  bool idle() const { return queue_.empty(); }
  /// Step the world (outside a frame) until the queue is played; false if it did not finish
  /// within maxFrames.
  bool RunUntilIdle(double dt, int maxFrames = 100000);

  // ---- queries ----
  /// Return the topmost raycast target at the screen point, or nullptr (no events sent).
  UIGraphic* Raycast(Vector2 screen) const;
  /// Return the screen point at the centre of an object (false when it has no place on screen).
  bool ScreenPointOf(const GameObject& go, Vector2& out) const;
  /// True while the pointer is down.
  bool IsPointerDown(int pointerId = 0) const;
  /// True while the pointer is down over a UI element.
  bool IsPointerOverUI(int pointerId = 0) const;
  /// Return where the pointer is (or was last).
  Vector2 PointerPosition(int pointerId = 0) const;
  /// Return how far the pointer moved in the current frame.
  Vector2 PointerFrameDelta(int pointerId = 0) const;
  /// True in the frame in which the pointer went down / came up.
  bool PointerWentDown(int pointerId = 0) const;
  bool PointerWentUp(int pointerId = 0) const;
  /// Return the number of pointers down.
  int touchCount() const;

 private:
  enum class Kind { Down, Move, Up, TapPath, DragPathStart, HoldPathStart };
  struct Input {
    Kind kind = Kind::Down;
    int pointerId = 0;
    Vector2 pos{};
    std::string path;
    std::shared_ptr<UIInputResult> result;
    bool last = false;  // the result is finished by this input
    Vector2 to{};       // drag from a path: destination
    int steps = 0;      // drag from a path: moves; hold: unused
    double seconds = 0; // hold
  };
  struct InputFrame {
    std::vector<Input> inputs;
    double delay = 0;  // real seconds after the previous frame was played
  };
  struct Pointer {
    PointerEventData data;
    bool down = false;
    std::shared_ptr<UIInputResult> result;
    Ref<GameObject> target;                // object a path gesture aims at
    std::vector<Ref<GameObject>> hovered;  // objects the pointer is over, deepest first
    int64_t downFrame = -1, upFrame = -1, deltaFrame = -1;
    Vector2 frameDelta{};
  };

  static Input In(Kind k, int pointerId = 0, Vector2 pos = {});
  InputFrame& OpenFrame();
  void Enqueue(Input in);
  void ProcessFrame();
  void Play(Input& in);
  void Down(Pointer& p, Vector2 pos);
  void Move(Pointer& p, Vector2 pos);
  void Up(Pointer& p, Vector2 pos);
  void UpdateHover(Pointer& p, GameObject* now);
  GameObject* HitObject(Vector2 pos) const;
  GameObject* ResolveTarget(const std::string& path, UIInputResult& r, Vector2& at) const;
  void QueueDragMoves(int pointerId, Vector2 from, Vector2 to, int steps,
                      const std::shared_ptr<UIInputResult>& r, size_t insertAt);
  static void Finish(UIInputResult& r);

  World& world_;
  HookId hook_ = 0;
  std::deque<InputFrame> queue_;
  bool frameOpen_ = false;
  double lastPlayed_ = 0;
  std::map<int, Pointer> pointers_;
};

}  // namespace engine
