/*
 * Builds and changes the scene tree, in which each object owns its children and components and
 * points back at its parent. Moves, reorderings and destruction take a node out through `Detach`;
 * changes of activity run down the tree through `UpdateActiveInScene`, which then tells the life
 * cycle. Layout requests gather in one shared list until `TakeLayoutRequests` empties it.
 * `DestroyNow` and `Release` unlink at once but leave the freeing to the end of the frame, so raw
 * pointers in a running walk stay good.
 */
#include "platform/engine/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/lifecycle.h"
#include "platform/engine/screen.h"

namespace Jorvane {
namespace {

int liveCount = 0;
std::vector<Ref<SceneObject>> layoutRequests;

// `item` must be in `owners`, for the search result is used unchecked. The others keep their
// order, which for children is the drawing order.
template <typename T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
  const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
  auto extracted = std::move(*place);
  owners.erase(place);
  return extracted;
}

}  // namespace

SceneObject& SceneObject::World() {
  static SceneObject world("", nullptr);
  return world;
}

int SceneObject::LiveCount() {
  return liveCount;
}

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name_(std::move(name)), parent_(parent), activeInScene_(!parent || parent->activeInScene_) {
  ++liveCount;
  // The rectangle has no hooks, so the life cycle never hears of it.
  auto rect = std::make_unique<LayoutRect>(parent ? Vec2{100, 100} : Vec2{});
  rect->object_ = this;
  rect_ = rect.get();
  components_.push_back(std::move(rect));
}

SceneObject::~SceneObject() {
  --liveCount;
}

std::string SceneObject::Path() const {
  // The world's own name is left out: B inside the top-level object A gives "A/B".
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_;
}

SceneObject& SceneObject::AddChild(std::string name) {
  SceneObject& child = *children_.emplace_back(new SceneObject(std::move(name), this));
  RequestLayout();
  return child;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children_) {
    // For "Contents/Image" this compares "Contents" and hands "Image" on. The first child of that
    // name decides; later namesakes are not tried.
    if (child->name_ != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
  if (destroying_) return;
  if (parent.IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
  const auto place = rect_->GetPlace();
  // `Detach` needs the old parent, so `parent_` changes only afterwards; `self` owns the object in
  // between.
  auto self = Detach();
  parent.children_.push_back(std::move(self));
  parent_ = &parent;
  rect_->FollowParent();
  if (keep == Keep::Place) rect_->SetPlace(place);
  UpdateActiveInScene();
  parent.RequestLayout();
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  index = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  auto self = Detach();
  // The index counts without the object itself: moving A to 2 in A, B, C leaves B, C and then
  // gives B, C, A.
  parent_->children_.insert(parent_->children_.begin() + index, std::move(self));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  parent_->RequestLayout();
  return Extract(parent_->children_, *this);
}

void SceneObject::SetActive(bool active) {
  if (active_ == active || destroying_) return;
  active_ = active;
  // The parent asks, because an inactive object's own request is ignored.
  parent_->RequestLayout();
  UpdateActiveInScene();
}

void SceneObject::UpdateActiveInScene() {
  if (activeInScene_ == (active_ && parent_->activeInScene_)) return;
  // Flags first, so that every hook sees the tree in its new state.
  VisitTree([](SceneObject& object) {
    // Parents are visited first, so the parent's flag is already the new one.
    object.activeInScene_ = object.active_ && object.parent_->activeInScene_;
    object.RequestLayout();
  });
  for (Component* component : ComponentsOfTree()) Lifecycle::UpdateRunning(*component);
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  RequestLayout();
  Lifecycle::Introduce(added);
  return added;
}

void SceneObject::Release(Component& component) {
  RequestLayout();
  Lifecycle::FreeAtEndOfFrame(Extract(components_, component));
}

void SceneObject::VisitTree(const std::function<void(SceneObject&)>& visit) const {
  visit(rect_->Object());
  for (const auto& child : children_) child->VisitTree(visit);
}

std::vector<Component*> SceneObject::ComponentsOfTree() const {
  std::vector<Component*> found;
  VisitTree([&](SceneObject& object) {
    for (const auto& component : object.components_) found.push_back(component.get());
  });
  return found;
}

void SceneObject::Destroy() {
  Lifecycle::DestroyAtEndOfFrame(*this);
}

void SceneObject::DestroyNow() {
  if (destroying_) return;
  // Marked before the components are retired, so that a hook's own `DestroyNow`, `SetActive` or
  // `SetParent` in this tree returns at once.
  VisitTree([](SceneObject& object) { object.destroying_ = true; });
  for (Component* component : ComponentsOfTree()) Lifecycle::Retire(*component);
  VisitTree([](SceneObject& object) {
    object.Expire();
    object.activeInScene_ = false;
    for (const auto& component : object.components_) component->Expire();
  });
  Lifecycle::FreeAtEndOfFrame(Detach());
}

void SceneObject::KeepAcrossScenes() {
  kept_ = true;
  // Unloading a scene looks only at the world's children, so a kept object deeper down would go
  // with its ancestor.
  if (parent_ != &World()) SetParent(World());
}

void SceneObject::RequestLayout() {
  if (!activeInScene_) return;
  Screen::RequestRedraw();
  // The flag lets an object into the list once, however often it asks. A `Ref` is stored because
  // the object may be destroyed before the layout pass.
  if (!std::exchange(layoutRequested_, true)) layoutRequests.emplace_back(*this);
}

void SceneObject::RequestRedraw() const {
  if (activeInScene_) Screen::RequestRedraw();
}

std::vector<Ref<SceneObject>> SceneObject::TakeLayoutRequests() {
  // Drops the objects that have expired, so that the next loop can dereference the rest.
  std::erase_if(layoutRequests, std::logical_not());
  for (const auto& object : layoutRequests) object->layoutRequested_ = false;
  return std::exchange(layoutRequests, {});
}

void SceneObject::ThrowMissingComponent(const char* type) const {
  throw std::logic_error(fmt::format("{} has no component {}", Path(), type));
}

SceneObject& Instantiate(const Template& build, SceneObject& parent) {
  const Lifecycle::Construction construction;
  return build(parent);
}

}  // namespace Jorvane
