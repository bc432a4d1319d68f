/*
 * Turns queued input into pointer events for UI objects, playing at most one input frame per world
 * frame from the Early hook. Raw pointer calls and scripted gestures share the same queue, and
 * Play feeds both to Down, Move and Up, which keep each finger's state in pointers_. A scripted
 * gesture also carries a shared UIInputResult: the steps fill it in as they run, and Finish marks
 * it done with a reason if nothing came of it. Handlers can queue input or destroy objects while
 * an event is sent, so frames leave the queue before playing and objects are held through Ref.
 */
#include "engine/UIEventSystem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/UIGraphic.h"
#include "engine/UIRaycaster.h"
#include "engine/UIRect.h"
#include "engine/UISelectable.h"

namespace engine {

namespace {
std::string PathOf(const GameObject* go) { return go ? go->transform().Path() : std::string(); }

// Looks at the object itself, not its parents; one selectable that isn't interactable is enough.
bool IsDisabledControl(const GameObject* go) {
  if (!go) return false;
  for (UISelectable* s : go->GetComponents<UISelectable>())
    if (!s->IsInteractable()) return true;
  return false;
}

// Each drag step takes a whole frame of its own, so this bounds how many frames a single drag can
// queue.
constexpr int kMaxSteps = 10000;
}  // namespace

UIEventSystem::UIEventSystem(World& world) : world_(world) {
  hook_ = world_.AddHook(FramePhase::Early, [this] { ProcessFrame(); });
}

// The hook's lambda holds this, so it must be gone before the object is.
UIEventSystem::~UIEventSystem() { world_.RemoveHook(hook_); }

// ---------------------------------------------------------------- queueing

UIEventSystem::Input UIEventSystem::In(Kind k, int pointerId, Vector2 pos) {
  Input in;
  in.kind = k;
  in.pointerId = pointerId;
  in.pos = pos;
  return in;
}

UIEventSystem::InputFrame& UIEventSystem::OpenFrame() {
  // After an idle spell the clock restarts here, so that a delay counts from now and not from the
  // last input played.
  if (queue_.empty()) lastPlayed_ = world_.time().unscaledTime;
  // Inputs share the last frame until EndInputFrame closes it, and so play together in one world
  // frame.
  if (!frameOpen_ || queue_.empty()) {
    queue_.emplace_back();
    frameOpen_ = true;
  }
  return queue_.back();
}

void UIEventSystem::Enqueue(Input in) { OpenFrame().inputs.push_back(std::move(in)); }

void UIEventSystem::EndInputFrame() { frameOpen_ = false; }

void UIEventSystem::PointerDown(Vector2 screen, int id) { Enqueue(In(Kind::Down, id, screen)); }
void UIEventSystem::PointerMove(Vector2 screen, int id) { Enqueue(In(Kind::Move, id, screen)); }
void UIEventSystem::PointerUp(Vector2 screen, int id) { Enqueue(In(Kind::Up, id, screen)); }

std::shared_ptr<UIInputResult> UIEventSystem::TapPath(std::string path) {
  auto r = std::make_shared<UIInputResult>();
  r->gesture = "tap";
  r->target = path;
  Input in = In(Kind::TapPath);
  in.path = std::move(path);
  in.result = r;
  Enqueue(std::move(in));
  return r;
}

// Press and lift normally go into the same frame. Both carry the result, but only the lift is
// marked last, since the outcome is known after it.
std::shared_ptr<UIInputResult> UIEventSystem::TapScreen(Vector2 screen) {
  auto r = std::make_shared<UIInputResult>();
  r->gesture = "tap";
  Input down = In(Kind::Down, 0, screen);
  down.result = r;
  Input up = In(Kind::Up, 0, screen);
  up.result = r;
  up.last = true;
  Enqueue(std::move(down));
  Enqueue(std::move(up));
  return r;
}

// Queues one frame per move and a final one for the lift. From x = 0 to 100 in 4 steps the moves
// go to 25, 50, 75 and 100, and the lift follows in a fifth frame. The index at says where they go
// in the queue: its size appends them, 0 puts them ahead of input that is already waiting.
void UIEventSystem::QueueDragMoves(int id, Vector2 from, Vector2 to, int steps,
                                   const std::shared_ptr<UIInputResult>& r, size_t at) {
  steps = std::clamp(steps, 1, kMaxSteps);
  std::vector<InputFrame> frames;
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    InputFrame f;
    f.inputs.push_back(In(Kind::Move, id, Vector2::LerpUnclamped(from, to, t)));
    frames.push_back(std::move(f));
  }
  InputFrame up;
  Input in = In(Kind::Up, id, to);
  in.result = r;
  in.last = true;
  up.inputs.push_back(std::move(in));
  frames.push_back(std::move(up));
  if (queue_.empty()) lastPlayed_ = world_.time().unscaledTime;
  queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(std::min(at, queue_.size())),
                std::make_move_iterator(frames.begin()), std::make_move_iterator(frames.end()));
}

