/*
 * Splits markup into plain characters and a format for each of them. The parser cuts the text into
 * tags and plain runs; tags change its current state, held as depths for the switches and stacks
 * for colours, sizes and links, and Append stamps that state on the characters it adds. Whatever
 * does not work as a tag is kept as text.
 */
#include "platform/widgets/text/rich_text.h"

#include <algorithm>
#include <utility>

#include "platform/formats/strings.h"
#include "platform/widgets/text/utf8.h"

namespace Jorvane {
namespace {

constexpr float kLargestSize = 400;

std::optional<Color> ParseColor(std::string_view value) {
  constexpr std::pair<std::string_view, Color> kNamed[] = {{"black", kBlack},
                                                           {"white", kWhite},
                                                           {"grey", kGrey},
                                                           {"red", Color::Hex(0xFF0000)},
                                                           {"green", Color::Hex(0x00A000)},
                                                           {"blue", Color::Hex(0x0000FF)},
                                                           {"yellow", Color::Hex(0xFFFF00)},
                                                           {"orange", Color::Hex(0xFF8000)}};
  for (const auto& [name, color] : kNamed) {
    if (name == value) return color;
  }
  return Color::Parse(value);
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
  const bool relative = value.ends_with('%');
  if (relative) value.remove_suffix(1);
  const auto number = ParseDouble(value);
  // Written this way round, the test also refuses NaN.
  if (!number || !(*number > 0)) return std::nullopt;
  // A percentage is of the base size, not of the size around it: with a base of 20, "150%" is 30.
  // Results are held between 1 and the largest size, so "900" becomes 400.
  return std::clamp<double>(relative ? *number / 100 * baseSize : *number, 1, kLargestSize);
}

class Parser {
 public:
  explicit Parser(float baseSize) : baseSize_(baseSize) {}

  // Moves the result out, so a parser serves for one text.
  RichText Parse(std::string_view markup) && {
    while (!markup.empty()) {
      // Starting at 1 skips the bracket in front and makes sure that each round uses up something.
      // A second '<' before a '>' ends the run, so "< b <b>x" gives the plain text "< b " and then
      // a tag.
      const auto next = markup.find_first_of(markup.front() == '<' ? "<>" : "<", 1);
      const bool isTag = next != std::string_view::npos && markup[next] == '>';
      if (isTag && ApplyTag(markup.substr(1, next - 1))) {
        markup.remove_prefix(next + 1);
      } else {
        // A refused tag such as "<foo>" goes in as "<foo", and its '>' begins the next run.
        // Without a further bracket, this takes the rest.
        const std::string_view plain = markup.substr(0, next);
        Append(plain);
        markup.remove_prefix(plain.size());
      }
    }
    return std::move(text_);
  }

 private:
  // Returns false for what is no tag after all.
  bool ApplyTag(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (const auto equals = tag.find('='); equals != std::string_view::npos) {
      return Open(tag.substr(0, equals), Trim(tag.substr(equals + 1), "\""));
    }
    // These two stand for a character and leave the state alone; "lt" is the way to write a '<'
    // that would otherwise open a tag.
    if (tag == "br" || tag == "lt") {
      Append(tag == "br" ? "\n" : "<");
      return true;
    }
    int* depth = SwitchDepth(tag);
    // Counts rather than sets, so nested tags of one kind need as many closings. The raised depth
    // is at least 1 and so reads as true.
    return depth && ++*depth;
  }

  // A colour or size that cannot be read pushes nothing, and its tag stays visible as text.
  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") return Push(colors_, ParseColor(value));
    if (name == "size") return Push(sizes_, ParseSize(value, baseSize_));
    if (name != "link") return false;
    // Taken before the link is added, so it is that link's index. Closing a link drops the index
    // from the stack, but the target stays in the result.
    links_.push_back(static_cast<int>(text_.links.size()));
    text_.links.emplace_back(value);
    return true;
  }

  // Each kind closes by itself, so tags may overlap: in "<b><color=red>x</b>y</color>" the y is
  // red but not bold. A closing tag with nothing open stays as text.
  bool Close(std::string_view name) {
    if (name == "color") return Pop(colors_);
    if (name == "size") return Pop(sizes_);
    if (name == "link") return Pop(links_);
    int* depth = SwitchDepth(name);
    if (!depth || *depth == 0) return false;
    --*depth;
    return true;
  }

  int* SwitchDepth(std::string_view name) {
    return name == "b"     ? &bold_
           : name == "u"   ? &underlined_
           : name == "sub" ? &subscript_
                           : nullptr;
  }

  void Append(std::string_view plain) {
    // Runs are cut at ASCII brackets, which do not occur inside a longer UTF-8 sequence, so no
    // character is split.
    text_.characters += DecodeUtf8(plain);
    // Fills in the new characters alone; earlier ones keep their formats, and the two lists stay
    // equally long.
    text_.formats.resize(text_.characters.size(),
                         {bold_ > 0, underlined_ > 0, subscript_ > 0, Top(colors_),
                          Top(sizes_).value_or(baseSize_), Top(links_)});
  }

  template <typename T>
  static bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <typename T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  template <typename T>
  static std::optional<T> Top(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
  }

  float baseSize_;
  RichText text_;
  int bold_ = 0;
  int underlined_ = 0;
  int subscript_ = 0;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<int> links_;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float baseSize) {
  return Parser(baseSize).Parse(markup);
}

}  // namespace Jorvane
