#pragma once
// One binary-option order, open or settled, with the texts every options screen shows.
#include "common/theme/app_colors.h"
#include "platform/decimal/decimal.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

/// "btc_usdt" as "BTC/USDT": the first "_" becomes "/".
QString optionsDisplayPair(const QString& symbol);

struct OptionsOrder
{
    // Open orders are status 0 or 1 (not told apart); 2 is settled.
    static constexpr qint64 settledStatus = 2;

    qint64 id = 0;
    QString symbol; // "btc_usdt"
    QString amount;
    QString odds;
    QString price;
    QString settlementPrice;
    QString income;
    QString fee;
    bool orderType = false; // true for up
    qint64 settlementTime = 0;
    bool isWin = false;
    qint64 orderStatus = 0;
    QString currency;
    qint64 createdTime = 0;

    bool isSettled() const { return orderStatus == settledStatus; }

    QString displayPair() const;
    QString baseCurrencyLogo() const;
    QString displayType() const;
    ColorRole displayTypeColor() const;
    ColorRole displayIncomeColor() const;
    QString profit() const;
    QString capitalProfit() const;
    QString displayProfitMargin() const;
    QString displayOpenTime() const;
    QString displayCloseTime() const;

    static OptionsOrder fromJson(const QJsonObject& json);
};

struct OptionsOrderLists
{
    bool hasNext = false;
    QList<OptionsOrder> items;

    static OptionsOrderLists fromJson(const QJsonObject& json);
};

/// odds × 100 with its own decimals, at most 2 (half up), then "%".
QString optionsProfitMargin(const QString& odds);
/// A decimal grouped by thousands with its own decimals (at most 18).
QString optionsGrouped(const Decimal& value);
