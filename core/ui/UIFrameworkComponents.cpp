/*
 * Gives the UI framework's types their registry keys, each equal to the class name. Templates
 * refer to components by these keys, so registration has to come before NewUIWindow::Create loads
 * a template that uses them.
 */
#include "core/ui/UIFrameworkComponents.h"

#include "core/ui/DlgAction.h"
#include "core/ui/NewUIDlg.h"
#include "core/ui/NewUITip.h"
#include "core/ui/NewUIWindow.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIWindowMount.h"
#include "engine/ComponentRegistry.h"

namespace game {

void RegisterUIFrameworkComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<NewUIWindow>("NewUIWindow");
  ComponentRegistry::Register<NewUIDlg>("NewUIDlg");
  ComponentRegistry::Register<NewUITip>("NewUITip");
  ComponentRegistry::Register<UIMgr>("UIMgr");
  ComponentRegistry::Register<UIWindowMount>("UIWindowMount");
  ComponentRegistry::Register<DlgAction>("DlgAction");
}

}  // namespace game
