#pragma once
// The "Unit Settings" sheet of a futures market kind: the quantity units the order form and the
// calculator type in. A choice is stored for the signed-in user and becomes the state's unit.
#include "common/market/futures_enums.h"
#include "common/market/kline_market_type.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QVariantList>

/// The units offered, in order: quantity, USDT value, USDT cost, contracts.
QList<UnitType> futuresUnitChoices();
/// Rows for the sheet: {"code", "title", "desc"}.
QVariantList futuresUnitRows(KlineMarketType kind);
/// Stores the unit under the user's key, makes it the state's unit and resets the slider.
QCoro::Task<> chooseFuturesUnit(KlineMarketType kind, UnitType unit);
/// Opens the sheet and returns at once.
void showUnitSettingDialog(KlineMarketType kind);
