#pragma once
// "Unit Settings" for a market order's amount: 0 base currency, 1 quote currency.
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

/// The chosen index, or nothing when dismissed.
QCoro::Task<std::optional<int>> showUnitSelectDialog(QString currentUnit, QString quoteUnit, QString baseUnit);
