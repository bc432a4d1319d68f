#pragma once
// Registers the UI framework's components by name, for templates made from data.
namespace game {

/// Register NewUIWindow, NewUIDlg, NewUITip, UIMgr, UIWindowMount and DlgAction (harmless twice).
void RegisterUIFrameworkComponents();

}  // namespace game
