#include "core/startup/GameScreens.h"

#include "battle_ui/PlayWindow.h"
#include "battle_ui/ResultDlg.h"
#include "battle_ui/ReviveDlg.h"
#include "battle_ui/SpecialResultDlg.h"
#include "core/ui/UIScreenCatalog.h"
#include "screens/MainWindow.h"

namespace game {

void AddGameScreens(UIScreenCatalog& catalog) {
  catalog.AddWindow<MainWindow>(UIWindowID::Main);
  catalog.AddWindow<PlayWindow>(UIWindowID::Playing);
  catalog.AddDlg<ResultDlg>(UIDlgId::ResultDlg);
  catalog.AddDlg<SpecialResultDlg>(UIDlgId::SpecialResultDlg);
  catalog.AddDlg<ReviveDlg>(UIDlgId::ReviveDlg);
}

}  // namespace game
