// Any bytes are either refused with an NrbfError, or give a record that survives being saved.

#include <cstdlib>

#include "platform/formats/nrbf.h"
#include "platform/formats/sample_records.h"

namespace Jorvane {
namespace {

template <typename T>
void ReadAs(std::string_view bytes) {
  T record;
  try {
    PopulateFromNrbf(record, bytes);
  } catch (const NrbfError&) {
    return;
  }
  const std::string saved = ToNrbf(record);
  T copy;
  if (!PopulateFromNrbf(copy, saved) || ToNrbf(copy) != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAs<sample::Shelf>(bytes);
  ReadAs<sample::Node>(bytes);
  return 0;
}

}  // namespace Jorvane
