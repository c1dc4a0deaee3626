#pragma once
// One staking bonus: a voucher in USDT that pays for one staking order.
#include "features/finance/models/finance_enums.h"
#include "features/finance/models/finance_order_summery.h"

#include <QJsonObject>
#include <QString>
#include <optional>

struct FinanceBonusModel
{
    FinanceBonusStatus status = FinanceBonusStatus::all;
    QString orderId, productId;
    std::optional<FinanceProductItemModel> product;
    QString id, price, code, name, coin, validDays, useDays;

    /// Throws FinanceFormatError for a status that is not an integer 0..3 or an area that is not an integer.
    static FinanceBonusModel fromJson(const QJsonObject& json);
    QJsonObject toJson() const;
    /// useDays / validDays, uncapped (0 for no valid days or a text that is not a number).
    double dayPercent() const;
    /// The product the order stakes into: the bonus's product id, else its product's id.
    QString resolvedProductId() const;
};
