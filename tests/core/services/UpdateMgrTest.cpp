/*
 * Tests the per-frame registry that calls OnUpdate on registered objects. Tickers write their
 * names to one journal, so comparing it with an expected list checks who ran, how often and in
 * what order. Rigist and Remove are static and reach the registry of the current world; the first
 * registration creates the object that hosts it, and later tests move that object through scene
 * changes and destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/IUpdate.h"
#include "core/services/UpdateMgr.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

using game::IUpdate;
using game::UpdateMgr;

namespace {

// Writes its name to a shared journal on every call, then runs an optional action.
class Ticker : public IUpdate {
 public:
  // Keeps a pointer to the caller's journal, which must outlive the ticker; the fixture owns it,
  // so it does.
  Ticker(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(&j) {}
  void OnUpdate() override {
    journal->push_back(name);
    // Runs after the name is written, so a ticker that removes itself here is still in the journal
    // for this frame.
    if (action) action();
  }
  std::string name;
  std::vector<std::string>* journal;
  std::function<void()> action;
};

class UpdateMgrTest : public ::testing::Test {
 protected:
  engine::World w;
  std::vector<std::string> journal;
};

}  // namespace

TEST_F(UpdateMgrTest, CallsEachRegistrationOncePerFrameInRegistrationOrder) {
  Ticker a("a", journal), b("b", journal);
  UpdateMgr::Rigist(&a);
  UpdateMgr::Rigist(&b);
  UpdateMgr::Rigist(&a);  // twice registered, twice called
  w.Step(1.0 / 32);
  w.Step(1.0 / 32);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a", "a", "b", "a"}));
}

TEST_F(UpdateMgrTest, ChangesDuringTheWalkFollowTheListAsItStands) {
  Ticker a("a", journal), b("b", journal), c("c", journal), d("d", journal);
  // The walk goes by position. At position 0 a runs and the list turns from a, b, c into b, c, d;
  // position 1 is now c and position 2 is d, so b is passed over in this frame.
  a.action = [&] {
    UpdateMgr::Remove(&a);  // b moves into a's place and waits a frame
    UpdateMgr::Rigist(&d);  // appended: runs in this frame
  };
  UpdateMgr::Rigist(&a);
  UpdateMgr::Rigist(&b);
  UpdateMgr::Rigist(&c);
  w.Step(1.0 / 32);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "c", "d"}));
  journal.clear();
  w.Step(1.0 / 32);
  // The second frame walks the settled list b, c, d from the start, so b loses one frame only.
  EXPECT_EQ(journal, (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(UpdateMgrTest, RemoveBeforeAnyRegistrationDoesNothing) {
  Ticker a("a", journal);
  UpdateMgr::Remove(&a);
  // Remove does not create the host object just to find nothing in it; the search covers inactive
  // objects too.
  EXPECT_EQ(w.FindIncludingInactive(UpdateMgr::kObjectName), nullptr);
}

TEST_F(UpdateMgrTest, TheRegistryObjectSurvivesSceneChanges) {
  w.scenes().Register("Loading", [](engine::World&) {});
  w.scenes().Register("Game", [](engine::World&) {});
  // Loading is the current scene when the host is made, so the change to Game would take the host
  // away unless it is kept across scenes.
  w.scenes().LoadScene("Loading");
  Ticker a("a", journal);
  UpdateMgr::Rigist(&a);
  engine::GameObject* host = w.Find(UpdateMgr::kObjectName);
  ASSERT_NE(host, nullptr);
  w.scenes().LoadScene("Game");
  w.Step(1.0 / 32);
  EXPECT_EQ(w.Find(UpdateMgr::kObjectName), host);
  EXPECT_EQ(journal, std::vector<std::string>{"a"});
}

TEST_F(UpdateMgrTest, ADestroyedRegistryIsMadeAgainEmptyByTheNextRegistration) {
  Ticker a("a", journal), b("b", journal);
  UpdateMgr::Rigist(&a);
  engine::Ref<engine::GameObject> old(w.Find(UpdateMgr::kObjectName));
  // Destroy takes effect during the step, so the old host still exists when b registers on the
  // next line.
  w.Destroy(old.Get());
  UpdateMgr::Rigist(&b);  // in the frame of the destroy: kept by a new registry
  w.Step(1.0 / 32);
  EXPECT_FALSE(old);
  journal.clear();
  w.Step(1.0 / 32);
  EXPECT_EQ(journal, std::vector<std::string>{"b"});
  // a was registered with the old registry and is not carried over; the new list holds b alone.
  EXPECT_EQ(UpdateMgr::Instance().lists().size(), 1u);
}

TEST_F(UpdateMgrTest, AnObjectDestroyedWhileRegisteredIsNeverCalledAgain) {
  auto gone = std::make_unique<Ticker>("gone", journal);
  Ticker stays("stays", journal);
  UpdateMgr::Rigist(gone.get());
  UpdateMgr::Rigist(&stays);
  // Registered on both sides of stays, so destruction has to take out both entries; one left over
  // would be a dangling pointer in the walk.
  UpdateMgr::Rigist(gone.get());
  gone.reset();
  w.Step(1.0 / 32);
  EXPECT_EQ(journal, std::vector<std::string>{"stays"});
}
