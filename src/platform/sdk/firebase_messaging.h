#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/formats/record.h"

namespace Jorvane::sdk {

struct FirebaseMessage {
  std::string MessageId;
  std::string From;
  std::string Title;
  std::string Body;
  std::map<std::string, std::string> Data;
  bool NotificationOpened = false;  // the player opened the app by tapping it
  JV_RECORD(FirebaseMessage, (MessageId), (From), (Title), (Body), (Data), (NotificationOpened));
};

// Push messages. The device is registered, and messages are delivered, only while someone listens.
class FirebaseMessaging {
 public:
  // Called on the main thread, on a later frame.
  struct Listeners {
    std::function<void(const std::string& token)> TokenReceived;
    std::function<void(const FirebaseMessage& message)> MessageReceived;
  };

  virtual ~FirebaseMessaging() = default;

  // Takes the place of any earlier listeners.
  virtual void SetListeners(Listeners listeners) = 0;
  virtual void RemoveListeners() = 0;
};

}  // namespace Jorvane::sdk
