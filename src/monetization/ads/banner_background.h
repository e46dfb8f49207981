#pragma once

#include <string>

#include "platform/engine/component.h"

namespace Jorvane {

class Canvas;
class FixScaleFactor;
class Label;

// The densities, sizes and size classes that decide the banner's height, in one line.
std::string DescribeScreenMetrics(float canvasScaleFactor);

// A strip for diagnostics: as tall as the banner is expected to be, and showing that line.
class BannerBackground : public Component {
 public:
  void UpdateTextField();
  void OnToggleActiveAds(bool active);

  Ref<Canvas> canvas;
  // Optional.
  Ref<FixScaleFactor> fixScaleFactor;
  Ref<Label> txt;

 private:
  void OnEnable() override;
  void OnStart() override { UpdateTextField(); }
  void OnUpdate() override { UpdateTextField(); }
  void OnDisable() override;
};

}  // namespace Jorvane
