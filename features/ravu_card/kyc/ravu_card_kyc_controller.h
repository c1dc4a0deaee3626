#pragma once
// The physical card's identity form, shared by the identity, upload and address pages: it loads
// the countries, then pre-fills from the stored card-KYC record, keeps the choices that are not
// plain text (document type, dates, countries, pictures) and completes and sends the request.
#include "common/base/base_controller.h"
#include "features/account/models/country_info.h"
#include "features/kyc/kyc_status_service.h"
#include "features/ravu_card/models/open_card_req.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>
#include <QRegularExpression>
#include <QVariantMap>
#include <optional>

enum class RavuCardKycPicType { frontPic, backPic, handPic };

class RavuCardKycController : public BaseController
{
    Q_OBJECT
    // What the identity, upload and address pages read; text fields go through field/setField.
    Q_PROPERTY(int authTypeIndex MEMBER authTypeIndex NOTIFY authTypeIndexChanged)
    Q_PROPERTY(QString frontPicture MEMBER frontPicture NOTIFY frontPictureChanged)
    Q_PROPERTY(QString backPicture MEMBER backPicture NOTIFY backPictureChanged)
    Q_PROPERTY(QStringList authTypeKeys READ authTypeKeys CONSTANT)
    Q_PROPERTY(QString issueDateText READ issueDateText NOTIFY issueDateTextChanged)
    Q_PROPERTY(QString expiryDateText READ expiryDateText NOTIFY expiryDateTextChanged)
    Q_PROPERTY(QString issueDateLatest READ issueDateLatest NOTIFY issueDateLatestChanged)
    Q_PROPERTY(QString expiryDateEarliest READ expiryDateEarliest NOTIFY expiryDateEarliestChanged)
    // The chosen countries' names and flags ("" while unchosen).
    Q_PROPERTY(QString nationalityName READ nationalityName NOTIFY nationalityNameChanged)
    Q_PROPERTY(QString nationalityFlag READ nationalityFlag NOTIFY nationalityFlagChanged)
    Q_PROPERTY(QString residenceName READ residenceName NOTIFY residenceNameChanged)
    Q_PROPERTY(QString residenceFlag READ residenceFlag NOTIFY residenceFlagChanged)
    Q_PROPERTY(QString deliveryName READ deliveryName NOTIFY deliveryNameChanged)
    Q_PROPERTY(QString deliveryFlag READ deliveryFlag NOTIFY deliveryFlagChanged)
    // The text fields of openCardReq the pages show ("" when unset), each on its own signal.
    Q_PROPERTY(QString formFirstName READ formFirstName NOTIFY formFirstNameChanged)
    Q_PROPERTY(QString formLastName READ formLastName NOTIFY formLastNameChanged)
    Q_PROPERTY(QString formPhone READ formPhone NOTIFY formPhoneChanged)
    Q_PROPERTY(QString formEmail READ formEmail NOTIFY formEmailChanged)
    Q_PROPERTY(QString formIdNumber READ formIdNumber NOTIFY formIdNumberChanged)
    Q_PROPERTY(QString formLine1 READ formLine1 NOTIFY formLine1Changed)
    Q_PROPERTY(QString formPostalCode READ formPostalCode NOTIFY formPostalCodeChanged)
    Q_PROPERTY(QString formDeliveryLine1 READ formDeliveryLine1 NOTIFY formDeliveryLine1Changed)
    Q_PROPERTY(QString formDeliveryPostalCode READ formDeliveryPostalCode NOTIFY formDeliveryPostalCodeChanged)
    Q_PROPERTY(QString formCity READ formCity NOTIFY formCityChanged)
    Q_PROPERTY(QString formLine2 READ formLine2 NOTIFY formLine2Changed)
    Q_PROPERTY(QString formLine3 READ formLine3 NOTIFY formLine3Changed)
    Q_PROPERTY(QString formDeliveryCity READ formDeliveryCity NOTIFY formDeliveryCityChanged)
    Q_PROPERTY(QString formDeliveryLine2 READ formDeliveryLine2 NOTIFY formDeliveryLine2Changed)
    Q_PROPERTY(QString formDeliveryLine3 READ formDeliveryLine3 NOTIFY formDeliveryLine3Changed)
    Q_PROPERTY(bool canVerifyNext READ canVerifyNext NOTIFY canVerifyNextChanged)
    Q_PROPERTY(bool canUploadNext READ canUploadNext NOTIFY canUploadNextChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)

public:
    explicit RavuCardKycController(QObject* parent = nullptr);

