/*
 * Holds one staking order as a flat record of texts with a few typed values between them, and one
 * income entry of such an order. The text names live in four X-macro lists that take the macro to
 * apply, so the same lists can declare members here and drive other code that must walk the
 * fields. fromJson fills the record, toJson writes it back, and the display methods are const and
 * read it.
 */
#pragma once
// One earn staking order, one income payment of it, and the display texts the order screens show.
#include "features/finance/models/finance_enums.h"
#include "platform/core/ordered_json.h"

#include <QJsonObject>
#include <QString>

// Text fields in the order the record is written back.
#define FINANCE_ORDER_TEXT_FIELDS(X)                                                                                   \
    X(coin) X(coinAmount) X(coinPrice) X(createTime) X(dailyRate) X(floatingRate) X(newDailyRate)                      \
        X(estimatedRedemptionQv) X(id) X(revenueQuantity) X(settlementTime) X(settlementQvAmount)                      \
            X(settlementQvPrice) X(settlementValue) X(stakeDays)

// The lists break where a member of another type belongs: status follows the first, extendPeriod
// the second and isShowBuySellFee the third. Moving a name to another list therefore moves it past
// one of those members.
#define FINANCE_ORDER_TEXT_FIELDS2(X)                                                                                  \
    X(totalValue) X(qvAmount) X(qvPrice)

#define FINANCE_ORDER_TEXT_FIELDS3(X)                                                                                  \
    X(childId) X(parentId) X(incomeVal) X(buySellFee) X(buyQvAmount)

#define FINANCE_ORDER_TEXT_FIELDS4(X)                                                                                  \
    X(sellCoinAmount) X(couponCode) X(qvRatio) X(coinRatio) X(calculaTime) X(renewValue) X(renewCoinAmount)            \
        X(renewQvAmount) X(renewCoinRate) X(renewQvRate) X(renewCreateTime) X(redeemCoinRate) X(redeemTime)

struct FinanceOrderModel
{
// X(coin) becomes QString coin = QStringLiteral("null"); so an untouched field holds the text
// "null", and an isEmpty() test does not detect it.
#define FINANCE_DECLARE(name) QString name = QStringLiteral("null");
    bool autoMarket = false;
    FINANCE_ORDER_TEXT_FIELDS(FINANCE_DECLARE)
    FinanceOrderStatus status = FinanceOrderStatus::all;
    FINANCE_ORDER_TEXT_FIELDS2(FINANCE_DECLARE)
    qint64 extendPeriod = 0;
    FINANCE_ORDER_TEXT_FIELDS3(FINANCE_DECLARE)
    bool isShowBuySellFee = false;
    FINANCE_ORDER_TEXT_FIELDS4(FINANCE_DECLARE)
#undef FINANCE_DECLARE

    /// Throws FinanceFormatError when a flag is not a boolean or extendPeriod not an integer.
    static FinanceOrderModel fromJson(const QJsonObject& json);
    /// Every key, in the record's order.
    OrderedJson toJson() const;

    QString totalValueFormat() const;
    bool isShowBonus() const;
    QString pledgeAmountFormat() const;
    QString redeemAmountFormat() const;
    QString estimatedRedemptionFormat() const;
    QString repeatAmountFormat() const;
    QString pledgeRatioFormat() const;
    QString coinPriceFormat() const;
    QString qvPriceFormat() const;
    QString dailyRateFormat() const;
    bool isShowFeeChange() const;
    QString autoReorderFormat() const;
    QString interestTimeFormat() const;
    QString earnAmountFormat() const;
    QString earnAmountAboutFormat() const;
    QString buyQvAmountFormat() const;
    QString sellCoinAmountFormat() const;
};

struct FinanceOrderIncomeModel
{
    // Unlike the order's texts, these start as empty strings.
    QString orderId, income, incomeVal, qvPrice, createTime;
    static FinanceOrderIncomeModel fromJson(const QJsonObject& json);
};
