#pragma once
// One conversion between earn tokens, and one page of them.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

struct FinanceSwapHistoryModel
{
    QString coin, amount, swapCoin, toAmount;
    std::optional<QString> fee, swapRatio, createTime;

    /// Throws FinanceFormatError for a status that is not a boolean or a createTime that is not a text.
    static FinanceSwapHistoryModel fromJson(const QJsonObject& json);
    QString formatCreateTime() const;
    QString formatSwapRatio() const;
    QString formatFee() const;
};

struct FinanceSwapHistoryListModel
{
    qint64 total = 0;
    QList<FinanceSwapHistoryModel> records;
    static FinanceSwapHistoryListModel fromJson(const QJsonObject& json);
};
