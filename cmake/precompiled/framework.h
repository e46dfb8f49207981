#pragma once

#include "core/log/debug.h"
#include "core/options/option_assets.h"
#include "core/remote_config/remote_config.h"
#include "core/services/base_service.h"
#include "core/services/scene_singleton.h"
#include "core/settings/game_settings.h"
#include "platform.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"
#include "userdata/user_data.h"
