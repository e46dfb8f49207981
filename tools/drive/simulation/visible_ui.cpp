/*
 * Works out what shows on the screen and where a finger could touch it, from the engine's stacking
 * order and hit test. Each query takes a fresh stack, back to front, and filters it by what lies
 * in view. Reach is the centre of it: it tries points on a control until the hit test leads back
 * to that control, and both VisibleNodes and FindTapPoint rest on it. LayoutProblems uses the same
 * view and clip rules to look for faults in texts and controls.
 */
#include "drive/simulation/visible_ui.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/engine/screen.h"
#include "platform/formats/strings.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/ui_system.h"

namespace Jorvane::drive {
namespace {

using Stack = std::vector<StackedObject>;

// The object's graphic of that kind, if anything of it shows.
template <typename T>
T* Shown(const StackedObject& stacked) {
  // Compared with the product of both alphas: a graphic at 0.5 under a stacked alpha of 0.005
  // comes to 0.0025, below 1/255 (about 0.0039), and does not show.
  constexpr float kFaintest = 1.f / 255;
  T* graphic = stacked.object->Get<T>();
  const bool shows =
      graphic && graphic->IsRunning() && graphic->Alpha() * stacked.alpha > kFaintest;
  return shows ? graphic : nullptr;
}

std::optional<std::string> TextOf(const StackedObject& stacked) {
  const Label* label = Shown<Label>(stacked);
  return label ? std::optional(label->ShownText()) : std::nullopt;
}

// A control that has no image of its own goes by its target graphic.
std::optional<std::string> SpriteOf(const SceneObject& object) {
  const Image* image = object.Get<Image>();
  // An image of its own wins even when it has no sprite; the result is then empty, and the target
  // graphic is not asked.
  if (const auto* control = object.Get<Selectable>(); control && !image) {
    image = dynamic_cast<const Image*>(control->targetGraphic.Get());
  }
  return image && image->GetSprite() ? std::optional(image->GetSprite()->name) : std::nullopt;
}

// What the screen's edges and the masks above the object leave of the screen.
RectF Opening(const StackedObject& stacked) {
  const RectF screen = RectF::Between({}, Screen::Size());
  return screen.Intersection(stacked.clip.value_or(screen));
}

bool IsInView(const StackedObject& stacked) {
  return !stacked.object->Rect().WorldBounds().Intersection(Opening(stacked)).IsEmpty();
}

bool IsEnabledControl(const SceneObject& object) {
  // A Selectable decides alone, so one that cannot interact rules the object out even if another
  // component on it handles presses.
  if (const Selectable* control = object.Get<Selectable>()) return control->CanInteract();
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return component->IsRunning() && dynamic_cast<PressHandler*>(component.get());
  });
}

bool Covers(const StackedObject& stacked, Vec2 point) {
  const LayoutRect& rect = stacked.object->Rect();
  // The second test is made in the object's own coordinates, so a rotated rectangle is judged by
  // its true shape and not by its wider bounds.
  return Opening(stacked).Contains(point) && rect.LocalRect().Contains(rect.ToLocal(point));
}

// Offers the middles of whole pixels, the rectangle's centre first and then ever finer grids over
// it, until `take` takes one. Most controls take the first, so the finer grids are made only when
// needed.
template <typename Take>
void OfferPoints(const LayoutRect& rect, Take take) {
  // One cell gives the centre; three give nine points at 1/6, 1/2 and 5/6 of each side; all four
  // grids make at most 820 offers. Moving to the middle of a pixel can leave a very thin
  // rectangle, so both callers check the point with Covers.
  for (const int cells : {1, 3, 9, 27}) {
    for (int i = 0; i < cells * cells; ++i) {
      const int column = i % cells, row = i / cells;
      const Vec2 share = Vec2{column + 0.5f, row + 0.5f} / static_cast<float>(cells);
      const Vec2 point = rect.ToWorld(rect.LocalRect().Min() + rect.Size() * share);
      if (take(Vec2{std::floor(point.x) + 0.5f, std::floor(point.y) + 0.5f})) return;
    }
  }
}

