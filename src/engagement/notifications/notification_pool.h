#pragma once

#include <string>
#include <vector>

#include "core/files/json_object_local_file.h"
#include "core/services/base_service.h"
#include "core/settings/notification_settings.h"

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

 private:
  const ServiceBase& service_;
  JsonObjectLocalFile<Entries> file_{"NotificationsPool", /*base64Enc=*/true};
  Entries entries_;
};

}  // namespace Jorvane
