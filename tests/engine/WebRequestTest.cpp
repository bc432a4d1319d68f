/*
 * Sends requests through WebClient over real sockets to a LocalHttpServer owned by the same
 * fixture, and checks how they end. A typical test gives the server a route, content or a fault,
 * starts a request, then steps the world until the request is done or the server has seen it. The
 * handle that comes back carries the outcome: result, status, error text, headers and body. World
 * and server are fixture members, so a test begins with a new client, no routes and request counts
 * at zero.
 */
#include "tests/support/TempDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/WebClient.h"
#include "engine/World.h"
#include "tools/server/LocalHttpServer.h"
#include "tools/server/ReservedPort.h"

using namespace engine;
using tools::HttpFault;
using tools::HttpReply;
using tools::HttpRequestInfo;
namespace fs = std::filesystem;

namespace {

// World time per step, not real time: the limits and waits in these tests run on the real clock,
// so the number of steps says nothing about how long a transfer took.
constexpr double kDt = 1.0 / 32;
// The network is real, so loops run until the request is done; this bound only stops a hang.
constexpr int kMaxFrames = 4000;

// An empty component, needed because a routine is started on a component of an object in the
// world.
class Fetcher : public Behaviour<Fetcher> {};

// The handle is taken by value, so the suspended routine itself keeps the request alive; a caller
// may pass a temporary. The vector is a reference and has to outlive the routine.
Routine AwaitRequest(std::shared_ptr<WebRequest> r, std::vector<int64_t>& resumedAt) {
  co_await r;
  resumedAt.push_back(Time::frameCount());
}

using TempDir = test_support::TempDir;

// The stream is a temporary that closes at the end of its statement, so the bytes are on disk
// before a request reads them.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// A false return from the two Run helpers means the frame bound was reached, so tests wrap them in
// ASSERT_TRUE before they look at the result.
class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // Port 0 lets the system pick a free port, so tests running side by side don't collide;
    // addresses must therefore come from server.Url(). A fatal failure here skips the test body.
    ASSERT_TRUE(server.Start(0, &error)) << error;
  }

  // Reaches through world, so it must not be called once a test has reset it.
  WebClient& client() { return world->Get<WebClient>(); }

  // Step frames until the request is done, waiting on the sockets between frames.
  bool RunUntilDone(const WebRequest& r) {
    for (int i = 0; i < kMaxFrames && !r.IsDone(); ++i) {
      world->Step(kDt);
      // No wait after the last step: with the request done there may be no socket activity left to
      // wake up for.
      if (!r.IsDone()) client().WaitForActivity(10);
    }
    return r.IsDone();
  }

  // Step frames until the server has seen count requests for path.
  bool RunUntilRequested(std::string_view path, int count) {
    // The count comes from the server's side. Reaching it proves that the request arrived, not
    // that the answer has been read.
    for (int i = 0; i < kMaxFrames && server.RequestCount(path) < count; ++i) {
      world->Step(kDt);
      client().WaitForActivity(10);
    }
    return server.RequestCount(path) >= count;
  }

  // Held by pointer so that a test can destroy the world while transfers are still running.
  std::unique_ptr<World> world = std::make_unique<World>();
  tools::LocalHttpServer server;
};

TEST_F(WebRequestTest, OkGivesStatusHeadersAndBody) {
  server.SetRoute("/hello", [](const HttpRequestInfo& req) {
    // The server echoes the header it saw, so the body "hi hen" proves that the option reached the
    // wire; without it the body would be "hi nobody".
    auto it = std::find_if(req.headers.begin(), req.headers.end(),
                           [](const auto& h) { return h.first == "X-Player"; });
    std::string who = it == req.headers.end() ? "nobody" : it->second;
    return HttpReply{200, "hi " + who, "text/plain", {{"X-Test", "yes"}}};
  });
  WebRequestOptions options;
  options.noProgressSeconds = 5;
  options.timeoutSeconds = 30;
  options.headers = {{"X-Player", "hen"}};
  auto r = client().Get(server.Url("/hello"), options);
  // Get returns before the transfer has finished; the outcome is read after stepping.
  EXPECT_FALSE(r->IsDone());
  ASSERT_TRUE(RunUntilDone(*r));
  EXPECT_TRUE(r->Succeeded()) << r->error();
  EXPECT_EQ(r->result(), WebResult::Success);
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->status(), 200);
  EXPECT_EQ(r->text(), "hi hen");
  // "hi hen" is 6 bytes.
  EXPECT_EQ(r->bytesReceived(), 6u);
  EXPECT_EQ(r->Header("x-test"), "yes");  // names compare without case
  EXPECT_EQ(r->Header("Content-Type"), "text/plain");
  EXPECT_EQ(r->Header("X-Absent"), std::nullopt);
  EXPECT_EQ(r->Progress(), 1.0f);
  EXPECT_EQ(client().ActiveCount(), 0u);
}

