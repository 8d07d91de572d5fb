#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "monetization/register_monetization_types.h"
#include "monetization/remote/location_manager.h"
#include "monetization/remote/remote_manager.h"
#include "monetization/remote/remote_utils.h"
#include "platform/network/network_reachability.h"
#include "platform/network/http_client.h"
#include "support/platform/frame_pump.h"
#include "support/platform/engine_test.h"
#include "support/https/loopback_http_server.h"

namespace {

using Reply = LoopbackHttpServer::Reply;

Reply Json(std::string body, int status = 200) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

class RemoteSettingsTest : public EngineTest {
 protected:
  static void SetUpTestSuite() { RegisterTypes({RegisterMonetizationTypes}); }

  RemoteSettingsTest() { acceptedLogPrefixes.push_back("Remote settings:"); }

  // The geo record delivered for `settings`, stepping frames until it arrives.
  GeoDataInfo Lookup(const LocationRemoteSettings& settings) {
    std::optional<GeoDataInfo> got;
    RemoteUtils::GetRemoteInfo<GeoDataInfo>(settings, [&](const GeoDataInfo& g) { got = g; });
    EXPECT_TRUE(StepFramesUntil(engine, [&] { return got.has_value(); }));
    return got.value_or(GeoDataInfo{});
  }

  LocationRemoteSettings SettingsFor(const std::string& path) {
    LocationRemoteSettings settings;
    settings.uri = server.Url(path);
    settings.defaultValue = {"default", "Nowhere"};
    return settings;
  }

  LoopbackHttpServer server;
};

TEST_F(RemoteSettingsTest, LookupsWhileDownloadingShareOneRequestAndLaterOnesAreAnsweredAtOnce) {
  Reply slow = Json(R"({"status":"success","country":"Germany"})");
  slow.mode = Reply::Mode::Trickle;
  slow.chunkDelayMs = 20;
  server.Route("/geo", slow);
  std::vector<std::string> heard;
  RemoteManager& remote = RemoteManager::Instance();
  remote.GetRemoteInfo(server.Url("/geo"), [&](const std::string& t) { heard.push_back("a" + t); });
  remote.GetRemoteInfo(server.Url("/geo"), [&](const std::string& t) { heard.push_back("b" + t); });
  remote.GetRemoteInfo(server.Url("/geo"), nullptr);  // a missing callback is skipped
  ASSERT_TRUE(StepFramesUntil(engine, [&] { return heard.size() == 2; }));
  const std::string body = R"({"status":"success","country":"Germany"})";
  EXPECT_EQ(heard, (std::vector<std::string>{"a" + body, "b" + body}));

  remote.GetRemoteInfo(server.Url("/geo"), [&](const std::string& t) { heard.push_back("c" + t); });
  ASSERT_EQ(heard.size(), 3u) << "a known address is answered at once";
  EXPECT_EQ(heard[2], "c" + body);
  Frames(30);
  EXPECT_EQ(server.RequestCount("/geo"), 1);
}

TEST_F(RemoteSettingsTest, GeoRepliesAreReadByMemberName) {
  struct Case {
    const char* name;
    Reply reply;
    std::string status, country;
    bool success;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"success", Json(R"({"status":"success","country":"Germany","city":"Berlin"})"),
       "success", "Germany", true, "Country: Germany, Success: True"},
      {"fail", Json(R"({"status":"fail","country":"Germany"})"), "fail", "Germany", false,
       "Country: Germany, Success: False"},
      {"no country", Json(R"({"status":"success"})"), "success", "", true,
       "Country: , Success: True"},
      {"wrong member type", Json(R"({"status":"success","country":7})"), "success", "", true,
       "Country: , Success: True"},
      // Nothing usable: the settings' default record.
      {"broken JSON", Json(R"({"status":"succ)"), "default", "Nowhere", false, ""},
      {"not an object", Json(R"(["success"])"), "default", "Nowhere", false, ""},
      {"empty reply", Json(""), "default", "Nowhere", false, ""},
      {"404", Json(R"({"status":"success","country":"Germany"})", 404), "default", "Nowhere",
       false, ""},
      {"500", Json("oops", 500), "default", "Nowhere", false, ""},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    std::string path = "/geo" + std::to_string(i);
    server.Route(path, c.reply);
    GeoDataInfo geo = Lookup(SettingsFor(path));
    EXPECT_EQ(geo.status, c.status) << c.name;
    EXPECT_EQ(geo.country, c.country) << c.name;
    EXPECT_EQ(geo.IsSuccess(), c.success) << c.name;
    if (!c.text.empty()) {
      EXPECT_EQ(geo.ToString(), c.text) << c.name;
    }
  }
  EXPECT_EQ(ExpectLog("is not valid JSON"), 1);
  EXPECT_EQ(ExpectLog("is not a JSON object"), 1);
  EXPECT_EQ(ExpectLog("has the wrong type"), 1);
}

TEST_F(RemoteSettingsTest, AFailedDownloadIsKeptForTheRunWhileOfflineNothingIsKept) {
  server.Route("/geo", Json(R"({"status":"success","country":"Germany"})", 500));
  LocationRemoteSettings settings = SettingsFor("/geo");
  EXPECT_EQ(Lookup(settings).status, "default");
  server.Route("/geo", Json(R"({"status":"success","country":"Germany"})"));
  EXPECT_EQ(Lookup(settings).status, "default") << "not fetched again in this run";
  EXPECT_EQ(server.RequestCount("/geo"), 1);
  EXPECT_EQ(ExpectLog("download of " + settings.uri + " failed"), 1);

  auto reachability = std::make_shared<platform::ScriptableNetworkReachability>(
      platform::NetworkReachability::NotReachable);
  platform::Network::InstallReachability(reachability);
  LocationRemoteSettings other = SettingsFor("/other");
  server.Route("/other", Json(R"({"status":"success","country":"Chile"})"));
  std::optional<GeoDataInfo> offline;
  RemoteUtils::GetRemoteInfo<GeoDataInfo>(other, [&](const GeoDataInfo& g) { offline = g; });
  ASSERT_TRUE(offline) << "offline answers at once";
  EXPECT_EQ(offline->status, "default");
  reachability->Set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Lookup(other).country, "Chile");
  EXPECT_EQ(server.RequestCount("/other"), 1);
}

TEST_F(RemoteSettingsTest, TheLocationManagerAsksTheAddressOfItsSettings) {
  server.Route("/geo", Json(R"({"status":"success","country":"Chile"})"));
  auto settings = std::make_unique<LocationRemoteSettings>();
  settings->uri = server.Url("/geo");
  platform::Resources::AddAsset(LocationRemoteSettings::kPath, std::move(settings));
  std::optional<GeoDataInfo> got;
  LocationManager::Instance().GetGeographicalCoordinates([&](const GeoDataInfo& g) { got = g; });
  ASSERT_TRUE(StepFramesUntil(engine, [&] { return got.has_value(); }));
  EXPECT_EQ(got->country, "Chile");
  ExpectNoOtherLog();
}

}  // namespace
