/*
 * Drives the server clock through scripted replies and simulated frames. Init starts a run of
 * requests, and each later step moves the status between waiting, pausing, success and failure.
 * The frame length sets the round trip, so the corrected difference can be worked out exactly.
 */
#include "server_client/clock/svc_time_sync.h"

#include <gmock/gmock.h>

#include "support/fake_platform.h"

namespace tavlin::test {
namespace {

using Status = SvcTimeSync::SyncStatus;

struct TimeSync : testing::Test, Sandbox {
  void Init() {
    sync.Init("http://server/time", /*tolerance=*/0.5, /*pauseDuration=*/5,
              /*attemptsBeforePause=*/3, /*attemptsBeforeFail=*/10);
  }
  // Milliseconds by which the synchronised clock is ahead of the local one.
  qint64 Difference() const { return Time::UtcNow().msecsTo(sync.UtcNow()); }

  // Declared before http, which refers into it.
  FakePlatform platform{*this};
  FakeHttpClient& http = platform.http();
  SvcTimeSync& sync = SvcTimeSync::Instance();
};

TEST_F(TimeSync, TakesTheServersDifferenceLessHalfTheRoundTrip) {
  http.Handle("/time", HttpReply("1700000000000, +250\n"));
  Init();
  EXPECT_EQ(http.Last().Param("t"), ToText(Time::UnixMilliseconds()));
  EXPECT_FALSE(http.Last().Param("version").isEmpty());
  Step(1, 0.1);
  EXPECT_EQ(sync.Status(), Status::READY);
  // The second number of the reply is the difference. A round trip of 0.1 s takes off half, so 250
  // - 50 = 200.
  EXPECT_EQ(Difference(), 200);
}

TEST_F(TimeSync, IgnoresSlowAndUnreadableAnswers) {
  http.Script("", HttpReply("1,9000"));
  Init();
  // Half of 1.2 s is 0.6, above the tolerance of 0.5, so the answer counts as a failed attempt.
  Step(1, 1.2);
  EXPECT_TRUE(Logged("Too long before server response: 0.6"));

  // The last reply is the lowest 64-bit number, from which half a round trip cannot be subtracted.
  for (const auto& answer :
       {HttpReply("9000"), HttpReply("x,9000"), HttpReply("1,9000,1"), HttpReply(""),
        HttpReply("1,9000", 500), HttpReply("1,-9223372036854775808")}) {
    http.Script("", answer);
  }
  Advance(20, 0.1);
  EXPECT_EQ(sync.Status(), Status::FAILED);
  EXPECT_EQ(Difference(), 0);
}

TEST_F(TimeSync, PausesAfterEveryFourthFailureAndGivesUpAfterTen) {
  Init();
  for (const int sent : {4, 8}) {
    // Four seconds are less than the pause of five, so the pause is still on. Requests add up as 4
    // + 4 + 2 = 10.
    Advance(4, 0.1);
    EXPECT_EQ(sync.Status(), Status::PAUSE);
    EXPECT_EQ(http.Count(), sent);
    ASSERT_TRUE(AdvanceUntil([&] { return sync.Status() == Status::PENDING; }));
  }
  Advance(20, 0.1);
  EXPECT_EQ(sync.Status(), Status::FAILED);
  EXPECT_EQ(http.Count(), 10);
}

TEST_F(TimeSync, AResumeReplacesTheRunThatItInterrupts) {
  Init();
  ASSERT_TRUE(AdvanceUntil([&] { return sync.Status() == Status::PAUSE; }));
  http.Handle("", HttpReply("1,-3000"));
  sync.OnApplicationPause(false);
  // Longer than the old pause, so the interrupted run would show up as extra requests. The count
  // is the 4 failures plus 1.
  Advance(10, 0.1);
  EXPECT_EQ(sync.Status(), Status::READY);
  EXPECT_EQ(Difference(), -3050);
  EXPECT_EQ(http.Count(), 5);
}

TEST_F(TimeSync, SendsNothingWithoutAnAddress) {
  sync.Init("", 1, 1, 3, 10);
  sync.OnApplicationPause(false);
  EXPECT_EQ(sync.Status(), Status::NONE);
  EXPECT_EQ(http.Count(), 0);
}

}  // namespace
}  // namespace tavlin::test
