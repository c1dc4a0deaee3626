#pragma once
// The virtual-card holder's identity form: given and family name in Latin letters (prefilled and
// locked when the verified identity already is), e-mail, date of birth, business type and region
// from the issuer's tree, and the card opening.
#include "common/base/base_controller.h"
#include "features/account/models/kyc_auth_info_resp.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "platform/core/ordered_json.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class RavuVCardKycController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY firstNameChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY lastNameChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(bool firstNameEditable READ firstNameEditable NOTIFY firstNameEditableChanged)
    Q_PROPERTY(bool lastNameEditable READ lastNameEditable NOTIFY lastNameEditableChanged)
    Q_PROPERTY(bool emailEditable READ emailEditable NOTIFY emailEditableChanged)
    Q_PROPERTY(QStringList businessTypes READ businessTypes NOTIFY businessTypesChanged)
    Q_PROPERTY(QStringList regions READ regions NOTIFY regionsChanged)
    Q_PROPERTY(QString businessScene READ businessScene NOTIFY businessSceneChanged)
    Q_PROPERTY(QString cardArea READ cardArea NOTIFY cardAreaChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)
    Q_PROPERTY(QString birthdayText READ birthdayText NOTIFY birthdayTextChanged)

public:

    explicit RavuVCardKycController(QObject* parent = nullptr);

    /// "^[a-zA-Z\s]{2,}$": two or more ASCII letters or blanks.
    static const QRegularExpression& nameRule();
    static bool matchesNameRule(const QString& name);
    /// The rule for a typed name, trimmed as the submission sends it.
    Q_INVOKABLE bool isNameValid(const QString& name) const { return matchesNameRule(name.trimmed()); }

    Q_INVOKABLE void start(const QVariantMap& parameters);
    /// Fills the names, birthday and e-mail from the verified identity and the profile e-mail.
    void prefill(const UserAuthInfoVo& authInfo, const QString& profileEmail);
    QCoro::Task<> _getBusinessInfo();
    /// The issuer's tree as it arrived, in its own key order.
    void setBusinessTree(const OrderedJson& tree);
    Q_INVOKABLE void selectBusinessType(int index);
    Q_INVOKABLE void selectRegion(int index);
    /// The region list follows the business type: a region tap before one is chosen says so.
    Q_INVOKABLE void sayBusinessTypeFirst() const;
    Q_INVOKABLE void submit();
    QCoro::Task<bool> submitTask();
    OpenVcardReq request() const;

    QString firstName() const { return _firstName; }
    void setFirstName(const QString& v);
    QString lastName() const { return _lastName; }
    void setLastName(const QString& v);
    QString email() const { return _email; }
    void setEmail(const QString& v);
    bool firstNameEditable() const { return _firstNameEditable; }
    bool lastNameEditable() const { return _lastNameEditable; }
    bool emailEditable() const { return _emailEditable; }
    qint64 birthday() const { return _birthday; }
    void setBirthday(qint64 ms);
    /// The birthday as the device's local date yyyy-MM-dd; "" when none is chosen.
    QString birthdayText() const;
    /// Chooses the birthday from a date picker's yyyy-MM-dd (local midnight); a malformed text changes nothing.
    Q_INVOKABLE void setBirthdayDate(const QString& date);
    /// Today, the latest date of birth the picker offers.
    Q_INVOKABLE QString latestBirthDate() const;
    QStringList businessTypes() const { return _businessTypes; }
    QStringList regions() const { return _regions; }
    QString businessScene() const { return _businessScene; }
    QString cardArea() const { return _cardArea; }
    QString cardHeader() const { return _cardHeader; }
    bool canSubmit() const;
    /// The card order the form belongs to; none when the route carried no "kyc.orderNo".
    std::optional<QString> kycOrderNo() const { return _kycOrderNo; }
    /// The verified identity the form was filled from (an empty record without one).
    const UserAuthInfoVo& authInfo() const { return _authInfo; }
    const OrderedJson& businessTree() const { return _businessTree; }
    const OrderedJson& regionTree() const { return _regionTree; }

Q_SIGNALS:
    void changed();
    void firstNameChanged();
    void lastNameChanged();
    void emailChanged();
    void firstNameEditableChanged();
    void lastNameEditableChanged();
    void emailEditableChanged();
    void businessTypesChanged();
    void regionsChanged();
    void businessSceneChanged();
    void cardAreaChanged();
    void canSubmitChanged();
    void birthdayTextChanged();

private:
    UserAuthInfoVo _authInfo;
    QString _firstName, _lastName, _email;
    bool _firstNameEditable = true, _lastNameEditable = true, _emailEditable = true;
    qint64 _birthday = -1;
    QString _businessScene, _cardArea, _cardHeader;
    QStringList _businessTypes, _regions;
    OrderedJson _businessTree = OrderedJson::object(), _regionTree = OrderedJson::object();
    std::optional<QString> _kycOrderNo;
    std::optional<QString> _kycBackTo; // present when the route has the parameter

    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<QString> firstName;
        std::optional<QString> lastName;
        std::optional<QString> email;
        std::optional<bool> firstNameEditable;
        std::optional<bool> lastNameEditable;
        std::optional<bool> emailEditable;
        std::optional<QStringList> businessTypes;
        std::optional<QStringList> regions;
        std::optional<QString> businessScene;
        std::optional<QString> cardArea;
        std::optional<bool> canSubmit;
        std::optional<QString> birthdayText;
    } _announced;
};
