#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/files/json_object_local_file.h"
#include "core/services/base_service.h"
#include "core/settings/notification_settings.h"
#include "platform/sdk/firestore.h"

namespace Jorvane {

// Every text that a reminder may have, by category. It comes from Firestore; until Firestore has
// supplied one, on this launch or an earlier, from the game's settings.
class NotificationPool : public Tracked {
 public:
  using Entries = std::vector<JV_NotificationRemote>;

  // It logs as `service`.
  explicit NotificationPool(const ServiceBase& service) : service_(service) {}

  // False once the record on disk holds a pool from Firestore.
  static bool UseFallbackCategoriesPool();

  // Takes the pool that Firestore last supplied, or else the settings'.
  void Restore();
  void UpdateNotificationCategoriesWithFallback();
  // True when Firestore had active notifications, which are now the pool. Categories with nothing
  // active empty the pool for this run: that is how the back end silences reminders. A failure is
  // thrown, and changes nothing.
  Task<bool> UpdateNotificationCategoriesFromFirestore();

  // One at random; null when the categories have none.
  JV_NotificationRemote* Pick(const std::vector<std::string>& categories);
  const Entries& entries() const { return entries_; }

  // The document's field of that name when it has one, else `defaultValue`; says which. A field
  // that does not read as a `T` throws `JsonError`.
  template <typename T>
  static bool TryGetValueFromFirestoreDocument(const sdk::DocumentSnapshot& document,
                                               const std::string& propertyName, T& value,
                                               T defaultValue) {
    const Json* field = FindField(document, propertyName);
    value = field ? FromJson<T>(*field) : std::move(defaultValue);
    return field != nullptr;
  }

 private:
  static const Json* FindField(const sdk::DocumentSnapshot& document, const std::string& name);

  const ServiceBase& service_;
  JsonObjectLocalFile<Entries> file_{"NotificationsPool", /*base64Enc=*/true};
  Entries entries_;
};

}  // namespace Jorvane
