#include "ui/kit/captions_fit.h"

#include <algorithm>

#include "ui/kit/basics.h"

namespace Jorvane::kit {

void CaptionsFit::OnUpdate() {
  std::vector<Caption> captions;
  std::vector<std::string> texts;
  for (const auto& child : Object().Children()) {
    SceneObject* caption = child->IsBeingDestroyed() ? nullptr : child->Find("Caption");
    if (!caption || !child->IsActive()) continue;
    Label& label = caption->Require<Label>();
    // A caption seen before has the shared size by now, not its own.
    const auto known = std::ranges::find_if(
        captions_, [&](const Caption& seen) { return seen.label.Get() == &label; });
    captions.push_back(
        {Wishes(*child), label, known == captions_.end() ? label.Style() : known->style});
    texts.push_back(label.Text());
  }
  const float width = Object().Rect().Width();
  captions_ = std::move(captions);
  if (texts == texts_ && width == width_) return;
  texts_ = std::move(texts);
  width_ = width;
  Arrange();
}

void CaptionsFit::Arrange() {
  if (captions_.empty()) return;
  auto& row = Object().Require<HorizontalLayout>();
  const auto count = static_cast<float>(captions_.size());
  const float room = width_ - row.GetPadding().Total().x - row.Spacing() * (count - 1);

  // Short of room, the row gives each child its minimum and the same fraction of the rest: so
  // each caption gets the same fraction of the width it would like.
  float widest = 0;
  for (const Caption& caption : captions_) {
    caption.label->SetStyle(caption.style);
    const float natural = caption.label->Measure(Axis::Horizontal).preferred + insets_;
    caption.wishes->SetWidth({.min = insets_, .preferred = natural, .flexible = 1});
    widest = std::max(widest, natural);
  }
  row.SetEqualShares(widest <= room / count);
  UpdateLayoutNow();

  float ratio = 1;
  for (const Caption& caption : captions_) {
    ratio = std::min(ratio, caption.label->FittedSize(caption.style) / caption.style.size);
  }
  for (const Caption& caption : captions_) {
    TextStyle shared = caption.style;
    shared.size = shared.minSize = caption.style.size * ratio;
    caption.label->SetStyle(shared);
  }
}

}  // namespace Jorvane::kit
