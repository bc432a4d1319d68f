// Ad gift timers on real time, their persistence and the table row by progress.
#include "tests/core/data/DataTestWorld.h"

namespace game::test {
namespace {

// The manager is looked up through the world on each call, so no test keeps a reference to it
// across Restart().
class AdvertiseGiftMgrTest : public DataTest {
 protected:
  AdvertiseGiftMgr& gifts() { return world->Get<AdvertiseGiftMgr>(); }
};

TEST_F(AdvertiseGiftMgrTest, TimersRunOnRealTimeWhateverTheTimeScale) {
  gifts().SetGiftById(AdvertiseGiftEnum::Help, 10);
  // With a scale of 0 a timer on scaled time would still show 10; on real time 10 - 4 leaves 6.
  engine::Time::setTimeScale(0.0f);
  world->Advance(4.0);
  EXPECT_FLOAT_EQ(gifts().GetSurplusTime(AdvertiseGiftEnum::Help), 6.0f);
}

TEST_F(AdvertiseGiftMgrTest, SecondsLeftSurviveAClose) {
  gifts().SetGiftById(AdvertiseGiftEnum::Gold, 130);
  world->Advance(4.3125);  // 125.6875 s left
  Restart();
  // The fraction is cut off when stored, not rounded: 125.6875 comes back as 125, where rounding
  // would give 126.
  EXPECT_EQ(gifts().GetSurplusTime(AdvertiseGiftEnum::Gold), 125.0f);
  EXPECT_EQ(gifts().GetGiftData(AdvertiseGiftEnum::Gold).state, GiftState::Run);
}

TEST_F(AdvertiseGiftMgrTest, AKilledProcessNeverMakesATakenGiftClaimableAgain) {
  gifts().SetGiftById(AdvertiseGiftEnum::PassLevel, 300);
  gifts().AddOpenTimes(AdvertiseGiftEnum::PassLevel);
  gifts().SetGiftState(AdvertiseGiftEnum::PassLevel, GiftState::Idle);  // taken
  gifts().SetChallengeNumber_Gold(3);
  // Killed: the store is what the last change wrote (no shutdown save).
  std::string records = Text("Key_Wickmere_AdvertiseGiftData");
  std::string counters = Text("Key_Wickmere_AdvertiseGiftOtherData");
  // The fields are kind, state, seconds left and open count: PassLevel is 1, Idle is 0, 300
  // seconds remain and the gift was opened once. Taking the gift changes the state but leaves the
  // seconds as they were.
  EXPECT_EQ(records, "1,0,300,1;");
  // The third of the five counters is the gold challenge number set above.
  EXPECT_EQ(counters, "0,0,3,0,0");
  Restart();
  EXPECT_EQ(gifts().GetGiftData(AdvertiseGiftEnum::PassLevel).state, GiftState::Idle);
  EXPECT_EQ(gifts().GetGiftData(AdvertiseGiftEnum::PassLevel).openTimes, 1);
  EXPECT_EQ(gifts().ChallengeNumber_Gold(), 3);
}

TEST_F(AdvertiseGiftMgrTest, EndedTimersAreAnnouncedAfterThePassInOrder) {
  gifts().SetGiftById(AdvertiseGiftEnum::Diamond, 0.01f);
  gifts().SetGiftById(AdvertiseGiftEnum::Help, 0.02f);
  gifts().SetGiftById(AdvertiseGiftEnum::Free, 100);
  std::vector<AdvertiseGiftEnum> ended;
  // Adding a record from a handler would disturb a loop still walking the records, so the ended
  // kinds have to be gathered first and announced after the loop.
  gifts().OnTimeResultClick.Add([&](AdvertiseGiftEnum k) {
    ended.push_back(k);
    // A handler that adds a record while the frame's ends are announced.
    gifts().SetGiftById(AdvertiseGiftEnum::Gold, 50);
  });
  // One step of 0.03125 s outlasts both the 0.01 s and the 0.02 s timer, so both end in the same
  // frame, while Free with 100 s keeps running.
  world->Step(1.0 / 32);
  EXPECT_EQ(ended, (std::vector<AdvertiseGiftEnum>{AdvertiseGiftEnum::Diamond,
                                                   AdvertiseGiftEnum::Help}));
  EXPECT_EQ(gifts().GetGiftData(AdvertiseGiftEnum::Help).state, GiftState::Idle);
  EXPECT_EQ(gifts().GetGiftData(AdvertiseGiftEnum::Free).state, GiftState::Run);
}

TEST_F(AdvertiseGiftMgrTest, SettingAStateOfAnUntouchedKindEndsItNextFrame) {
  // Reading the time of a kind without a record gives 0 and must not create one, which the next
  // check confirms.
  EXPECT_EQ(gifts().GetSurplusTime(AdvertiseGiftEnum::Gold), 0.0f);
  EXPECT_FALSE(gifts().HasGiftData(AdvertiseGiftEnum::Gold));
  // Setting a state does create the record, with an open count of 1 and no time left, so the
  // running timer ends on the next step.
  gifts().SetGiftState(AdvertiseGiftEnum::Gold, GiftState::Run);
  EXPECT_EQ(gifts().GetGiftData(AdvertiseGiftEnum::Gold).openTimes, 1);
  std::vector<AdvertiseGiftEnum> ended;
  gifts().OnTimeResultClick.Add([&](AdvertiseGiftEnum k) { ended.push_back(k); });
  world->Step(1.0 / 32);
  EXPECT_EQ(ended, (std::vector<AdvertiseGiftEnum>{AdvertiseGiftEnum::Gold}));
}

TEST_F(AdvertiseGiftMgrTest, ThePauseStoresTheSecondsLeft) {
  gifts().SetGiftById(AdvertiseGiftEnum::Gold, 60);
  world->Advance(10);
  gifts().OnApplicationPause(true);
  // 60 - 10 leaves 50 seconds in state Run, which is 1. The open count is 0, since SetGiftById
  // alone doesn't count as an opening.
  EXPECT_EQ(Text("Key_Wickmere_AdvertiseGiftData"), "3,1,50,0;");
}

TEST_F(AdvertiseGiftMgrTest, TheRowFollowsThePassedLevels) {
  EXPECT_EQ(gifts().GetAdvertiseGiftInfo(AdvertiseGiftEnum::PassLevel)->index, 1);
  auto& levels = world->Get<LevelDataMgr>();
  // Five AddLevel calls, even with the same argument, move the lookup from row 1 to row 2, so the
  // row is chosen from the progress at the time of the call.
  for (int i = 0; i < 5; ++i) levels.AddLevel(900);
  EXPECT_EQ(gifts().GetAdvertiseGiftInfo(AdvertiseGiftEnum::PassLevel)->index, 2);
  EXPECT_EQ(gifts().GetAdvertiseGiftInfo(AdvertiseGiftEnum::Free), nullptr);  // no rows
}

}  // namespace
}  // namespace game::test
