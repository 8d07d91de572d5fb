/*
 * Sends requests through the HTTP client to loopback servers, plain and TLS, and checks the
 * outcome, status, body and the thread of the callback. A callback runs while the engine steps
 * frames and not inside Send, so a test has to keep stepping until its answer is there. Routes are
 * set on the server before the request that needs them. Fetch also records a timing row per
 * request, and these rows are printed as a table once the suite ends.
 */
#include "platform/network/http_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/network/network_reachability.h"
#include "platform/engine/engine.h"
#include "support/platform/frame_pump.h"
#include "support/https/loopback_http_server.h"
#include "support/https/test_certificate.h"

using namespace platform;
using Reply = LoopbackHttpServer::Reply;

namespace {

// One row of the reply table: what the server does and the limits of the request, followed by the
// outcome, status and body expected from the client.
struct Case {
  const char* name;
  Reply reply;
  HttpLimits limits;
  HttpOutcome outcome;
  long status;
  std::string body;  // expected body
};

HttpLimits Short() {
  HttpLimits limits;
  // Far above the total limit, so it is the 300 ms total that ends a slow request.
  limits.connectTimeoutMs = 5'000;
  limits.totalTimeoutMs = 300;
  return limits;
}

Reply Make(int status, std::string body, Reply::Mode mode = Reply::Mode::Complete) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  reply.mode = mode;
  return reply;
}

// Duration is roughly bytes / chunk * delay: 400 bytes by 20 every 10 ms take about 200 ms, while
// 4000 by 10 every 50 ms need about 20 s and run into the short limit.
Reply Trickle(size_t bytes, size_t chunk, int delayMs) {
  Reply reply = Make(200, std::string(bytes, 'x'), Reply::Mode::Trickle);
  reply.chunkBytes = chunk;
  reply.chunkDelayMs = delayMs;
  return reply;
}

// The body is 2 MiB, twice the cap used below. With the length announced the client can refuse
// early; without it the excess shows only as bytes arrive.
Reply Huge(bool announced) {
  Reply reply = Make(200, std::string(2 << 20, 'h'));
  reply.announceLength = announced;
  return reply;
}

Reply Redirect(std::string location) {
  Reply reply = Make(302, "");
  reply.location = std::move(location);
  return reply;
}

// One row per case, printed when the suite ends: what the client delivered and how long it
// took (informative only; nothing asserts on time).
std::vector<std::string>& Rows() {
  static std::vector<std::string> rows;
  return rows;
}

class HttpClientTest : public ::testing::Test {
 protected:
  // Static, as gtest requires, so it cannot reach fixture members; the rows therefore live in a
  // function-local static shared by the tests.
  static void TearDownTestSuite() {
    std::printf("\n| case | outcome | status | body bytes | ms |\n|---|---|---|---|---|\n");
    for (const std::string& row : Rows()) std::printf("%s\n", row.c_str());
  }

  // Sends `request` and steps frames until its callback ran; records the row.
  HttpResponse Fetch(const char* name, HttpRequest request) {
    // Empty until the callback ran, which keeps "no answer yet" apart from a response with default
    // values.
    std::optional<HttpResponse> delivered;
    auto mainThread = std::this_thread::get_id();
    auto started = std::chrono::steady_clock::now();
    HttpClient::Current().Send(std::move(request), [&](const HttpResponse& response) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      delivered = response;
    });
    // No frame has been stepped yet, so a value here would mean the callback ran before Send
    // returned.
    EXPECT_FALSE(delivered) << "delivered inside Send";
    EXPECT_TRUE(StepFramesUntil(engine, [&] { return delivered.has_value(); }));
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                          started)
                    .count();
    // The wait gave up; reading the empty optional below would be undefined.
    if (!delivered) return {};
    char row[256];
    std::snprintf(row, sizeof row, "| %s | %s | %ld | %zu | %.0f |", name,
                  std::string(ToString(delivered->outcome)).c_str(), delivered->statusCode,
                  delivered->body.size(), ms);
    Rows().push_back(row);
    return *delivered;
  }

  HttpResponse FetchGet(const char* name, const std::string& url, HttpLimits limits = {}) {
    HttpRequest request;
    request.url = url;
    request.limits = limits;
    return Fetch(name, std::move(request));
  }

  Engine engine;
  LoopbackHttpServer server;
};