// Only the start is queued, because the path is looked up when it plays; Play then inserts the
// moves from wherever the element is at that time.
std::shared_ptr<UIInputResult> UIEventSystem::Drag(std::string path, Vector2 to, int steps) {
  auto r = std::make_shared<UIInputResult>();
  r->gesture = "drag";
  r->target = path;
  Input in = In(Kind::DragPathStart);
  in.path = std::move(path);
  in.result = r;
  in.to = to;
  in.steps = steps;
  Enqueue(std::move(in));
  // Closes the frame so that input queued afterwards doesn't play together with the press.
  EndInputFrame();
  return r;
}

std::shared_ptr<UIInputResult> UIEventSystem::Drag(Vector2 from, Vector2 to, int steps) {
  auto r = std::make_shared<UIInputResult>();
  r->gesture = "drag";
  Input down = In(Kind::Down, 0, from);
  down.result = r;
  Enqueue(std::move(down));
  EndInputFrame();
  QueueDragMoves(0, from, to, steps, r, queue_.size());
  return r;
}

std::shared_ptr<UIInputResult> UIEventSystem::Hold(std::string path, double seconds) {
  auto r = std::make_shared<UIInputResult>();
  r->gesture = "hold";
  r->target = path;
  Input in = In(Kind::HoldPathStart);
  in.path = std::move(path);
  in.result = r;
  in.seconds = seconds > 0 ? seconds : 0;
  Enqueue(std::move(in));
  EndInputFrame();
  return r;
}

bool UIEventSystem::RunUntilIdle(double dt, int maxFrames) {
  // Stepping the world from inside its own frame would nest frames, so a call from a handler or
  // hook only reports the state.
  if (world_.inFrame()) return idle();
  for (int i = 0; i < maxFrames && !idle(); ++i) world_.Step(dt);
  return idle();
}

// ---------------------------------------------------------------- playing

void UIEventSystem::ProcessFrame() {
  if (queue_.empty()) return;
  double now = world_.time().unscaledTime;
  // A delay runs from the last played frame in unscaled time: a hold of 0.5 s pressed at 2.0 lifts
  // in the first frame at 2.5 or later. The small slack keeps rounding in summed frame times from
  // costing an extra frame.
  if (now + 1e-9 < lastPlayed_ + queue_.front().delay) return;
  // Take the frame out first: handlers may queue more input.
  InputFrame f = std::move(queue_.front());
  queue_.pop_front();
  // Frames that Play inserts below could otherwise pass for the open one, and new input would join
  // a drag's lift.
  if (queue_.empty()) frameOpen_ = false;
  lastPlayed_ = now;
  for (Input& in : f.inputs) Play(in);
}

// Returns the object only if it can be pressed at a point on the screen; otherwise it stores the
// first reason that applies in r.problem and returns null. Being covered by something else isn't
// checked here but in Down.
GameObject* UIEventSystem::ResolveTarget(const std::string& path, UIInputResult& r,
                                         Vector2& at) const {
  // A shown element wins over a hidden one of the same path (a list's hidden template).
  std::vector<GameObject*> shown = world_.FindAll(path);
  // The lookup among inactive objects serves the message: it tells a hidden element from a path
  // that doesn't exist.
  GameObject* go = shown.empty() ? world_.FindIncludingInactive(path) : shown.front();
  if (!go) r.problem = "no such object";
  else if (!go->activeInHierarchy()) r.problem = "not shown";
  else if (!ScreenPointOf(*go, at)) r.problem = "has no place on the screen";
  else {
    const Screen& s = world_.Get<Screen>();
    // The right and bottom limits are exclusive: on a screen 1920 wide, x = 1919.5 is inside and
    // 1920 is off.
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(s.width()) ||
        at.y >= static_cast<float>(s.height()))
      r.problem = "is off the screen";
    else
      return go;
  }
  return nullptr;
}