    /// Reads "kyc.backTo" and "kyc.orderNo", then loads the countries and the stored record.
    Q_INVOKABLE void start(const QVariantMap& parameters);
    QCoro::Task<> _getCountryInfo();
    QCoro::Task<> _getKycInfo();
    /// Fills the form from a stored record. A date that does not read stays unchosen; the other
    /// steps go on.
    void prefill(OpenCardReq record);
    /// Completes the request from the choices and sends it; on success the address page gives way
    /// to the submitted page.
    QCoro::Task<bool> submit();
    /// The request as submit completes it (without sending).
    OpenCardReq completed() const;

    /// A text key of openCardReq ("" when unset); setField writes it and notifies.
    Q_INVOKABLE QString field(const QString& key) const;
    Q_INVOKABLE void setField(const QString& key, const QString& value);

    Q_INVOKABLE bool isNameValid(const QString& name) const;
    Q_INVOKABLE bool isMobileValid(const QString& phone) const;
    Q_INVOKABLE bool isEmailValid(const QString& email) const;

    /// A different document type clears the pictures of the old one; the same type keeps them.
    Q_INVOKABLE void chooseAuthType(int index);
    /// A chosen day (yyyy-MM-dd) as local midnight; anything else leaves the date.
    Q_INVOKABLE void setIssueDate(const QString& date);
    Q_INVOKABLE void setExpiryDate(const QString& date);
    /// Opens the country page; its answer becomes the nationality (1), residence (2) or delivery (3) country.
    Q_INVOKABLE void selectCountry(int kind);
    /// 0 camera, 1 album: the permission gate, the picker, then the upload into the slot.
    Q_INVOKABLE void pickImage(int source, int slot);
    /// Uploads the file and puts its address, or "" when the upload gave none, into the slot.
    QCoro::Task<> uploadPicture(QString path, int slot);
    Q_INVOKABLE void toUploadPage();
    Q_INVOKABLE void toAddressPage();
    /// The address page's Submit.
    Q_INVOKABLE void submitForm();
    /// What an image shows for a stored picture: the URL itself, a data URL of decoded Base64, or ""
    /// when the text is empty or decodes to nothing.
    static QString pictureSourceOf(const QString& picture);
    Q_INVOKABLE QString pictureSource(const QString& picture) const { return pictureSourceOf(picture); }

    /// The enable rules of the identity page's Next, the upload page's Next and the address page's Submit.
    bool canVerifyNext() const;
    bool canUploadNext() const;
    bool canSubmit() const;

    QString formFirstName() const { return field(QStringLiteral("firstName")); }
    QString formLastName() const { return field(QStringLiteral("lastName")); }
    QString formPhone() const { return field(QStringLiteral("phone")); }
    QString formEmail() const { return field(QStringLiteral("email")); }
    QString formIdNumber() const { return field(QStringLiteral("idNumber")); }
    QString formLine1() const { return field(QStringLiteral("line1")); }
    QString formPostalCode() const { return field(QStringLiteral("postalCode")); }
    QString formDeliveryLine1() const { return field(QStringLiteral("deliveryLine1")); }
    QString formDeliveryPostalCode() const { return field(QStringLiteral("deliveryPostalCode")); }
    QString formCity() const { return field(QStringLiteral("city")); }
    QString formLine2() const { return field(QStringLiteral("line2")); }
    QString formLine3() const { return field(QStringLiteral("line3")); }
    QString formDeliveryCity() const { return field(QStringLiteral("deliveryCity")); }
    QString formDeliveryLine2() const { return field(QStringLiteral("deliveryLine2")); }
    QString formDeliveryLine3() const { return field(QStringLiteral("deliveryLine3")); }
    QStringList authTypeKeys() const;
    QString issueDateText() const;
    QString expiryDateText() const;
    /// The date pickers' bounds (yyyy-MM-dd): an issue date before the expiry date (or before today),
    /// an expiry date from the day after a future issue date (or from today).
    QString issueDateLatest() const;
    QString expiryDateEarliest() const;
    QString nationalityName() const { return countryNameOf(nationalityCountryInfo); }
    QString nationalityFlag() const { return nationalityCountryInfo.nationalFlagIcon.value_or(QString()); }
    QString residenceName() const { return countryNameOf(residenceCountryInfo); }
    QString residenceFlag() const { return residenceCountryInfo.nationalFlagIcon.value_or(QString()); }
    QString deliveryName() const { return countryNameOf(deliveryCountryInfo); }
    QString deliveryFlag() const { return deliveryCountryInfo.nationalFlagIcon.value_or(QString()); }
    static QString countryNameOf(const CountryInfo& c) { return c.name.value_or(c.nameEn.value_or(QString())); }
    static const QRegularExpression& nameRule();
    static const QRegularExpression& storedNameRule();

