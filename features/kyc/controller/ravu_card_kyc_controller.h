#pragma once
// The physical card's identity form, shared by the identity, upload and address pages: it loads
// the countries, then pre-fills from the stored card-KYC record, keeps the choices that are not
// plain text (document type, dates, countries, pictures) and completes and sends the request.
#include "common/base/base_controller.h"
#include "features/account/models/country_info.h"
#include "features/kyc/kyc_status_service.h"
#include "features/ravu_card/models/open_card_req.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QRegularExpression>
#include <QVariantMap>

enum class RavuCardKycPicType { frontPic, backPic, handPic };

class RavuCardKycController : public BaseController
{
    Q_OBJECT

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
};
