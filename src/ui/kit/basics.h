#pragma once

#include <string>
#include <string_view>

#include "core/settings/ab_address.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "ui/kit/style.h"

// The pieces that templates are written in. Each adds a child to `parent`. Inside a row or a column
// it takes its natural size; anywhere else it fills its parent until its rectangle is placed.

namespace Jorvane {
class ImageAB;
class LocalizedText;
}  // namespace Jorvane

namespace Jorvane::kit {

// A root canvas measured in points; `layer` is one of `Layer`.
SceneObject& ScreenCanvas(SceneObject& parent, std::string name, int layer);

// Containers.
SceneObject& Group(SceneObject& parent, std::string name);
// Stretches its children to its width.
SceneObject& Column(SceneObject& parent, std::string name, float spacing = 0, Padding padding = {});
// Centres its children in its height, and gathers them at `alignment`.
SceneObject& Row(SceneObject& parent, std::string name, float spacing = 0, Padding padding = {},
                 Vec2 alignment = Anchor::Left);

// What an object asks of the row or column it is in.
LayoutElement& Wishes(SceneObject& object);
// It takes the room that the others leave.
SceneObject& Grow(SceneObject& object, Axis axis);
// Empty room that pushes its neighbours apart.
SceneObject& Spring(SceneObject& parent);
SceneObject& Gap(SceneObject& parent, float length);
SceneObject& Divider(SceneObject& parent);

// Colours an image or a label, through its palette component where the paint is a plain role.
void SetPaint(Graphic& graphic, Paint paint);
// Gives an existing object, such as a row, a background.
Image& Background(SceneObject& object, Paint paint, Shape shape = {});
Image& Box(SceneObject& parent, std::string name, Paint paint, Shape shape = {});
// A shape that covers `object`, over its background, and takes no part in its layout: a border.
Image& Overlay(SceneObject& object, std::string name, Paint paint, Shape shape);
// A soft shadow and a face above it, as the first children of an object that draws nothing itself.
// Returns the face.
Image& RaisedFace(SceneObject& object, Paint paint, Shape shape, float elevation = 4);

// The text of a key. With an empty key, code sets one later.
LocalizedText& Text(SceneObject& parent, std::string name, std::string_view key, Font font,
                    Paint paint = Ink::Text);
// A label for a number or a name.
Label& PlainText(SceneObject& parent, std::string name, Font font, Paint paint = Ink::Text,
                 std::string text = "");

// A sprite of a theme bundle. With an empty address, code sets one later.
ImageAB& Picture(SceneObject& parent, std::string name, const ABAddress& address = {},
                 Image::Mode mode = Image::Mode::Fitted);
// The icon "icons-" + `icon` of the framework's bundle, in the centre of its parent.
ImageAB& Icon(SceneObject& parent, std::string_view icon, Paint paint, float size = 24);
ImageAB& GemIcon(SceneObject& parent, float size = 16);
// Fixes an object's size, in a row or a column or outside one.
SceneObject& Sized(SceneObject& object, Vec2 size);

// The screen and its unsafe bands, in points.
Vec2 ScreenSize();
// The width of a sheet: the screen's on a phone, and a column in the middle of a tablet's.
float SheetWidth();
float UnsafeTop();
float UnsafeBottom();

}  // namespace Jorvane::kit
