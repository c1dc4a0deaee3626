#pragma once
// The card's landing page: the live spending fee rate for its first selling point.
#include "common/base/base_controller.h"
#include "platform/decimal/decimal.h"

#include <QCoro/QCoroTask>
#include <optional>

class ravuCardLandingLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString feeText READ feeText NOTIFY changed)

public:
    explicit ravuCardLandingLogic(QObject* parent = nullptr);

    void onInit() override;
    void onRefresh();
    QCoro::Task<> _getTransactionFeeRate();

    const std::optional<Decimal>& transactionFeeRate() const { return _transactionFeeRate; }
    void setTransactionFeeRate(std::optional<Decimal> rate);
    /// "-" until the rate is known; else the rate in percent without trailing zeros.
    QString feeText() const;
    Q_INVOKABLE void openHelp();

Q_SIGNALS:
    void changed();

private:
    std::optional<Decimal> _transactionFeeRate;
};
