/*
 * Covers how the player's location decides whether consent is owed, and how a decision is stored
 * and passed on to the consent service. A test serves a location answer, initialises the location
 * service and then the consent service, and checks both the controllers and the record on disk.
 * Delayed answers, damaged files and a restart exercise the less regular paths. A separate test
 * covers which links a label may open.
 */
#include "engagement/consent/consent_controller.h"
#include "engagement/consent/geo_location_controller.h"
#include "engagement/consent/iubenda/iubenda_manager.h"
#include "support/backend_fixture.h"
#include "ui/kit/kit.h"
#include "ui/kit/links.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;

// A European country, so a player located here has to be asked for consent.
constexpr auto kGermany = R"({"country_code": "DE"})";

// Codes are matched exactly, including their case, and "CA" as a region counts only within the US:
// the row with "CA" twice is Canada. Without IsLocated neither region applies, whatever the codes
// say.
TEST(GeoDataTest, KnowsTheRegionsByTheirExactCodes) {
  const struct {
    const char *country, *region;
    bool european, californian;
  } cases[] = {{"DE", "BY", true, false},  {"GB", "", true, false},    {"CH", "", false, false},
               {"NO", "", false, false},   {"US", "CA", false, true},  {"US", "NY", false, false},
               {"CA", "CA", false, false}, {"de", "by", false, false}, {"us", "ca", false, false}};
  for (const auto& c : cases) {
    GeoData data{.CountryCode = c.country, .RegionCode = c.region};
    EXPECT_FALSE(data.IsEuropean() || data.IsCalifornian()) << "not located";
    data.IsLocated = true;
    EXPECT_EQ(data.IsEuropean(), c.european) << c.country;
    EXPECT_EQ(data.IsCalifornian(), c.californian) << c.country;
  }
}

struct ConsentTest : BackendTest {
  void Start(std::string_view location) {
    // The answer has to be in place before the services start, because the location service looks
    // it up while initialising and the consent service relies on the result.
    Serve("geolocation.json", location);
    UserData::InitUserData();
    Await(geo.InitializeService());
    Await(consent.InitializeService());
  }
  static LocalConsent Stored() {
    // Reads the file anew, so the tests see what was saved and not what the controller holds in
    // memory.
    return JsonObjectLocalFile<LocalConsent>("LocalConsent", true).Load();
  }

  JV_GeoLocationController& geo = JV_GeoLocationController::instance();
  JV_ConsentController& consent = JV_ConsentController::instance();
};

TEST_F(ConsentTest, AnAnswerWithoutACountryIsAFailedLookup) {
  ExpectError("GeoLocation status: failed to locate with error: ");
  // The answer's own "located" field is ignored; without a country code the lookup fails.
  Start(R"({"error": "quota exceeded", "located": true})");
  for (const auto* body : {"<html>", "null", "[]", R"({"country_code": ""})"}) {
    Serve("geolocation.json", body);
    Await(geo.StartLocatingTask({}, 5));
    EXPECT_FALSE(geo.GeoData().IsLocated) << body;
  }
  // One failure from the start and one for each of the four bodies.
  EXPECT_EQ(CountLogged("failed to locate"), 5);
  EXPECT_FALSE(JsonObjectLocalFile<GeoData>("GeoData", true).Load().IsLocated);
  EXPECT_FALSE(consent.IsConsentRequired());
}

TEST_F(ConsentTest, CallersShareALookup) {
  std::vector<std::string> heard;
  // This lookup is not awaited, so the next call finds it running and joins it. One request serves
  // both, and the first callback is still heard.
  geo.StartLocatingTask([&](const GeoData& data) { heard.push_back(*data.CountryCode); }, 5);
  Await(geo.StartLocatingTask({}, 5));
  EXPECT_THAT(heard, ElementsAre("US"));
  EXPECT_EQ(CallsTo("geolocation").size(), 1);
}

