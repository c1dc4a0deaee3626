#include "features/kyc/controller/ravu_card_kyc_controller.h"

#include "app/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "features/account/apis/user_repository.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "platform/router/router.h"

#include <QPointer>
#include <QDateTime>

namespace {

const bool registered = PageControllerRegistry::add<RavuCardKycController>([] { return new RavuCardKycController(); });

bool matchesWhole(const QRegularExpression& re, const QString& text)
{
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() && m.capturedStart() == 0 && m.capturedLength() == text.size();
}

// An ISO date or date-time in milliseconds; nothing when it does not read.
std::optional<qint64> isoMillis(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid())
        t = QDateTime::fromString(text, Qt::ISODate);
    if (!t.isValid()) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (d.isValid())
            t = d.startOfDay();
    }
    if (!t.isValid())
        return std::nullopt;
    return t.toMSecsSinceEpoch();
}

CountryInfo countryOf(const QList<CountryInfo>& list, const QString& id)
{
    for (const CountryInfo& c : list)
        if (c.countryId && QString::number(*c.countryId) == id)
            return c;
    return {};
}

QString localDate(qint64 ms)
{
    return ms < 0 ? QString() : QDateTime::fromMSecsSinceEpoch(ms).date().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

RavuCardKycController::RavuCardKycController(QObject* parent) : BaseController(parent) {}

const QRegularExpression& RavuCardKycController::nameRule()
{
    static const QRegularExpression re(QStringLiteral("^[a-zA-Z\\s]{2,}$"));
    return re;
}

const QRegularExpression& RavuCardKycController::storedNameRule()
{
    static const QRegularExpression re(QStringLiteral("^[a-zA-Z\\s]+$"));
    return re;
}

void RavuCardKycController::start(const QVariantMap& parameters)
{
    backToRoute = parameters.value(QStringLiteral("kyc.backTo")).toString();
    applyOrderNo = parameters.value(QStringLiteral("kyc.orderNo")).toString();
    AppErrorZone::run([](QPointer<RavuCardKycController> self) -> QCoro::Task<> {
        if (self)
            co_await self->_getCountryInfo();
    }(this));
}

QCoro::Task<> RavuCardKycController::_getCountryInfo()
{
    QPointer<RavuCardKycController> self(this);
    const auto countries = co_await UserRepository::listCountries(false);
    if (!self)
        co_return;
    if (countries)
        countryList = countries->countryList.value_or(QList<CountryInfo>());
    co_await _getKycInfo();
}

QCoro::Task<> RavuCardKycController::_getKycInfo()
{
    QPointer<RavuCardKycController> self(this);
    auto record = co_await RavuCardRepository::getKycInfo(cancelToken());
    if (self && record)
        prefill(std::move(*record));
}

void RavuCardKycController::prefill(OpenCardReq record)
{
    for (OpenCardReq::Text* name : {&record.firstName, &record.lastName})
        if (!matchesWhole(storedNameRule(), name->value_or(QString()).trimmed()))
            *name = QString();
    openCardReq = record;
    // An unreadable stored date stays unchosen; it must not stop the rest of the pre-fill.
    if (const QString e = record.idExpiryDate.value_or(QString()); !e.isEmpty())
        if (const auto ms = isoMillis(e))
            expiryDate = *ms;
    if (const QString i = record.idIssuanceDate.value_or(QString()); !i.isEmpty())
        if (const auto ms = isoMillis(i))
            issueDate = *ms;
    if (const QString cert = record.certType.value_or(QString()); !cert.isEmpty()) {
        bool ok = false;
        const int type = cert.toInt(&ok);
        if (ok && type >= 0 && type <= 1)
            authTypeIndex = type;
    }
    if (authTypeIndex == 0) {
        if (const QString f = record.faceImageUrl.value_or(QString()); !f.isEmpty())
            frontPicture = f;
        if (const QString b = record.backImageUrl.value_or(QString()); !b.isEmpty())
            backPicture = b;
    } else if (authTypeIndex == 1) {
        if (const QString p = record.passImageUrl.value_or(QString()); !p.isEmpty())
            frontPicture = p;
    }
    if (const QString c = record.country.value_or(QString()); !c.isEmpty())
        nationalityCountryInfo = countryOf(countryList, c);
    if (const QString c = record.addressCountry.value_or(QString()); !c.isEmpty())
        residenceCountryInfo = countryOf(countryList, c);
    if (const QString c = record.deliveryCountry.value_or(QString()); !c.isEmpty())
        deliveryCountryInfo = countryOf(countryList, c);
    Q_EMIT changed();
}

OpenCardReq RavuCardKycController::completed() const
{
    OpenCardReq r = openCardReq;
    const auto idText = [](const CountryInfo& c) { return c.countryId ? QString::number(*c.countryId) : QString(); };
    r.countryCode = nationalityCountryInfo.code.value_or(QString());
    r.country = idText(nationalityCountryInfo);
    r.addressCountry = idText(residenceCountryInfo);
    r.deliveryCountry = idText(deliveryCountryInfo);
    if (authTypeIndex == 0) {
        r.faceImage = r.faceImageUrl = frontPicture;
        r.backImage = r.backImageUrl = backPicture;
        r.passImage = r.passImageUrl = QString();
    } else {
        r.passImage = r.passImageUrl = frontPicture;
        r.faceImage = r.faceImageUrl = r.backImage = r.backImageUrl = QString();
    }
    r.merOrderNo = applyOrderNo;
    r.certType = QString::number(authTypeIndex);
    r.idIssuanceDate = localDate(issueDate);
    r.idExpiryDate = localDate(expiryDate);
    return r;
}

QCoro::Task<bool> RavuCardKycController::submit()
{
    openCardReq = completed();
    Q_EMIT changed();
    const bool ok = co_await RavuCardRepository::openPhysicalCard(openCardReq);
    if (ok)
        Router::instance().offNamed(QStringLiteral("/ravuCard/kyc/submitted"), {},
                                    {{QStringLiteral("kyc.backTo"), backToRoute}});
    co_return ok;
}
