#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"

namespace Jorvane {

// Anchors its object, whose parent covers the screen, to the part that is safe to use. It follows
// the screen and its own flags from frame to frame.
class SafeArea : public Component {
 public:
  // Keep clear of the left and right insets, and of the top and bottom ones.
  bool ConformX = true;
  bool ConformY = true;
  // Keep clear of the banner's place, whether or not one is showing.
  bool ConformBanner = true;
  bool ConformTopMenu = false;
  bool Logging = false;

  // In pixels, from the screen's bottom left.
  static RectF GetSafeArea();

  void Refresh();
  void ApplySafeArea(RectF r);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override { Refresh(); }

 private:
  std::array<bool, 4> Flags() const { return {ConformX, ConformY, ConformBanner, ConformTopMenu}; }
  float TopMenuHeight() const;

  RectF LastSafeArea;
  Vec2 LastScreenSize;
  std::array<bool, 4> lastFlags_{};
};

}  // namespace Jorvane