void UIEventSystem::Play(Input& in) {
  switch (in.kind) {
    case Kind::Down: {
      Pointer& p = pointers_[in.pointerId];
      if (p.down) Up(p, p.data.position);  // a finger can't go down twice: lift it first
      p.data.pointerId = in.pointerId;
      // Replaced only after the forced lift above, so that lift is recorded in the earlier
      // gesture's result. A plain press also clears the target, which only path gestures have.
      p.result = in.result;
      p.target.Reset();
      Down(p, in.pos);
      break;
    }
    case Kind::Move: {
      auto it = pointers_.find(in.pointerId);
      // A move for an id that never went down is dropped, as it has no entry. After a lift the
      // entry stays, so moves still update its position.
      if (it != pointers_.end()) Move(it->second, in.pos);
      break;
    }
    case Kind::Up: {
      auto it = pointers_.find(in.pointerId);
      if (it != pointers_.end() && it->second.down) Up(it->second, in.pos);
      break;
    }
    case Kind::TapPath:
    case Kind::DragPathStart:
    case Kind::HoldPathStart: {
      Vector2 at;
      GameObject* target = ResolveTarget(in.path, *in.result, at);
      if (!target) {
        // Nothing was pressed, so no lift will follow to finish the result; it has to be closed
        // here.
        Finish(*in.result);
        return;
      }
      Pointer& p = pointers_[0];
      if (p.down) Up(p, p.data.position);
      p.data.pointerId = 0;
      p.result = in.result;
      p.target = target;
      Down(p, at);
      if (in.kind == Kind::TapPath) {
        Input up = In(Kind::Up, 0, at);
        up.result = in.result;
        up.last = true;
        // Lifts at once at the same point, so a tap by path is over within a single frame.
        Play(up);
      } else if (in.kind == Kind::DragPathStart) {
        // Goes to the front of the queue, so that input queued earlier can't play between this
        // press and its own moves.
        QueueDragMoves(0, at, in.to, in.steps, in.result, 0);
      } else {
        InputFrame f;
        f.delay = in.seconds;
        Input up = In(Kind::Up, 0, at);
        up.result = in.result;
        up.last = true;
        f.inputs.push_back(std::move(up));
        if (queue_.empty()) lastPlayed_ = world_.time().unscaledTime;
        queue_.push_front(std::move(f));
      }
      return;
    }
  }
  // Runs even if the pointer was already up and the lift did nothing, so a caller waiting on the
  // result still sees it done.
  if (in.last && in.result && !in.result->done) Finish(*in.result);
}

GameObject* UIEventSystem::HitObject(Vector2 pos) const {
  UIGraphic* g = UIRaycaster::Raycast(world_, pos);
  return g ? g->gameObject() : nullptr;
}

// Hover covers the hit object and all its parents. Moving from button A to button B in one panel
// sends exit to A and enter to B, while the panel, being in both chains, gets neither. Exits go
// out before enters, and a null now empties the chain.
void UIEventSystem::UpdateHover(Pointer& p, GameObject* now) {
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = now ? &now->transform() : nullptr; t; t = t->parent())
    chain.emplace_back(t->gameObject());
  auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* g) {
    return std::any_of(list.begin(), list.end(), [g](const Ref<GameObject>& r) { return r.Get() == g; });
  };
  auto old = std::move(p.hovered);
  p.hovered = chain;
  p.data.pointerEnter = now;
  for (auto& r : old)
    if (GameObject* g = r.Get(); g && !contains(chain, g))
      UIExecute::Execute<IPointerExitHandler>(g, p.data, &IPointerExitHandler::OnPointerExit);
  for (auto& r : chain)
    if (GameObject* g = r.Get(); g && !contains(old, g))
      UIExecute::Execute<IPointerEnterHandler>(g, p.data, &IPointerEnterHandler::OnPointerEnter);
}

