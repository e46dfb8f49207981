/*
 * Builds the small scene objects that templates are composed of. Containers start from Group,
 * which adds a child that fills its parent, and the helpers then hang layout, image or label
 * components on it and return a reference to go on with. Colours pass through SetPaint and layout
 * sizes through Wishes, so an object touched by several helpers still has one LayoutElement. The
 * functions at the end turn pixels into points by dividing by the same scale factor that
 * ScreenCanvas gives its canvas.
 */
#include "ui/kit/basics.h"

#include <algorithm>

#include "content/bundles/image_ab.h"
#include "content/localization/localized_text.h"
#include "core/screen/scale_factor_manager.h"
#include "platform/engine/screen.h"
#include "platform/widgets/canvas.h"
#include "ui/layout/fix_scale_factor.h"
#include "ui/palette/color_components.h"
#include "ui/palette/color_palette.h"

namespace Jorvane::kit {
namespace {

template <typename ColorComponent>
void ApplyPaint(Graphic& graphic, Paint paint) {
  graphic.SetColor(paint.Resolve());
  // The component is told only the role and the variant, so a role with a tint other than white
  // keeps its resolved colour and gets no component.
  if (paint.role && paint.tint == kWhite) {
    auto& component = graphic.Object().GetOrAdd<ColorComponent>();
    component.Set(*paint.role, paint.variant);
  } else if (auto* component = graphic.Object().Get<ColorComponent>()) {
    // A component left from an earlier paint still holds the old role, so it must not outlive the
    // change to a fixed or tinted colour.
    component->Remove();
  }
}

}  // namespace

// A white tint leaves the role's colour as it is; without a role the tint is itself the colour.
Color Paint::Resolve() const {
  return role ? JV_ColorPalette::Get().GetColor(*role, variant) * tint : tint;
}

SceneObject& ScreenCanvas(SceneObject& parent, std::string name, int layer) {
  SceneObject& root = parent.AddChild(std::move(name));
  root.Add<Canvas>(layer).SetScaleFactor(ScaleFactorManager::scaleFactor());
  root.Add<FixScaleFactor>();
  return root;
}

SceneObject& Group(SceneObject& parent, std::string name) {
  return parent.AddChild(std::move(name)).Rect().Fill().Object();
}

SceneObject& Column(SceneObject& parent, std::string name, float spacing, Padding padding) {
  return Group(parent, std::move(name)).Add<VerticalLayout>(spacing, padding).Object();
}

SceneObject& Row(SceneObject& parent, std::string name, float spacing, Padding padding,
                 Vec2 alignment) {
  auto& layout = Group(parent, std::move(name)).Add<HorizontalLayout>(spacing, padding);
  layout.SetStretchAcross(false);
  layout.SetAlignment(alignment);
  return layout.Object();
}

LayoutElement& Wishes(SceneObject& object) {
  return object.GetOrAdd<LayoutElement>();
}

SceneObject& Grow(SceneObject& object, Axis axis) {
  // With nothing asked for as minimum or preferred size, the length along the axis comes from the
  // flexible share alone.
  const LayoutElement::Wishes rest{.min = 0, .preferred = 0, .flexible = 1};
  axis == Axis::Horizontal ? Wishes(object).SetWidth(rest) : Wishes(object).SetHeight(rest);
  return object;
}

// The axis is read from the parent, so its HorizontalLayout must be there before this call; a
// parent without one counts as a column.
SceneObject& Spring(SceneObject& parent) {
  return Grow(Group(parent, "Spring"),
              parent.Get<HorizontalLayout>() ? Axis::Horizontal : Axis::Vertical);
}

SceneObject& Gap(SceneObject& parent, float length) {
  return Sized(Group(parent, "Gap"),
               parent.Get<HorizontalLayout>() ? Vec2{length, 0} : Vec2{0, length});
}

SceneObject& Divider(SceneObject& parent) {
  return Wishes(Box(parent, "Divider", Ink::Hairline).Object()).FixHeight(1).Object();
}

void SetPaint(Graphic& graphic, Paint paint) {
  // Callers pass a plain Graphic, so the palette component is chosen by the dynamic type: whatever
  // is no Label is treated as an image.
  if (dynamic_cast<Label*>(&graphic)) return ApplyPaint<JV_ColorTextMesh>(graphic, paint);
  ApplyPaint<JV_ColorImage>(graphic, paint);
}

Image& Background(SceneObject& object, Paint paint, Shape shape) {
  auto& image = object.Add<Image>(shape, kWhite);
  SetPaint(image, paint);
  return image;
}

Image& Box(SceneObject& parent, std::string name, Paint paint, Shape shape) {
  return Background(Group(parent, std::move(name)), paint, shape);
}

Image& Overlay(SceneObject& object, std::string name, Paint paint, Shape shape) {
  Image& image = Box(object, std::move(name), paint, shape);
  // Without this a row or column would give the shape a slot of its own instead of letting it
  // cover the object.
  Wishes(image.Object()).SetIgnored(true);
  return image;
}

Image& RaisedFace(SceneObject& object, Paint paint, Shape shape, float elevation) {
  Image& face = Overlay(object, "Face", paint, shape);
  // The face goes to the back first and the shadow after it, which leaves the shadow behind the
  // face. In the other order the shadow would be drawn over it.
  face.Object().SendToBack();
  // Blur and offset both follow the elevation: at 4 the blur is 6 and the vertical offset -2.
  Image& shadow = Overlay(object, "Shadow", kBlack.WithAlpha(0.16f),
                          {.radius = shape.radius, .blur = 1.5f * elevation});
  shadow.Rect().SetAnchoredPosition({0, -elevation / 2});
  shadow.Object().SendToBack();
  return face;
}

LocalizedText& Text(SceneObject& parent, std::string name, std::string_view key, Font font,
                    Paint paint) {
  auto& text = PlainText(parent, std::move(name), font, paint).Object().Add<LocalizedText>();
  text.Set(std::string(key));
  return text;
}

Label& PlainText(SceneObject& parent, std::string name, Font font, Paint paint, std::string text) {
  auto& label = Group(parent, std::move(name)).Add<Label>(font, std::move(text));
  SetPaint(label, paint);
  return label;
}

ImageAB& Picture(SceneObject& parent, std::string name, const ABAddress& address,
                 Image::Mode mode) {
  SceneObject& object = Group(parent, std::move(name));
  // Image and ImageAB share one object, which Icon relies on when it requires the Image to paint
  // it.
  object.Add<Image>().SetMode(mode);
  return object.Add<ImageAB>(address);
}

ImageAB& Icon(SceneObject& parent, std::string_view icon, Paint paint, float size) {
  // An empty name must give an empty address, not one that ends in a bare "icons-".
  const ABAddress address =
      icon.empty() ? ABAddress() : ABAddress("jorvane", "icons-" + std::string(icon));
  ImageAB& picture = Picture(parent, "Icon", address);
  SetPaint(Sized(picture.Object(), {size, size}).Require<Image>(), paint);
  return picture;
}

ImageAB& GemIcon(SceneObject& parent, float size) {
  ImageAB& picture = Picture(parent, "Gem", {"jorvane", "Gem"});
  Sized(picture.Object(), {size, size});
  return picture;
}

SceneObject& Sized(SceneObject& object, Vec2 size) {
  // The rectangle serves parents without a layout, the fixed wishes those with one. A later Place
  // or Dock may replace the first.
  object.Rect().Place(Anchor::Center, {}, size);
  return Wishes(object).FixWidth(size.x).FixHeight(size.y).Object();
}

Vec2 ScreenSize() {
  return Screen::Size() / ScaleFactorManager::scaleFactor();
}

float SheetWidth() {
  constexpr float kWidest = 540;
  return std::min(kWidest, ScreenSize().x);
}

float UnsafeTop() {
  // Heights count from the bottom: on a screen 2400 pixels high whose safe area ends at 2280, a
  // scale factor of 3 gives 40 points.
  return (Screen::Size().y - Screen::SafeArea().Max().y) / ScaleFactorManager::scaleFactor();
}

float UnsafeBottom() {
  return Screen::SafeArea().y / ScaleFactorManager::scaleFactor();
}

}  // namespace Jorvane::kit
