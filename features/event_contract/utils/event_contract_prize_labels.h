#pragma once
// Texts of prizes and coupons: the community prize table, the back of a revealed gift tile, the
// marquee's prize text and the coupon names. Pure functions of their arguments and the language.
#include <QString>
#include <optional>

class Lt;

/// A prize, coupon or trigger type as the back end compares it: trimmed, in capitals.
QString eventContractTypeKey(const QString& type);

class EventContractPrizeDetailLabel
{
public:
    /// Possibly empty. fundPercent is a percentage; the amounts are USDT.
    static QString format(const Lt& lt, const QString& prizeType, qint64 quantity, double fundPercent,
                          double amountMax = 0, double amountMin = 0, double singleCashUsdt = 0);
    /// "Cash Rebate 1,234.56 USDT"
    static QString formatCashFeedbackSingleUsdt(const Lt& lt, double amount);
    /// Cut to cents; 10 for a whole amount, else 10.50.
    static QString formatStakeAmount(double amount);
    /// 3, 12.5, 12.25
    static QString formatFundPercent(double value);
};

class EventContractCouponTicketLabel
{
public:
    /// Holds COUPON, FREE or DOUBLE.
    static bool isCouponPrizeType(const QString& prizeType);
    static QString couponName(const Lt& lt, const QString& type);
    /// The name, then "*n" when a quantity (given, or read from quantityText) is at least 1.
    static QString leftLine(const Lt& lt, const QString& type, const QString& quantityText,
                            std::optional<qint64> quantity);
};
