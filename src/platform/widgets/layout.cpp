/*
 * Settles waiting layout requests in passes until none are left. Each request climbs to the top of
 * its chain of layout groups, and these roots are handled from the shallowest down, widths before
 * heights. Along each axis a root is first fitted to its content, then its groups place their
 * children from the top down, while a cache holds the wishes measured for that root and axis.
 * Setters feed the loop by requesting layout, and LayoutGroup supplies the helpers for placing
 * children.
 */
#include "platform/widgets/layout.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/engine/engine_log.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {
namespace {

// A pass may resize anchored children that have layouts of their own, and so call for another.
constexpr int kMostPasses = 32;

// While one exists, each object is measured once, however many groups above it ask.
class MeasureCache {
 public:
  static inline MeasureCache* current = nullptr;

  explicit MeasureCache(Axis axis) : axis(axis), outer_(std::exchange(current, this)) {}
  MeasureCache(const MeasureCache&) = delete;
  MeasureCache& operator=(const MeasureCache&) = delete;
  ~MeasureCache() { current = outer_; }

  const Axis axis;
  std::unordered_map<const SceneObject*, SizeWishes> wishes;

 private:
  // Caches nest like a stack: each puts back the one it displaced, so they must end in the reverse
  // order of their making.
  MeasureCache* outer_;
};

template <typename T>
T* Enabled(const SceneObject& object) {
  T* component = object.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

bool TakesPartInLayout(const SceneObject& object) {
  const auto* element = Enabled<LayoutElement>(object);
  return object.IsActive() && !(element && element->IsIgnored());
}

SizeWishes MeasureAfresh(const SceneObject& object, Axis axis) {
  SizeWishes wishes;
  for (const auto& component : object.Components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(component.get());
    if (!source || !component->IsEnabled()) continue;
    const SizeWishes own = source->Measure(axis);
    // Each wish is compared on its own, so the minimum may come from one source and the preferred
    // size from another.
    wishes = {std::max(wishes.min, own.min), std::max(wishes.preferred, own.preferred),
              std::max(wishes.flexible, own.flexible)};
  }
  if (const auto* element = Enabled<LayoutElement>(object)) {
    const auto& set = axis == Axis::Horizontal ? element->Width() : element->Height();
    wishes = {set.min.value_or(wishes.min), set.preferred.value_or(wishes.preferred),
              set.flexible.value_or(wishes.flexible)};
  }
  // Comes last, as an element may set a minimum alone: 50 over a preferred 20 makes both 50.
  wishes.preferred = std::max(wishes.preferred, wishes.min);
  return wishes;
}

void Fit(SceneObject& object, Axis axis) {
  const bool fitted = std::ranges::any_of(object.Components(), [&](const auto& component) {
    const auto* fitter = dynamic_cast<const SizeFitter*>(component.get());
    return fitter && fitter->IsEnabled() && fitter->FittedAxis() == axis;
  });
  if (!fitted) return;
  // Not `SetSize`, whose rounding could stir the other axis and so ask for layout without end.
  LayoutRect& rect = object.Rect();
  // The part of the size that comes from the anchors. In a parent 400 wide, anchors at 0.25 and
  // 0.75 give 200, so a preferred 250 leaves a delta of 50.
  const Vec2 anchored = object.Parent()->Rect().Size() * (rect.AnchorMax() - rect.AnchorMin());
  Vec2 delta = rect.SizeDelta();
  delta[axis] = MeasureObject(object, axis).preferred - anchored[axis];
  rect.SetSizeDelta(delta);
}

void ArrangeTree(SceneObject& object, Axis axis) {
  auto* group = Enabled<LayoutGroup>(object);
  if (!group) return;
  // Goes before the children, whose own groups divide the size they are given here.
  group->Arrange(axis);
  for (const auto& child : object.Children()) {
    if (TakesPartInLayout(*child)) ArrangeTree(*child, axis);
  }
}

int DepthOf(const SceneObject& object) {
  return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

// The tops of the chains of groups that the requests lie in, by depth.
std::multimap<int, SceneObject*> RootsOf(const std::vector<Ref<SceneObject>>& requests) {
  std::unordered_set<const SceneObject*> seen;
  std::multimap<int, SceneObject*> roots;
  for (const auto& request : requests) {
    if (!request->IsActiveInScene()) continue;
    // An object already seen ends the climb, so a root shared by many requests is listed once. The
    // object at the very top has no parent and is not a root, which lets Fit rely on one.
    for (auto* object = request.Get(); object->Parent() && seen.insert(object).second;
         object = object->Parent()) {
      // The parent's group decides this object's size, so the layout has to start higher up.
      if (Enabled<LayoutGroup>(*object->Parent()) && TakesPartInLayout(*object)) continue;
      if (Enabled<LayoutGroup>(*object) || object->Get<SizeFitter>()) {
        roots.emplace(DepthOf(*object), object);
      }
      break;
    }
  }
  return roots;
}

}  // namespace

SizeWishes MeasureObject(const SceneObject& object, Axis axis) {
  MeasureCache* cache = MeasureCache::current;
  if (!cache || cache->axis != axis) return MeasureAfresh(object, axis);
  if (const auto known = cache->wishes.find(&object); known != cache->wishes.end()) {
    return known->second;
  }
  // Measured before anything is inserted, since measuring a group can add its children to this
  // same map.
  const SizeWishes wishes = MeasureAfresh(object, axis);
  return cache->wishes[&object] = wishes;
}

void UpdateLayoutNow() {
  for (int pass = 0;; ++pass) {
    const auto requests = SceneObject::TakeLayoutRequests();
    if (requests.empty()) return;
    // The pass limit keeps a layout that goes on asking for itself from hanging the program; the
    // requests just taken are dropped.
    if (pass == kMostPasses) {
      return EngineLog::Write(LogType::Error, "Layout does not settle at " + requests[0]->Path());
    }
    for (const auto& [depth, root] : RootsOf(requests)) {
      for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // Made anew for each axis, because a height may depend on the width that was just set.
        const MeasureCache cache(axis);
        Fit(*root, axis);
        ArrangeTree(*root, axis);
      }
    }
  }
}

LayoutElement& LayoutElement::SetWidth(Wishes wishes) {
  if (std::exchange(width_, wishes) != wishes) Object().RequestLayout();
  return *this;
}

LayoutElement& LayoutElement::SetHeight(Wishes wishes) {
  if (std::exchange(height_, wishes) != wishes) Object().RequestLayout();
  return *this;
}

LayoutElement& LayoutElement::SetIgnored(bool ignored) {
  if (std::exchange(ignored_, ignored) != ignored) {
    Object().RequestLayout();
    // The parent's group gains or loses a child, while the object itself may now start a chain of
    // its own.
    Object().Parent()->RequestLayout();
  }
  return *this;
}

void LayoutGroup::SetPadding(Padding padding) {
  if (std::exchange(padding_, padding) != padding) Object().RequestLayout();
}

void LayoutGroup::SetAlignment(Vec2 alignment) {
  if (std::exchange(alignment_, alignment) != alignment) Object().RequestLayout();
}

std::vector<SceneObject*> LayoutGroup::ArrangedChildren() const {
  std::vector<SceneObject*> children;
  for (const auto& child : Object().Children()) {
    if (TakesPartInLayout(*child)) children.push_back(child.get());
  }
  return children;
}

LayoutGroup::Span LayoutGroup::InnerSpan(Axis axis) const {
  return {axis == Axis::Horizontal ? padding_.left : padding_.top,
          std::max(Rect().Size()[axis] - padding_.Total()[axis], 0.f)};
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
  const Span inner = InnerSpan(axis);
  // Spans count down from the top but an alignment's y counts up, so a y of 1 becomes a share of
  // 0.
  const float share = axis == Axis::Horizontal ? alignment_.x : 1 - alignment_.y;
  return inner.start + (inner.size - size) * share;
}

void LayoutGroup::PlaceChild(SceneObject& child, Axis axis, Span span) {
  LayoutRect& rect = child.Rect();
  Vec2 size = rect.SizeDelta();
  Vec2 position = rect.AnchoredPosition();
  size[axis] = span.size;
  // Positions count upwards from the parent's top left corner: a vertical span from 20, 30 high,
  // has its low edge at -50, and a pivot of 0.5 puts the position at -35.
  const float lowEdge = axis == Axis::Horizontal ? span.start : -span.start - span.size;
  position[axis] = lowEdge + span.size * rect.Pivot()[axis];
  // With both anchors on one point, the size delta is the size itself. The other axis keeps its
  // delta and position.
  rect.SetAnchors(Anchor::TopLeft, Anchor::TopLeft)
      .SetSizeDelta(size)
      .SetAnchoredPosition(position);
}

}  // namespace Jorvane
