/*
 * Runs a numbered key that reports its number when clicked and changes its colours on request. A
 * click does not select the key by itself: whoever receives the callback decides that and calls
 * Selected.
 */
#include "game/table/bidding/bid_number_selectable.h"

#include "game/table/cards/card_picture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/selectable.h"
#include "ui/palette/color_components.h"

namespace Spades {

using namespace Jorvane;

void BidNumberSelectable::OnCreate() {
  // Subscribed once, with callback and number read at the click, so Initialize can be repeated
  // without a click being reported twice.
  Object().Require<Button>().onClick.Subscribe(*this, [this] {
    if (clickedCallback) clickedCallback(bid);
  });
}

void BidNumberSelectable::Initialize(Color selectedColor, Color deselectedColor, int bid,
                                     std::function<void(int)> clickedCallback) {
  this->selectedColor = selectedColor;
  this->deselectedColor = deselectedColor;
  this->bid = bid;
  this->clickedCallback = std::move(clickedCallback);
  bidNumberText->SetText(std::to_string(bid));
  Selected(false);
  // Also switches the outline off, which removes a hint from an earlier showing.
  StyleAsHint(*outline);
}

void BidNumberSelectable::Selected(bool selected) {
  background->SetColor(selected ? selectedColor : deselectedColor);
  for (const auto& text : colorText) text->Set(selected ? JV_Color::pwkWhite : JV_Color::textBlack);
}

void BidNumberSelectable::Highlight(bool highlight) {
  outline->SetEnabled(highlight);
}

}  // namespace Spades
