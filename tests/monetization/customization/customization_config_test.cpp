/*
 * Checks how the remote store configuration becomes categories and variants, and which variant is
 * in effect. Parse() turns JSON text into a configuration; the tests then compare the names that
 * survived, the bundles derived from them and the errors logged for what was left out. The later
 * tests add stored preferences and downloaded files, because the choice depends on both. The store
 * shipped in the package is held to the same rules.
 */
#include "monetization/customization/customization_config.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/engine/preferences.h"
#include "platform/formats/files.h"
#include "support/bundles.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CustomizationConfigTest : public EngineTest {
 protected:
  // Goes through the same conversion from JSON as the shipped configuration, so key matching and
  // defaults are tested along with the rules.
  static CustomizationConfig Parse(std::string_view text) {
    return CustomizationConfig(FromJsonText<CustomStoreRemoteConfig>(text));
  }
  // Keeps the order of the categories, which the tests compare as well.
  static std::vector<std::string> NamesOf(const CustomizationConfig& config) {
    std::vector<std::string> names;
    for (const auto& category : config.Categories) names.push_back(category->Name);
    return names;
  }
  static std::vector<std::string> VariantsOf(const CustomizationCategory& category) {
    std::vector<std::string> names;
    for (const auto& product : category.Products) names.push_back(product.Name);
    return names;
  }
  // Backgrounds with "Default" in the package, and two downloads that are not on the device.
  static CustomizationConfig Backgrounds(std::string_view defaultVariant = "Default") {
    // The doubled braces are fmt's escapes; the single pair in the text takes the default's name.
    // Ruby stands before "Default" in the list, which matters when the first usable variant is
    // sought.
    return Parse(fmt::format(R"({{"Backgrounds": {{"BundleName": "backgrounds",
        "DefaultVariantName": "{}", "Variants": [{{"VariantName": "Ruby"}},
        {{"VariantName": "Default"}}, {{"VariantName": "Walnut", "Remote": true}}]}}}})",
                             defaultVariant));
  }
};

TEST_F(CustomizationConfigTest, TheShippedStoreOffersOnlyVariantsThatExist) {
  const auto shipped =
      ParseJson(ReadFile(CurrentHost().packageFolder / "backend/remote_config.json"));
  const CustomizationConfig config(
      FromJson<CustomStoreRemoteConfig>(shipped.at("RCJV_CUSTOM_STORE_CONFIG")));
  EXPECT_THAT(NamesOf(config),
              ElementsAre("sndbackground", "cardbacks", "backgrounds", "avatars", "cards"));
  EXPECT_EQ(config.Backgrounds->Name, "backgrounds");

  const auto storage = CurrentHost().packageFolder / "backend/storage/assetbundles/android";
  for (const auto& category : config.Categories) {
    // With fewer than two variants the player would have nothing to choose.
    EXPECT_GE(category->Products.size(), 2) << category->Name;
    // Nothing has been stored yet, so the default has to be in effect. That also requires the
    // default to be on the device, since LoadValue() passes over one that is not.
    EXPECT_EQ(category->LoadValue(), category->DefaultVariantName);
    for (const CustomizationProduct& product : category->Products) {
      // The thumbnail is a bundle of its own and has to be packaged or downloadable just as its
      // product is.
      for (const auto& bundle : {product.ProductBundle, product.ThumbnailBundle}) {
        // A download is one only if it is not in the package, and then storage has it.
        EXPECT_EQ(!bundle->IsDownloaded(), product.IsRemote) << bundle->FileName();
        if (product.IsRemote) EXPECT_TRUE(exists(storage / bundle->FileName()));
      }
    }
  }
}

TEST_F(CustomizationConfigTest, AnEmptyStoreHasNoCategories) {
  // A key that names no category is ignored, so the second text gives the same result as the
  // first.
  for (const char* text : {"{}", R"({"Other": 1})"}) {
    const CustomizationConfig config = Parse(text);
    EXPECT_THAT(config.Categories, IsEmpty());
    // The named members stay null when their category is not configured, so code that uses them
    // has to check first.
    EXPECT_TRUE(!config.SndBackgrounds && !config.CustomPieces && !config.Backgrounds &&
                !config.Avatars && !config.AdditionalCustomPieces);
  }
}

TEST_F(CustomizationConfigTest, CategoriesAreFoundInAnyCaseAndNamedTheirBundles) {
  // The keys are in the wrong case on purpose: "avatars" and "bundlename" are still matched, while
  // the bundle name keeps its own spelling as the category's name.
  const CustomizationConfig config =
      Parse(R"({"avatars": {"bundlename": "Avatars", "Variants": [{"variantname": "Animals"}]}})");
  ASSERT_THAT(NamesOf(config), ElementsAre("Avatars"));
  EXPECT_EQ(config.GetCategory("aVaTaRs"), config.Avatars);
  EXPECT_EQ(config.GetCategory("cards"), nullptr);

  const CustomizationProduct& animals = config.Avatars->Products.at(0);
  // Bundle names and themes are put in lower case: "Avatars" with "Animals" gives "avatars" and
  // "animals". In the thumbnail the variant moves into the bundle's name and the theme is
  // "default".
  EXPECT_EQ(animals.ProductBundle->AssetBundleName(), "avatars");
  EXPECT_EQ(animals.ProductBundle->Theme(), "animals");
  EXPECT_EQ(animals.ThumbnailBundle->AssetBundleName(), "avatars_thumbnail_animals");
  EXPECT_EQ(animals.ThumbnailBundle->Theme(), "default");
  EXPECT_EQ(config.Avatars->GetProduct("Animals"), &animals);
  // Unlike GetCategory(), GetProduct() heeds case, so a name in another spelling gives null.
  EXPECT_EQ(config.Avatars->GetProduct("animals"), nullptr);
}

