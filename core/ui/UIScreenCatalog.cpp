/*
 * Stores one layout function per screen id, and BuildInto turns each into an inactive root object
 * with a screen component, listed in the manager's arrays. The manager reads those arrays in its
 * Awake, so BuildInto has to run before that.
 */
#include "core/ui/UIScreenCatalog.h"

#include "core/ui/UIMgr.h"
#include "engine/UIRect.h"
#include "engine/World.h"

namespace game {

bool UIScreenCatalog::AddWindow(UIWindowID id, Layout layout) {
  // The second member of the result tells whether an insert took place, so adding the same id
  // again returns false and keeps the first layout.
  return windows_.try_emplace(id, std::move(layout)).second;
}

bool UIScreenCatalog::AddDlg(UIDlgId id, Layout layout) {
  return dlgs_.try_emplace(id, std::move(layout)).second;
}

bool UIScreenCatalog::AddTip(UITipId id, Layout layout) {
  return tips_.try_emplace(id, std::move(layout)).second;
}

engine::GameObject& UIScreenCatalog::MakeRoot(engine::Transform& parent, const std::string& name) {
  engine::GameObject* go = parent.gameObject()->world().CreateObject(name, &parent);
  // Screens start closed: nothing of a screen wakes before it is first shown.
  go->SetActive(false);
  go->AddComponent<engine::UIRect>()->StretchToParent();
  return *go;
}

void UIScreenCatalog::BuildInto(engine::Transform& parent, UIMgr& mgr) const {
  for (const auto& [id, layout] : windows_) {
    engine::GameObject& root = MakeRoot(parent, RootName(id));
    if (layout) layout(root);
    NewUIWindow* w = root.GetComponent<NewUIWindow>();
    // The layout may already have added a screen component; only a root without one gets the plain
    // type.
    if (!w) w = root.AddComponent<NewUIWindow>();
    // Set after the layout, so the catalog's id replaces one the layout may have written; the
    // manager keys its map by this field.
    w->window = id;
    mgr.uiWindows.emplace_back(w);
  }
  for (const auto& [id, layout] : dlgs_) {
    engine::GameObject& root = MakeRoot(parent, RootName(id));
    if (layout) layout(root);
    NewUIDlg* d = root.GetComponent<NewUIDlg>();
    if (!d) d = root.AddComponent<NewUIDlg>();
    d->dlg = id;
    mgr.uiDlgs.emplace_back(d);
  }
  for (const auto& [id, layout] : tips_) {
    engine::GameObject& root = MakeRoot(parent, RootName(id));
    if (layout) layout(root);
    NewUITip* t = root.GetComponent<NewUITip>();
    if (!t) t = root.AddComponent<NewUITip>();
    t->tip = id;
    mgr.uiTips.emplace_back(t);
  }
}

}  // namespace game
