#pragma once

#include <functional>
#include <vector>

#include "platform/engine/color.h"
#include "platform/widgets/pointer.h"

namespace Jorvane {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace Jorvane

namespace Spades {

// One number of the strip.
class UIBiddingPopUpSnapScrollItem : public Jorvane::Component {
 public:
  Jorvane::Ref<Jorvane::Image> bakcground;
  std::vector<Jorvane::Ref<Jorvane::Label>> number;  // And the caption that 0 has.
};

// A strip of numbers that comes to rest with one of them in its middle. It shares its object with a
// horizontal `ScrollView`, whose content has an item for each page, two at least.
class UIBiddingPopUpScrollSnap : public Jorvane::Component, public Jorvane::DragHandler {
 public:
  int startingPage = 0;
  // Both optional.
  Jorvane::Ref<Jorvane::Button> prevButton;
  Jorvane::Ref<Jorvane::Button> nextButton;
  Jorvane::Color textColorSelected;
  Jorvane::Color textColorUnSelected;

  // Jumps to the starting page. `bidChoosen` is then told the nearest page in every frame.
  void Initialize(std::function<void(int)> bidChoosen);
  void LerpToPage(int page);
  void NextScreen() { LerpToPage(_currentPage + 1); }
  void PreviousScreen() { LerpToPage(_currentPage - 1); }
  // Of two that are equally near, the lower.
  int GetNearestPage() const;

  void OnBeginDrag(const Jorvane::PointerEvent&) override { _lerp = false; }
  void OnEndDrag(const Jorvane::PointerEvent&) override { LerpToPage(GetNearestPage()); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ReadPages();
  void JumpToStart();
  int LastPage() const { return static_cast<int>(_pageSelectionImages.size()) - 1; }
  // From 0 on the first page to 1 on the last.
  float Position() const;
  void SetPosition(float position);
  void Emphasise(UIBiddingPopUpSnapScrollItem& item, bool selected) const;

  Jorvane::Ref<Jorvane::ScrollView> _scrollViewComponent;
  std::vector<Jorvane::Ref<UIBiddingPopUpSnapScrollItem>> _pageSelectionImages;
  float distance = 1;  // From one page's position to the next.
  int _currentPage = 0;
  bool _lerp = false;  // Gliding to the current page.
  std::function<void(int)> clickedCallback;
};

}  // namespace Spades