// X-Old is sent with the 302 answer alone. Finding it absent shows that headers from the hop
// before are dropped and not merged into the final ones.
TEST_F(WebRequestTest, FollowsRedirectsAndKeepsTheFinalResponse) {
  server.SetRoute("/old", [this](const HttpRequestInfo&) {
    return HttpReply{302, "", "text/plain", {{"Location", server.Url("/new")}, {"X-Old", "1"}}};
  });
  server.SetContent("/new", "moved here", "text/plain");
  auto r = client().Get(server.Url("/old"));
  ASSERT_TRUE(RunUntilDone(*r));
  EXPECT_TRUE(r->Succeeded()) << r->error();
  EXPECT_EQ(r->text(), "moved here");
  EXPECT_EQ(r->Header("X-Old"), std::nullopt);
}

struct FaultCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  HttpFault fault;
  WebResult result;
  // Stays 0 when the connection ended before any status line came.
  long status;
};

class WebRequestFaults : public WebRequestTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WebRequestFaults, FailWithAnErrorText) {
  const FaultCase& c = GetParam();
  server.SetContent("/file", std::string(1000, 'a'));
  // The fault takes the place of the content set above for the same path.
  server.SetFault("/file", c.fault);
  auto r = client().Get(server.Url("/file"));
  ASSERT_TRUE(RunUntilDone(*r));
  EXPECT_FALSE(r->Succeeded());
  EXPECT_EQ(r->result(), c.result) << r->error();
  EXPECT_EQ(r->status(), c.status);
  EXPECT_FALSE(r->error().empty());
  // The 1000-byte body breaks off after 500 bytes. The status is still 200 because the headers had
  // arrived, so status alone can't tell a whole body from a cut one; result() can.
  if (c.fault == HttpFault::Truncate) {
    EXPECT_EQ(r->bytesReceived(), 500u);  // what was sent
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestFaults,
    ::testing::Values(FaultCase{"NotFound", HttpFault::NotFound, WebResult::HttpError, 404},
                      FaultCase{"ServerError", HttpFault::ServerError, WebResult::HttpError, 500},
                      FaultCase{"ClosedWithoutAnswer", HttpFault::Refuse, WebResult::NetworkError, 0},
                      FaultCase{"TruncatedBody", HttpFault::Truncate, WebResult::Truncated, 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, UnknownPathIs404WithTheStatusLineAsError) {
  auto r = client().Get(server.Url("/nothing/here"));
  ASSERT_TRUE(RunUntilDone(*r));
  EXPECT_EQ(r->result(), WebResult::HttpError);
  EXPECT_EQ(r->status(), 404);
  EXPECT_NE(r->error().find("404"), std::string::npos) << r->error();
}

TEST_F(WebRequestTest, RefusedWhenNothingListens) {
  // Holds the port without answering on it until the end of the test, so no other program can take
  // it and reply.
  tools::ReservedPort closed;
  ASSERT_NE(closed.port(), 0);
  auto r = client().Get(closed.Url("/Version/version.text"));
  ASSERT_TRUE(RunUntilDone(*r));
  EXPECT_EQ(r->result(), WebResult::NetworkError);
  EXPECT_EQ(r->status(), 0);
  EXPECT_FALSE(r->error().empty());
}

TEST_F(WebRequestTest, StallEndsWithNoProgressAfterTheLimit) {
  server.SetFault("/slow", HttpFault::Stall);
  WebRequestOptions options;
  options.noProgressSeconds = 0.3;
  auto started = std::chrono::steady_clock::now();
  auto r = client().Get(server.Url("/slow"), options);
  ASSERT_TRUE(RunUntilDone(*r));
  // Ten steps of 1/32 s already make 0.3125 s of world time, so this is checked on steady_clock:
  // the limit has to be measured in real time.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
  EXPECT_EQ(r->result(), WebResult::NoProgress);
  EXPECT_FALSE(r->Succeeded());
  EXPECT_FALSE(r->error().empty());
  EXPECT_EQ(r->status(), 200);  // the headers came, the body never did
  EXPECT_EQ(r->bytesReceived(), 0u);
}

// The same stall under the other limit: the result must name the limit that ended the request,
// Timeout here and NoProgress above.
TEST_F(WebRequestTest, StallEndsWithTheTotalTimeout) {
  server.SetFault("/slow", HttpFault::Stall);
  WebRequestOptions options;
  options.timeoutSeconds = 0.3;
  auto r = client().Get(server.Url("/slow"), options);
  ASSERT_TRUE(RunUntilDone(*r));
  EXPECT_EQ(r->result(), WebResult::Timeout);
  EXPECT_FALSE(r->error().empty());
}

TEST_F(WebRequestTest, BodyOverTheLimitIsAnError) {
  server.SetContent("/big", std::string(100, 'b'));
  WebRequestOptions options;
  options.maxBodyBytes = 10;
  auto r = client().Get(server.Url("/big"), options);
  ASSERT_TRUE(RunUntilDone(*r));
  EXPECT_EQ(r->result(), WebResult::TooLarge);
  // The body has 100 bytes and the limit is 10. How many were kept before the stop is left open,
  // but never more than the limit.
  EXPECT_LE(r->bytesReceived(), 10u);
}

TEST_F(WebRequestTest, HeaderWithLineBreakIsRefusedBeforeSending) {
  WebRequestOptions options;
  // The line break would turn one value into a second header line. Nothing steps the world here,
  // so the request must be done as soon as Get returns, with no transfer started.
  options.headers = {{"X-A", "1\r\nX-Forged: yes"}};
  auto r = client().Get(server.Url("/hello"), options);
  EXPECT_TRUE(r->IsDone());
  EXPECT_EQ(r->result(), WebResult::NetworkError);
  EXPECT_EQ(client().ActiveCount(), 0u);
}

TEST_F(WebRequestTest, AwaitingRoutineResumesInTheFrameTheRequestIsDone) {
  server.SetContent("/version", R"({"version":1001})", "application/json");
  auto r = client().Get(server.Url("/version"));
  auto* host = world->CreateObject("loader")->AddComponent<Fetcher>();
  std::vector<int64_t> resumedAt;
  host->StartRoutine(AwaitRequest(r, resumedAt));
  EXPECT_TRUE(resumedAt.empty());
  // Written out instead of calling RunUntilDone, to check after each unfinished frame that the
  // routine is still waiting.
  for (int i = 0; i < kMaxFrames && !r->IsDone(); ++i) {
    world->Step(kDt);
    if (r->IsDone()) break;
    EXPECT_TRUE(resumedAt.empty());
    client().WaitForActivity(10);
  }
  ASSERT_TRUE(r->IsDone());
  ASSERT_EQ(resumedAt.size(), 1u);
  // The loop stops right after the step that finished the request, so the frame count has not
  // moved on: done in frame 7 means resumedAt holds 7.
  EXPECT_EQ(resumedAt[0], world->time().frameCount);
  EXPECT_TRUE(r->Succeeded()) << r->error();
}

// Three transfers with different owners are cut off together: one held by the test, one held by a
// suspended routine, one with no handle outside the client.
TEST_F(WebRequestTest, DestroyingTheWorldMidTransferAbortsCleanly) {
  server.SetFault("/slow", HttpFault::Stall);
  auto held = client().Get(server.Url("/slow"));
  auto* host = world->CreateObject("loader")->AddComponent<Fetcher>();
  std::vector<int64_t> resumedAt;
  host->StartRoutine(AwaitRequest(client().Get(server.Url("/slow")), resumedAt));
  client().GetAndForget(server.Url("/slow"));
  // Waits until all three have reached the server, so that the world is destroyed with open
  // connections and not with requests still unsent.
  ASSERT_TRUE(RunUntilRequested("/slow", 3));

  world.reset();
  EXPECT_TRUE(held->IsDone());
  EXPECT_EQ(held->result(), WebResult::Aborted);
  EXPECT_FALSE(held->error().empty());
  // The routine goes away with its host and is not resumed by the abort.
  EXPECT_TRUE(resumedAt.empty());
  // The handle has outlived its client, so releasing it must not reach back into it.
  held.reset();
  server.Stop();  // prompt even though three connections were stalled
  EXPECT_FALSE(server.running());
}

TEST_F(WebRequestTest, DroppingTheLastHandleCancelsTheTransfer) {
  server.SetFault("/slow", HttpFault::Stall);
  auto r = client().Get(server.Url("/slow"));
  ASSERT_TRUE(RunUntilRequested("/slow", 1));
  EXPECT_EQ(client().ActiveCount(), 1u);
  // The client doesn't keep a request from Get alive by itself. Dropping the handle ends the
  // transfer at once, before any step; the step and the second request then show that the client
  // still works.
  r.reset();
  EXPECT_EQ(client().ActiveCount(), 0u);
  world->Step(kDt);

  server.SetContent("/after", "still serving");
  auto next = client().Get(server.Url("/after"));
  ASSERT_TRUE(RunUntilDone(*next));
  EXPECT_EQ(next->text(), "still serving");
}

TEST_F(WebRequestTest, StoppingTheServerEndsAStalledTransfer) {
  server.SetFault("/slow", HttpFault::Stall);
  auto r = client().Get(server.Url("/slow"));
  ASSERT_TRUE(RunUntilRequested("/slow", 1));
  server.Stop();  // must not wait for the stall to run out
  ASSERT_TRUE(RunUntilDone(*r));
  EXPECT_EQ(r->result(), WebResult::Truncated);  // the announced body never came
}

TEST_F(WebRequestTest, StartFailsOnATakenPort) {
  tools::ReservedPort taken;
  tools::LocalHttpServer other;
  std::string error;
  EXPECT_FALSE(other.Start(taken.port(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(other.running());
  // Ports end at 65535. Cut to 16 bits, 70000 would become 4464 and might start, so it has to be
  // refused as it stands.
  EXPECT_FALSE(other.Start(70000, &error));
}

TEST_F(WebRequestTest, AbortEndsTheRequestAtOnce) {
  server.SetFault("/slow", HttpFault::Stall);
  auto r = client().Get(server.Url("/slow"));
  ASSERT_TRUE(RunUntilRequested("/slow", 1));
  r->Abort();
  EXPECT_TRUE(r->IsDone());
  EXPECT_EQ(r->result(), WebResult::Aborted);
  EXPECT_EQ(client().ActiveCount(), 0u);
}

TEST_F(WebRequestTest, ForgottenRequestStillRunsToTheEnd) {
  server.SetContent("/log", "ok");
  client().GetAndForget(server.Url("/log"));
  ASSERT_TRUE(RunUntilRequested("/log", 1));
  // The server counts the request before the client has read the answer, and there is no handle to
  // ask, so the active count tells when it is over.
  for (int i = 0; i < kMaxFrames && client().ActiveCount() > 0; ++i) {
    world->Step(kDt);
    client().WaitForActivity(10);
  }
  EXPECT_EQ(client().ActiveCount(), 0u);
}

TEST_F(WebRequestTest, ReadsLocalFilesForBuiltInCopies) {
  TempDir dir;
  WriteText(dir / "config.ab", "bundle bytes");
  // An absolute path begins with a slash, which gives the URL its three slashes.
  auto r = client().Get("file://" + (dir / "config.ab").string());
  ASSERT_TRUE(RunUntilDone(*r));
  EXPECT_TRUE(r->Succeeded()) << r->error();
  EXPECT_EQ(r->text(), "bundle bytes");

  auto missing = client().Get("file://" + (dir / "absent.ab").string());
  ASSERT_TRUE(RunUntilDone(*missing));
  EXPECT_EQ(missing->result(), WebResult::NetworkError);
  EXPECT_FALSE(missing->error().empty());
}

TEST_F(WebRequestTest, ServesAFolderAndNothingOutsideIt) {
  TempDir dir;
  WriteText(dir / "root/Version/version.text", R"({"version":"1002"})");
  WriteText(dir / "secret.txt", "keep out");
  // The link lies inside the served folder but points out of it, so checking the path's text alone
  // would let it through.
  fs::create_symlink(dir / "secret.txt", dir / "root/link.txt");
  server.ServeFolder((dir / "root").string());

  struct Case {
    const char* path;
    long status;
  };
  // 404 is for names inside the folder with no file to serve, 403 for paths that are refused.
  // Decoded, "/Version/..%2f..%2fsecret.txt" climbs two levels to a file that does exist, so a 404
  // there would be wrong. An empty segment, as in "//", is refused too.
  const Case cases[] = {
      {"/Version/version.text", 200}, {"/Version/absent.text", 404}, {"/", 404},
      {"/Version", 404},  // folders are not listed
      {"/%2e%2e/secret.txt", 403},    {"/Version/..%2f..%2fsecret.txt", 403},
      {"/link.txt", 403},             {"/Version//version.text", 403},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = client().Get(server.Url(c.path));
    ASSERT_TRUE(RunUntilDone(*r));
    EXPECT_EQ(r->status(), c.status);
    if (c.status == 200) {
      EXPECT_EQ(r->text(), R"({"version":"1002"})");
    }
    // Those words stand only in secret.txt, so error answers are checked for them as well.
    EXPECT_EQ(r->text().find("keep out"), std::string::npos);
  }
}

TEST_F(WebRequestTest, ServerCountsRequestsAndRestartsOnAnotherPort) {
  server.SetContent("/a", "1");
  auto r = client().Get(server.Url("/a?x=1"));
  ASSERT_TRUE(RunUntilDone(*r));
  // Requests are counted by path without the query: "/a?x=1" counts for "/a".
  EXPECT_EQ(server.RequestCount("/a"), 1);
  EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>{"/a"});

  std::string error;
  EXPECT_FALSE(server.Start(0, &error));  // already running
  server.Stop();
  server.Stop();  // twice is fine
  ASSERT_TRUE(server.Start(0, &error)) << error;
  // The URL is built anew because the port may differ after the restart; the content set before
  // Stop is still served.
  auto again = client().Get(server.Url("/a"));
  ASSERT_TRUE(RunUntilDone(*again));
  EXPECT_EQ(again->text(), "1");
}
