#pragma once

// Everything a template needs, but for the window frames (frames.h).

#include "content/bundles/image_ab.h"
#include "content/localization/localized_button.h"
#include "content/localization/localized_text.h"
#include "platform/widgets/fade_group.h"
#include "ui/kit/basics.h"
#include "ui/kit/buttons.h"
#include "ui/kit/fields.h"
#include "ui/kit/lists.h"
#include "ui/kit/style.h"
