/*
 * Loads the loading scene from its file and connects its buttons to the LoadAsyncScene controller.
 * The binding runs as the beforeResolve hook of the load and walks a fixed table of paths and
 * member functions. A missing controller or button makes the hook return false with an error text.
 */
#include "core/startup/LoadingScene.h"

#include "core/startup/LoadAsyncScene.h"
#include "core/startup/SceneFile.h"
#include "core/startup/SceneNames.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/World.h"

namespace game {

namespace {

// Each button of the loading scene and the handler it calls, by path below the controller.
struct Binding {
  const char* path;
  void (LoadAsyncScene::*handler)();
};
// Paths start at the controller's own object, so renaming or moving a button in the scene file
// means changing its row here too.
constexpr Binding kBindings[] = {
    {"AgeTipBtn", &LoadAsyncScene::Btn_OnOpenAgeTipClick},
    {"PrivacyPolicy/PrivacyBtn", &LoadAsyncScene::Btn_OnPrivacyClick},
    {"PrivacyPolicy/UserAgreementBtn", &LoadAsyncScene::Btn_OnUserAgreementClick},
    {"PrivacyPolicy/AcceptBtn", &LoadAsyncScene::Btn_OnAcceptClick},
    {"AgeTip/CloseBtn", &LoadAsyncScene::Btn_OnCloseAgeTipClick},
    {"IDFAPanel/NextBtn", &LoadAsyncScene::Btn_OnNextClick},
    {"RealNamePanel/OkBtn", &LoadAsyncScene::ClickRealNameBtn},
};

// Bind before anything wakes: the scene's root is still inactive while references resolve.
bool BindButtons(engine::GameObject& sceneRoot, std::string& error) {
  engine::GameObject* root = sceneRoot.FindChild(SceneNames::kLoading);
  LoadAsyncScene* c = root ? root->GetComponent<LoadAsyncScene>() : nullptr;
  if (!c) {
    error = std::string("no ") + SceneNames::kLoading + " object with its LoadAsyncScene";
    return false;
  }
  // The handlers hold this reference instead of the raw pointer, so a click after the controller
  // is gone does nothing.
  engine::Ref<LoadAsyncScene> ref(c);
  for (const Binding& b : kBindings) {
    engine::GameObject* go = root->FindChild(b.path);
    engine::UIButton* button = go ? go->GetComponent<engine::UIButton>() : nullptr;
    // The first missing button ends the binding, and the error names its full path.
    if (!button) {
      error = std::string("no button ") + SceneNames::kLoading + "/" + b.path;
      return false;
    }
    // The handler pointer is copied into the lambda, so the lambda does not depend on the loop
    // variable.
    button->onClick.Add(c, [ref, h = b.handler] {
      if (LoadAsyncScene* s = ref.Get()) (s->*h)();
    });
  }
  return true;
}

}  // namespace

void BuildLoadingScene(engine::World& world) {
  engine::SceneLoadOptions opts;
  opts.beforeResolve = &BindButtons;
  SceneFile::Load(world, SceneNames::kLoading, std::move(opts));
}

}  // namespace game
