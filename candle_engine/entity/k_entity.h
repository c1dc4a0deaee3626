#pragma once
// Every indicator value the chart draws for one candle, grouped by the renderer that reads it.
#include "candle_engine/entity/candle_entity.h"
#include "candle_engine/entity/cci_entity.h"
#include "candle_engine/entity/kdj_entity.h"
#include "candle_engine/entity/macd_entity.h"
#include "candle_engine/entity/obv_entity.h"
#include "candle_engine/entity/rsi_entity.h"
#include "candle_engine/entity/rw_entity.h"
#include "candle_engine/entity/stoch_rsi_entity.h"
#include "candle_engine/entity/volume_entity.h"

struct KEntity : CandleEntity, VolumeEntity, KDJEntity, RSIEntity, WREntity, CCIEntity, OBVEntity, StochRSIEntity,
                 MACDEntity
{
};
