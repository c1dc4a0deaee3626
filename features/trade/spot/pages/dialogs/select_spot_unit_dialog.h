#pragma once
// "Unit Settings" for a market order's amount: 0 base currency, 1 quote currency.
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <optional>

/// {"index": the chosen unit}, or nothing when dismissed.
QCoro::Task<std::optional<QVariantMap>> showUnitSelectDialog(QString currentUnit, QString quoteUnit, QString baseUnit);