// Returns the first offered point whose frontmost hit passes its press to this control. Failing
// that, a point either meets something in front, which is remembered, or misses the control's
// parts altogether, which is counted.
std::optional<Vec2> Reach(const StackedObject& control, const Stack& stack) {
  if (!control.blocksHits || !IsInView(control) || !IsEnabledControl(*control.object)) return {};
  // The hit test is slow, so it is not asked again wherever something was found in the way.
  std::vector<StackedObject> inTheWay;
  int passesThrough = 0;
  std::optional<Vec2> reached;
  OfferPoints(control.object->Rect(), [&](Vec2 point) {
    const auto covers = [&](const StackedObject& other) { return Covers(other, point); };
    if (!covers(control) || std::ranges::any_of(inTheWay, covers)) return false;
    const auto hits = HitTest(stack, point);
    if (PressTargetOf(hits.empty() ? nullptr : hits.front()) == control.object) {
      reached = point;
      return true;
    }

    const auto isPart = [&](SceneObject* hit) { return hit->IsInside(*control.object); };
    if (std::ranges::any_of(hits, isPart)) {
      // The front hit may be a button nested in the control as well as something lying over it.
      // Either way, later points in its rectangle are skipped.
      inTheWay.push_back(*std::ranges::find(stack, hits.front(), &StackedObject::object));
      return false;
    }
    constexpr int kPatience = 10;
    // Ends the search with no point found, after ten such misses in all, not necessarily in a row.
    return ++passesThrough == kPatience;
  });
  return reached;
}

// Matches from the last name backwards, which is why it takes its own copy to shorten. For
// "RulesSheet/Close" the object or its sprite must be Close, and RulesSheet may be any ancestor,
// however many others lie between. The list must not be empty.
bool AnswersTo(const SceneObject& object, std::vector<std::string> names) {
  if (object.Name() != names.back() && SpriteOf(object) != names.back()) return false;
  names.pop_back();
  for (auto* above = object.Parent(); above && !names.empty(); above = above->Parent()) {
    if (above->Name() == names.back()) names.pop_back();
  }
  return names.empty();
}

std::vector<std::string> NamesWithinReach() {
  std::vector<std::string> names;
  for (const UiNode& node : VisibleNodes()) {
    if (node.tap) names.push_back(node.object->Name());
  }
  return names;
}

bool IsScrolledAlong(const SceneObject& object, Axis axis) {
  const ScrollView* view = object.GetInParents<ScrollView>();
  if (!view) return false;
  // An outer view counts too: in a sideways strip inside a vertical list, the strip answers for
  // the horizontal axis and the list for the vertical.
  return (axis == Axis::Horizontal ? view->horizontal : view->vertical) ||
         IsScrolledAlong(*view->Object().Parent(), axis);
}

bool IsCutOff(const StackedObject& stacked) {
  constexpr float kSlackPixels = 1.5f;
  const RectF bounds = stacked.object->Rect().WorldBounds();
  const Vec2 lost = bounds.Size() - bounds.Intersection(Opening(stacked)).Size();
  return std::ranges::any_of(std::array{Axis::Horizontal, Axis::Vertical}, [&](Axis axis) {
    // Each axis is judged by itself: a label 100 wide with 98 in view has lost 2 and is cut off,
    // unless it scrolls that way; with 99 in view it passes.
    return lost[axis] > kSlackPixels && !IsScrolledAlong(*stacked.object, axis);
  });
}

bool HoldsTextKey(std::string_view text) {
  return text.find("JV_") != std::string_view::npos || text.find("GM_") != std::string_view::npos;
}

// The debug console shows the log as it stands, class names and text keys included.
bool IsDeveloperText(const SceneObject& object) {
  return object.Path().find("/DebugConsole/") != std::string::npos;
}

}  // namespace