TEST_F(HttpClientTest, RepliesAndFailuresAreDeliveredOnTheMainThreadInAFrame) {
  HttpLimits capped;
  // 1 MiB, applied to the two huge replies.
  capped.maxReplyBytes = 1 << 20;
  const std::vector<Case> cases = {
      {"200 with JSON", Make(200, R"({"status":"success","country":"Germany"})"), {},
       HttpOutcome::Ok, 200, R"({"status":"success","country":"Germany"})"},
      {"broken JSON", Make(200, R"({"status":"succ)"), {}, HttpOutcome::Ok, 200,
       R"({"status":"succ)"},
      {"404", Make(404, "gone"), {}, HttpOutcome::HttpError, 404, "gone"},
      {"500", Make(500, "oops"), {}, HttpOutcome::HttpError, 500, "oops"},
      {"reply never comes", Make(200, "", Reply::Mode::Never), Short(), HttpOutcome::Timeout,
       0, ""},
      {"slow trickle that finishes", Trickle(400, 20, 10), {}, HttpOutcome::Ok, 200,
       std::string(400, 'x')},
      {"trickle past the total timeout", Trickle(4000, 10, 50), Short(),
       HttpOutcome::Timeout, 200, ""},
      {"huge body, length announced", Huge(true), capped, HttpOutcome::TooLarge, 200, ""},
      {"huge body, length not announced", Huge(false), capped, HttpOutcome::TooLarge, 200, ""},
      {"closed before the body ends", Make(200, std::string(1000, 'c'), Reply::Mode::CloseEarly),
       {}, HttpOutcome::Failed, 200, ""},
      {"redirect to http", Redirect("/json"), {}, HttpOutcome::Ok, 200,
       R"({"status":"success","country":"Germany"})"},
      {"redirect to ftp", Redirect("ftp://127.0.0.1/file"), {}, HttpOutcome::BadAddress, 302,
       ""},
      {"redirect loop", Redirect("/loop"), {}, HttpOutcome::Failed, 302, ""},
  };
  // The target of the "redirect to http" row, serving the same reply as the first row.
  server.Route("/json", cases[0].reply);
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // The loop row must be served under the very path its reply points to; the others get a path
    // made from their index.
    std::string path = std::string(c.name) == "redirect loop" ? "/loop" : "/case" + std::to_string(i);
    server.Route(path, c.reply);
    HttpResponse response = FetchGet(c.name, server.Url(path), c.limits);
    EXPECT_EQ(response.outcome, c.outcome) << c.name << ": " << response.error;
    // A status received before the failure is kept, as with 200 on a reply that is too large,
    // while 0 means that no status arrived.
    EXPECT_EQ(response.statusCode, c.status) << c.name;
    // Failed transfers expect an empty body even when part of it came in, whereas 404 and 500 keep
    // theirs.
    EXPECT_EQ(response.body, c.body) << c.name;
    // Holds in both directions: an Ok response has no error text, and any other outcome has one.
    EXPECT_EQ(response.error.empty(), c.outcome == HttpOutcome::Ok) << c.name;
  }
  EXPECT_EQ(HttpClient::Current().Pending(), 0u);
}

TEST_F(HttpClientTest, RefusedBadAndOfflineRequestsFailWithoutReachingAServer) {
  // Started and then stopped to obtain an address where nothing listens any more.
  LoopbackHttpServer closed;
  std::string refusedUrl = closed.Url("/nobody");
  closed.Stop();
  EXPECT_EQ(FetchGet("connection refused", refusedUrl).outcome, HttpOutcome::Failed);
  // Two other schemes, an address without a host and one without a scheme.
  for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/passwd", "http://", "/relative"}) {
    EXPECT_EQ(FetchGet("not http", url).outcome, HttpOutcome::BadAddress) << url;
  }
  // The test keeps its own reference after installing the object, so it can switch the state
  // between requests.
  auto reachability = std::make_shared<ScriptableNetworkReachability>(
      NetworkReachability::NotReachable);
  Network::InstallReachability(reachability);
  server.Route("/json", Make(200, "{}"));
  EXPECT_EQ(FetchGet("offline", server.Url("/json")).outcome, HttpOutcome::Offline);
  reachability->Set(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(FetchGet("back online", server.Url("/json")).outcome, HttpOutcome::Ok);
  // Counts the request made back online; the offline one failed before reaching the server.
  EXPECT_EQ(server.RequestCount("/json"), 1);
}

TEST_F(HttpClientTest, PostSendsItsBodyAndContentType) {
  server.Route("/collect", Make(204, ""));
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = server.Url("/collect");
  request.body = R"({"events":[]})";
  request.contentType = "application/json";
  // Passed as a copy, so the original body is still there to compare with what the server
  // received.
  EXPECT_EQ(Fetch("POST", request).outcome, HttpOutcome::Ok);
  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, request.body);
  // The server's header map is looked up by the lower-case name.
  EXPECT_EQ(requests[0].headers["content-type"], "application/json");
}

