/*
 * Holds the data of a card application across several form pages and sends it in the end. Opening
 * it loads the countries and then a stored record, whose values fill the form through prefill().
 * Text fields live in openCardReq and are reached by name, while dates, countries and pictures
 * have their own members until completed() writes them into the request. Three conditions,
 * canVerifyNext(), canUploadNext() and canSubmit(), gate the way from page to page and the final
 * submit. Changes end in publish(), which compares the shown values with those last announced and
 * signals the differences.
 */
#include "features/ravu_card/kyc/ravu_card_kyc_controller.h"
#include "platform/core/property_update.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/country_picker.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_picture.h"
#include "features/ravu_card/controller/ravu_card_zone.h"
#include "common/utils/app_permission.h"
#include "common/utils/image_loader.h"
#include "common/utils/media_picker.h"
#include "common/utils/validate_util.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"

#include <QBuffer>
#include <QDateTime>
#include <QImageReader>
#include <QPointer>
#include <exception>

namespace {

const bool kRavuCardKycControllerRegistered = PageControllerRegistry::add<RavuCardKycController>([] { return new RavuCardKycController(); });

// Looks at the extent of the match as well, because $ in these patterns also matches just before a
// final line break, so hasMatch() alone does not prove that the whole text fits.
bool matchesWhole(const QRegularExpression& re, const QString& text)
{
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() && m.capturedStart() == 0 && m.capturedLength() == text.size();
}

// An ISO date or date-time in milliseconds; nothing when it does not read.
std::optional<qint64> isoMillis(const QString& text)
{
    // Tried from the most exact form to the plainest. A text without a zone is read as local time,
    // and a bare date such as "2030-06-15" becomes the local start of that day, which localDate()
    // turns back into the same date.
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
    // Compared as text, so "44" finds the country with id 44 but "044" does not. Without a match
    // the result has no countryId, which the form treats as not chosen.
    for (const CountryInfo& c : list)
        if (c.countryId && QString::number(*c.countryId) == id)
            return c;
    return {};
}

QString localDate(qint64 ms)
{
    // Any negative value counts as no date and gives an empty text. The dashed form is used in the
    // request and for the date bounds; shownDate() gives the one with slashes.
    return ms < 0 ? QString() : QDateTime::fromMSecsSinceEpoch(ms).date().toString(QStringLiteral("yyyy-MM-dd"));
}

// The overload is picked by the field's type: a text field gives its address, an integer field
// gives null. This lets the macro below treat every field alike and still compile.
OpenCardReq::Text* asText(OpenCardReq::Text& t) { return &t; }
OpenCardReq::Text* asText(OpenCardReq::Int&) { return nullptr; }

OpenCardReq::Text* textMember(OpenCardReq& r, const QString& key)
{
// Expands to one comparison per entry of the request's field list, so a field added there can be
// reached by name without a change here. An unknown key or an integer field ends in null.
#define RAVU_KYC_TEXT_MEMBER(name, kind, emptyText)                                                                    \
    if (key == QLatin1String(#name))                                                                                   \
        return asText(r.name);
    RAVU_OPEN_CARD_REQ_FIELDS(RAVU_KYC_TEXT_MEMBER)
#undef RAVU_KYC_TEXT_MEMBER
    return nullptr;
}

QString shownDate(qint64 ms)
{
    return ms < 0 ? QString() : QDateTime::fromMSecsSinceEpoch(ms).date().toString(QStringLiteral("yyyy/MM/dd"));
}

std::optional<qint64> chosenDay(const QString& text)
{
    // Midnight local time of the chosen day. An empty or malformed text gives nothing, and the
    // setters then keep the date they had.
    const QDate d = QDate::fromString(text, Qt::ISODate);
    if (!d.isValid())
        return std::nullopt;
    return d.startOfDay().toMSecsSinceEpoch();
}

// 24 x 60 x 60 x 1000 milliseconds.
constexpr qint64 kDayMs = 86'400'000;

} // namespace

RavuCardKycController::RavuCardKycController(QObject* parent) : BaseController(parent) {}

const QRegularExpression& RavuCardKycController::nameRule()
{
    // For typed names: at least two letters or spaces. The pattern is built on the first call and
    // shared from then on.
    static const QRegularExpression re(QStringLiteral("^[a-zA-Z\\s]{2,}$"));
    return re;
}

const QRegularExpression& RavuCardKycController::storedNameRule()
{
    // More lenient than nameRule(): a stored "J" is kept in the form, but isNameValid() rejects
    // it, so the user has to lengthen it before going on.
    static const QRegularExpression re(QStringLiteral("^[a-zA-Z\\s]+$"));
    return re;
}

void RavuCardKycController::start(const QVariantMap& parameters)
{
    // An absent parameter becomes an empty string.
    backToRoute = parameters.value(QStringLiteral("kyc.backTo")).toString();
    applyOrderNo = parameters.value(QStringLiteral("kyc.orderNo")).toString();
    // Starts a chain: the record is requested only after the countries, because prefill() turns
    // its country ids into entries of countryList.
    ravu_card_zone::run(this, &RavuCardKycController::_getCountryInfo);
}

QCoro::Task<> RavuCardKycController::_getCountryInfo()
{
    QPointer<RavuCardKycController> self(this);
    const auto countries = co_await UserRepository::listCountries(false);
    if (!self)
        co_return;
    // If the countries fail, the list stays as it was and the record is loaded all the same; ids
    // not found in the list then leave their country unchosen.
    if (countries)
        countryList = countries->countryList.value_or(QList<CountryInfo>());
    co_await _getKycInfo();
}

QCoro::Task<> RavuCardKycController::_getKycInfo()
{
    QPointer<RavuCardKycController> self(this);
    auto record = co_await RavuCardRepository::getKycInfo(cancelToken());
    // Without a record the form stays as it is.
    if (self && record)
        prefill(std::move(*record));
}

void RavuCardKycController::prefill(OpenCardReq record)
{
    // A name with anything but Latin letters and white space, such as "Anna2", is blanked so that
    // the user enters it anew. The trim is for the test only; a name that passes keeps its outer
    // spaces.
    for (OpenCardReq::Text* name : {&record.firstName, &record.lastName})
        if (!matchesWhole(storedNameRule(), name->value_or(QString()).trimmed()))
            *name = QString();
    // Copied after the names are cleaned, so the form gets the blanked ones. The dates, pictures
    // and countries read below go into separate members, and those members are what completed()
    // sends.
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
        // The ok flag matters because toInt() returns 0 on failure, and 0 is a valid type: without
        // it an unreadable value would select the first one. Other numbers leave the current type.
        if (ok && type >= 0 && type <= 1)
            authTypeIndex = type;
    }
    // Follows the type just read. Type 0 has two sides, type 1 a single picture that shares
    // frontPicture, so these lines must come after the type is known.
    if (authTypeIndex == 0) {
        if (const QString f = record.faceImageUrl.value_or(QString()); !f.isEmpty())
            frontPicture = f;
        if (const QString b = record.backImageUrl.value_or(QString()); !b.isEmpty())
            backPicture = b;
    } else if (authTypeIndex == 1) {
        if (const QString p = record.passImageUrl.value_or(QString()); !p.isEmpty())
            frontPicture = p;
    }
    // An id missing from countryList gives an empty entry, and the country has to be picked again.
    if (const QString c = record.country.value_or(QString()); !c.isEmpty())
        nationalityCountryInfo = countryOf(countryList, c);
    if (const QString c = record.addressCountry.value_or(QString()); !c.isEmpty())
        residenceCountryInfo = countryOf(countryList, c);
    if (const QString c = record.deliveryCountry.value_or(QString()); !c.isEmpty())
        deliveryCountryInfo = countryOf(countryList, c);
    publish();
}

OpenCardReq RavuCardKycController::completed() const
{
    // Works on a copy, so asking for the completed request does not alter the form.
    OpenCardReq r = openCardReq;
    const auto idText = [](const CountryInfo& c) { return c.countryId ? QString::number(*c.countryId) : QString(); };
    r.countryCode = nationalityCountryInfo.code.value_or(QString());
    r.country = idText(nationalityCountryInfo);
    r.addressCountry = idText(residenceCountryInfo);
    r.deliveryCountry = idText(deliveryCountryInfo);
    // The fields of the other document type are emptied in both branches. Otherwise pictures
    // copied from the stored record would go out beside the new ones after a change of type.
    if (authTypeIndex == 0) {
        r.faceImage = r.faceImageUrl = frontPicture;
        r.backImage = r.backImageUrl = backPicture;
        r.passImage = r.passImageUrl = QString();
    } else {
        r.passImage = r.passImageUrl = frontPicture;
        r.faceImage = r.faceImageUrl = r.backImage = r.backImageUrl = QString();
    }
    r.merOrderNo = applyOrderNo;
    // Sent as the index in text form, "0" or "1", which is also how prefill() reads it.
    r.certType = QString::number(authTypeIndex);
    r.idIssuanceDate = localDate(issueDate);
    r.idExpiryDate = localDate(expiryDate);
    return r;
}

QCoro::Task<bool> RavuCardKycController::submit()
{
    // The completed request replaces the form's own, so after a refusal the form still holds what
    // was sent and can be submitted again.
    openCardReq = completed();
    publish();
    auto opened = co_await RavuCardRepository::openPhysicalCard(openCardReq);
    if (!opened) {
        opened.error().showUnlessShown();
        co_return false;
    }
    Router::instance().offNamed(QStringLiteral("/ravuCard/kyc/submitted"), {}, {{QStringLiteral("kyc.backTo"), backToRoute}});
    co_return true;
}

QString RavuCardKycController::field(const QString& key) const
{
    // The cast is needed because textMember() hands out a writable pointer; here it is only read.
    // Unknown keys, integer fields and unset texts all come back empty.
    const OpenCardReq::Text* t = textMember(const_cast<OpenCardReq&>(openCardReq), key);
    return t ? t->value_or(QString()) : QString();
}

void RavuCardKycController::setField(const QString& key, const QString& value)
{
    OpenCardReq::Text* t = textMember(openCardReq, key);
    // An equal value ends here without a signal, so a text field that writes back what it was just
    // given does not set off another round. An unset field given an empty text stays unset.
    if (!t || t->value_or(QString()) == value)
        return;
    *t = value;
    publish();
}

bool RavuCardKycController::isNameValid(const QString& name) const
{
    // Trimmed before the test, so "A " counts as one letter and fails the minimum of two. The
    // stored text is not changed.
    return matchesWhole(nameRule(), name.trimmed());
}

bool RavuCardKycController::isMobileValid(const QString& phone) const
{
    return ValidateUtil::isValidMobile(phone);
}

bool RavuCardKycController::isEmailValid(const QString& email) const
{
    return ValidateUtil::isValidEmail(email);
}

void RavuCardKycController::chooseAuthType(int index)
{
    // Choosing the current type again returns early and so keeps the pictures.
    if (index < 0 || index >= int(authTypes.size()) || index == authTypeIndex)
        return;
    authTypeIndex = index;
    // The pictures show the former document, and frontPicture serves both types, so keeping it
    // would send the old picture under the new type.
    frontPicture.clear();
    backPicture.clear();
    handPicture.clear();
    publish();
}

void RavuCardKycController::setIssueDate(const QString& date)
{
    if (const auto ms = chosenDay(date)) {
        issueDate = *ms;
        publish();
    }
}

void RavuCardKycController::setExpiryDate(const QString& date)
{
    if (const auto ms = chosenDay(date)) {
        expiryDate = *ms;
        publish();
    }
}

QStringList RavuCardKycController::authTypeKeys() const
{
    // Same order as authTypes, so a position in this list is the index chooseAuthType() takes.
    QStringList keys;
    for (const RavuCardAuthType t : authTypes)
        keys << RavuCardKycType::getType(t);
    return keys;
}

QString RavuCardKycController::issueDateText() const
{
    return shownDate(issueDate);
}

QString RavuCardKycController::expiryDateText() const
{
    return shownDate(expiryDate);
}

QString RavuCardKycController::issueDateLatest() const
{
    // The issue date has to lie before the expiry. With expiry 2030-06-15 the latest is
    // 2030-06-14; with none chosen it is yesterday.
    const qint64 base = expiryDate != -1 ? expiryDate : Clock::instance().nowMs();
    return localDate(base - kDayMs);
}

QString RavuCardKycController::expiryDateEarliest() const
{
    const qint64 nowMs = Clock::instance().nowMs();
    // Today, unless the issue date lies ahead. If today is 2025-01-10, an issue date of 2025-01-20
    // gives 2025-01-21, while one in 2020 gives 2025-01-10.
    return localDate(issueDate != -1 && issueDate > nowMs ? issueDate + kDayMs : nowMs);
}

bool RavuCardKycController::canVerifyNext() const
{
    // An unknown key reads as empty, so a misspelt name here would keep the condition false
    // whatever the user enters.
    const auto filled = [this](const char* key) { return !field(QLatin1String(key)).isEmpty(); };
    return isNameValid(field(QStringLiteral("firstName"))) && isNameValid(field(QStringLiteral("lastName")))
           && isMobileValid(field(QStringLiteral("phone"))) && isEmailValid(field(QStringLiteral("email")))
           && issueDate != -1 && expiryDate != -1 && filled("city") && filled("line3") && filled("line2")
           && filled("line1") && nationalityCountryInfo.countryId.has_value()
           && residenceCountryInfo.countryId.has_value() && filled("postalCode") && authTypeIndex >= 0
           && authTypeIndex < int(authTypes.size());
}

bool RavuCardKycController::canUploadNext() const
{
    // Type 0 needs both sides; any other type needs the front picture only.
    return !frontPicture.isEmpty() && (authTypeIndex != 0 || !backPicture.isEmpty());
}

bool RavuCardKycController::canSubmit() const
{
    // Covers the delivery address alone. Personal data and pictures are tested by toUploadPage()
    // and toAddressPage() on the way here.
    for (const char* key : {"deliveryCity", "deliveryLine1", "deliveryLine2", "deliveryLine3", "deliveryPostalCode"})
        if (field(QLatin1String(key)).isEmpty())
            return false;
    return deliveryCountryInfo.countryId.has_value();
}

void RavuCardKycController::selectCountry(int kind)
{
    // Pointer and kind are parameters, so they live in the coroutine frame while the picker is
    // open.
    AppErrorZone::run([](QPointer<RavuCardKycController> self, int kind) -> QCoro::Task<> {
        const std::optional<CountryInfo> picked = co_await country_picker::pick();
        // A picker closed without a choice leaves the country as it was.
        if (!self || !picked)
            co_return;
        const CountryInfo& country = *picked;
        if (kind == 1)
            self->nationalityCountryInfo = country;
        else if (kind == 2)
            self->residenceCountryInfo = country;
        else if (kind == 3)
            self->deliveryCountryInfo = country;
        self->publish();
    }(this, kind));
}

void RavuCardKycController::pickImage(int source, int slot)
{
    // The slot travels with the pick, so uploadPicture() knows which picture to fill once the file
    // is chosen.
    ravu_card_picture::pickThenUpload(this, source, false, &RavuCardKycController::uploadPicture, slot);
}

QCoro::Task<> RavuCardKycController::uploadPicture(QString path, int slot)
{
    // No path means nothing was picked; the slot keeps its picture.
    if (path.isEmpty())
        co_return;
    QPointer<RavuCardKycController> self(this);
    QString url;
    std::exception_ptr error;
    try {
        url = co_await baseUploadImage(path);
    } catch (...) {
        // Held back and not passed on at once, because the slot has to be emptied and announced
        // first. On failure url is still empty, which does the emptying.
        error = std::current_exception();
    }
    if (!self)
        co_return;
    // A failed upload empties the slot, so Next waits for a picture that is really there.
    if (slot == static_cast<int>(RavuCardKycPicType::frontPic))
        frontPicture = url;
    else if (slot == static_cast<int>(RavuCardKycPicType::backPic))
        backPicture = url;
    else if (slot == static_cast<int>(RavuCardKycPicType::handPic))
        handPicture = url;
    publish();
    // Thrown again only after publish(), so the caller learns of the failure and the form already
    // shows the empty slot.
    if (error)
        std::rethrow_exception(error);
}

void RavuCardKycController::toUploadPage()
{
    // Tested here too, so the page does not open on incomplete data even if the call comes from
    // elsewhere than an enabled button.
    if (canVerifyNext())
        Router::instance().push(QStringLiteral("/ravuCard/kyc/uploadPic"));
}

void RavuCardKycController::toAddressPage()
{
    if (canUploadNext())
        Router::instance().push(QStringLiteral("/ravuCard/kyc/address"));
}

void RavuCardKycController::submitForm()
{
    if (!canSubmit())
        return;
    ravu_card_zone::run(this, &RavuCardKycController::submit);
}

QString RavuCardKycController::pictureSourceOf(const QString& picture)
{
    // A web address is used as it is. Other text is taken as base64 and becomes a data URL, for a
    // PNG one that begins "data:image/png;base64,". An empty result means there is nothing to
    // show.
    if (picture.isEmpty())
        return {};
    if (picture.startsWith(QLatin1String("http")))
        return picture;
    const auto bytes = ImageUtils::getBase64U8List(picture);
    if (!bytes || bytes->isEmpty())
        return {};
    // QBuffer takes a pointer to a writable array and does not own it, so the copy is declared
    // first and outlives the buffer.
    QByteArray copy = *bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The format is read from the content, as the text carries no file name. It is empty for bytes
    // Qt has no image reader for.
    const QByteArray format = QImageReader(&buffer).format();
    if (format.isEmpty())
        return {};
    return QStringLiteral("data:image/%1;base64,%2").arg(QString::fromLatin1(format), QString::fromLatin1(bytes->toBase64()));
}

// To be called after a change of any member read here. A new property with its own signal needs a
// line here and a field to compare with, or its bindings miss the change.
void RavuCardKycController::publish()
{
    updateProperty(this, _announced.authTypeIndex, authTypeIndex, &RavuCardKycController::authTypeIndexChanged);
    updateProperty(this, _announced.frontPicture, frontPicture, &RavuCardKycController::frontPictureChanged);
    updateProperty(this, _announced.backPicture, backPicture, &RavuCardKycController::backPictureChanged);
    updateProperty(this, _announced.issueDateText, issueDateText(), &RavuCardKycController::issueDateTextChanged);
    updateProperty(this, _announced.expiryDateText, expiryDateText(), &RavuCardKycController::expiryDateTextChanged);
    // Each bound depends on the other date or on the clock, so setting one date can move the limit
    // of the other. That is why both are compared on every call.
    updateProperty(this, _announced.issueDateLatest, issueDateLatest(), &RavuCardKycController::issueDateLatestChanged);
    updateProperty(this, _announced.expiryDateEarliest, expiryDateEarliest(), &RavuCardKycController::expiryDateEarliestChanged);
    updateProperty(this, _announced.nationalityName, nationalityName(), &RavuCardKycController::nationalityNameChanged);
    updateProperty(this, _announced.nationalityFlag, nationalityFlag(), &RavuCardKycController::nationalityFlagChanged);
    updateProperty(this, _announced.residenceName, residenceName(), &RavuCardKycController::residenceNameChanged);
    updateProperty(this, _announced.residenceFlag, residenceFlag(), &RavuCardKycController::residenceFlagChanged);
    updateProperty(this, _announced.deliveryName, deliveryName(), &RavuCardKycController::deliveryNameChanged);
    updateProperty(this, _announced.deliveryFlag, deliveryFlag(), &RavuCardKycController::deliveryFlagChanged);
    updateProperty(this, _announced.formFirstName, formFirstName(), &RavuCardKycController::formFirstNameChanged);
    updateProperty(this, _announced.formLastName, formLastName(), &RavuCardKycController::formLastNameChanged);
    updateProperty(this, _announced.formPhone, formPhone(), &RavuCardKycController::formPhoneChanged);
    updateProperty(this, _announced.formEmail, formEmail(), &RavuCardKycController::formEmailChanged);
    updateProperty(this, _announced.formIdNumber, formIdNumber(), &RavuCardKycController::formIdNumberChanged);
    updateProperty(this, _announced.formLine1, formLine1(), &RavuCardKycController::formLine1Changed);
    updateProperty(this, _announced.formPostalCode, formPostalCode(), &RavuCardKycController::formPostalCodeChanged);
    updateProperty(this, _announced.formDeliveryLine1, formDeliveryLine1(), &RavuCardKycController::formDeliveryLine1Changed);
    updateProperty(this, _announced.formDeliveryPostalCode, formDeliveryPostalCode(), &RavuCardKycController::formDeliveryPostalCodeChanged);
    updateProperty(this, _announced.formCity, formCity(), &RavuCardKycController::formCityChanged);
    updateProperty(this, _announced.formLine2, formLine2(), &RavuCardKycController::formLine2Changed);
    updateProperty(this, _announced.formLine3, formLine3(), &RavuCardKycController::formLine3Changed);
    updateProperty(this, _announced.formDeliveryCity, formDeliveryCity(), &RavuCardKycController::formDeliveryCityChanged);
    updateProperty(this, _announced.formDeliveryLine2, formDeliveryLine2(), &RavuCardKycController::formDeliveryLine2Changed);
    updateProperty(this, _announced.formDeliveryLine3, formDeliveryLine3(), &RavuCardKycController::formDeliveryLine3Changed);
    // Worked out from the same members as the values above, so a page button bound to one of them
    // follows the last missing entry at once.
    updateProperty(this, _announced.canVerifyNext, canVerifyNext(), &RavuCardKycController::canVerifyNextChanged);
    updateProperty(this, _announced.canUploadNext, canUploadNext(), &RavuCardKycController::canUploadNextChanged);
    updateProperty(this, _announced.canSubmit, canSubmit(), &RavuCardKycController::canSubmitChanged);
    // Sent on every call, even when no single value moved.
    Q_EMIT changed();
}
