#pragma once

#include <string>

#include "core/settings/menu_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/task.h"

namespace Jorvane {

class ImageAB;
class LocalizedText;
class SelectableAB;

// One topic of the rules sheet or of the sheet about gems: a picture, a title, and a short text
// that a tap exchanges for the full one.
class JV_Card : public Component {
 public:
  void Init(const JV_CardItem& cardRule);
  void OnExpandClicked();

  // Shows the text and the arrow of the present state, and a frame later sizes the card to them.
  Task<> UpdateView();
  // The text alone.
  void UpdateView2();

  bool expanded() const { return expanded_; }

  Ref<LocalizedText> title;
  Ref<LocalizedText> text;
  Ref<ImageAB> img;                // alone inside a holder of fixed height
  Ref<SelectableAB> btnExpand;     // optional
  Ref<LayoutRect> btnExpandArrow;  // optional
  float width = 0;
  // With the picture and the short text. A text that needs more room gets it.
  float closedHeight = 0;

 private:
  void OnCreate() override;
  void OnStart() override { UpdateView(); }

  void RemoveImage();
  void Resize(float height);

  std::string textIntroKey_;
  std::string textFullKey_;
  float initHeight_ = 0;  // of the short text
  bool expanded_ = false;
};

// For a `kit::ContentList`. The picture is fitted onto a ground of the primary colour: draw it 288
// by 132, on nothing.
SceneObject& CardTemplate(SceneObject& parent);

}  // namespace Jorvane