// https with a certificate authority made for the test: verification is on (the system's
// authorities do not know the server), and a redirect from https to plain http is refused
// before the plain server is asked.
TEST_F(HttpClientTest, HttpsVerifiesTheServerAndRefusesARedirectToPlainHttp) {
  // The process id keeps test processes running at the same time from sharing one certificate
  // file.
  TestCertificate authority(std::filesystem::temp_directory_path() /
                            ("skate-test-ca-" + std::to_string(getpid()) + ".pem"));
  // Port 0 lets the system choose a free port. The server gets a pointer to the certificate, which
  // is declared first and so outlives it.
  LoopbackHttpServer secure(0, &authority);
  server.Route("/plain", Make(200, R"({"plain":true})"));
  secure.Route("/json", Make(200, R"({"secure":true})"));
  secure.Route("/to-https", Redirect(secure.Url("/json")));
  secure.Route("/to-http", Redirect(server.Url("/plain")));
  struct TlsCase {
    const char* name;
    const char* path;
    bool trusted;
    HttpOutcome outcome;
  };
  const TlsCase cases[] = {
      {"https, trusted authority", "/json", true, HttpOutcome::Ok},
      {"https, unknown authority", "/json", false, HttpOutcome::Failed},
      {"https redirect to https", "/to-https", true, HttpOutcome::Ok},
      {"https redirect to http", "/to-http", true, HttpOutcome::BadAddress},
  };
  for (const TlsCase& c : cases) {
    SCOPED_TRACE(c.name);
    HttpRequest request;
    request.url = secure.Url(c.path);
    // Leaving caFile unset keeps the client on its default authorities, which is what makes the
    // second case fail.
    if (c.trusted) request.caFile = authority.PemFile().string();
    HttpResponse response = Fetch(c.name, request);
    EXPECT_EQ(response.outcome, c.outcome) << response.error;
    if (c.outcome == HttpOutcome::Ok) {
      EXPECT_EQ(response.body, R"({"secure":true})");
    }
    if (!c.trusted) {
      EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    }
  }
  EXPECT_EQ(server.RequestCount("/plain"), 0);
  // The direct trusted request and the redirect to https. The case with the unknown authority
  // stopped at the handshake, so its request was not counted.
  EXPECT_EQ(secure.RequestCount("/json"), 2);
}

// Frames go on at their pace while a reply hangs and another trickles: the longest frame is
// printed (the figure of the report), nothing asserts on time.
TEST_F(HttpClientTest, FramesRunWhileTransfersHangOrTrickle) {
  server.Route("/hang", Make(200, "", Reply::Mode::Never));
  server.Route("/trickle", Trickle(2000, 10, 5));
  int delivered = 0;
  HttpClient::Current().Get(server.Url("/hang"), [&](const HttpResponse&) { ++delivered; });
  HttpClient::Current().Get(server.Url("/trickle"), [&](const HttpResponse&) { ++delivered; });
  double longest = 0.0;
  auto started = std::chrono::steady_clock::now();
  int frames = 0;
  // Runs until one reply arrived and at least 120 frames have passed, so the measurement covers a
  // fair number of frames even if the trickle ends early.
  while (delivered == 0 || frames < 120) {
    auto before = std::chrono::steady_clock::now();
    engine.StepFrames(1);
    // Measured before the sleep, so the figure covers the frame itself and not the pause.
    longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - before)
                                    .count());
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Ends the loop if nothing arrives, so that the checks below report the failure instead of the
    // test hanging.
    if (std::chrono::steady_clock::now() - started > std::chrono::seconds(30)) break;
  }
  EXPECT_EQ(delivered, 1) << "the trickle ends, the hanging reply does not";
  EXPECT_EQ(HttpClient::Current().Pending(), 1u);
  std::printf("\n%d frames while a reply hung and another trickled; longest frame %.2f ms\n",
              frames, longest);
}

TEST(HttpClientShutdown, AnEngineEndingWithATransferHangingDropsItsCallback) {
  LoopbackHttpServer server;
  server.Route("/hang", Make(200, "", Reply::Mode::Never));
  bool called = false;
  {
    // In a scope of its own, so the engine ends while the server and the flag captured by the
    // callback are still alive.
    Engine engine;
    HttpClient::Current().Get(server.Url("/hang"), [&](const HttpResponse&) { called = true; });
    // Waits until the server has seen the request; otherwise the engine could end before the
    // transfer had really begun.
    EXPECT_TRUE(StepFramesUntil(engine, [&] { return server.RequestCount("/hang") == 1; }));
  }
  EXPECT_FALSE(called);
}

}  // namespace
