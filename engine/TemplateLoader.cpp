/*
 * Builds a tree of game objects from JSON in two passes. Build creates the objects depth first,
 * attaches components and fills plain fields through JsonReadVisitor, but only queues reference
 * fields. Once the tree exists, Load turns each queued path into an object and visits the owning
 * component again with a binder that sets the field of that name. Nested templates live outside
 * the tree, so a separate list records their paths for lookup and cleanup. On failure Load
 * destroys the root and the listed templates and returns null.
 */
#include "engine/TemplateLoader.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/World.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Writes out only when all three entries are numbers, so callers keep the old value on failure.
bool ReadVec3(const json& j, Vector3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (auto& e : j)
    if (!e.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

// A reference waits here because its target may be built after the field is read. The raw pointers
// lead into the tree being built and hold only while it lives.
struct PendingRef {
  std::shared_ptr<ObjectSlot>* slot = nullptr;  // a single field
  Component* owner = nullptr;
  std::string field;
  std::vector<std::string> paths;  // one path per slot for lists, one for a field
  bool list = false;
  RefResolver resolver = nullptr;
  GameObject* base = nullptr;  // paths start here: the root of the file the field was written in
};

// Reads one component's fields from its JSON object.
class JsonReadVisitor final : public FieldVisitor {
 public:
  JsonReadVisitor(const json& obj, Component* c, std::string& err, std::vector<PendingRef>& refs, GameObject* base)
      : obj_(obj), comp_(c), err_(err), refs_(refs), base_(base) {}

  // In all these overloads a missing member leaves the value alone, so the component's own default
  // stands.
  void Field(std::string_view n, bool& v) override { Scalar(n, v, &json::is_boolean); }
  void Field(std::string_view n, int& v) override { Int(n, v); }
  void Field(std::string_view n, float& v) override { Scalar(n, v, &json::is_number); }
  void Field(std::string_view n, double& v) override { Scalar(n, v, &json::is_number); }
  void Field(std::string_view n, std::string& v) override { Scalar(n, v, &json::is_string); }
  void Field(std::string_view n, Vector2& v) override {
    const json* j = Find(n);
    if (!j) return;
    if (!j->is_array() || j->size() != 2 || !(*j)[0].is_number() || !(*j)[1].is_number()) return Bad(n);
    v = {(*j)[0].get<float>(), (*j)[1].get<float>()};
  }
  void Field(std::string_view n, Vector3& v) override {
    const json* j = Find(n);
    if (j && !ReadVec3(*j, v)) Bad(n);
  }
  void Field(std::string_view n, Color& v) override {
    const json* j = Find(n);
    if (!j) return;
    if (!j->is_array() || (j->size() != 3 && j->size() != 4)) return Bad(n);
    // Alpha starts at 1, so [1, 0, 0] reads as opaque red (1, 0, 0, 1).
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j->size(); ++i) {
      if (!(*j)[i].is_number()) return Bad(n);
      c[i] = (*j)[i].get<float>();
    }
    v = {c[0], c[1], c[2], c[3]};
  }
  void Field(std::string_view n, std::vector<int>& v) override { List(n, v, &json::is_number_integer); }
  void Field(std::string_view n, std::vector<float>& v) override { List(n, v, &json::is_number); }
  void Field(std::string_view n, std::vector<std::string>& v) override { List(n, v, &json::is_string); }
  void Field(std::string_view n, std::vector<Vector3>& v) override {
    const json* j = Find(n);
    if (!j) return;
    if (!j->is_array()) return Bad(n);
    // Filled on the side so that a bad entry halfway leaves the component's list as it was.
    std::vector<Vector3> out;
    for (auto& e : *j) {
      Vector3 p;
      if (!ReadVec3(e, p)) return Bad(n);
      out.push_back(p);
    }
    v = std::move(out);
  }
  void RefField(std::string_view n, std::shared_ptr<ObjectSlot>& slot, RefResolver r) override {
    const json* j = Find(n);
    if (!j) return;
    if (!j->is_string()) return Bad(n);
    refs_.push_back(PendingRef{&slot, comp_, std::string(n), {j->get<std::string>()}, false, r, base_});
  }
  void RefListField(std::string_view n, std::vector<std::shared_ptr<ObjectSlot>>& slots,
                    RefResolver r) override {
    const json* j = Find(n);
    if (!j) return;
    if (!j->is_array()) return Bad(n);
    // Queued only after every entry has proved to be text, so a bad list leaves no partial
    // reference behind.
    PendingRef p{nullptr, comp_, std::string(n), {}, true, r, base_};
    for (auto& e : *j) {
      if (!e.is_string()) return Bad(n);
      p.paths.push_back(e.get<std::string>());
    }
    refs_.push_back(std::move(p));
  }
  // Gives the component the length of a list of records; the members of each record are then found
  // by dotted names through Find. A missing list leaves count unchanged.
  void RecordCount(std::string_view n, size_t& count) override {
    const json* j = Find(n);
    if (!j) return;
    if (!j->is_array()) return Bad(n);
    for (auto& e : *j)
      if (!e.is_object()) return Bad(n);
    count = j->size();
  }

 private:
  // A member by name; a record field "list.2.member" is looked up inside the list's entry.
  const json* Find(std::string_view n) {
    // The whole name is tried first, so a member whose own name contains a dot wins over the
    // dotted lookup.
    auto it = obj_.find(std::string(n));
    if (it != obj_.end()) return &*it;
    const json* at = &obj_;
    // For "list.2.member" the walk goes to the array "list", then to its entry 2, then to that
    // object's "member". A missing step yields null, which callers treat as an absent field.
    while (!n.empty()) {
      const size_t dot = n.find('.');
      const std::string_view part = n.substr(0, dot);
      if (at->is_object()) {
        auto m = at->find(std::string(part));
        if (m == at->end()) return nullptr;
        at = &*m;
      } else if (at->is_array()) {
        size_t index = 0;
        // Nine digits give at most 999999999, so the index cannot overflow.
        if (part.empty() || part.size() > 9) return nullptr;
        for (char c : part) {
          if (c < '0' || c > '9') return nullptr;
          index = index * 10 + static_cast<size_t>(c - '0');
        }
        if (index >= at->size()) return nullptr;
        at = &(*at)[index];
      } else {
        return nullptr;
      }
      if (dot == std::string_view::npos) break;
      n = n.substr(dot + 1);
    }
    // An empty name never enters the loop and must not return the component's whole object.
    return at == &obj_ ? nullptr : at;
  }
  void Bad(std::string_view n) {
    // Only the first error is kept. The component goes on visiting its remaining fields, and Build
    // checks the text afterwards.
    if (err_.empty()) err_ = "field '" + std::string(n) + "' of " + comp_->TypeName() + " has the wrong type";
  }
  template <class T>
  void Scalar(std::string_view n, T& v, bool (json::*check)() const noexcept) {
    const json* j = Find(n);
    if (!j) return;
    if (!((*j).*check)()) return Bad(n);
    v = j->get<T>();
  }
  void Int(std::string_view n, int& v) {
    const json* j = Find(n);
    if (!j) return;
    // A number written as 3.0 is a float to the JSON library and is refused here, whereas float
    // fields accept both 3 and 3.0.
    if (!j->is_number_integer()) return Bad(n);
    auto x = j->get<int64_t>();
    // 3000000000 is reported as a wrong type instead of wrapping to a negative int.
    if (x < INT32_MIN || x > INT32_MAX) return Bad(n);
    v = static_cast<int>(x);
  }
  template <class T>
  void List(std::string_view n, std::vector<T>& v, bool (json::*check)() const noexcept) {
    const json* j = Find(n);
    if (!j) return;
    if (!j->is_array()) return Bad(n);
    std::vector<T> out;
    for (auto& e : *j) {
      if (!(e.*check)()) return Bad(n);
      out.push_back(e.get<T>());
    }
    v = std::move(out);
  }

  const json& obj_;
  Component* comp_;
  std::string& err_;
  std::vector<PendingRef>& refs_;
  GameObject* base_;
};

// Re-reads a component's fields to bind the list references once the tree exists.
class ListBinder final : public FieldVisitor {
 public:
  ListBinder(const std::string& field, std::vector<std::shared_ptr<ObjectSlot>> value)
      : field_(field), value_(std::move(value)) {}
  void RefListField(std::string_view n, std::vector<std::shared_ptr<ObjectSlot>>& slots,
                    RefResolver) override {
    // Fields with other names are left alone. The name is held by reference, so the PendingRef it
    // comes from must outlive the binder.
    if (n == field_) slots = value_;
  }

 private:
  const std::string& field_;
  std::vector<std::shared_ptr<ObjectSlot>> value_;
};
// The counterpart of ListBinder for a field that holds a single reference.
class RefBinder final : public FieldVisitor {
 public:
  RefBinder(const std::string& field, std::shared_ptr<ObjectSlot> value)
      : field_(field), value_(std::move(value)) {}
  void RefField(std::string_view n, std::shared_ptr<ObjectSlot>& slot, RefResolver) override {
    if (n == field_) slot = value_;
  }

 private:
  const std::string& field_;
  std::shared_ptr<ObjectSlot> value_;
};

// Objects marked "template" below the root: detached from the tree, found again by their path.
struct NamedTemplate {
  std::string path;  // from the root, as references write it
  GameObject* object = nullptr;
};

bool Build(World& w, const json& d, GameObject* parent, GameObject*& out, std::string& err,
           std::vector<PendingRef>& refs, const TemplateLoadOptions& opts, const std::string& where,
           const std::string& relPath, std::vector<NamedTemplate>& templates, GameObject* base) {
  if (!d.is_object()) { err = where + ": an object description must be a JSON object"; return false; }
  std::string name = "Object";
  if (auto it = d.find("name"); it != d.end()) {
    if (!it->is_string()) { err = where + ": 'name' must be text"; return false; }
    name = it->get<std::string>();
  }
  std::string here = where.empty() ? name : where + "/" + name;
  bool isTemplate = false;
  if (auto it = d.find("template"); it != d.end()) {
    if (!it->is_boolean()) { err = here + ": 'template' must be true or false"; return false; }
    // The mark has no effect on the root, which has no parent to be detached from.
    isTemplate = it->get<bool>() && parent;
  }
  GameObject* go = nullptr;
  if (isTemplate) {
    go = w.CreateTemplate(name);
    // Listed before its components and children are read, so a failure further down still lets
    // Load destroy it.
    templates.push_back({relPath, go});
  } else if (parent) {
    go = w.CreateObject(name, &parent->transform());
  } else if (opts.sceneObject) {
    go = w.CreateObject(name);
    go->SetActive(false);  // nothing of the scene wakes while it is being built
  } else {
    go = w.CreateTemplate(name);
  }
  // Set as soon as the object exists, so Load can destroy a partly built tree when a later step
  // fails.
  out = go;
  // A tree taken in from another file (TemplateIncludes) keeps its paths relative to its own root.
  if (!base || d.contains("included")) base = go;
  if (auto it = d.find("layer"); it != d.end()) {
    // A number is used as it stands, while a name needs opts.layerByName; without that function a
    // name is a bad layer.
    if (it->is_number_integer()) go->SetLayer(it->get<int>());
    else if (it->is_string() && opts.layerByName) {
      int l = opts.layerByName(it->get<std::string>());
      if (l < 0) { err = here + ": unknown layer '" + it->get<std::string>() + "'"; return false; }
      go->SetLayer(l);
    } else { err = here + ": bad layer"; return false; }
  }
  if (auto it = d.find("tag"); it != d.end()) {
    if (!it->is_string()) { err = here + ": 'tag' must be text"; return false; }
    go->SetTag(it->get<std::string>());
  }
  if (auto it = d.find("active"); it != d.end()) {
    if (!it->is_boolean()) { err = here + ": 'active' must be true or false"; return false; }
    // For a scene root the value is checked but not applied: it stays inactive, as set at
    // creation.
    if (parent || !opts.sceneObject) go->SetActive(it->get<bool>());
  }
  Vector3 v;
  if (auto it = d.find("position"); it != d.end()) {
    if (!ReadVec3(*it, v)) { err = here + ": bad position"; return false; }
    go->transform().SetLocalPosition(v);
  }
  if (auto it = d.find("rotation"); it != d.end()) {
    if (!ReadVec3(*it, v)) { err = here + ": bad rotation"; return false; }
    go->transform().SetLocalEulerAngles(v);
  }
  if (auto it = d.find("scale"); it != d.end()) {
    if (!ReadVec3(*it, v)) { err = here + ": bad scale"; return false; }
    go->transform().SetLocalScale(v);
  }
  if (auto it = d.find("components"); it != d.end()) {
    if (!it->is_array()) { err = here + ": 'components' must be a list"; return false; }
    for (auto& cd : *it) {
      auto t = cd.is_object() ? cd.find("type") : cd.end();
      if (!cd.is_object() || t == cd.end() || !t->is_string()) {
        err = here + ": a component needs a 'type'";
        return false;
      }
      auto comp = ComponentRegistry::Create(t->get<std::string>());
      if (!comp) { err = here + ": unknown component type '" + t->get<std::string>() + "'"; return false; }
      // Attached before its fields are read, because queued references store this pointer as their
      // owner.
      Component* c = go->AttachComponent(std::move(comp));
      std::string ferr;
      JsonReadVisitor reader(cd, c, ferr, refs, base);
      c->VisitFields(reader);
      if (!ferr.empty()) { err = here + ": " + ferr; return false; }
    }
  }
  if (auto it = d.find("children"); it != d.end()) {
    if (!it->is_array()) { err = here + ": 'children' must be a list"; return false; }
    for (auto& cd : *it) {
      GameObject* child = nullptr;
      // Must match the default name in Build, or references to an unnamed child would miss it.
      std::string childName = "Object";
      if (cd.is_object())
        if (auto n = cd.find("name"); n != cd.end() && n->is_string()) childName = n->get<std::string>();
      // Reference paths leave out the root's name while error paths include it: a hand may be
      // "Arm/Hand" here and "Robot/Arm/Hand" in an error.
      const std::string childPath = relPath.empty() ? childName : relPath + "/" + childName;
      if (!Build(w, cd, go, child, err, refs, opts, here, childPath, templates, base)) return false;
    }
  }
  return true;
}

// Finds an object by path, even when part of the path runs through templates that are not attached
// to the root.
GameObject* ResolvePath(GameObject* root, const std::vector<NamedTemplate>& templates,
                        const std::string& path) {
  if (path.empty() || path == ".") return root;
  // The deepest template on the path holds the rest of it.
  const NamedTemplate* best = nullptr;
  // With templates "A" and "A/B", the path "A/B/C" selects "A/B" and then looks for "C" under it.
  // The longest match is needed because B is detached from A as well. The test for '/' keeps "Arm"
  // from matching "Armor/Plate".
  for (const NamedTemplate& t : templates)
    if ((path == t.path || (path.starts_with(t.path) && path[t.path.size()] == '/')) &&
        (!best || t.path.size() > best->path.size()))
      best = &t;
  if (!best) return root->FindChild(path);
  if (path.size() == best->path.size()) return best->object;
  return best->object->FindChild(std::string_view(path).substr(best->path.size() + 1));
}

}  // namespace

