#pragma once

#include "core/services/component_reference.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/palette/color_palette.h"

namespace Jorvane {

// Colours the `T` on its own object from the palette: when it is created, when it starts, and on
// every `Set`.
template <typename T>
class JV_ColorComponent : public ComponentReference<T> {
 public:
  JV_ColorComponent() = default;
  explicit JV_ColorComponent(JV_Color role, JV_ColorVariant variant = JV_ColorVariant::variant_100)
      : colorType(role), colorVariant(variant) {}

  Color GetColor() const { return PaletteColor(colorType, colorVariant); }

  void Set(JV_Color role, JV_ColorVariant variant = JV_ColorVariant::variant_100) {
    colorType = role;
    colorVariant = variant;
    ApplyColor();
  }

  virtual void ApplyColor() = 0;

  JV_Color colorType{};
  JV_ColorVariant colorVariant = JV_ColorVariant::variant_100;

 private:
  void OnCreate() override { ApplyColor(); }
  void OnStart() override { ApplyColor(); }
};

class JV_ColorImage : public JV_ColorComponent<Image> {
 public:
  using JV_ColorComponent::JV_ColorComponent;

  void ApplyColor() override;
};

// Leaves the label's own alpha alone.
class JV_ColorTextMesh : public JV_ColorComponent<Label> {
 public:
  using JV_ColorComponent::JV_ColorComponent;

  void ApplyColor() override;
};

}  // namespace Jorvane
