#pragma once
// The small records of the earn client: stakeable coins, earn balances and the coin-page request.
#include <QJsonObject>
#include <QString>
#include <optional>

/// One coin that earn products accept; `precision` is its display scale in the earn account.
struct FinanceCoinModel
{
    QString coin;
    qint64 id = 0;
    int precision = 6;
    QString amount;

    /// Throws FinanceFormatError when a key holds another JSON type than its own.
    static FinanceCoinModel fromJson(const QJsonObject& json);
};

/// The earn-account balance of one coin, as offered to transfers.
struct FinanceTransBalanceModel
{
    QString coin;
    QString values;
    QString amount;
    static FinanceTransBalanceModel fromJson(const QJsonObject& json);
};

/// One coin with the user's earn balance, as the stake coin sheet lists it.
struct FinanceCoinBalanceModel
{
    std::optional<QString> coin, displayName, icon, id, balance, balanceVal;
    static FinanceCoinBalanceModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
};

struct FinanceCoinListReq
{
    QString coin;
    int page = 1;
    int pageSize = 20;
    QJsonObject toJson() const;
};
