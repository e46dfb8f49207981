#pragma once

#include <filesystem>
#include <string>

namespace Jorvane::sdk {

enum class DevicePlatform { Android, IPhone, Desktop };

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct AllowedRotations {
  bool portrait = false;
  bool portraitUpsideDown = false;
  bool landscapeLeft = false;
  bool landscapeRight = false;
};

// What stays the same for a whole run.
struct DeviceFacts {
  DevicePlatform platform = DevicePlatform::Desktop;
  std::string model;
  std::string uniqueIdentifier;
  std::string operatingSystem;
  // A language tag such as "en-US".
  std::string locale;
  // The app, as the system knows it.
  std::string productName;
  std::string packageIdentifier;
  std::string appVersion;
  bool isDebugBuild = false;
};

// The device's own facilities.
class Device {
 public:
  // How a text that was offered for sharing left the app.
  enum class Shared { ThroughShareSheet, ToClipboard };

  virtual ~Device() = default;

  virtual const DeviceFacts& Facts() const = 0;
  virtual bool IsNetworkReachable() const = 0;

  virtual ScreenOrientation Orientation() const = 0;
  virtual void SetOrientation(ScreenOrientation orientation, AllowedRotations allowed) = 0;

  virtual void CopyToClipboard(const std::string& text) = 0;
  // Hands a link, a "mailto:" address or a store link to the system's opener.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual Shared Share(const std::string& subject, const std::string& text) = 0;
  // Offers a file, such as this run's log, for sending.
  virtual Shared ShareFile(const std::string& subject, const std::filesystem::path& file) = 0;
};

}  // namespace Jorvane::sdk
