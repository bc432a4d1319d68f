#pragma once
// Pointer events of the UI: the data a handler receives, the receiver interfaces a component
// implements to get them, and the helpers that deliver them. Delivery to an object calls every
// active, enabled component on it that implements the interface; delivery "up the hierarchy"
// goes to the first object, from the one hit upwards, that has such a component.
#include <vector>

#include "engine/GameObject.h"

namespace engine {

/// One pointer (a finger) as the handlers see it. Positions are screen pixels.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position{};       // where the pointer is now
  Vector2 delta{};          // movement since the last event of this pointer
  Vector2 pressPosition{};  // where it went down
  Ref<GameObject> pointerCurrentRaycast;  // object hit under the pointer now
  Ref<GameObject> pointerPress;           // object that took the press (gets up and click)
  Ref<GameObject> rawPointerPress;        // object hit when the pointer went down
  Ref<GameObject> pointerDrag;            // object that handles dragging for this press
  Ref<GameObject> pointerEnter;           // object the pointer is over (enter/exit)
  bool dragging = false;
  bool eligibleForClick = false;
  bool used = false;

  /// Mark the event as handled (for handlers that cooperate).
  void Use() { used = true; }
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  /// Called when the pointer goes down on this object (or a child without its own handler).
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  /// Called on the object that took the press when the pointer is released.
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  /// Called when the pointer is released over the object that took the press.
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  /// Called when a (pressed) pointer comes over this object or one of its children.
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  /// Called when the pointer leaves this object, including when the finger lifts.
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  /// Called once when a press on this object has moved past the drag threshold.
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// Called for every movement while dragging.
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  /// Called when the dragging pointer is released.
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  /// Called on the object under the pointer when a drag ends there.
  virtual void OnDrop(PointerEventData& e) = 0;
};

/// Delivery helpers (also for game code that forwards events to another object).
class UIExecute {
 public:
  /// True when go is active and has an active, enabled component implementing H.
  template <class H>
  static bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
  }
  /// Return the first object from go upwards that can handle H, or nullptr.
  template <class H>
  static GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
      if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
  }
  /// Call fn on every handler component of go; true when there was one. Handlers may destroy
  /// or hide objects: each is checked again just before its call.
  template <class H>
  static bool Execute(GameObject* go, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
    if (!CanHandle<H>(go)) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    for (auto& r : targets) {
      Component* c = r.Get();
      if (!c || !c->isActiveAndEnabled()) continue;
      (dynamic_cast<H*>(c)->*fn)(e);
    }
    return true;
  }
  /// Deliver to the first object from go upwards that handles H; return it (or nullptr).
  template <class H>
  static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& e,
                                      void (H::*fn)(PointerEventData&)) {
    GameObject* h = GetEventHandler<H>(go);
    if (h) Execute<H>(h, e, fn);
    return h;
  }
};

}  // namespace engine
