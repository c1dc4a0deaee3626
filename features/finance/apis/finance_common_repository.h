#pragma once
// The earn account's balances by coin, as the transfer flow reads them.
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct FinanceTransBalanceModel
{
    std::optional<QString> coin, values, amount;
    static FinanceTransBalanceModel fromJson(const QJsonObject& json);
};

class FinanceCommonRepository
{
public:
    static inline const QString balanceListPath = QStringLiteral("/v1/earn/account/v2/balanceList");
    /// No overlay; nothing after a failure or without a list.
    static QCoro::Task<std::optional<QList<FinanceTransBalanceModel>>> fetchFinanceTransCoinBalanceList(QString assetType);
};