GameObject* TemplateLoader::Load(World& world, const json& desc, std::string* error,
                                 const TemplateLoadOptions& opts) {
  std::string err;
  std::vector<PendingRef> refs;
  std::vector<NamedTemplate> templates;
  GameObject* root = nullptr;
  bool ok = Build(world, desc, nullptr, root, err, refs, opts, "", "", templates, nullptr);
  // This hook sees the complete tree while its queued references are still unbound, and can fail
  // the load through err.
  if (ok && opts.beforeResolve) ok = opts.beforeResolve(*root, err);
  if (ok) {
    for (auto& r : refs) {
      std::vector<std::shared_ptr<ObjectSlot>> slots;
      bool skip = false;
      for (auto& p : r.paths) {
        // Below a tree taken in from another file, paths start at that tree's root.
        GameObject* target = r.base && r.base != root ? ResolvePath(r.base, {}, p) : ResolvePath(root, templates, p);
        // The resolver picks from the target the object that the field should hold; null means the
        // path led to nothing usable.
        Object* o = r.resolver ? r.resolver(target) : nullptr;
        if (!o && opts.mayStayUnset && opts.mayStayUnset(p)) {
          // One such path leaves the whole field unbound, even for a list whose other paths would
          // resolve.
          skip = true;
          break;
        }
        if (!o) {
          err = "field '" + r.field + "' of " + r.owner->TypeName() + ": nothing to point at '" + p + "'";
          ok = false;
          break;
        }
        slots.push_back(o->Slot());
      }
      if (!ok) break;
      if (skip) continue;
      if (r.list) {
        ListBinder b(r.field, std::move(slots));
        r.owner->VisitFields(b);
      } else {
        // A single reference is queued with exactly one path, and failed or skipped ones have
        // already left the loop, so slots has an entry here.
        RefBinder b(r.field, slots.front());
        r.owner->VisitFields(b);
      }
    }
  }
  // Runs once the references are bound; a false result still tears everything down.
  if (ok && opts.afterResolve) ok = opts.afterResolve(*root, err);
  if (!ok) {
    // Templates are not children of the root, so destroying the root would not reach them.
    for (const NamedTemplate& t : templates) world.DestroyImmediate(t.object);
    // Root is still null when the description was not an object or its name was not text.
    if (root) world.DestroyImmediate(root);
    if (error) *error = err;
    return nullptr;
  }
  return root;
}

GameObject* TemplateLoader::LoadText(World& world, std::string_view text, std::string* error,
                                     const TemplateLoadOptions& opts) {
  // Parsing without exceptions lets bad text be reported through error, like the other failures.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = "not valid JSON";
    return nullptr;
  }
  return Load(world, j, error, opts);
}

}  // namespace engine
