#pragma once
// Scenes are registered by name with a builder that creates their objects. A load replaces every
// object not marked to survive scene loads; the switch happens at the end of a frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace engine {

class World;

/// Progress of a background scene load. With activation held it waits at 0.9 ("ready"); once
/// allowed, the scene is activated at the end of a frame and the operation is done.
class SceneLoadOperation : public AsyncOperation {
 public:
  bool IsDone() const override { return done_; }
  float Progress() const override { return progress_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  float progress_ = 0.0f;
  bool done_ = false;
  int framesLoading_ = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(World&)>;
  explicit SceneManager(World& w) : world_(w) {}

  void Register(std::string name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) != 0; }
  /// Switch to the scene at once (outside a frame) or at the end of the current frame.
  void LoadScene(const std::string& name);
  /// Start a background load; the scene is ready after a frame and switches when allowed.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
  const std::string& activeScene() const { return active_; }
  /// Number of scene switches done so far.
  int switchCount() const { return switches_; }
  /// Frames a background load takes before it is ready (default 1).
  void SetLoadFrames(int n) { loadFrames_ = n < 1 ? 1 : n; }

  /// Called by the world at the end of each frame.
  void EndOfFrame();

 private:
  void SwitchTo(const std::string& name);
  World& world_;
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::string pendingImmediate_;
  std::vector<std::shared_ptr<SceneLoadOperation>> loads_;
  int switches_ = 0;
  int loadFrames_ = 1;
};

}  // namespace engine
