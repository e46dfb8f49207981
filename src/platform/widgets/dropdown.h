#pragma once

#include <string>
#include <vector>

#include "platform/widgets/selectable.h"

namespace Jorvane {

class Label;

// Shows one of several texts, and on a click opens a list of them over everything else. A touch
// beside the list closes it.
class Dropdown : public Selectable {
 public:
  Ref<Label> caption;
  // Builds the list under the drop-down's object. Items go into its first layout group.
  Template listTemplate;
  // Builds one item, with a `Button` on its root and a `Label` in it.
  Template itemTemplate;
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  // Keeps the selected index where it still exists.
  void SetOptions(std::vector<std::string> options);

  int Value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotice(int index);

  bool IsOpen() const { return static_cast<bool>(list_); }
  virtual void Open();
  virtual void Close();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual SceneObject& CreateItem(SceneObject& parent, int index);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OpenBlocker();
  void ShowCaption();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<SceneObject> list_;
  Ref<SceneObject> blocker_;
};

}  // namespace Jorvane
