#pragma once
// The bill detail: one bill the records list passes as {"item": bill}, with its texts.
#include "common/base/base_controller.h"
#include "features/visa/models/visa_account_models.h"

#include <QVariantList>

class VisaFlowDetailsController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString amount READ amountText CONSTANT)
    /// "negative" with a minus sign, else "positive".
    Q_PROPERTY(QString amountTone READ amountTone CONSTANT)
    Q_PROPERTY(QString currency READ currency CONSTANT)
    /// The status word beside the header's check mark.
    Q_PROPERTY(QString status READ statusText CONSTANT)
    /// [{"label", "value", "key"}] below the header.
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
    explicit VisaFlowDetailsController(const QVariant& arguments = {}, QObject* parent = nullptr);
    /// Reads the bill from the route's arguments.
    void onInit() override;

    const std::optional<VisaAccountCardBillData>& item() const { return _item; }
    QString getFromAccount() const;
    QString getToAccount() const;
    static QString getAccountName(const QString& word);
    QString amountText() const;
    QString amountTone() const;
    QString currency() const;
    QString statusText() const;
    QVariantList rows() const;

private:
    QVariant _arguments;
    std::optional<VisaAccountCardBillData> _item;
};

/// The card-transaction detail (opened by link only): the transaction's order id.
class VisaFundDetailsController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString orderId READ orderId CONSTANT)

public:
    explicit VisaFundDetailsController(const QVariant& arguments = {}, QObject* parent = nullptr);
    /// Reads the transaction from the route's arguments.
    void onInit() override;
    QString orderId() const;

private:
    QVariant _arguments;
    std::optional<VisaAccountCardTransactionData> _item;
};
