/*
 * Describes cross-promotion as remote config delivers it: promoted apps and features, for banners
 * and for MRECs, and the rules for when they appear. App and feature items share a base for their
 * common texts, and a variant joins the two kinds so that one list can hold both. The configured
 * lists stay unfiltered; eligibility is applied when Banners(), Mrecs() or eligibleApps() is
 * called. Equality is defined on the items because joining the lists drops duplicates.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "content/downloads/remote_image.h"
#include "content/localization/localization_key_group.h"
#include "engagement/conditions/condition.h"
#include "platform/formats/enum.h"
#include "platform/formats/record.h"

// What remote config says of cross-promotion. Titles and messages are text keys, and colours are
// texts such as "#1F7AE0".

namespace Jorvane {

JV_ENUM(CrossPromotionFeature, (CUSTOMIZE, 0), (SHARE, 1));

// Has no JV_RECORD of its own: each derived record lists these inherited fields itself, so a field
// added here must be added there too.
struct CrossPromotionBannerConfig {
  bool operator==(const CrossPromotionBannerConfig&) const = default;

  std::string Color;
  std::string Title;
};

struct CrossPromotionAppBannerConfig : CrossPromotionBannerConfig {
  // Compares the base and then the fields below. Without it the base's operator would be used, and
  // two apps with the same colour and title would pass for duplicates.
  bool operator==(const CrossPromotionAppBannerConfig&) const = default;

  std::string AppName;
  RemoteImage Icon;
  JV_RECORD(CrossPromotionAppBannerConfig, (Color), (Title), (AppName), (Icon));
};

struct CrossPromotionFeatureBannerConfig : CrossPromotionBannerConfig {
  bool operator==(const CrossPromotionFeatureBannerConfig&) const = default;

  // Starts as CUSTOMIZE, the feature numbered 0.
  CrossPromotionFeature Feature{};
  JV_RECORD(CrossPromotionFeatureBannerConfig, (Color), (Title), (Feature));
};

// The MREC's counterpart of the banner base, under the same rule for its derived records.
struct CrossPromotionMrecConfig {
  bool operator==(const CrossPromotionMrecConfig&) const = default;

  std::string ButtonColor;
  std::string Title;
  std::string Message;
};

struct CrossPromotionAppMrecConfig : CrossPromotionMrecConfig {
  // Needed for the same reason as in the banner: two apps may share button colour, title and
  // message.
  bool operator==(const CrossPromotionAppMrecConfig&) const = default;

  std::string AppName;
  RemoteImage Icon;
  RemoteImage ButtonIcon;
  JV_RECORD(CrossPromotionAppMrecConfig, (ButtonColor), (Title), (Message), (AppName), (Icon),
            (ButtonIcon));
};

struct CrossPromotionFeatureMrecConfig : CrossPromotionMrecConfig {
  bool operator==(const CrossPromotionFeatureMrecConfig&) const = default;

  CrossPromotionFeature Feature{};
  JV_RECORD(CrossPromotionFeatureMrecConfig, (ButtonColor), (Title), (Message), (Feature));
};

using PromotedBanner =
    std::variant<CrossPromotionAppBannerConfig, CrossPromotionFeatureBannerConfig>;
using PromotedMrec = std::variant<CrossPromotionAppMrecConfig, CrossPromotionFeatureMrecConfig>;

// When a slot's request goes to cross-promotion and not to the ad network.
struct CrossPromotionAdReplacementCondition {
  JV_Condition Condition;            // a new one always holds
  float ReplacementProbability = 0;  // in percent
  JV_RECORD(CrossPromotionAdReplacementCondition, (Condition), (ReplacementProbability));
};

// To show items, take them from Banners() and Mrecs(), not from the lists, which may name apps
// that are not eligible.
struct CrossPromotionAdsConfig {
  // Those of the eligible apps, then those of the features, each once.
  std::vector<PromotedBanner> Banners() const;
  // Builds a new list on each call, so eligibility is checked afresh.
  std::vector<PromotedMrec> Mrecs() const;

  // How many seconds an item stays.
  int BannerDuration = 0;
  int MrecDuration = 0;
  // Whether cross-promotion stands in for the static placeholder.
  bool BannerFallback = false;
  // Read by JV_LocalMREC::Show() on each call; while it is false, the static picture is shown.
  bool MrecFallback = false;
  CrossPromotionAdReplacementCondition BannerReplacementCondition;
  CrossPromotionAdReplacementCondition MrecReplacementCondition;
  // Filtered by AppName in Banners().
  std::vector<CrossPromotionAppBannerConfig> CrossPromotionAppBanners;
  // Features pass without an eligibility check.
  std::vector<CrossPromotionFeatureBannerConfig> CrossPromotionFeatureBanners;
  std::vector<CrossPromotionAppMrecConfig> CrossPromotionAppMRECs;
  std::vector<CrossPromotionFeatureMrecConfig> CrossPromotionFeatureMRECs;
  JV_RECORD(CrossPromotionAdsConfig, (BannerDuration), (MrecDuration), (BannerFallback),
            (MrecFallback), (BannerReplacementCondition), (MrecReplacementCondition),
            (CrossPromotionAppBanners), (CrossPromotionFeatureBanners), (CrossPromotionAppMRECs),
            (CrossPromotionFeatureMRECs));
};

// Without the maker's initials, and without spaces.
std::string ShortNameOf(std::string_view appName);

struct CrossPromotionMoreGameAppConfig {
  std::string ShortAppName() const { return ShortNameOf(AppName); }
  // For "PWK Word Game" the group is "JV_CrossPromo_Short_WordGame", so a changed AppName needs
  // matching text keys.
  LocalizationKeyGroup LocalizedText() const {
    return LocalizationKeyGroup("JV_CrossPromo_Short_" + ShortAppName());
  }

  // The full name: the eligibility check uses it as it stands, and the text keys use its short
  // form.
  std::string AppName;
  RemoteImage Thumbnail;
  JV_RECORD(CrossPromotionMoreGameAppConfig, (AppName), (Thumbnail));
};

struct CrossPromotionMoreGameConfig {
  // Returns a filtered copy in the configured order, without removing duplicates.
  std::vector<CrossPromotionMoreGameAppConfig> eligibleApps() const;

  std::vector<CrossPromotionMoreGameAppConfig> MoreGameApps;
  JV_RECORD(CrossPromotionMoreGameConfig, (MoreGameApps));
};

}  // namespace Jorvane
