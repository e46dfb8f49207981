#pragma once

#include <map>
#include <string>

#include "engagement/analytics/vocabulary.h"

namespace Jorvane {

// Where an event goes, and how often it has been triggered on this install.
struct JV_Analytics_Event_Class {
  // The counter's entry in the preferences store: "Game_Started_TimesSent".
  std::string playerPrefsKeyName() const;
  int TriggerCount() const;
  void SetTriggerCount(int count) const;
  bool AlreadyTriggered() const { return TriggerCount() > 0; }

  JV_Analytics_Event evtType;
  bool single = false;  // sent at most once per install
  JV_ExternalSdks sdksToInform = JV_ExternalSdks::None;
};

using EventTable = std::map<JV_Analytics_Event, JV_Analytics_Event_Class>;

// A record for every event.
EventTable CreateJVEvents();

}  // namespace Jorvane
