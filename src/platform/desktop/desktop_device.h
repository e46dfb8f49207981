#pragma once

#include <optional>
#include <string>

#include "platform/sdk/device.h"

namespace Jorvane::desktop {

// `app` with the facts of this computer filled in.
sdk::DeviceFacts WithSystemFacts(sdk::DeviceFacts app);

// What a desktop's opener is given for a link of the app: web and mail addresses as they stand, a
// store link as the store's web page, and nothing for the rest, which could start any program.
std::optional<std::string> DesktopUrl(const std::string& url);

class DesktopDevice : public sdk::Device {
 public:
  explicit DesktopDevice(sdk::DeviceFacts facts) : facts_(std::move(facts)) {}

  const sdk::DeviceFacts& Facts() const override { return facts_; }
  // The embedded services are always within reach, and a real request finds out for itself.
  bool IsNetworkReachable() const override { return true; }

  // Remembered, but the window does not turn.
  sdk::ScreenOrientation Orientation() const override { return orientation_; }
  void SetOrientation(sdk::ScreenOrientation orientation, sdk::AllowedRotations) override {
    orientation_ = orientation;
  }

  void CopyToClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  Shared Share(const std::string& subject, const std::string& text) override;
  // A desktop has no share sheet: the file's path goes to the clipboard.
  Shared ShareFile(const std::string& subject, const std::filesystem::path& file) override;

 private:
  sdk::DeviceFacts facts_;
  sdk::ScreenOrientation orientation_ = sdk::ScreenOrientation::Portrait;
};

}  // namespace Jorvane::desktop