void UIEventSystem::Down(Pointer& p, Vector2 pos) {
  PointerEventData& d = p.data;
  int id = d.pointerId;
  // Clears what the last gesture left behind, all but the id, which the caller has set.
  d = PointerEventData{};
  d.pointerId = id;
  d.position = d.pressPosition = pos;
  p.down = true;
  p.downFrame = world_.time().frameCount;
  GameObject* hit = HitObject(pos);
  d.pointerCurrentRaycast = hit;
  d.rawPointerPress = hit;
  d.eligibleForClick = true;
  if (UIInputResult* r = p.result.get()) {
    r->hit = PathOf(hit);
    if (GameObject* target = p.target.Get()) {
      // A hit on a child, such as a button's label, counts as reaching the target. Otherwise the
      // problem tells apart an empty spot, a tap that fell through to a parent and a tap caught by
      // another element.
      r->reachedTarget = hit && target->transform().IsAncestorOf(&hit->transform());
      if (!r->reachedTarget) {
        if (!hit) r->problem = "nothing there takes taps";
        else if (hit->transform().IsAncestorOf(&target->transform()))
          r->problem = "takes no taps itself (the tap hit " + r->hit + ")";
        else r->problem = "blocked by " + r->hit;
      }
    }
  }
  Ref<GameObject> hitRef(hit);
  UpdateHover(p, hit);
  // Enter and exit handlers may have destroyed the object, so the pointer is read again from the
  // Ref, and once more after the down handlers.
  hit = hitRef.Get();
  GameObject* pressed =
      UIExecute::ExecuteHierarchy<IPointerDownHandler>(hit, d, &IPointerDownHandler::OnPointerDown);
  hit = hitRef.Get();
  // With no taker for the down event, the nearest click handler becomes the press, so a control
  // that only handles clicks can still be clicked.
  if (!pressed) pressed = UIExecute::GetEventHandler<IPointerClickHandler>(hit);
  d.pointerPress = pressed;
  // Found separately from the press: a button inside a draggable parent gives the button as the
  // press and the parent as the drag. Move decides later which of them wins.
  d.pointerDrag = UIExecute::GetEventHandler<IDragHandler>(hit);
  if (UIInputResult* r = p.result.get()) {
    r->pressed = PathOf(d.pointerPress.Get());
    if (IsDisabledControl(d.pointerPress.Get())) r->disabled = true;
  }
}

void UIEventSystem::Move(Pointer& p, Vector2 pos) {
  PointerEventData& d = p.data;
  d.delta = pos - d.position;
  d.position = pos;
  int64_t frame = world_.time().frameCount;
  // Sums the moves of one frame and starts over in the next: moves of 3 and 2 in the same frame
  // give 5. This comes before the down check, so a lifted pointer is tracked too.
  if (p.deltaFrame != frame) p.frameDelta = {};
  p.deltaFrame = frame;
  p.frameDelta += d.delta;
  if (!p.down) return;
  GameObject* hit = HitObject(pos);
  d.pointerCurrentRaycast = hit;
  UpdateHover(p, hit);
  GameObject* drag = d.pointerDrag.Get();
  // Distance is measured from the press point, not the last position, so many tiny moves can add
  // up to a drag.
  if (drag && !d.dragging && (pos - d.pressPosition).Magnitude() >= dragThreshold) {
    d.dragging = true;
    if (UIInputResult* r = p.result.get()) r->dragged = PathOf(drag);
    UIExecute::Execute<IBeginDragHandler>(drag, d, &IBeginDragHandler::OnBeginDrag);
    GameObject* press = d.pointerPress.Get();
    // When the pressed object is itself the dragged one, it keeps its press and can still be
    // clicked on release.
    if (press && press != d.pointerDrag.Get()) {
      // The gesture became a drag of something else: the press ends without a click.
      UIExecute::Execute<IPointerUpHandler>(press, d, &IPointerUpHandler::OnPointerUp);
      d.eligibleForClick = false;
      d.pointerPress.Reset();
      d.rawPointerPress.Reset();
    }
  }
  if (d.dragging)
    if (GameObject* g = d.pointerDrag.Get())
      UIExecute::Execute<IDragHandler>(g, d, &IDragHandler::OnDrag);
}

