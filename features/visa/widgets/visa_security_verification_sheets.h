#pragma once
// The card's two-factor sheets before its secrets, a freeze or unfreeze, the PIN activation and
// the PIN change. One family: sections by the user's usable factors (bound and enabled; with all
// three, e-mail and authenticator), codes of the member's type, 60-second countdowns, and Submit,
// which trades the codes for a single-use result id of the member's business. The freeze and PIN
// members hand that id on: the service refuses these requests without it.
#include "features/account/controller/security_verification_controller.h"
#include "features/account/models/fa_models.h"
#include "features/visa/models/visa_card_detail_entity.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

class VisaCardVerificationBase : public SecurityVerificationController
{
    Q_OBJECT
    Q_PROPERTY(bool showEmail READ showEmail NOTIFY sectionsChanged)
    Q_PROPERTY(bool showMobile READ showMobile NOTIFY sectionsChanged)
    Q_PROPERTY(bool showGoogle READ showGoogle NOTIFY sectionsChanged)
    Q_PROPERTY(QString maskedEmail READ maskedEmail CONSTANT)
    Q_PROPERTY(QString mobileLabel READ mobileLabel NOTIFY sectionsChanged)
    Q_PROPERTY(bool detailsMember READ detailsMember CONSTANT)

public:
    VisaCardVerificationBase(QString email, FaBizType biz, MsgType codeType, QObject* parent = nullptr);
    ~VisaCardVerificationBase() override;
    void onInit() override;
    void onClose() override;

    bool showEmail() const { return _sections.email; }
    bool showMobile() const { return _sections.mobile; }
    bool showGoogle() const { return _sections.google; }
    QString maskedEmail() const { return _maskedEmail; }
    virtual QString mobileLabel() const { return mobile(); }
    virtual bool detailsMember() const { return false; }
    FaBizType bizType() const { return _biz; }
    MsgType codeType() const { return _codeType; }
    const std::optional<UserFaModel>& emailConfig() const { return _emailConfig; }

    /// Reads the two-factor configuration into the three entries.
    QCoro::Task<> getBindStatus();
    /// Decides the shown sections from the entries (run once getBindStatus has completed).
    void _initBindStatus();
    Q_INVOKABLE void sendEmailCode();
    Q_INVOKABLE void sendMobileCode();
    /// Shown fields must hold 6 characters; then the exchange and the member's action.
    Q_INVOKABLE void submitCodes(const QString& emailCode, const QString& mobileCode, const QString& googleCode);
    /// The result id, or nothing when the sheet stays open.
    QCoro::Task<std::optional<QString>> onSubmit(QString emailCode, QString mobileCode, QString googleCode);
    Q_INVOKABLE void forgot();

Q_SIGNALS:
    void sectionsChanged();

protected:
    /// What a passed check does.
    virtual QCoro::Task<> passed(QString faResultId) = 0;
    virtual std::optional<QString> tailNumber() const { return std::nullopt; }
    /// Called by _initBindStatus once the sections are known.
    virtual void sectionsDecided() {}
    std::shared_ptr<bool> live() const { return _live; }

private:
    FaBizType _biz;
    MsgType _codeType;
    QString _maskedEmail;
    std::optional<UserFaModel> _emailConfig, _mobileConfig, _googleConfig;
    struct
    {
        bool email = false, mobile = false, google = false;
    } _sections;
    std::shared_ptr<bool> _live = std::make_shared<bool>(true);
};

/// The card's secrets: with returnCardNumber the sheet answers the card number, otherwise it opens
/// the details sheet and answers the empty text.
class VisaSecurityVerificationController : public VisaCardVerificationBase
{
    Q_OBJECT

public:
    VisaSecurityVerificationController(QString email, QString cardId, bool returnCardNumber, QObject* parent = nullptr);
    bool detailsMember() const override { return true; }
    const std::optional<VisaCardDetailData>& cardDetail() const { return _cardDetail; }
    QCoro::Task<> getCardDetails(QString faResultId);

protected:
    QCoro::Task<> passed(QString faResultId) override { return getCardDetails(faResultId); }

private:
    QString _cardId;
    bool _returnCardNumber = false;
    std::optional<VisaCardDetailData> _cardDetail;
};

/// Freeze (134, "VISA_2006") or unfreeze (135, "VISA_2008"): closes with the result id.
class VisaSecurityVerificationForCardController : public VisaCardVerificationBase
{
    Q_OBJECT

public:
    VisaSecurityVerificationForCardController(QString email, bool isFrozen, QString tailNumber, QObject* parent = nullptr);
    QString mobileLabel() const override;
    /// Profile country code, a blank and profile mobile, set when the mobile section is decided.
    QString mobileDisplay() const { return _mobileDisplay; }

protected:
    QCoro::Task<> passed(QString faResultId) override;
    std::optional<QString> tailNumber() const override { return _tailNumber; }
    void sectionsDecided() override;

private:
    QString _tailNumber;
    QString _mobileDisplay;
};

/// PIN activation (136) or change (137): closes, then opens the PIN sheet with the result id.
class VisaPinVerificationBase : public VisaCardVerificationBase
{
    Q_OBJECT

public:
    VisaPinVerificationBase(bool create, QString email, QString cardId, QObject* parent = nullptr);

protected:
    QCoro::Task<> passed(QString faResultId) override;

private:
    bool _create;
    QString _email, _cardId;
};

// Two types still: each has its own open flag and sheet name.
class VisaSecurityVerificationCreatePinController : public VisaPinVerificationBase
{
    Q_OBJECT

public:
    VisaSecurityVerificationCreatePinController(QString email, QString cardId, QObject* parent = nullptr)
        : VisaPinVerificationBase(true, std::move(email), std::move(cardId), parent)
    {
    }
};

class VisaSecurityVerificationChangePinController : public VisaPinVerificationBase
{
    Q_OBJECT

public:
    VisaSecurityVerificationChangePinController(QString email, QString cardId, QObject* parent = nullptr)
        : VisaPinVerificationBase(false, std::move(email), std::move(cardId), parent)
    {
    }
};

/// The card-details and freeze sheets (the PIN ones below); each answers null at once while its own sheet is open.
struct VisaSecurityVerificationSheets
{
    static inline const QString url = QStringLiteral("qrc:/App/features/visa/widgets/VisaSecurityVerificationSheet.qml");
    static QCoro::Task<std::optional<QString>> showDetails(QString email, QString cardId, bool returnCardNumber);
    static QCoro::Task<std::optional<QString>> showForCard(QString email, bool isFrozen, QString tailNumber);
    /// Fills the card screens' entry points with these sheets.
    static void install();
};

/// The check before a physical card's PIN is set; after it passes the PIN activation sheet opens.
struct VisaSecurityVerificationCreatePinSheet
{
    static QCoro::Task<std::optional<QString>> show(QString email, QString cardId);
};

/// The check before a physical card's PIN is changed; after it passes the PIN change sheet opens.
struct VisaSecurityVerificationChangePinSheet
{
    static QCoro::Task<std::optional<QString>> show(QString email, QString cardId);
};
