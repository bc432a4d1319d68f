/*
 * Create turns a JSON template into a mounted window. LoadTemplate reads and builds the template
 * object, an inactive copy is made from it, and the copy's window component is mounted on the host
 * under its own id. The steps that fail are logged and give nullptr.
 */
#include "core/ui/NewUIWindow.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/services/Debugger.h"
#include "core/ui/UIWindowMount.h"
#include "engine/GameObject.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace game {

void NewUIWindow::VisitFields(engine::FieldVisitor& v) { v.Field("window", window); }

engine::GameObject* NewUIWindow::LoadTemplate(engine::World& world, std::string_view path) {
  // The path "MainWindow" becomes ui/windows/MainWindow.json below the resources folder.
  std::filesystem::path file =
      std::filesystem::path(world.paths().resources) / (std::string(folder) + std::string(path) + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Debugger::LogError("NewUIWindow: no window template " + file.string());
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  engine::GameObject* t = engine::TemplateLoader::LoadText(world, text.str(), &error);
  if (!t) Debugger::LogError("NewUIWindow: window template " + file.string() + ": " + error);
  return t;
}

NewUIWindow* NewUIWindow::Create(UIWindowMount& host, std::string_view path) {
  engine::World& world = host.world();
  engine::GameObject* tmpl = LoadTemplate(world, path);
  if (!tmpl) return nullptr;
  // Copied inactive: the host decides when it is shown, so nothing of it wakes yet.
  tmpl->SetActive(false);
  engine::GameObject* copy = world.Instantiate(*tmpl);
  // The template is needed only for copying; removing it before the component check means neither
  // outcome leaves it behind.
  world.DestroyImmediate(tmpl);
  auto* w = copy->GetComponent<NewUIWindow>();
  if (!w) {
    Debugger::LogError("NewUIWindow: template " + std::string(path) + " has no window component");
    // Without a window component the copy cannot be mounted, so it is removed here.
    world.DestroyImmediate(copy);
    return nullptr;
  }
  host.Mount(w->window, w);
  return w;
}

}  // namespace game
