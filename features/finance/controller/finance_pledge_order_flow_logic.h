#pragma once
// The staking process pages: three steps, the order's four dates from the summary the opening
// page hands over, and the holding income rate the back end pays now.
#include "common/base/base_controller.h"
#include "features/finance/models/finance_order_summery.h"

#include <QVariantList>
#include <optional>

class FinancePledgeOrderFlowLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString rate READ rate NOTIFY rateChanged)

public:
    using BaseController::BaseController;
    void onInit() override;
    void readArguments(const QVariant& arguments);
    QString rate() const { return _rate; }
    const std::optional<FinanceOrderSummery>& summary() const { return _summary; }
    QCoro::Task<> fetchHoldCoinIncomeRate();

    /// The four stages: "title", "text", "last" (second: the form the app opens).
    Q_INVOKABLE QVariantList stages(bool second = false) const;
    /// The three steps of the page (second: the form the app opens): "text", "highlight", "desc".
    Q_INVOKABLE QVariantList steps(bool second) const;
    /// "Staking Process", looked up as the page's other texts are.
    Q_INVOKABLE QString title(bool second) const;

Q_SIGNALS:
    void rateChanged();

private:
    QString _rate = QStringLiteral("-%");
    std::optional<FinanceOrderSummery> _summary;
    bool _read = false;
};
