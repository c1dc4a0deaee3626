#pragma once
// The outbound verification page: codes of kind "VISA_2018" for business 139; the page closes with
// the passed check's result id, which the confirm step spends on the order.
#include "features/account/controller/security_verification_controller.h"

class VisaOutboundTransferSecurityController : public SecurityVerificationController
{
    Q_OBJECT
public:
    explicit VisaOutboundTransferSecurityController(QObject* parent = nullptr) : SecurityVerificationController(parent) {}
    std::optional<FaBizType> faBizType() const override { return FaBizType::visaOutboundTransfer; }
    std::optional<MsgType> msgType() const override { return MsgType::VISA_2018; }
    QString primaryButtonText() const override;
    void setArguments(const QVariantMap& arguments) override;
    QCoro::Task<bool> handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                   std::optional<FaBizType> faBizType, QString faCheckId) override;

private:
    /// A second tap while the codes are being exchanged does nothing.
    bool _busy = false;
};
