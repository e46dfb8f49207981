/*
 * Shows a growing log as a column of labels, each holding a block of entries, so that an append
 * rewrites only the last block and adds new ones. RichLogBuffer holds the entries and a generation
 * number, which reveals a clearing even if the buffer has since been refilled. LogText remembers
 * how much it has shown; its OnUpdate presents the pending buffer and then scrolls to the end if
 * the reader was there.
 */
#include "screens/debug/log_text.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/widgets/scroll_view.h"
#include "ui/kit/kit.h"

namespace Jorvane {

void RichLogBuffer::Clear() {
  entries_.clear();
  ++generation_;
}

std::string RichLogBuffer::ToString() const {
  std::string text;
  for (const std::string& entry : entries_) text += "\n" + entry;
  return text;
}

void LogText::Present(const RichLogBuffer& buffer) {
  const auto& entries = buffer.entries();
  if (buffer.generation() != shownGeneration_ || entries.size() < shownEntries_) Restart();
  shownGeneration_ = buffer.generation();
  if (entries.size() == shownEntries_) return;

  // Asked before text is added, because the growth itself could move the end out of view.
  followEnd_ = followEnd_ || EndInView();
  // Starts at the block that may still be partly filled: with, say, 100 entries a block, 250 shown
  // and 260 now, block 2 is rewritten with entries 200 to 259.
  for (std::size_t block = shownEntries_ / kEntriesPerBlock;
       block * kEntriesPerBlock < entries.size(); ++block) {
    const auto first = entries.begin() + static_cast<std::ptrdiff_t>(block * kEntriesPerBlock);
    const auto end = entries.begin() + static_cast<std::ptrdiff_t>(std::min(
                                           entries.size(), (block + 1) * kEntriesPerBlock));
    Block(block).SetText(fmt::format("{}", fmt::join(first, end, "\n")));
  }
  shownEntries_ = entries.size();
}

std::string LogText::ShownText() const {
  std::vector<std::string> texts;
  texts.reserve(blocks_.size());
  for (const Ref<Label>& block : blocks_) texts.push_back(block->ShownText());
  return fmt::format("{}", fmt::join(texts, "\n"));
}

void LogText::Restart() {
  for (const Ref<Label>& block : blocks_) block->Object().Destroy();
  blocks_.clear();
  shownEntries_ = 0;
  if (scrollView) scrollView->SetNormalizedPosition(Axis::Vertical, 1);
}

Label& LogText::Block(std::size_t index) {
  // Present asks for blocks in rising order without gaps, so a new one belongs at the end of
  // blocks_.
  if (index < blocks_.size()) return *blocks_[index];
  Label& label = kit::PlainText(Object(), "Block" + std::to_string(index), {style}, kWhite);
  blocks_.emplace_back(label);
  return label;
}

bool LogText::EndInView() const {
  return !scrollView || scrollView->NormalizedPosition().y <= 0.001f;
}

void LogText::OnUpdate() {
  if (const RichLogBuffer* buffer = std::exchange(pending_, nullptr)) Present(*buffer);
  // The new blocks have their heights only after the layout.
  if (!std::exchange(followEnd_, false) || !scrollView) return;
  UpdateLayoutNow();
  // Leftover scrolling motion could carry the view away from the end again.
  scrollView->StopMovement();
  scrollView->SetNormalizedPosition(Axis::Vertical, 0);
}

LogText& LogTextTemplate(SceneObject& parent, std::string name) {
  using namespace kit;
  SceneObject& panel = Grow(Column(parent, std::move(name)), Axis::Vertical);
  Background(panel, Color::Hex(0x1B1F24), {.radius = Radius::Control});
  SceneObject& rows = ScrollList(panel, "Lines", 0, Padding::All(Space::Small));
  auto& text = rows.Add<LogText>();
  text.style = {.size = 12};
  text.scrollView = rows.Parent()->Get<ScrollView>();
  return text;
}

}  // namespace Jorvane
