/*
 * Replaces the active scene by destroying its objects and running the builder registered under the
 * new name. Inside a frame LoadScene only notes the name, and LoadSceneAsync queues an operation;
 * EndOfFrame serves the noted name first and then advances the queue.
 */
#include "engine/SceneManager.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    Log::Error("unknown scene: " + name);
    return;
  }
  // One name is held, so the last request made in a frame wins.
  if (world_.inFrame()) pendingImmediate_ = name;
  else SwitchTo(name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->name_ = name;
  if (!Has(name)) {
    Log::Error("unknown scene: " + name);
    // Finished at once, so that a routine awaiting the operation does not wait for ever.
    op->done_ = true;
    op->progress_ = 1.0f;
    return op;
  }
  loads_.push_back(op);
  return op;
}

void SceneManager::EndOfFrame() {
  if (!pendingImmediate_.empty()) {
    std::string name = std::move(pendingImmediate_);
    pendingImmediate_.clear();
    SwitchTo(name);
  }
  for (size_t i = 0; i < loads_.size(); ++i) {
    auto op = loads_[i];
    op->framesLoading_++;
    // With loadFrames_ at 3, progress reads 0.3, 0.6 and 0.9, and stays there while activation is
    // held.
    float p = 0.9f * static_cast<float>(op->framesLoading_) / static_cast<float>(loadFrames_);
    op->progress_ = p < 0.9f ? p : 0.9f;
    if (op->framesLoading_ >= loadFrames_ && op->allowSceneActivation) {
      // Removed before the switch, since the builder may queue loads itself; the local op keeps
      // the operation alive.
      loads_.erase(loads_.begin() + static_cast<long>(i));
      SwitchTo(op->name_);
      op->progress_ = 1.0f;
      op->done_ = true;
      return;  // one activation per frame
    }
  }
}

void SceneManager::SwitchTo(const std::string& requested) {
  // The caller's string may belong to an object that the switch destroys.
  const std::string name = requested;
  auto it = builders_.find(name);
  if (it == builders_.end()) return;
  Builder b = it->second;
  world_.DestroySceneObjects();
  active_ = name;
  ++switches_;
  world_.BeginDeferActivation();
  b(world_);
  world_.EndDeferActivation();
}

}  // namespace engine