void UIEventSystem::Up(Pointer& p, Vector2 pos) {
  PointerEventData& d = p.data;
  if (pos != d.position) Move(p, pos);  // the finger's last movement comes first
  // Looked up after the move above, whose handlers may have changed what lies under the finger.
  Ref<GameObject> hit(HitObject(pos));
  d.pointerCurrentRaycast = hit;
  UIInputResult* r = p.result.get();
  if (r) r->released = PathOf(hit.Get());
  Ref<GameObject> press = d.pointerPress;
  UIExecute::Execute<IPointerUpHandler>(press.Get(), d, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = UIExecute::GetEventHandler<IPointerClickHandler>(hit.Get());
  // A click needs press and release to resolve to the same live handler. Sliding off a button
  // before lifting gives none, and neither does a press that became a drag of another object.
  if (press.Get() && press.Get() == clickHandler && d.eligibleForClick) {
    if (r) {
      r->clicked = PathOf(press.Get());
      if (IsDisabledControl(press.Get())) r->disabled = true;
    }
    UIExecute::Execute<IPointerClickHandler>(press.Get(), d, &IPointerClickHandler::OnPointerClick);
  } else if (d.dragging && d.pointerDrag.Get()) {
    UIExecute::ExecuteHierarchy<IDropHandler>(hit.Get(), d, &IDropHandler::OnDrop);
  }
  // The end of the drag comes after the drop, so a drop handler still sees the drag in progress.
  if (d.dragging)
    if (GameObject* g = d.pointerDrag.Get())
      UIExecute::Execute<IEndDragHandler>(g, d, &IEndDragHandler::OnEndDrag);
  d.eligibleForClick = false;
  d.dragging = false;
  d.pointerPress.Reset();
  d.rawPointerPress.Reset();
  d.pointerDrag.Reset();
  UpdateHover(p, nullptr);  // a lifted finger is over nothing
  p.down = false;
  p.upFrame = world_.time().frameCount;
}

// Keeps a problem found earlier, as it is closer to the cause. Otherwise a disabled control is
// reported first, then a drag that moved nothing, then a press without any response, naming what
// was hit if there was something.
void UIEventSystem::Finish(UIInputResult& r) {
  r.done = true;
  if (!r.problem.empty()) return;
  if (r.disabled) r.problem = (r.clicked.empty() ? r.pressed : r.clicked) + " is disabled";
  else if (r.gesture == "drag" && r.dragged.empty())
    r.problem = "nothing drags" + (r.hit.empty() ? std::string() : " (hit " + r.hit + ")");
  else if (r.pressed.empty() && r.clicked.empty() && r.dragged.empty())
    r.problem = "nothing responds" + (r.hit.empty() ? std::string() : " (hit " + r.hit + ")");
}

// ---------------------------------------------------------------- queries

UIGraphic* UIEventSystem::Raycast(Vector2 screen) const { return UIRaycaster::Raycast(world_, screen); }

bool UIEventSystem::ScreenPointOf(const GameObject& go, Vector2& out) const {
  if (UIRect* r = go.GetComponent<UIRect>()) {
    out = r->ScreenCenter();
    // NaN never equals itself, so this rejects a rect whose centre couldn't be worked out.
    return out.x == out.x && out.y == out.y;
  }
  return false;
}

bool UIEventSystem::IsPointerDown(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.down;
}

bool UIEventSystem::IsPointerOverUI(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.down && it->second.data.pointerCurrentRaycast.Get();
}

Vector2 UIEventSystem::PointerPosition(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() ? it->second.data.position : Vector2{};
}

Vector2 UIEventSystem::PointerFrameDelta(int id) const {
  auto it = pointers_.find(id);
  // The stored sum may come from an earlier frame; without this check a resting finger would keep
  // reporting its last movement.
  if (it == pointers_.end() || it->second.deltaFrame != world_.time().frameCount) return {};
  return it->second.frameDelta;
}

// Compares frame numbers, so the answer holds for the whole frame of the press, even if a tap has
// already lifted the pointer again.
bool UIEventSystem::PointerWentDown(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.downFrame == world_.time().frameCount;
}

bool UIEventSystem::PointerWentUp(int id) const {
  auto it = pointers_.find(id);
  return it != pointers_.end() && it->second.upFrame == world_.time().frameCount;
}

// Entries stay after a lift, so the ones still down are counted instead of taking the map's size.
int UIEventSystem::touchCount() const {
  return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(),
                                        [](const auto& kv) { return kv.second.down; }));
}

}  // namespace engine