// Each rule broken costs only the entry that breaks it, and is logged.
TEST_F(CustomizationConfigTest, InvalidEntriesAreLeftOutAndTheRestStays) {
  // Names that differ just in case are duplicates and the first is kept: "Ruby" stays and "RUBY"
  // goes. A name that is empty or contains a path is refused because names become parts of file
  // names. Where the first category is dropped, the variants listed are those of the one that
  // moves up, as with "faces".
  const struct {
    const char* json;
    std::vector<std::string> categories;
    std::vector<std::string> variants;  // of the first category
    const char* logged;
  } cases[] = {
      {R"({"Backgrounds": {"BundleName": "tables", "Variants": [{"VariantName": "A"}]},
           "Avatars": {"BundleName": "Tables", "Variants": [{"VariantName": "B"}]}})",
       {"tables"},
       {"A"},
       "The customization category Tables is configured more than once"},
      {R"({"Backgrounds": {"BundleName": "tables"},
           "Avatars": {"BundleName": "faces", "Variants": [{"VariantName": "B"}]}})",
       {"faces"},
       {"B"},
       "The customization category tables has no \"Variants\""},
      {R"({"Backgrounds": {"BundleName": "tables", "Variants": [{"VariantName": "Ruby"},
           {"VariantName": "RUBY"}, {"VariantName": "Oak"}]}})",
       {"tables"},
       {"Ruby", "Oak"},
       "has the variant RUBY more than once"},
      {R"({"Backgrounds": {"BundleName": "tables", "Variants": [{"VariantName": "../../Prefs"},
           {"VariantName": ""}, {"VariantName": "Oak"}]}})",
       {"tables"},
       {"Oak"},
       "is no usable name"},
      {R"({"Backgrounds": {"BundleName": "../tables", "Variants": [{"VariantName": "Oak"}]},
           "Avatars": {"BundleName": "", "Variants": [{"VariantName": "Oak"}]}})",
       {},
       {},
       "is no usable name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // Announced before Parse(), which is what logs the error.
    ExpectError(c.logged);
    const CustomizationConfig config = Parse(c.json);
    EXPECT_EQ(NamesOf(config), c.categories);
    // The last case leaves no category, so there is no first one to look at.
    if (!config.Categories.empty()) EXPECT_EQ(VariantsOf(*config.Categories[0]), c.variants);
  }
  // The table checks parts of the messages; these two make sure that the variant and the category
  // are each named, and reported once.
  EXPECT_EQ(CountLogged("variant \"../../Prefs\" is no usable name"), 1);
  EXPECT_EQ(CountLogged("category \"../tables\" is no usable name"), 1);
}

TEST_F(CustomizationConfigTest, TheVariantInEffectIsTheChoiceWhileItIsOnTheDevice) {
  // The stored choice comes first, then the default, then the first listed variant on the device.
  // With Walnut as both choice and default but not downloaded, "Default" is used; once Ruby is
  // downloaded it wins, because it is listed earlier. Stored and default names match in any case,
  // and the result has the configured spelling: "walnut" gives "Walnut".
  const struct {
    std::optional<std::string> stored;
    const char* defaultVariant;
    std::vector<std::string> downloaded;
    const char* inEffect;
  } cases[] = {
      {std::nullopt, "Default", {}, "Default"},
      {"walnut", "Default", {"walnut"}, "Walnut"},
      {"Walnut", "Default", {}, "Default"},
      {"Walnut", "Walnut", {}, "Default"},
      {"Walnut", "Walnut", {"ruby"}, "Ruby"},
      {"Oak", "Nowhere", {}, "Default"},
      {std::nullopt, "RUBY", {"ruby", "walnut"}, "Ruby"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inEffect);
    // Preferences are cleared here and the downloads removed at the end of each round, so that no
    // case inherits the state of the one before.
    Preferences::DeleteAll();
    if (c.stored) Preferences::SetString("backgrounds", *c.stored);
    // A download is named after bundle and theme in lower case, as in "backgrounds.walnut_md"; its
    // content is empty, since its presence is enough here.
    for (const std::string& theme : c.downloaded) Download("backgrounds." + theme + "_md", {});
    EXPECT_EQ(Backgrounds(c.defaultVariant).Backgrounds->LoadValue(), c.inEffect);
    for (const std::string& theme : c.downloaded)
      remove(DownloadPath("backgrounds." + theme + "_md"));
  }

  const CustomizationConfig nothing =
      Parse(R"({"Avatars": {"BundleName": "faces", "Variants": [{"VariantName": "Oak"}]}})");
  // With no variant on the device there is no name to fall back on, so callers get an exception
  // rather than an unusable choice.
  EXPECT_THROW(nothing.Avatars->LoadValue(), std::runtime_error);
}

TEST_F(CustomizationConfigTest, ASavedChoiceIsTheConfiguredNameOrNothing) {
  const CustomizationConfig config = Backgrounds();
  // Walnut is not on the device here: saving asks only that the variant is configured, and
  // LoadValue() decides later whether it can be used.
  config.Backgrounds->SaveValue("WALNUT");
  EXPECT_EQ(Preferences::GetString("backgrounds"), "Walnut");

  ExpectError("Trying to save setting backgrounds, Oak not found in supplied options.");
  config.Backgrounds->SaveValue("Oak");
  // The refused name leaves the earlier choice as it was.
  EXPECT_EQ(Preferences::GetString("backgrounds"), "Walnut");
}

}  // namespace
}  // namespace Jorvane
