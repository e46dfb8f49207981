#pragma once

#include "platform/engine/engine_log.h"
#include "platform/engine/game_time.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/waits.h"
#include "platform/formats/composite_format.h"
#include "platform/formats/record.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/selectable.h"
#include "standard.h"