TEST_F(ConsentTest, DamagedRecordsGiveWayAndThePlayerIsAskedAgain) {
  // The damaged files must exist before the start, when the services load them.
  WriteFileAtomically(DataFolder() / "GeoData", "damaged");
  WriteFileAtomically(DataFolder() / "LocalConsent", "damaged");
  ExpectError("Exception occured when trying to load GeoData local file json");
  ExpectError("Exception occured when trying to load LocalConsent local file json : ");
  Start(kGermany);
  EXPECT_TRUE(consent.IsConsentRequired());
  EXPECT_EQ(Stored().general, std::nullopt);
}

TEST_F(ConsentTest, OnlyTheLatestDecisionSettlesWhatIsOwed) {
  Start(kGermany);
  // Sets how long the service takes to answer, then makes the decision: 1 second gives {"consent":
  // {"delay": 1}}, the doubled braces being literal ones.
  const auto post = [this](void (JV_ConsentController::*decide)(), int seconds) {
    Serve("faults.json", fmt::format(R"({{"consent": {{"delay": {}}}}})", seconds));
    (consent.*decide)();
  };
  post(&JV_ConsentController::GiveConsent, 1);
  post(&JV_ConsentController::WithdrawConsent, 3);
  // After 2 seconds the consent has been answered but the withdrawal, which takes 3, has not, so
  // an update is still owed.
  RunFor(2);
  EXPECT_TRUE(Stored().shouldUpdateRemote);
  RunFor(2);
  EXPECT_FALSE(Stored().shouldUpdateRemote);

  // Overtaken, the consent reaches the service after the withdrawal that followed it.
  post(&JV_ConsentController::GiveConsent, 3);
  post(&JV_ConsentController::WithdrawConsent, 1);
  // The withdrawal is answered after 1 second and the older consent after 3. The service now holds
  // the wrong decision last, so the update stays owed while the local record keeps the withdrawal.
  RunFor(4);
  EXPECT_TRUE(Stored().shouldUpdateRemote);
  EXPECT_EQ(Stored().general, false);
}

TEST_F(ConsentTest, TheEmbeddedServiceAnswersWithWhatItWasTold) {
  Start(R"({"country_code": "US", "region_code": "CA"})");
  auto& client = IubendaManager::instance();
  Await(consent.RegisterUser());
  Await(client.FetchUserPreferences());
  EXPECT_TRUE(consent.IsCCPANoticeRequired());

  // The notices are fetched before consent is given, since the stored consent lists the ones it
  // refers to. Withdrawing empties that list.
  Await(client.FetchLegalNotices());
  consent.GiveConsent();
  EXPECT_EQ(Stored().legalNotices.value().size(), 3);
  EXPECT_GT(Stored().legalNotices->at(0).GetAge(), std::chrono::days(60));
  consent.WithdrawConsent();
  EXPECT_TRUE(Stored().legalNotices.value().empty());
  // Lets the pending posts reach the service before the restart.
  RunFor(1);

  RestartServices();
  Await(client.FetchUserPreferences());
  EXPECT_FALSE(client.UserPreferences.value().general.value().value);
  EXPECT_FALSE(consent.IsCCPANoticeRequired());
  std::vector<Consent> newest;
  Await(client.GetConsent([&](const auto& answer) { newest = answer.value(); }));
  // Two decisions were sent, but only the newest comes back.
  ASSERT_EQ(newest.size(), 1);
  EXPECT_FALSE(newest[0].preferences.general);
}

TEST_F(ConsentTest, OnlyWebAndMailLinksOpen) {
  Label& label = kit::PlainText(AddCanvas(), "Text", kit::Type::Display.Centered());
  kit::OpenLinksOnTap(label.Object());
  for (const auto* link : {"https://a.example", "file:///etc/passwd", "HTTP://b.example",
                           "javascript:x", "mailto:c@d.example", "/bin/sh"}) {
    label.SetText(fmt::format(R"(<link="{}">MMMMM</link>)", link));
    // The new text gets its frames before the tap, which has to land on the new link.
    RunFrames();
    Tap("Text");
  }
  EXPECT_THAT(Device().openedUrls,
              ElementsAre("https://a.example", "HTTP://b.example", "mailto:c@d.example"));
}

}  // namespace
}  // namespace Jorvane
