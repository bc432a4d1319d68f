// The UI manager: registration, window exclusion, dialogs and tips by id with their parameter.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/services/Factory.h"
#include "core/services/OpenBoxInfo.h"
#include "core/ui/UIMgr.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/World.h"

namespace {

using game::UIDlgId;
using game::UIMgr;
using game::UITipId;
using game::UIWindowID;
using game::Params::Factory;

// Builds a UI from a small catalogue of two windows, two dialogs and two tips, then opens and
// closes them through the manager and checks both its answers and the active flags of the objects.
// Dialogs and tips carry a probe that records each parameter received and counts how often it was
// enabled. The windows carry none. Ids left out of the catalogue, such as Explore or TaskDlg,
// serve as the unregistered cases, so adding one here changes what those tests prove.
class UIMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    catalog.AddWindow(UIWindowID::Main, {});
    catalog.AddWindow(UIWindowID::Playing, {});
    catalog.AddDlg(UIDlgId::ChestDlg, ui_test::WithProbe);
    catalog.AddDlg(UIDlgId::ResultDlg, ui_test::WithProbe);
    catalog.AddTip(UITipId::MaskTip, ui_test::WithProbe);
    catalog.AddTip(UITipId::NewTrapTip, ui_test::WithProbe);
    mgr = &ui_test::BuildUI(world, catalog);
  }
  // Reads the object's own flag, not that of its parents. A path that finds nothing also gives
  // false.
  bool Active(const char* path) {
    engine::GameObject* go = world.FindIncludingInactive(path);
    return go && go->activeSelf();
  }
  // The path must name a dialog or tip registered with WithProbe, as the result is dereferenced
  // without a check.
  ui_test::ParamProbe& Probe(const char* path) { return *ui_test::ProbeOf(world, path); }

  engine::World world;
  game::UIScreenCatalog catalog;
  UIMgr* mgr = nullptr;
};

TEST_F(UIMgrTest, StartsWithOnlyTheMainWindowOpen) {
  EXPECT_EQ(UIMgr::Instance(world), mgr);
  EXPECT_TRUE(Active("UI/MainWindow"));
  EXPECT_FALSE(Active("UI/PlayWindow"));
  EXPECT_FALSE(mgr->IsHaveDlgOrTip());
  EXPECT_NE(mgr->GetNewUIWindow(UIWindowID::Main), nullptr);
  // Null here means closed, not unknown: Playing is registered, and the same call finds it once
  // ChangeWindow has opened it.
  EXPECT_EQ(mgr->GetNewUIWindow(UIWindowID::Playing), nullptr);
  // Closed screens have not woken: their handlers subscribe only once shown.
  EXPECT_EQ(Probe("UI/ChestDlg").enables, 0);
}

TEST_F(UIMgrTest, WindowsExcludeEachOtherButLeaveDialogsAndTipsOpen) {
  mgr->ShowDlg(UIDlgId::ChestDlg);
  mgr->ShowTip(UITipId::MaskTip);
  mgr->ChangeWindow(UIWindowID::Playing);
  EXPECT_FALSE(Active("UI/MainWindow"));
  EXPECT_TRUE(Active("UI/PlayWindow"));
  EXPECT_TRUE(mgr->IsShowByDlg(UIDlgId::ChestDlg));
  EXPECT_TRUE(mgr->IsShowByTip(UITipId::MaskTip));
  EXPECT_EQ(mgr->GetNewUIWindow(UIWindowID::Main), nullptr);
  EXPECT_NE(mgr->GetNewUIWindow(UIWindowID::Playing), nullptr);

  mgr->ChangeWindow(UIWindowID::Main);
  EXPECT_TRUE(Active("UI/MainWindow"));
  EXPECT_FALSE(Active("UI/PlayWindow"));

  // Explore has no screen: every window closes.
  mgr->ChangeWindow(UIWindowID::Explore);
  EXPECT_FALSE(Active("UI/MainWindow"));
  EXPECT_FALSE(Active("UI/PlayWindow"));
}

TEST_F(UIMgrTest, DialogsAndTipsAreIndependent) {
  mgr->ShowDlg(UIDlgId::ChestDlg);
  mgr->ShowDlg(UIDlgId::ResultDlg, Factory::Create("success"));
  mgr->ShowTip(UITipId::NewTrapTip, Factory::Create(10101));
  EXPECT_TRUE(mgr->IsHaveDlgOrTip());

  mgr->HideDlg(UIDlgId::ChestDlg);
  EXPECT_FALSE(mgr->IsShowByDlg(UIDlgId::ChestDlg));
  EXPECT_TRUE(mgr->IsShowByDlg(UIDlgId::ResultDlg));
  EXPECT_TRUE(mgr->IsShowByTip(UITipId::NewTrapTip));

  // A close button deactivates its own object: the manager sees it closed.
  world.FindIncludingInactive("UI/ResultDlg")->SetActive(false);
  // ChestDlg was hidden through the manager and ResultDlg by its own object, so this tip is the
  // last one open. The check below passes only if the manager looks at the objects' state and does
  // not merely count its own show and hide calls.
  mgr->HideTip(UITipId::NewTrapTip);
  EXPECT_FALSE(mgr->IsHaveDlgOrTip());
}

