#pragma once
// One entry of the earn account's flow, with its kind-specific extra part and display texts.
#include "features/finance/models/finance_enums.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

struct FinanceBillDetailCoinListModel
{
    QString coin, amount;
};

struct FinanceBillExtraIncomesModel
{
    QString coinRate, bonus;
    std::optional<QString> baseBonus, floatingBonus;
    QString createTime, estimateValue;
    std::optional<QString> showId, orderId;

    static FinanceBillExtraIncomesModel fromJson(const QJsonObject& json);
    QString bonusFormat(const QString& coin) const;
    QString basicBonusFormat(const QString& coin) const;
    QString floatingBonusFormat(const QString& coin) const;
    QString estimateValueFormat() const;
};

struct FinanceBillExtraStakingModel
{
    QString buyCoinName, buyNum, onBuyValue, sellCoinName, sellNum, onSellValue, reinvestRefund, fee, coinRate, orderId;
    bool autoBalance = false;

    static FinanceBillExtraStakingModel fromJson(const QJsonObject& json);
    QString buyNumFormat() const;
    QString sellNumFormat() const;
    QString onBuyValueFormat() const;
    QString onSellValueFormat() const;
};

struct FinanceBillDetailModel
{
    /// Always set on a record fromJson read (an account it does not know fails the record).
    std::optional<FinanceBillAccountType> accountType;
    QString balance;
    QJsonValue extra;
    /// A kind we do not know fails the record.
    FinanceBillType flowType = FinanceBillType::none;
    QString id;
    std::optional<FinanceBillStatus> status;
    QString time, qvRate, rate, amount, coin;
    std::optional<QString> secondaryAmount, secondaryCoin;
    QString estimateValue;
    QList<FinanceBillDetailCoinListModel> list;

    /// Throws FinanceFormatError for an account, kind or status outside the known tables, and when
    /// `list` is present and not a list.
    static FinanceBillDetailModel fromJson(const QJsonObject& json);

    QString amountFormat(bool abs = false, bool suffixCoinName = true) const;
    std::optional<QString> secondaryAmountFormat() const;
    QString plusSecondaryAmountFormat() const;
    QString estimateValueFormat() const;
    QString balanceFormat() const;
    QJsonObject extraMap() const;
    QList<QJsonObject> extraList() const;
    QList<FinanceBillExtraIncomesModel> extraIncomesInfos() const;
    FinanceBillExtraStakingModel extraStakingInfo() const;
    /// "" without the key; the raw text without a coin; else the value formatted for the coin.
    QString getExtra(const QString& key, const QString& coin = {}) const;
    QString accountTitle() const { return accountType ? FinanceBillEx::title(*accountType) : QString(); }
    QString statusIcon() const { return status ? FinanceBillEx::icon(*status) : QString(); }
};