    QString frontPicture, backPicture, handPicture;
    qint64 issueDate = -1;
    qint64 expiryDate = -1;
    OpenCardReq openCardReq;
    QList<CountryInfo> countryList;
    CountryInfo nationalityCountryInfo, residenceCountryInfo, deliveryCountryInfo;
    int authTypeIndex = -1;
    QString backToRoute;
    QString applyOrderNo;
    const QList<RavuCardAuthType> authTypes = {RavuCardAuthType::idCard, RavuCardAuthType::passport};

Q_SIGNALS:
    void changed();
    void authTypeIndexChanged();
    void frontPictureChanged();
    void backPictureChanged();
    void issueDateTextChanged();
    void expiryDateTextChanged();
    void issueDateLatestChanged();
    void expiryDateEarliestChanged();
    void nationalityNameChanged();
    void nationalityFlagChanged();
    void residenceNameChanged();
    void residenceFlagChanged();
    void deliveryNameChanged();
    void deliveryFlagChanged();
    void formFirstNameChanged();
    void formLastNameChanged();
    void formPhoneChanged();
    void formEmailChanged();
    void formIdNumberChanged();
    void formLine1Changed();
    void formPostalCodeChanged();
    void formDeliveryLine1Changed();
    void formDeliveryPostalCodeChanged();
    void formCityChanged();
    void formLine2Changed();
    void formLine3Changed();
    void formDeliveryCityChanged();
    void formDeliveryLine2Changed();
    void formDeliveryLine3Changed();
    void canVerifyNextChanged();
    void canUploadNextChanged();
    void canSubmitChanged();

private:
    /// Announces each shown value that moved on its own signal, then changed().
    void publish();
    /// The values as QML last saw them (none before the first announcement).
    struct Announced
    {
        std::optional<int> authTypeIndex;
        std::optional<QString> frontPicture;
        std::optional<QString> backPicture;
        std::optional<QString> issueDateText;
        std::optional<QString> expiryDateText;
        std::optional<QString> issueDateLatest;
        std::optional<QString> expiryDateEarliest;
        std::optional<QString> nationalityName;
        std::optional<QString> nationalityFlag;
        std::optional<QString> residenceName;
        std::optional<QString> residenceFlag;
        std::optional<QString> deliveryName;
        std::optional<QString> deliveryFlag;
        std::optional<QString> formFirstName;
        std::optional<QString> formLastName;
        std::optional<QString> formPhone;
        std::optional<QString> formEmail;
        std::optional<QString> formIdNumber;
        std::optional<QString> formLine1;
        std::optional<QString> formPostalCode;
        std::optional<QString> formDeliveryLine1;
        std::optional<QString> formDeliveryPostalCode;
        std::optional<QString> formCity;
        std::optional<QString> formLine2;
        std::optional<QString> formLine3;
        std::optional<QString> formDeliveryCity;
        std::optional<QString> formDeliveryLine2;
        std::optional<QString> formDeliveryLine3;
        std::optional<bool> canVerifyNext;
        std::optional<bool> canUploadNext;
        std::optional<bool> canSubmit;
    } _announced;
};
