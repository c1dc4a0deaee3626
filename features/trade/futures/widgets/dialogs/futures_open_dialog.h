#pragma once
// The futures account gate: asks the back end whether the user's account may trade and, when it
// may not, offers to open it. Rapid calls run once (the last within a second).
#include "features/trade/common/constant/kline_market_type.h"

#include <QCoro/QCoroTask>
#include <QString>

inline const QString kFuturesValidIsOpenTag = QStringLiteral("Futures-validIsOpen");

void validIsOpenFutures(KlineMarketType marketType);
/// The opening dialog alone; completes once it has closed (and the opening, if asked, answered).
QCoro::Task<> showOpenFuturesAlert(KlineMarketType marketType);
