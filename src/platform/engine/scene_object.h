#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/layout_rect.h"
#include "platform/engine/tracked.h"

namespace Jorvane {

// A node of the scene tree: a name, a rectangle, components and children. Later children are drawn
// over earlier ones.
class SceneObject final : public Tracked {
 public:
  // The parent of all top-level objects. Its own coordinates are screen pixels.
  static SceneObject& World();
  static int LiveCount();

  ~SceneObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the top level down, joined by "/".
  std::string Path() const;
  LayoutRect& Rect() const { return *rect_; }

  // The tree.
  SceneObject& AddChild(std::string name);
  // Null for the world.
  SceneObject* Parent() const { return parent_; }
  std::span<const std::unique_ptr<SceneObject>> Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(index); }
  // By a path of names such as "Contents/Image"; null when there is none.
  SceneObject* Find(std::string_view path) const;
  bool IsInside(const SceneObject& ancestor) const;

  // The object becomes the last child. It keeps its place, turn and size on screen, or with
  // `Keep::Layout` its anchored position and size delta.
  enum class Keep { Place, Layout };
  void SetParent(SceneObject& parent, Keep keep = Keep::Place);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SendToBack() { SetSiblingIndex(0); }
  void BringToFront() { SetSiblingIndex(parent_->ChildCount() - 1); }

  // An object is active in the scene when it and all its ancestors are active.
  bool IsActive() const { return active_; }
  bool IsActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);

  // Components. `T` may be a base class or an interface; inactive objects are searched too.
  template <std::derived_from<Component> T, typename... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  // For a component that must be there; throws `std::logic_error` when it is not.
  template <typename T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissingComponent(typeid(T).name());
    return *found;
  }
  template <typename T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // These three start with the object itself.
  template <typename T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <typename T>
  T* GetInChildren() const {
    const auto all = GetAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }
  template <typename T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    for (Component* component : ComponentsOfTree()) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  // Destroys the object and its children at the end of the frame.
  void Destroy();
  // Runs the hooks, leaves the tree and expires every `Ref` now. The memory lasts until the end of
  // the frame, so an object may do this to itself.
  void DestroyNow();
  bool IsBeingDestroyed() const { return destroying_; }
  // Moves the object to the top level, where scene changes leave it alone.
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const { return kept_; }

  // Says that this object's size, children or wishes for space have changed. Implies a redraw.
  void RequestLayout();
  // Says that this object looks different.
  void RequestRedraw() const;
  // The layout pass's side: the objects that have asked since the last call.
  static std::vector<Ref<SceneObject>> TakeLayoutRequests();

 private:
  friend class Component;

  SceneObject(std::string name, SceneObject* parent);

  Component& Adopt(std::unique_ptr<Component> component);
  void Release(Component& component);
  std::unique_ptr<SceneObject> Detach();
  std::vector<Component*> ComponentsOfTree() const;
  void VisitTree(const std::function<void(SceneObject&)>& visit) const;
  void UpdateActiveInScene();
  [[noreturn]] void ThrowMissingComponent(const char* type) const;

  std::string name_;
  SceneObject* parent_;
  LayoutRect* rect_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  bool active_ = true;
  bool activeInScene_;
  bool kept_ = false;
  bool destroying_ = false;
  bool layoutRequested_ = false;
};

// A function that builds a tree under `parent` and returns its root.
using Template = std::function<SceneObject&(SceneObject& parent)>;

// Runs `build`, and only then the creation hooks of all it added, so that they find their fields
// set. Inside another template, the hooks wait for the outer one.
SceneObject& Instantiate(const Template& build, SceneObject& parent);

// The same, giving the component of the new root.
template <typename T>
T& Instantiate(const Template& build, SceneObject& parent) {
  return Instantiate(build, parent).Require<T>();
}

}  // namespace Jorvane
