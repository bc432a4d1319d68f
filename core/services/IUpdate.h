#pragma once
// A plain object (not a scene component) that wants a call every frame registers itself with
// UpdateMgr::Rigist. Being destroyed takes it out of the registry, so the registry never calls a
// dead object.
namespace game {

class IUpdate {
 public:
  IUpdate() = default;
  IUpdate(const IUpdate&) = default;
  IUpdate& operator=(const IUpdate&) = default;
  virtual ~IUpdate();

  /// Run the per-frame work.
  virtual void OnUpdate() = 0;
};

}  // namespace game
