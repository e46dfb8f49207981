#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"

namespace Jorvane {

class ScrollView;

// The entries of a console page, each a line of rich text. It only grows, until it is cleared.
class RichLogBuffer {
 public:
  void Append(std::string markup) { entries_.push_back(std::move(markup)); }
  void Clear();

  const std::vector<std::string>& entries() const { return entries_; }
  // Changes at every clear, so that a view knows to start again.
  int generation() const { return generation_; }
  // The entries as one text, each after a line break.
  std::string ToString() const;

 private:
  std::vector<std::string> entries_;
  int generation_ = 0;
};

// Shows a `RichLogBuffer` that may hold tens of thousands of lines. The entries are laid out in
// blocks of one label each, so that showing a new entry sets the text of the last block only, and
// drawing passes over the blocks out of view. While the end is in view, it stays in view.
class LogText : public Component {
 public:
  static constexpr std::size_t kEntriesPerBlock = 64;

  // Brings the blocks up to date with `buffer` at the next update, so that a burst of entries
  // costs one update of the blocks.
  void Show(const RichLogBuffer& buffer) { pending_ = &buffer; }
  // What the labels show, without markup, a line for each entry.
  std::string ShownText() const;
  std::size_t BlockCount() const { return blocks_.size(); }

  TextStyle style;
  Ref<ScrollView> scrollView;

 private:
  void OnUpdate() override;

  void Present(const RichLogBuffer& buffer);
  void Restart();
  Label& Block(std::size_t index);
  bool EndInView() const;

  const RichLogBuffer* pending_ = nullptr;  // the page's own, which lives as long as this
  std::vector<Ref<Label>> blocks_;
  std::size_t shownEntries_ = 0;
  int shownGeneration_ = 0;
  bool followEnd_ = false;
};

// A dark, scrolling panel for a page's log, which grows to the room that the page leaves.
LogText& LogTextTemplate(SceneObject& parent, std::string name);

}  // namespace Jorvane
