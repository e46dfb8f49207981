#pragma once

#include <string>

#include "platform/engine/color.h"

// What the two consent screens say, as rich text with links.
namespace Jorvane {

std::string GDPRScreenText(Color linkColor);
std::string CCPANoticeText(Color linkColor);

}  // namespace Jorvane
