/*
 * Place walks a fixed table, resolves each entry to a scene object with Find, and adds the widget
 * component that the entry's kind selects. Objects are matched by name, so renaming one in a
 * screen breaks its entry; that entry is logged and skipped while the rest are still placed. The
 * screens have to exist under the UI root before Place runs. Running it again adds no second
 * widget, since Ensure looks for the component first.
 */
#include "core/startup/ScreenWidgets.h"

#include <functional>

#include "core/services/Debugger.h"
#include "core/widgets/UIButtonPlay.h"
#include "core/widgets/UIScaleTween.h"
#include "core/widgets/VedioButtonAnimation.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

namespace {

// Each child is compared before its own subtree is searched, and that subtree is finished before
// the next sibling. A match deep under the first child therefore wins over a direct second child.
// The starting object itself is not compared.
engine::Transform* FindBelow(engine::Transform& t, const std::string& name) {
  for (size_t i = 0; i < t.childCount(); ++i) {
    engine::Transform* c = t.GetChild(i);
    if (c->gameObject()->name() == name) return c;
    if (engine::Transform* hit = FindBelow(*c, name)) return hit;
  }
  return nullptr;
}

template <class W>
void Ensure(engine::GameObject& go) {
  if (!go.GetComponent<W>()) go.AddComponent<W>();
}

}  // namespace

const std::vector<ScreenWidgets::Entry>& ScreenWidgets::Table() {
  using K = Kind;
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. Entries hold bare pointers, which works because they point at string literals.
  static const std::vector<Entry> kTable = {
      // Every button that plays a rewarded video wobbles to catch the eye.
      {"ResultDlg", "DoubleBtn", K::VideoButton},
      {"SpecialResultDlg", "DoubleBtn", K::VideoButton},
      {"ReviveDlg", "ReviveBtn", K::VideoButton},
      {"WaveSelectDlg", "VedioBtn", K::VideoButton},
      {"PlayingBuffDlg", "VideoBtn", K::VideoButton},
      {"AddChickenTip", "VedioBtn", K::VideoButton},
      {"IcnBoomAwardDlg", "VedioBtn", K::VideoButton},
      {"PassLevelAwardTip", "VedioBtn", K::VideoButton},
      {"HintPassLevelTip", "VedioStartBtn", K::VideoButton},
      {"DayTaskAwardTip", "VedioBtn", K::VideoButton},
      {"AdvertiseGiftTip", "VedioBtn", K::VideoButton},
      {"SignInTaskDlg", "VedioGetBtn", K::VideoButton},
      {"PowNumDlg", "VideoBtn", K::VideoButton},
      {"CouponDlg", "VideoBtn", K::VideoButton},
      {"GoldNumDlg", "VideoBtn", K::VideoButton},
      {"MainWindow", "VideoLevelUpBtn", K::VideoButton},
      // The red points of the bottom bar wobble now and then.
      {"MainWindow", "CardBtn/RedPoint", K::AttentionWobble},
      {"MainWindow", "SkillBtn/RedPoint", K::AttentionWobble},
      // The buttons of the main road click.
      {"MainWindow", "TopBar/SettingBtn", K::ClickSound},
      {"MainWindow", "ShopBtn", K::ClickSound},
      {"MainWindow", "CardBtn", K::ClickSound},
      {"MainWindow", "LevelBtn", K::ClickSound},
      {"MainWindow", "SkillBtn", K::ClickSound},
      {"MainWindow", "MiniGameBtn", K::ClickSound},
      {"MainWindow", "LevelPanel/NormalPanel/StartBtn", K::ClickSound},
      {"PlayWindow", "SettingBtn", K::ClickSound},
      {"PlayWindow", "NormalPanel/FinishBtn", K::ClickSound},
      {"PlayWindow", "NormalPanel/StartPulse/StartBtn", K::ClickSound},
      {"PlayWindow", "NormalPanel/NextWaveBtn", K::ClickSound},
      {"PlayWindow", "TrapBoxUI/BuyBtn", K::ClickSound},
      {"PlayWindow", "TrapBoxUI/SellBtn", K::ClickSound},
      {"PlayWindow", "TrapBoxUI/DeleteBtn", K::ClickSound},
      {"PlayWindow", "TrapBoxUI/TurnLeftBtn", K::ClickSound},
      {"PlayWindow", "TrapBoxUI/TurnRightBtn", K::ClickSound},
      {"ResultDlg", "ContinueBtn", K::ClickSound},
      {"SpecialResultDlg", "ContinueBtn", K::ClickSound},
  };
  return kTable;
}

engine::Transform* ScreenWidgets::Find(engine::Transform& uiRoot, const Entry& e) {
  engine::Transform* screen = nullptr;
  // Only direct children of the root count as screens, and the first one with the name ends the
  // loop.
  for (size_t i = 0; i < uiRoot.childCount() && !screen; ++i)
    if (uiRoot.GetChild(i)->gameObject()->name() == e.screen) screen = uiRoot.GetChild(i);
  if (!screen) return nullptr;
  // "Parent/Child": the first object named Parent, then its child path.
  const std::string path = e.object;
  // Without a slash the result is npos, and substr(0, npos) yields the whole name.
  // "NormalPanel/StartPulse/StartBtn" splits into the head "NormalPanel" and the rest
  // "StartPulse/StartBtn".
  const size_t slash = path.find('/');
  engine::Transform* head = FindBelow(*screen, path.substr(0, slash));
  if (!head || slash == std::string::npos) return head;
  // The head is not searched for again: if the first object of that name lacks the rest of the
  // path, a later one with the same name is not tried.
  engine::GameObject* rest = head->gameObject()->FindChild(path.substr(slash + 1));
  return rest ? &rest->transform() : nullptr;
}

void ScreenWidgets::Place(engine::Transform& uiRoot) {
  for (const Entry& e : Table()) {
    engine::Transform* t = Find(uiRoot, e);
    if (!t) {
      Debugger::LogError(std::string("ScreenWidgets: no ") + e.object + " on " + e.screen);
      continue;
    }
    engine::GameObject& go = *t->gameObject();
    switch (e.kind) {
      case Kind::VideoButton: Ensure<VedioButtonAnimation>(go); break;
      case Kind::AttentionWobble: Ensure<UIScaleTween>(go); break;
      case Kind::ClickSound: Ensure<UIButtonPlay>(go); break;
    }
  }
}

}  // namespace game
