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
    Q_PROPERTY(QVariantMap nationality READ nationality NOTIFY nationalityChanged)
    Q_PROPERTY(QVariantMap residence READ residence NOTIFY residenceChanged)
    Q_PROPERTY(QVariantMap delivery READ delivery NOTIFY deliveryChanged)
    /// The text keys of openCardReq ("" when unset), for the fields to follow.
    Q_PROPERTY(QVariantMap form READ form NOTIFY formChanged)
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

    QVariantMap form() const;
    QStringList authTypeKeys() const;
    QString issueDateText() const;
    QString expiryDateText() const;
    /// The date pickers' bounds (yyyy-MM-dd): an issue date before the expiry date (or before today),
    /// an expiry date from the day after a future issue date (or from today).
    QString issueDateLatest() const;
    QString expiryDateEarliest() const;
    QVariantMap nationality() const { return nationalityCountryInfo.toVariant(); }
    QVariantMap residence() const { return residenceCountryInfo.toVariant(); }
    QVariantMap delivery() const { return deliveryCountryInfo.toVariant(); }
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
    void nationalityChanged();
    void residenceChanged();
    void deliveryChanged();
    void formChanged();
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
        std::optional<QVariantMap> nationality;
        std::optional<QVariantMap> residence;
        std::optional<QVariantMap> delivery;
        std::optional<QVariantMap> form;
        std::optional<bool> canVerifyNext;
        std::optional<bool> canUploadNext;
        std::optional<bool> canSubmit;
    } _announced;
};
