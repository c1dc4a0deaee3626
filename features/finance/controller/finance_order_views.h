#pragma once
// What the stake forms and the coupon order show, as typed values their widgets read by member:
// the product card, the staking overview, the earn balances and the coupon's amount step.
#include "common/utils/localized_string.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The product card: annual and daily rate, period, and on the second form its name and tag.
struct FinanceOrderProductView
{
    Q_GADGET
    QML_VALUE_TYPE(financeOrderProductView)
    Q_PROPERTY(bool held MEMBER held)
    Q_PROPERTY(QString apy MEMBER apy)
    Q_PROPERTY(QString dailyRate MEMBER dailyRate)
    Q_PROPERTY(QString stakeDays MEMBER stakeDays)
    Q_PROPERTY(QString days MEMBER days)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QString aprLabel MEMBER aprLabel)

public:
    bool held = false;
    QString apy, dailyRate, stakeDays, days, name, tag;
    /// "APR", with the earn texts' own default where no catalogue has the key.
    QString aprLabel = LocalizedString::local(QString::fromUtf8("\u5E74\u5229\u7387"), QStringLiteral("finance_tag_APR"));
    bool operator==(const FinanceOrderProductView&) const = default;
};

/// The staking overview and the amount step's hints (the coupon order fills the overview's rows).
struct FinanceOrderSummaryView
{
    Q_GADGET
    QML_VALUE_TYPE(financeOrderSummaryView)
    Q_PROPERTY(QString qty MEMBER qty)
    Q_PROPERTY(QString ratio MEMBER ratio)
    Q_PROPERTY(QString daily MEMBER daily)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(QString quota MEMBER quota)
    Q_PROPERTY(QString minHint MEMBER minHint)
    Q_PROPERTY(bool needBuy MEMBER needBuy)
    Q_PROPERTY(QString buyTip MEMBER buyTip)
    Q_PROPERTY(QString valueLine MEMBER valueLine)
    Q_PROPERTY(QString valuePrice MEMBER valuePrice)
    Q_PROPERTY(QString qvAmount MEMBER qvAmount)
    Q_PROPERTY(QString qvValue MEMBER qvValue)
    Q_PROPERTY(QString qvPrice MEMBER qvPrice)
    Q_PROPERTY(QStringList labels MEMBER labels)

public:
    QString qty, ratio, daily, value, total, quota, minHint;
    bool needBuy = false;
    QString buyTip, valueLine, valuePrice, qvAmount, qvValue, qvPrice;
    /// The first overview's title and row labels, top to bottom (summaryLabels).
    QStringList labels;
    bool operator==(const FinanceOrderSummaryView&) const = default;
};

/// The earn balances of the second form, each with its coin.
struct FinanceOrderBalanceView
{
    Q_GADGET
    QML_VALUE_TYPE(financeOrderBalanceView)
    Q_PROPERTY(QString coin MEMBER coin)
    Q_PROPERTY(QString ravu MEMBER ravu)
    Q_PROPERTY(QString spot MEMBER spot)

public:
    QString coin, ravu, spot;
    bool operator==(const FinanceOrderBalanceView&) const = default;
};

/// The coupon order's amount step: the coin and RAVU parts of the bonus with their values and prices.
struct FinanceCouponAmountView
{
    Q_GADGET
    QML_VALUE_TYPE(financeCouponAmountView)
    Q_PROPERTY(QString coinAmount MEMBER coinAmount)
    Q_PROPERTY(QString coinAbout MEMBER coinAbout)
    Q_PROPERTY(QString coinPrice MEMBER coinPrice)
    Q_PROPERTY(QString coinCanUse MEMBER coinCanUse)
    Q_PROPERTY(QString qvAmount MEMBER qvAmount)
    Q_PROPERTY(QString qvAbout MEMBER qvAbout)
    Q_PROPERTY(QString qvPrice MEMBER qvPrice)
    Q_PROPERTY(QString qvCanUse MEMBER qvCanUse)

public:
    QString coinAmount, coinAbout, coinPrice, coinCanUse, qvAmount, qvAbout, qvPrice, qvCanUse;
    bool operator==(const FinanceCouponAmountView&) const = default;
};
