// The window host: windows made from templates of the resources folder, mounted once each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UITestSupport.h"
#include "core/ui/NewUIWindow.h"
#include "core/ui/UIFrameworkComponents.h"
#include "core/ui/UIWindowMount.h"
#include "engine/World.h"

namespace {

using game::NewUIWindow;
using game::UIWindowID;
using game::UIWindowMount;

// Mounts windows on a host in a fresh world whose resources path points at a temporary folder, so
// a test sees just the templates it writes itself. ChangeWindows goes from a window id to a
// template file and on to a mounted child of the host, while Mount takes a window that already
// exists. Both leave their result in mWindows, which the tests read back, and the refusals are
// checked through the log.
class UIWindowMountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterUIFrameworkComponents();
    world.paths().resources = dir.str();
    host = world.CreateObject("Host")->AddComponent<UIWindowMount>();
  }
  void WriteTemplate(const std::string& name, const std::string& json) {
    auto folder = std::filesystem::path(dir.str()) / NewUIWindow::folder;
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a test asks for the window.
    std::ofstream(folder / (name + ".json")) << json;
  }

  // Declared before world and so destroyed after it: the folder outlives whatever was loaded from
  // it.
  ui_test::TempDir dir;
  engine::World world;
  UIWindowMount* host = nullptr;
};

TEST_F(UIWindowMountTest, ChangeWindowsLoadsTheMainWindowOnceAndShowsIt) {
  WriteTemplate("MainWindow", R"({"name": "MainWindow", "position": [5, 6, 0], "scale": [2, 2, 2],
      "components": [{"type": "NewUIWindow", "window": 1}]})");
  host->ChangeWindows(UIWindowID::Main);
  ASSERT_EQ(host->mWindows.size(), 1u);
  NewUIWindow* w = host->mWindows[UIWindowID::Main].Get();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->gameObject()->activeSelf());
  EXPECT_EQ(w->transform().parent(), &host->transform());
  // The template asks for position (5, 6, 0) and scale 2, so zero and one here show that mounting
  // resets the local placement.
  EXPECT_EQ(w->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(w->transform().localScale(), (engine::Vector3{1, 1, 1}));

  host->ChangeWindows(UIWindowID::Main);  // mounted already: not loaded again
  EXPECT_EQ(host->mWindows[UIWindowID::Main].Get(), w);
  EXPECT_EQ(host->transform().children().size(), 1u);
}

TEST_F(UIWindowMountTest, MountingAnIdTwiceLogsAndKeepsTheFirst) {
  ui_test::LogCatcher log;
  auto make = [&](const char* name) {
    engine::GameObject* go = world.CreateObject(name);
    return go->AddComponent<NewUIWindow>();
  };
  NewUIWindow* first = make("A");
  host->Mount(UIWindowID::Main, first);
  host->Mount(UIWindowID::Main, make("B"));
  EXPECT_EQ(host->mWindows[UIWindowID::Main].Get(), first);
  EXPECT_TRUE(log.Has("Mainis mount"));
}

TEST_F(UIWindowMountTest, AMissingOrBrokenTemplateMountsNothing) {
  ui_test::LogCatcher log;
  host->ChangeWindows(UIWindowID::Main);
  EXPECT_TRUE(log.Has("no window template"));
  // The file now exists but does not parse, so this call gets past the lookup that failed above
  // and must still add no entry to mWindows.
  WriteTemplate("MainWindow", "{broken");
  host->ChangeWindows(UIWindowID::Main);
  host->ChangeWindows(UIWindowID::Playing);  // no template name for it at all
  EXPECT_TRUE(log.Has("no template for window Playing"));
  EXPECT_TRUE(host->mWindows.empty());
}

}  // namespace
