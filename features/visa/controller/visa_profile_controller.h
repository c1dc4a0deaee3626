#pragma once
// The cardholder, read-only: identity, contact and billing address rows ("--" for what is absent).
#include "common/base/base_controller.h"
#include "features/visa/models/visa_account_card_holder_entity.h"

#include <QVariantList>

class VisaProfileController : public BaseController
{
    Q_OBJECT
    /// [{"label", "value"}] of the cardholder and of the billing address.
    Q_PROPERTY(QVariantList detailRows READ detailRows NOTIFY cardholderChanged)
    Q_PROPERTY(QVariantList addressRows READ addressRows NOTIFY cardholderChanged)

public:
    explicit VisaProfileController(QObject* parent = nullptr);
    void onInit() override;
    QCoro::Task<> getCardHolders();
    const VisaAccountCardHolderData& cardholder() const { return _cardholder; }
    QVariantList detailRows() const;
    QVariantList addressRows() const;

Q_SIGNALS:
    void cardholderChanged();

private:
    VisaAccountCardHolderData _cardholder;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~VisaProfileController() override { *_alive = false; }
};
