/*
 * Flattens the scene tree into one list in stacking order and finds what lies under a point. Stack
 * walks down from the world, handing each child the opacity, hit blocking and clip it inherits,
 * and files objects into the layer of their canvas. StackingOrder joins the layers by sorting
 * order, and HitTest filters that list and reverses it, so the last stacked comes first.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/widgets/canvas.h"
#include "platform/widgets/fade_group.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/ui_system.h"

namespace Jorvane {
namespace {

// What a root or overriding canvas holds, in tree order.
using Layer = std::vector<StackedObject>;
using LayersByOrder = std::multimap<int, Layer>;

// Rounds each edge by itself, so boxes that share an edge still share it afterwards.
RectF WholePixels(RectF rect) {
  return RectF::Between({std::round(rect.x), std::round(rect.y)},
                        {std::round(rect.Max().x), std::round(rect.Max().y)});
}

// `entry` arrives with what its object inherits. `layer` is null outside every canvas.
void Stack(StackedObject entry, Layer* layer, LayersByOrder& layers) {
  const SceneObject& object = *entry.object;
  bool masks = false;
  // The first component is the rectangle.
  for (const auto& owned : object.Components().subspan(1)) {
    const Component* component = owned.get();
    if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
      // A canvas that is switched off takes its object and everything below it out of the stack.
      if (!canvas->IsEnabled()) return;
      // A nested canvas that does not override sorting stays in the layer around it.
      if (layer && !canvas->OverridesSorting()) continue;
      // The pointer stays good while deeper canvases add layers, as a multimap does not move its
      // elements.
      layer = &layers.emplace(canvas->SortingOrder(), Layer{})->second;
      // A new layer is free of the masks above it, but keeps the inherited opacity and hit
      // blocking.
      entry.clip.reset();
    } else if (!component->IsEnabled()) {
      continue;
    } else if (const auto* group = dynamic_cast<const FadeGroup*>(component)) {
      entry.alpha *= group->Alpha();
      entry.blocksHits &= group->blocksHits;
    } else if (dynamic_cast<const Mask*>(component)) {
      masks = true;
    }
  }
  // Goes in before the object's own mask is applied, so a mask clips the children and not its own
  // object.
  if (layer) layer->push_back(entry);

  if (masks) {
    const RectF box = WholePixels(object.Rect().WorldBounds());
    entry.clip = entry.clip ? entry.clip->Intersection(box) : box;
  }
  for (const auto& child : object.Children()) {
    entry.object = child.get();
    // The entry is passed by value, so what one child's subtree changes does not reach its
    // siblings.
    if (child->IsActive()) Stack(entry, layer, layers);
  }
}

bool IsHit(const Graphic& graphic, Vec2 worldPoint) {
  if (!graphic.takesHits || !graphic.IsRunning()) return false;
  const LayoutRect& rect = graphic.Rect();
  const auto [left, right, top, bottom] = graphic.hitMargin;
  // A negative inset grows the area, so a positive margin makes the graphic easier to hit.
  const RectF area = rect.LocalRect().Inset({-left, -right, -top, -bottom});
  // The box comes first, as an object that is scaled to nothing has no coordinates of its own.
  return rect.LocalToWorld().Bounds(area).Contains(worldPoint) &&
         area.Contains(rect.ToLocal(worldPoint));
}

bool IsHit(const StackedObject& entry, Vec2 worldPoint) {
  if (!entry.blocksHits || (entry.clip && !entry.clip->Contains(worldPoint))) return false;
  return std::ranges::any_of(entry.object->Components().subspan(1), [&](const auto& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    return graphic && IsHit(*graphic, worldPoint);
  });
}

}  // namespace

std::vector<StackedObject> StackingOrder() {
  LayersByOrder layers;
  // There is no layer at the start, so objects outside a canvas are walked through but not listed.
  Stack({.object = &SceneObject::World(), .alpha = 1, .blocksHits = true}, nullptr, layers);

  std::vector<StackedObject> stack;
  // Layers run from the lowest order to the highest, and those of equal order stay in tree order:
  // canvases of order 0, 5 and 0 come out as first, third, second.
  for (const auto& [order, layer] : layers) stack.insert(stack.end(), layer.begin(), layer.end());
  return stack;
}

std::vector<SceneObject*> HitTest(Vec2 worldPoint) {
  return HitTest(StackingOrder(), worldPoint);
}

std::vector<SceneObject*> HitTest(std::span<const StackedObject> stack, Vec2 worldPoint) {
  std::vector<SceneObject*> hits;
  for (const StackedObject& entry : stack) {
    if (IsHit(entry, worldPoint)) hits.push_back(entry.object);
  }
  std::ranges::reverse(hits);
  return hits;
}

}  // namespace Jorvane
