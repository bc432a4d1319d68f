#include "core/startup/GameScene.h"

#include <algorithm>
#include <string>

#include "core/services/CommonParameter.h"
#include "core/sound/SoundClipTable.h"
#include "core/sound/SoundSys.h"
#include "core/startup/GameScreens.h"
#include "core/startup/Launch.h"
#include "core/startup/SceneFile.h"
#include "core/startup/SceneNames.h"
#include "core/startup/ScreenWidgets.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace game {

namespace {

constexpr const char* kUiRoot = "UI";

template <class T>
bool Listed(const std::vector<engine::Ref<T>>& list, const T* screen) {
  return std::any_of(list.begin(), list.end(), [screen](const auto& r) { return r.Get() == screen; });
}

// A screen of the catalog the file does not list would never open: say so, and register it.
template <class T>
void KeepUnlisted(engine::GameObject& ui, std::vector<engine::Ref<T>>& list) {
  for (T* screen : ui.GetComponentsInChildren<T>(true)) {
    if (screen->transform().parent() != &ui.transform() || Listed(list, screen)) continue;
    engine::Log::Error("GameScene: the screen " + screen->gameObject()->name() +
                       " is not listed on the UI manager of the game scene");
    list.emplace_back(screen);
  }
}

}  // namespace

void BuildGameScene(engine::World& world) {
  engine::SceneLoadOptions opts;
  // The screens are laid out in code: they are in place before the file's lists name them.
  opts.beforeResolve = [&world](engine::GameObject& root, std::string& error) {
    engine::GameObject* ui = root.FindChild(kUiRoot);
    UIMgr* mgr = ui ? ui->GetComponent<UIMgr>() : nullptr;
    if (!mgr) {
      error = "no UI object with its UIMgr";
      return false;
    }
    auto& catalog = world.Get<UIScreenCatalog>();
    AddGameScreens(catalog);
    catalog.BuildInto(ui->transform(), *mgr);
    ScreenWidgets::Place(ui->transform());
    return true;
  };
  opts.afterResolve = [&world](engine::GameObject& root, std::string&) {
    if (engine::GameObject* ui = root.FindChild(kUiRoot)) {
      UIMgr* mgr = ui->GetComponent<UIMgr>();
      KeepUnlisted(*ui, mgr->uiWindows);
      KeepUnlisted(*ui, mgr->uiDlgs);
      KeepUnlisted(*ui, mgr->uiTips);
    }
    // The sound and music tables are the content's sound list.
    if (engine::GameObject* go = root.FindChild("SoundSys"))
      if (SoundSys* sys = go->GetComponent<SoundSys>()) SoundClipTable::LoadFromResources(world).ApplyTo(*sys);
    // The program's debug option carries into the log switch the launch component applies.
    if (engine::GameObject* go = root.FindChild("Launch"))
      if (Launch* launch = go->GetComponent<Launch>()) {
        launch->isDebug = launch->isDebug || engine::Log::IsDebug();
        // The shipped game teaches new players; a developer build may switch the tutorial off.
        launch->isOpenNoviceGuide = world.Get<CommonParameter>().OpenNoviceGuide();
      }
    return true;
  };
  SceneFile::Load(world, SceneNames::kGame, std::move(opts));
}

}  // namespace game
