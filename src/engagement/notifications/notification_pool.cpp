/*
 * Fills the pool of reminder texts and draws from it. Restore works without the network, from the
 * saved file or the game's settings, while the Firestore update replaces the pool as a whole once
 * its documents have been read without error. Both sources go through the same entry builder, so
 * missing texts are filled in alike. They also share one saved file, and a flag in the
 * preferences, cleared after a Firestore pool has been saved, tells Restore whether to load it.
 */
#include "engagement/notifications/notification_pool.h"

#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "core/settings/game_settings.h"
#include "engagement/firebase/firestore_controller.h"
#include "platform/engine/color.h"
#include "platform/engine/preferences.h"
#include "platform/engine/random.h"

namespace Jorvane {
namespace {

using Entries = NotificationPool::Entries;

constexpr char kUseFallbackKey[] = "UseFallbackCategoriesPool";
constexpr char kCategories[] = "notification_categories";

// A missing text is named after the id, so that one whose id is a text key finds its texts in the
// language files. The colour is a text or a `Color`.
JV_NotificationRemote MakeEntry(const std::string& categoryId, const std::string& categoryName,
                                const std::string& id, const JV_NotificationRemote& source,
                                const auto& color) {
  // With the id "Reminders_2" and no title, the title becomes "Reminders_2_Title". Icons get no
  // such default and stay empty.
  const auto text = [&](const std::string& given, const char* suffix) {
    return given.empty() ? id + suffix : given;
  };
  JV_NotificationRemote entry;
  entry.Set(categoryId, categoryName, id, text(source.title, "_Title"),
            text(source.subtitle, "_Subtitle"), text(source.body, "_Body"), source.smallIcon,
            source.largeIcon, color);
  return entry;
}

// A record without an id is named after its place: "Reminders_2".
Entries GetNotificationsFromCategory(const NotificationCategoryForScriptable& category) {
  Entries entries;
  for (const JV_NotificationRemote& record : category.notifications) {
    // Each record adds exactly one entry, so the size plus one is the record's place counted from
    // 1. Moving a record that has no id therefore changes the id it gets.
    const std::string id = record.id.empty()
                               ? fmt::format("{}_{}", category.categoryName, entries.size() + 1)
                               : record.id;
    entries.push_back(
        MakeEntry(category.alias, category.categoryName, id, record, record.colorHex));
  }
  return entries;
}

// The strings are taken by value because a coroutine keeps its parameters in its own frame, where
// they last through the wait for Firestore.
Task<Entries> GetNotificationsFromCategory(std::string categoryId, std::string categoryName) {
  const auto documents =
      co_await JV_FirestoreController::instance()
          .Collection(fmt::format("{}/{}/notifications", kCategories, categoryId))
          .WhereEqualTo("active", true)
          .GetSnapshotAsync();
  Entries entries;
  for (const sdk::DocumentSnapshot& document : documents) {
    // A missing field reads as empty, which lets the entry builder name the text after the
    // document's id. A field that is not a text throws and ends the whole fetch, not just this
    // entry.
    const auto field = [&document](const std::string& name) {
      std::string value;
      NotificationPool::TryGetValueFromFirestoreDocument(document, name, value, std::string());
      return value;
    };
    JV_NotificationRemote texts;
    texts.title = field("title");
    texts.subtitle = field("subtitle");
    texts.body = field("body");
    texts.smallIcon = field("smallIcon");
    texts.largeIcon = field("largeIcon");
    // Clear stands for the palette's colour.
    const Color color = Color::Parse("#" + field("colorHex")).value_or(kClear);
    entries.push_back(MakeEntry(categoryId, categoryName, document.Id(), texts, color));
  }
  co_return entries;
}

}  // namespace

bool NotificationPool::UseFallbackCategoriesPool() {
  return Preferences::GetInt(kUseFallbackKey, 1) == 1;
}

void NotificationPool::Restore() {
  // The file's existence alone cannot decide, since the settings' pool is saved there as well. A
  // load that throws falls through to the settings.
  if (file_.Exists() && !UseFallbackCategoriesPool()) {
    try {
      entries_ = file_.Load();
      return;
    } catch (const std::exception& error) {
      service_.LogError(
          "Trying to deserialize notificationsPoolObjectFile. Using fallback instead");
      service_.LogException(error);
    }
  }
  UpdateNotificationCategoriesWithFallback();
}

void NotificationPool::UpdateNotificationCategoriesWithFallback() {
  service_.Log("Populate notifications Pool from Fallback");
  entries_.clear();
  for (const auto& category : JV_GameSettings::Get().notificationSettings.categories) {
    std::ranges::move(GetNotificationsFromCategory(category), std::back_inserter(entries_));
  }
  try {
    file_.Save(entries_);
  } catch (const std::exception&) {
    // The file has reported it, and this pool can be built again at every launch.
  }
}

Task<bool> NotificationPool::UpdateNotificationCategoriesFromFirestore() {
  service_.Log("Populate notifications Pool from Firestore");
  const auto categories =
      co_await JV_FirestoreController::instance().Collection(kCategories).GetSnapshotAsync();
  if (categories.empty()) {
    service_.Log("Firestore categories empty");
    co_return false;
  }

  // Collected apart from entries_, so that a throw at a later request or field leaves the current
  // pool whole.
  Entries fetched;
  for (const sdk::DocumentSnapshot& category : categories) {
    const auto name = category.Fields().at("categoryName").get<std::string>();
    std::ranges::move(co_await GetNotificationsFromCategory(category.Id(), name),
                      std::back_inserter(fetched));
  }
  if (fetched.empty()) {
    service_.Log("Firestore category pool is empty");
  } else {
    // Saving comes before the flag: if it throws, the flag and the pool both stay as they were. An
    // empty result is not saved, so the file keeps its earlier content for the next launch.
    file_.Save(fetched);
    Preferences::SetInt(kUseFallbackKey, 0);
  }
  entries_ = std::move(fetched);
  co_return !entries_.empty();
}

const Json* NotificationPool::FindField(const sdk::DocumentSnapshot& document,
                                        const std::string& name) {
  if (!document.Exists()) return nullptr;
  const auto field = document.Fields().find(name);
  return field == document.Fields().end() ? nullptr : &*field;
}

// The pointer leads into entries_, so it must not be kept past the next refill of the pool. An
// entry is a candidate once, even if its category is listed twice. The draw's upper bound is
// exclusive: three candidates give 0, 1 or 2.
JV_NotificationRemote* NotificationPool::Pick(const std::vector<std::string>& categories) {
  std::vector<JV_NotificationRemote*> candidates;
  for (JV_NotificationRemote& entry : entries_) {
    if (std::ranges::count(categories, entry.categoryID) > 0) candidates.push_back(&entry);
  }
  if (candidates.empty()) return nullptr;
  return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace Jorvane
