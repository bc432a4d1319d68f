/*
 * Builds a scene by loading it as one template under a temporary root, then releasing that root's
 * children into the world and destroying the root. LoadFile checks the size, parses the text and
 * hands the result to Load, putting the path in front of any error. When opts.only is set, Load
 * works on a filtered copy of the description.
 */
#include "engine/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace engine {

namespace {

// A child that is not an object, or has no string name, never matches, so a filtered load drops
// it.
bool Named(const nlohmann::json& child, const std::vector<std::string>& names) {
  if (!child.is_object()) return false;
  auto n = child.find("name");
  return n != child.end() && n->is_string() &&
         std::find(names.begin(), names.end(), n->get<std::string>()) != names.end();
}

}  // namespace

bool SceneLoader::Load(World& world, const nlohmann::json& desc, std::string* error,
                       const SceneLoadOptions& opts) {
  auto fail = [&](std::string text) {
    if (error) *error = std::move(text);
    return false;
  };
  if (!desc.is_object()) return fail("a scene must be a JSON object");
  if (desc.contains("components")) return fail("a scene's root carries no components");

  TemplateLoadOptions t;
  t.layerByName = opts.layerByName;
  t.sceneObject = true;
  t.beforeResolve = opts.beforeResolve;
  t.afterResolve = opts.afterResolve;
  const nlohmann::json* use = &desc;
  nlohmann::json part;
  if (!opts.only.empty()) {
    // A part of the scene alone: its references to the other roots have nothing to name.
    part = desc;
    if (auto it = part.find("children"); it != part.end() && it->is_array()) {
      nlohmann::json kept = nlohmann::json::array();
      for (const auto& c : *it)
        if (Named(c, opts.only)) kept.push_back(c);
      *it = std::move(kept);
    }
    use = &part;
    const std::vector<std::string> only = opts.only;
    // The first path segment is the root's name: with only = {"UI"}, "UI/Main" must still resolve
    // while "World/Tree" may stay unset. The list is captured by value so that the callback does
    // not depend on the lifetime of opts.
    t.mayStayUnset = [only](std::string_view path) {
      const std::string_view first = path.substr(0, path.find('/'));
      return std::find(only.begin(), only.end(), first) == only.end();
    };
  }

  std::string err;
  GameObject* root = TemplateLoader::Load(world, *use, &err, t);
  if (!root) return fail(err);
  // The root only holds the scene together while it is read: its children become root objects.
  std::vector<Transform*> children;
  // Collected first, because reparenting changes the child list that GetChild indexes. The root is
  // destroyed only after its children have left it.
  for (size_t i = 0; i < root->transform().childCount(); ++i)
    children.push_back(root->transform().GetChild(i));
  for (Transform* c : children) c->SetParent(nullptr, false);
  world.DestroyImmediate(root);
  return true;
}

bool SceneLoader::LoadFile(World& world, const std::string& path, std::string* error,
                           const SceneLoadOptions& opts) {
  namespace fs = std::filesystem;
  // With an error_code, file_size reports a missing file through ec instead of throwing.
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size > kMaxBytes) {
    if (error) *error = path + ": unreadable or too large";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The last argument turns parse exceptions off; bad text yields a discarded value, tested below.
  const nlohmann::json desc = nlohmann::json::parse(text.str(), nullptr, false);
  if (desc.is_discarded()) {
    if (error) *error = path + ": not valid JSON";
    return false;
  }
  std::string err;
  if (!Load(world, desc, &err, opts)) {
    if (error) *error = path + ": " + err;
    return false;
  }
  return true;
}

}  // namespace engine
