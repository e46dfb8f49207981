#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/journey.h"

namespace Jorvane {
namespace {

// Remote config that makes a table background the default which the package lacks, so that the
// loading screen has to fetch it.
constexpr char kRubyByDefault[] = R"({"RCJV_CUSTOM_STORE_CONFIG": {"Backgrounds": {
    "BundleName": "backgrounds", "DefaultVariantName": "Ruby",
    "Variants": [{"VariantName": "Default"}, {"VariantName": "Ruby", "Remote": true}]}}})";

class Downloads : public Journey {
 protected:
  bool HasRuby() const { return exists(DataFolder() / "assetbundles/android/backgrounds.ruby_md"); }
  std::size_t Fetches() const { return Calls("storage", "GetBytes").size(); }
};

TEST_F(Downloads, ADefaultThatIsNotShippedArrivesWhileLoadingAndIsKept) {
  Serve("remote_config.json", kRubyByDefault);
  Launch();
  WaitFor("Play");
  EXPECT_TRUE(HasRuby());
  EXPECT_EQ(Fetches(), 1);

  // With storage out of reach, nothing is missed.
  Serve("faults.json", R"({"storage": {"fail": true}})");
  Relaunch();
  Tap("Play");
  WaitFor("SeeCards");
  EXPECT_EQ(Fetches(), 1);
}

TEST_F(Downloads, AFailedStartUpDownloadKeepsTheShippedLookAndIsTriedAtTheNextLaunch) {
  ExpectError("storage is unavailable");
  ExpectError("An exception occured during backgrounds.ruby download");
  Serve("remote_config.json", kRubyByDefault);
  Serve("faults.json", R"({"storage": {"fail": true}})");
  Launch();
  WaitFor("Play");
  EXPECT_FALSE(HasRuby());

  Serve("faults.json", "{}");
  Relaunch();
  WaitFor("Play");
  EXPECT_TRUE(HasRuby());
  EXPECT_EQ(Fetches(), 2);
}

}  // namespace
}  // namespace Jorvane