std::vector<UiNode> VisibleNodes() {
  std::vector<UiNode> nodes;
  const Stack stack = StackingOrder();
  for (const StackedObject& stacked : stack) {
    if (!IsInView(stacked)) continue;
    SceneObject& object = *stacked.object;
    const auto tap = Reach(stacked, stack);
    const bool isControl = stacked.alpha > 0 && object.Get<PressHandler>();
    // A disabled control stays in the list without a tap point, and a fully transparent one stays
    // if a finger can reach it.
    if (!tap && !isControl && !Shown<Graphic>(stacked)) continue;
    nodes.push_back({&object, object.Rect().WorldBounds(), TextOf(stacked), SpriteOf(object), tap});
  }
  return nodes;
}

std::vector<std::pair<SceneObject*, Vec2>> ControlsReachableAtTheirCentre() {
  std::vector<std::pair<SceneObject*, Vec2>> controls;
  const Stack stack = StackingOrder();
  for (const StackedObject& stacked : stack) {
    if (!stacked.blocksHits || !IsInView(stacked) || !IsEnabledControl(*stacked.object)) continue;
    OfferPoints(stacked.object->Rect(), [&](Vec2 centre) {
      const auto hits = HitTest(stack, centre);
      const SceneObject* target = PressTargetOf(hits.empty() ? nullptr : hits.front());
      if (Covers(stacked, centre) && target == stacked.object) {
        controls.emplace_back(stacked.object, centre);
      }
      // Stops after the first offer, the centre, so each control costs a single hit test.
      return true;
    });
  }
  return controls;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const StackedObject& stacked : StackingOrder()) {
    if (const auto text = TextOf(stacked); text && IsInView(stacked)) texts.push_back(*text);
  }
  return texts;
}

std::optional<Vec2> FindTapPoint(std::string_view control) {
  const auto names = Split(control, '/');
  const Stack stack = StackingOrder();
  for (auto stacked = stack.rbegin(); stacked != stack.rend(); ++stacked) {
    if (!AnswersTo(*stacked->object, names)) continue;
    // A match that cannot be reached does not end the search; one of the same name further back
    // may still do.
    if (const auto point = Reach(*stacked, stack)) return point;
  }
  return std::nullopt;
}

Vec2 TapPointOf(std::string_view control) {
  if (const auto point = FindTapPoint(control)) return *point;
  throw OutOfReach(control);
}

// The message comes from a new look at the screen, so construct this before anything changes
// there.
OutOfReach::OutOfReach(std::string_view control)
    : std::runtime_error(fmt::format("No finger can reach a control named {}. Within reach: {}",
                                     control, fmt::join(NamesWithinReach(), ", "))) {}

std::vector<std::string> LayoutProblems() {
  std::vector<std::string> problems;
  for (const StackedObject& stacked : StackingOrder()) {
    const SceneObject& object = *stacked.object;
    const std::string text = TextOf(stacked).value_or("");
    const auto report = [&](std::string_view fault) {
      const std::string quoted = text.empty() ? "" : fmt::format(" (\"{}\")", text);
      problems.push_back(fmt::format("{}{} {}", object.Path(), quoted, fault));
    };
    // What a field holds is the player's own, and slides out of view as it grows.
    const bool isText = !text.empty() && !object.GetInParents<TextField>();
    const bool isControl = stacked.alpha > 0 && object.Get<Selectable>();
    if (isText && object.Require<Label>().Overflows()) report("does not fit");
    if (isText && HoldsTextKey(text) && !IsDeveloperText(object)) report("shows a text key");
    // An object wholly out of view is not reported as cut off, though the two text checks above
    // still apply to it.
    if ((isText || isControl) && IsInView(stacked) && IsCutOff(stacked)) report("is cut off");
  }
  return problems;
}

}  // namespace Jorvane::drive