TEST_F(UIMgrTest, TheHandlerAddedOnShowingReceivesTheParameterOfThatCall) {
  auto p = Factory::Create(game::OpenBoxInfo{});
  mgr->ShowDlg(UIDlgId::ChestDlg, p);
  auto& probe = Probe("UI/ChestDlg");
  // Exactly one delivery is expected: the probe wakes during this very call, and must get the
  // parameter neither zero times nor twice.
  ASSERT_EQ(probe.received.size(), 1u);
  EXPECT_EQ(probe.received[0], p);
  EXPECT_EQ(mgr->FindDlg(UIDlgId::ChestDlg)->mParam, p);

  // Opening an open dialog again delivers the new parameter and changes nothing else.
  auto p2 = Factory::Create(game::OpenBoxInfo{});
  mgr->ShowDlg(UIDlgId::ChestDlg, p2);
  ASSERT_EQ(probe.received.size(), 2u);
  EXPECT_EQ(probe.received[1], p2);
  // Still 1 after two showings, so the second call did not switch the object off and on again.
  EXPECT_EQ(probe.enables, 1);
  EXPECT_TRUE(mgr->IsShowByDlg(UIDlgId::ChestDlg));
}

TEST_F(UIMgrTest, ATipOpenedWithoutParameterReceivesNone) {
  ASSERT_TRUE(mgr->ShowTip(UITipId::MaskTip));
  auto& probe = Probe("UI/MaskTip");
  // Opening without a parameter still notifies the handler, once, with null. A handler must
  // therefore accept null.
  ASSERT_EQ(probe.received.size(), 1u);
  EXPECT_EQ(probe.received[0], nullptr);
  // The parameter is kept until the next one, also over a close and reopen.
  mgr->ShowTip(UITipId::MaskTip, Factory::Create("3.3"));
  mgr->HideTip(UITipId::MaskTip);
  // The tip is closed at this point, yet FindTip returns it, since the lookup does not depend on
  // the tip being open.
  EXPECT_EQ(mgr->FindTip(UITipId::MaskTip)->mParam->GetString(), "3.3");
}

TEST_F(UIMgrTest, AnUnregisteredIdIsRefusedWithALoggedError) {
  // Created before the calls so that it is in place when their errors are logged.
  ui_test::LogCatcher log;
  EXPECT_FALSE(mgr->ShowDlg(UIDlgId::SignInTaskDlg, Factory::Create(1)));
  EXPECT_FALSE(mgr->HideDlg(UIDlgId::TaskDlg));
  EXPECT_FALSE(mgr->ShowTip(UITipId::AgeTip));
  EXPECT_FALSE(mgr->HideTip(UITipId::SettingTip));
  // Asking about an unregistered id gives a plain false, the same answer as for a closed dialog.
  EXPECT_FALSE(mgr->IsShowByDlg(UIDlgId::SignInTaskDlg));
  EXPECT_FALSE(mgr->IsShowByTip(UITipId::AgeTip));
  EXPECT_TRUE(log.Has("no dialog SignInTaskDlg"));
  EXPECT_TRUE(log.Has("no tip AgeTip"));
  EXPECT_FALSE(mgr->IsHaveDlgOrTip());
  // The refused calls leave the rest of the UI as it was, with the main window still open.
  EXPECT_TRUE(Active("UI/MainWindow"));
}

// Sets up the manager by hand, without a catalogue, to give two dialogs the same id. Showing that
// id must open the one listed first and leave the other closed.
TEST(UIMgrRegistration, TheFirstScreenOfAnIdWins) {
  engine::World world;
  engine::GameObject* ui = world.CreateObject("UI");
  // The manager's object stays inactive until its list is filled, so it wakes with both dialogs
  // already listed.
  ui->SetActive(false);
  auto* mgr = ui->AddComponent<UIMgr>();
  for (const char* name : {"First", "Second"}) {
    engine::GameObject* go = world.CreateObject(name, &ui->transform());
    // Both dialogs start closed, so the one found active at the end can only have been opened by
    // the ShowDlg call.
    go->SetActive(false);
    auto* d = go->AddComponent<game::NewUIDlg>();
    d->dlg = UIDlgId::GoldNumDlg;
    mgr->uiDlgs.emplace_back(d);
  }
  ui->SetActive(true);
  mgr->ShowDlg(UIDlgId::GoldNumDlg);
  EXPECT_TRUE(world.FindIncludingInactive("UI/First")->activeSelf());
  EXPECT_FALSE(world.FindIncludingInactive("UI/Second")->activeSelf());
}

}  // namespace
