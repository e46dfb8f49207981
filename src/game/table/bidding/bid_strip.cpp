/*
 * Makes a scroll view settle on one of its pages and reports the nearest one. LerpToPage sets a
 * goal; OnUpdate glides towards it, restyles the items and tells the callback the nearest page. A
 * drag stops the glide, and letting go starts it again towards the nearest page.
 */
#include "game/table/bidding/bid_strip.h"

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"

namespace Spades {

using namespace Jorvane;

namespace {

// A tenth of the way, and at last all of it: a strip at rest must not keep the screen redrawing.
float Approach(float from, float to, float slack) {
  // From 0 to 1 with a slack of 0.01 the steps give 0.1, 0.19, 0.271 and so on, until less than
  // 0.01 is left and the result is exactly 1.
  return std::abs(to - from) < slack ? to : Lerp(from, to, 0.1f);
}

}  // namespace

void UIBiddingPopUpScrollSnap::OnStart() {
  JumpToStart();
  if (nextButton) nextButton->onClick.Subscribe(*this, &UIBiddingPopUpScrollSnap::NextScreen);
  if (prevButton) prevButton->onClick.Subscribe(*this, &UIBiddingPopUpScrollSnap::PreviousScreen);
}

void UIBiddingPopUpScrollSnap::Initialize(std::function<void(int)> bidChoosen) {
  clickedCallback = std::move(bidChoosen);
  JumpToStart();
}

void UIBiddingPopUpScrollSnap::ReadPages() {
  _scrollViewComponent = Object().Require<ScrollView>();
  for (const auto& page : _scrollViewComponent->content->Object().Children()) {
    _pageSelectionImages.emplace_back(page->Require<UIBiddingPopUpSnapScrollItem>());
  }
  // Positions run from 0 to 1, so 5 pages lie 0.25 apart. A single page would divide by zero.
  distance = 1.f / LastPage();
}

void UIBiddingPopUpScrollSnap::JumpToStart() {
  // OnStart and Initialize both come through here; the check keeps the items from being added
  // twice.
  if (!_scrollViewComponent) ReadPages();
  LerpToPage(startingPage);
  // Jumps at once. The glide that LerpToPage has just switched on finds itself at its goal and
  // ends in the next update.
  SetPosition(_currentPage * distance);
}

void UIBiddingPopUpScrollSnap::LerpToPage(int page) {
  _currentPage = std::clamp(page, 0, LastPage());
  _lerp = true;
}

int UIBiddingPopUpScrollSnap::GetNearestPage() const {
  if (_pageSelectionImages.empty()) return _currentPage;
  // With pages 0.25 apart, position 0.375 is 1.5 pages along and gives 1, while 0.4 is 1.6 pages
  // along and gives 2.
  return std::clamp(static_cast<int>(std::ceil(Position() / distance - 0.5f)), 0, LastPage());
}

float UIBiddingPopUpScrollSnap::Position() const {
  return _scrollViewComponent->NormalizedPosition().x;
}

void UIBiddingPopUpScrollSnap::SetPosition(float position) {
  _scrollViewComponent->StopMovement();
  _scrollViewComponent->SetNormalizedPosition(Axis::Horizontal, position);
}

void UIBiddingPopUpScrollSnap::OnUpdate() {
  if (_lerp) {
    const float target = _currentPage * distance;
    const float position = Approach(Position(), target, distance / 200);
    SetPosition(position);
    // The exact comparison is sound because Approach finally returns the target itself.
    _lerp = position != target;
  }
  const int nearest = GetNearestPage();
  for (int page = 0; page <= LastPage(); ++page)
    Emphasise(*_pageSelectionImages[page], page == nearest);
  if (clickedCallback) clickedCallback(nearest);
}

// The alpha of the item's background keeps count of how far it has come.
void UIBiddingPopUpScrollSnap::Emphasise(UIBiddingPopUpSnapScrollItem& item, bool selected) const {
  const float share = Approach(item.bakcground->Alpha(), selected ? 1 : 0, 0.01f);
  item.bakcground->SetAlpha(share);
  const Color ink = Lerp(textColorUnSelected, textColorSelected, share);
  for (const auto& label : item.number) label->SetColor(ink);
  // An unselected item rests at 0.6 of its size; a share of 0.5 gives 0.8.
  item.bakcground->Rect().SetScale(Lerp(0.6f, 1.f, share));
}

}  // namespace Spades
