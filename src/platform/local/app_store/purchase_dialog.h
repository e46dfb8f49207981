#pragma once

#include <string>

#include "platform/engine/task.h"

namespace Jorvane::local {

struct PurchaseTexts {
  std::string product;
  std::string price;
  std::string testMark;
  std::string notice;
  std::string confirm;
  std::string cancel;
};

// The embedded app store's dialog. Like a system's, it covers the whole app and looks like none of
// it. Its buttons are "ConfirmPurchase" and "CancelPurchase".
Task<bool> AskToConfirmPurchase(const PurchaseTexts& texts);

}  // namespace Jorvane::local
