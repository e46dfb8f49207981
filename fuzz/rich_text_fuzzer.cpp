// Any bytes are read as some text, and escaped they are shown as they stand.

#include <cstdlib>

#include "platform/widgets/label.h"
#include "platform/widgets/text/rich_text.h"
#include "platform/widgets/text/utf8.h"

namespace Jorvane {
namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const RichText text = RichText::Parse(bytes, 16);
  Require(text.formats.size() == text.characters.size());
  Require(DecodeUtf8(EncodeUtf8(text.characters)) == text.characters);
  for (const CharacterFormat& format : text.formats) {
    Require(format.size > 0 && format.size < 1000);
    Require(format.link.value_or(-1) < std::ssize(text.links));
  }
  Require(RichText::Parse(Label::Escape(bytes), 16).characters == DecodeUtf8(bytes));
  return 0;
}

}  // namespace Jorvane
