// The screen catalog: one line per screen, laid out by the screen's own class.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/ui/UIScreenCatalog.h"
#include "engine/UIText.h"

namespace {

using game::UIDlgId;
using game::UIScreenCatalog;
using game::UITipId;
using game::UIWindowID;

// A dialog class that lays itself out.
class SampleDlg : public engine::Behaviour<SampleDlg, game::NewUIDlg> {
 public:
  static void Layout(engine::GameObject& root, SampleDlg&) {
    root.world().CreateObject("Body", &root.transform())->AddComponent<engine::UIText>()->text = "hi";
  }
};

TEST(UIScreenCatalog, BuildsEachScreenClosedUnderItsNameWithItsId) {
  engine::World world;
  UIScreenCatalog catalog;
  EXPECT_TRUE(catalog.AddDlg<SampleDlg>(UIDlgId::CouponDlg));
  EXPECT_TRUE(catalog.AddTip(UITipId::ShakeHintTip, {}));
  EXPECT_TRUE(catalog.AddWindow(UIWindowID::Main, {}));
  // The first entry of an id wins.
  EXPECT_FALSE(catalog.AddDlg(UIDlgId::CouponDlg, {}));

  game::UIMgr& mgr = ui_test::BuildUI(world, catalog);
  auto* dlg = mgr.FindDlg(UIDlgId::CouponDlg);
  ASSERT_NE(dlg, nullptr);
  EXPECT_NE(dynamic_cast<SampleDlg*>(dlg), nullptr);
  EXPECT_EQ(dlg->gameObject()->name(), "CouponDlg");
  EXPECT_FALSE(dlg->IsShown());
  EXPECT_NE(world.FindIncludingInactive("UI/CouponDlg/Body"), nullptr);
  auto* tip = mgr.FindTip(UITipId::ShakeHintTip);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->tip, UITipId::ShakeHintTip);
  EXPECT_NE(world.Find("UI/MainWindow"), nullptr);

  // Windows, then dialogs, then tips: later siblings draw on top.
  auto& kids = world.Find("UI")->transform().children();
  ASSERT_EQ(kids.size(), 3u);
  EXPECT_EQ(kids[0]->gameObject()->name(), "MainWindow");
  EXPECT_EQ(kids[1]->gameObject()->name(), "CouponDlg");
  EXPECT_EQ(kids[2]->gameObject()->name(), "ShakeHintTip");
}

}  // namespace
