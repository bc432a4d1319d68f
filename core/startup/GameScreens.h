#pragma once
// The screens of the game scene. Each window, dialog and tip of the game is one line here:
//   catalog.AddDlg<ChestDlg>(UIDlgId::ChestDlg);
namespace game {

class UIScreenCatalog;

/// Add every screen of the game to catalog (ids already present are kept).
void AddGameScreens(UIScreenCatalog& catalog);

}  // namespace game
