#pragma once
// The checklist before a card application: cardholder, bound e-mail, phone and authenticator, and
// identity verification where the product asks for it. Each unfinished row leads to the flow that
// finishes it (posting 231 or 232 first, so the shell can come back to the right kind); with every
// row done "Apply Now" opens the application sheet. Bus event 218 reloads the rows in place.
#include "common/base/base_controller.h"
#include "features/account/models/fa_models.h"
#include "features/visa/models/visa_account_models.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

class VisaConfirmIdentityController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool holderDone READ holderDone NOTIFY stateChanged)
    Q_PROPERTY(bool hasHolder READ hasHolder NOTIFY stateChanged)
    Q_PROPERTY(bool emailText READ emailText NOTIFY stateChanged)
    Q_PROPERTY(bool mobileText READ mobileText NOTIFY stateChanged)
    Q_PROPERTY(bool bindStatus READ bindStatus NOTIFY stateChanged)
    Q_PROPERTY(bool isKycRequired READ isKycRequired NOTIFY stateChanged)
    Q_PROPERTY(bool isKycVerified READ isKycVerified NOTIFY stateChanged)
    Q_PROPERTY(bool kycUnderReview READ kycUnderReview NOTIFY stateChanged)
    Q_PROPERTY(bool isAllVerified READ isAllVerified NOTIFY stateChanged)

public:
    VisaConfirmIdentityController(bool returnToShell, bool newParam, bool physicalOpened, QString physicalType,
                                  QObject* parent = nullptr);
    ~VisaConfirmIdentityController() override;
    void onInit() override;
    void onClose() override;

    bool holderDone() const;
    bool hasHolder() const { return _mVisaAccountCardHolderData.id.has_value(); }
    bool emailText() const;
    bool mobileText() const;
    bool bindStatus() const;
    bool isKycRequired() const;
    bool isKycVerified() const;
    bool kycUnderReview() const;
    bool isAllVerified() const;
    bool newParam() const { return _newParam; }

    QCoro::Task<> getBindStatus();
    QCoro::Task<> getCardHolders();
    /// Hears bus event 218 (a flow started here has ended): bindings and cardholder are asked again.
    void msgListen();
    QCoro::Task<> _loadIdentityOpenParams();
    /// 232 for a physical flow, 231 for a virtual one.
    void sendMessage() const;

    Q_INVOKABLE void onModifyTap(bool status);
    Q_INVOKABLE void onBindEmailTap();
    Q_INVOKABLE void onBindMobileTap();
    Q_INVOKABLE void onBindGoogleTap();
    Q_INVOKABLE void onKycTap();
    Q_INVOKABLE void onKycUnderReviewTap();
    Q_INVOKABLE void onApplyNow();

Q_SIGNALS:
    void stateChanged();

private:
    void openEmailBinding() const;
    void openMobileBinding() const;
    QString fromVisa() const { return _returnToShell ? QStringLiteral("1") : QStringLiteral("2"); }

    bool _returnToShell = true, _newParam = false, _physicalOpened = false;
    QString _physicalType;
    std::optional<UserFaModel> _emailFaModel, _mobileFaModel, _gaFaModel;
    VisaAccountCardHolderData _mVisaAccountCardHolderData;
    std::optional<VisaAccountConfigData> _openParams;
    Subscription _messageEventSubscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

struct VisaConfirmIdentitySheetView
{
    static inline const QString url = QStringLiteral("qrc:/App/features/visa/widgets/VisaConfirmIdentitySheet.qml");
    static QCoro::Task<> show(bool returnToShell, bool physicalOpened, QString physicalType, bool newParam);
    /// Fills the card screens' identity entry with this sheet.
    static void install();
};
