#pragma once
// The position records moved to trade/common, where the futures socket layer parses them; this name
// stays only until the last include of it is gone.
#include "features/trade/common/models/futures_position_model.h"
