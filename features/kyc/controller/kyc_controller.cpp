// The flow's state: country, document kind, personal data, the photo slots and their rules, and
// the photos' pick and upload into them. Requests and page routing have files of their own.
#include "features/kyc/controller/kyc_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "features/account/apis/user_repository.h"
#include "features/kyc/kyc_flow.h"
#include "features/kyc/kyc_status_service.h"
#include "platform/core/property_update.h"

#include <QDate>
#include <QPointer>

namespace {

// The constant exists for its initialiser, which registers the factory during static
// initialisation, before any page can ask for the controller.
const bool kKycControllerRegistered = PageControllerRegistry::add<KycController>([] { return new KycController(); });

} // namespace

// Gives "" while no country with an id is chosen, so an absent id never reads as 0.
QString KycController::countryIdText() const
{
    return _countryInfo.countryId ? QString::number(*_countryInfo.countryId) : QString();
}

KycController::KycController(QObject* parent) : BaseController(parent)
{
    // The position in this list is the document index used throughout: 0 identity card, 1
    // passport, 2 driving licence. setSelectIdIndex, uploadPageTitle and PicTypeEx::subTitle rely
    // on the same order, so reordering it means changing them too.
    _idList = {QStringLiteral("kyc_type_idcard"), QStringLiteral("kyc_type_passport"), QStringLiteral("kyc_type_drivecard")};
    _addressIdList = {QStringLiteral("kyc_bill_life"),    QStringLiteral("kyc_bill_bank"), QStringLiteral("kyc_address_verify"),
                      QStringLiteral("kyc_bill_network"), QStringLiteral("kyc_bill_tv"),   QStringLiteral("kyc_bill_phone"),
                      QStringLiteral("kyc_bill_tax"),     QStringLiteral("kyc_bill_gov")};
}

void KycController::onInit()
{
    BaseController::onInit();
}

// Takes the page's parameters once; later calls return at the guard, so they neither overwrite
// what the user has entered nor load the countries again. The form is published before the country
// request starts, so the page does not wait for the network.
void KycController::start(const QVariantMap& parameters)
{
    if (_started)
        return;
    _started = true;
    _kycBackTo = kyc_flow::param(parameters, QStringLiteral("kyc.backTo"));
    // Only the exact text "true" switches this on; an absent parameter or "1" leaves it false.
    _fromAdvanced = kyc_flow::param(parameters, QStringLiteral("fromAdvanced")) == QLatin1String("true");
    // A missing or null id leaves _livenessId as it was instead of replacing it with "".
    if (parameters.contains(QStringLiteral("livenessId")) && !parameters.value(QStringLiteral("livenessId")).isNull())
        _livenessId = parameters.value(QStringLiteral("livenessId")).toString();
    publishForm();
    AppErrorZone::run(preselectCountry());
}

// Loads the country list and proposes one entry. A failed or empty load ends quietly and leaves
// the list as it was, which lets reloadCountries try again.
QCoro::Task<> KycController::preselectCountry()
{
    // The controller may be destroyed while the request is pending; the guarded pointer turns null
    // then and is checked before any member is touched.
    QPointer<KycController> self(this);
    std::optional<RegisterCountryResp> resp;
    try {
        resp = co_await UserRepository::listCountries(false);
    } catch (const std::exception&) {
        co_return;
    }
    if (!self || !resp || !resp->countryList || resp->countryList->isEmpty())
        co_return;
    const QList<CountryInfo>& list = *resp->countryList;
    // Cleared first so that a repeated load replaces the rows instead of doubling them.
    _countries.clear();
    for (const CountryInfo& c : list)
        _countries << c.toJsonObject().toVariantMap();
    // The first row is the fallback when neither id matches. The loop stops at the first row that
    // matches either the IP country or the default one, so list order decides between them: with
    // ids 1, 5, 9, IP country 9 and default 5, row 5 is chosen.
    CountryInfo chosen = list.first();
    for (const CountryInfo& c : list) {
        if (c.countryId && ((resp->ipCountryId && *c.countryId == *resp->ipCountryId) ||
                            (resp->defaultCountryId && *c.countryId == *resp->defaultCountryId))) {
            chosen = c;
            break;
        }
    }
    // A country the user picked meanwhile stays.
    if (!hasCountry())
        setCountryInfo(chosen);
}

// An empty list means that no load has filled it yet; once it has rows, this does nothing.
void KycController::reloadCountries()
{
    if (_countries.isEmpty())
        AppErrorZone::run(preselectCountry());
}

void KycController::setCountryInfo(const CountryInfo& country)
{
    _countryInfo = country;
    publishCountry();
}

void KycController::setCountry(const QVariantMap& countryJson)
{
    // An empty map is ignored, so a picker that returns nothing does not wipe the current country.
    if (countryJson.isEmpty())
        return;
    setCountryInfo(CountryInfo::fromJson(QJsonObject::fromVariantMap(countryJson)));
}

QVariantMap KycController::countryVariant() const
{
    QVariantMap m = _countryInfo.toJsonObject().toVariantMap();
    // The display name falls back from name to nameEn to "". Only an absent name falls back; a
    // present but empty one is used as it is.
    m.insert(QStringLiteral("displayName"), _countryInfo.name.value_or(_countryInfo.nameEn.value_or(QString())));
    return m;
}

// Sets which photos the document needs: three for the identity card, two for passport and driving
// licence, which have no back side. Any other index is stored but leaves the photo list alone. The
// signals go out even when the index is unchanged.
void KycController::setSelectIdIndex(int index)
{
    _selectIdIndex = index;
    if (index == 0)
        _picTypes = {PicType::frontPic, PicType::backPic, PicType::handPic};
    else if (index == 1 || index == 2)
        _picTypes = {PicType::frontPic, PicType::handPic};
    Q_EMIT selectIdIndexChanged();
    Q_EMIT picTypesChanged();
    Q_EMIT uploadPageTitleChanged();
}

void KycController::chooseIdType(int index)
{
    // Choosing the current kind again must not discard the photos already uploaded for it.
    if (index == _selectIdIndex)
        return;
    setSelectIdIndex(index);
    // The uploaded photos show the former document, so their addresses must not be submitted for
    // the new one.
    _front.url.clear();
    _back.url.clear();
    _hand.url.clear();
    publishPhotos();
}

QVariantList KycController::picTypesVariant() const
{
    // The enum values go out as plain ints, the same form that pickPhoto and deletePic take back.
    QVariantList out;
    for (PicType t : _picTypes)
        out << int(t);
    return out;
}

// Looks up the caption for a photo slot and document index. Combinations that do not exist, such
// as the back of a passport or an index outside 0 to 2, leave key null and give "".
QString PicTypeEx::subTitle(PicType type, int idIndex)
{
    const char* key = nullptr;
    switch (type) {
    case PicType::frontPic: {
        static const char* const fronts[] = {"kyc_idcard_front", "ravu_upload_passport_front", "ravu_upload_drivers_license"};
        // The bounds check protects the array access, since the index may lie outside the three
        // document kinds.
        if (idIndex >= 0 && idIndex < 3)
            key = fronts[idIndex];
        break;
    }
    case PicType::backPic:
        if (idIndex == 0)
            key = "kyc_idcard_back";
        break;
    case PicType::handPic:
        if (idIndex >= 0 && idIndex < 3)
            key = "kyc_card_in_hand";
        break;
    }
    return key ? lt(QString::fromLatin1(key)) : QString();
}

QString KycController::uploadPageTitle() const
{
    switch (_selectIdIndex) {
    case 0:
        return lt(QStringLiteral("image_id_card"));
    case 1:
        return lt(QStringLiteral("image_passport"));
    case 2:
        return lt(QStringLiteral("image_driving_license"));
    default:
        return {};
    }
}

void KycController::setAddrIdIndex(int index)
{
    updateProperty(this, _addrIdIndex, index, &KycController::publishForm);
}

// Every text setter has this one body: updateProperty gets the field, the new value and
// publishForm as the notifier, so the form's signals all leave from one place.
#define KYC_SETTER(Name, field)                                                                                        \
    void KycController::Name(const QString& v)                                                                         \
    {                                                                                                                  \
        updateProperty(this, field, v, &KycController::publishForm);                                                   \
    }
KYC_SETTER(setIdNum, _idNum)
KYC_SETTER(setName, _name)
KYC_SETTER(setBirth, _birth)
KYC_SETTER(setCity, _city)
KYC_SETTER(setAddress, _address)
KYC_SETTER(setPostalCode, _postalCode)
KYC_SETTER(setAddrIdPic, _addrIdPic)
#undef KYC_SETTER

void KycController::setFromAdvanced(bool on)
{
    _fromAdvanced = on;
    publishForm();
}

// Only stores the entry marks; no signal is sent, so bindings do not learn of a change here.
void KycController::setEntry(const QString& fromVisa, const QString& fromOTC)
{
    _fromVisa = fromVisa;
    _fromOTC = fromOTC;
}

// Returns a reference to the member itself, so writing through it changes the stored slot.
// Whatever is neither front nor back lands on the hand photo, which is why callers with a raw int
// check its range first.
KycController::Slot& KycController::slot(PicType type)
{
    return type == PicType::frontPic ? _front : type == PicType::backPic ? _back : _hand;
}

const KycController::Slot& KycController::slot(PicType type) const
{
    return type == PicType::frontPic ? _front : type == PicType::backPic ? _back : _hand;
}

// Replaces address, local path and progress together. The submit state stays as it was until
// isEnableSubmit runs.
void KycController::setSlot(PicType type, Slot value)
{
    slot(type) = std::move(value);
    publishPhotos();
}

// More than a query: it works out the rule from the document kind and the uploaded addresses,
// stores the result and publishes the photo state. Call it after changing a slot, so that one
// publish covers both the slot and the button. checkHandPic is handed on to the rule.
bool KycController::isEnableSubmit(bool checkHandPic)
{
    const bool ok = KycControllerExt::submitEnabled(_selectIdIndex, _front.url, _back.url, _hand.url, checkHandPic);
    _enableSubmit = ok;
    publishPhotos();
    return ok;
}

void KycController::deletePic(int picType)
{
    // Without this check a value such as 7 would pass through slot() as the hand photo and clear
    // it.
    if (picType < 0 || picType > 2)
        return;
    Slot& s = slot(PicType(picType));
    s.url.clear();
    s.localPath.clear();
    if (PicType(picType) == PicType::handPic)
        s.progress = 0;
    isEnableSubmit(true);
}

// ---- photos ------------------------------------------------------------------------------------

void KycController::pickPhoto(int picType, bool camera)
{
    // The number is checked before the cast because slot() would treat an unknown value as the
    // hand photo.
    if (picType < 0 || picType > 2)
        return;
    AppErrorZone::run(pickAndUpload(PicType(picType), camera));
}

// Wraps baseUploadImage as the upload step for KycPhotoUploader. The guarded pointer makes a late
// call answer "" once the controller is gone. A lambda's captures live in the closure and not in
// the coroutine frame, so self is read only before the await.
KycPhotoUploader::Upload KycController::uploader()
{
    return [self = QPointer<KycController>(this)](QString path, SendProgress onProgress) -> QCoro::Task<QString> {
        if (!self)
            co_return QString();
        co_return co_await self->baseUploadImage(path, 0, std::move(onProgress));
    };
}

// Runs one slot from picking to uploaded address. The local path is shown as soon as a file is
// picked, progress follows during the upload, and the outcome then decides what stays in the slot.
// Both callbacks hold a guarded pointer because they can fire after the page has closed.
QCoro::Task<> KycController::pickAndUpload(PicType type, bool camera)
{
    QPointer<KycController> self(this);
    const bool hand = type == PicType::handPic;
    const auto onPicked = [self, type](const QString& path) {
        if (!self)
            return;
        self->slot(type).localPath = path;
        self->publishPhotos();
    };
    const SendProgress onProgress = [self, type](qint64 sent, qint64 total) {
        // The total may be unknown or zero, and dividing by it would spoil the progress; 250 of
        // 1000 bytes gives 0.25.
        if (self && total > 0) {
            self->slot(type).progress = double(sent) / double(total);
            self->publishPhotos();
        }
    };
    const KycPhotoUploader::Result r = co_await KycPhotoUploader::pickAndUpload(this, camera, uploader(), onPicked, onProgress);
    // Members may be used again only after this check, as the await can outlast the controller.
    if (!self)
        co_return;
    using Outcome = KycPhotoUploader::Outcome;
    // These two outcomes leave the slot and the submit state exactly as they were.
    if (r.outcome == Outcome::refused || r.outcome == Outcome::tooLarge)
        co_return;
    // Cancelling keeps the slot's content and only works out the submit state again.
    if (r.outcome == Outcome::cancelled) {
        isEnableSubmit(hand);
        co_return;
    }
    // An upload that answers without an address does not count as done and falls through to the
    // failure steps below.
    if (r.outcome == Outcome::uploaded && !r.url.isEmpty()) {
        slot(type).url = r.url;
        slot(type).progress = 1;
        isEnableSubmit(hand);
        co_return;
    }
    // The failed photo's preview and progress are reset. For the hand photo the earlier address
    // goes as well, while front and back keep theirs, so a previous upload of those still counts.
    kyc_flow::showError(lt(QStringLiteral("image_upload_failed")));
    slot(type).localPath.clear();
    slot(type).progress = 0;
    if (hand)
        slot(type).url.clear();
    isEnableSubmit(hand);
}

void KycController::pickAddressPhoto(bool camera)
{
    AppErrorZone::run(pickAndUploadAddress(camera));
}

// The address photo has no slot, so no preview or progress callbacks are passed; just the
// resulting address is stored.
QCoro::Task<> KycController::pickAndUploadAddress(bool camera)
{
    QPointer<KycController> self(this);
    const KycPhotoUploader::Result r = co_await KycPhotoUploader::pickAndUpload(this, camera, uploader());
    // An empty answer clears the photo; a failed upload keeps the earlier one.
    if (self && r.outcome == KycPhotoUploader::Outcome::uploaded)
        setAddrIdPic(r.url);
}

// Announces the form field by field. _announcedForm holds the values last made known, and
// updateProperty gets each with the current value and its own signal. formChanged follows every
// time, for listeners that watch the form as a whole. A new form property needs a line here as
// well as its setter.
void KycController::publishForm()
{
    updateProperty(this, _announcedForm.addrIdIndex, addrIdIndex(), &KycController::addrIdIndexChanged);
    updateProperty(this, _announcedForm.idNum, idNum(), &KycController::idNumChanged);
    updateProperty(this, _announcedForm.name, name(), &KycController::nameChanged);
    updateProperty(this, _announcedForm.birth, birth(), &KycController::birthChanged);
    updateProperty(this, _announcedForm.city, city(), &KycController::cityChanged);
    updateProperty(this, _announcedForm.address, address(), &KycController::addressChanged);
    updateProperty(this, _announcedForm.postalCode, postalCode(), &KycController::postalCodeChanged);
    updateProperty(this, _announcedForm.addrIdPic, addrIdPic(), &KycController::addrIdPicChanged);
    updateProperty(this, _announcedForm.fromAdvanced, fromAdvanced(), &KycController::fromAdvancedChanged);
    Q_EMIT formChanged();
}

// Works like publishForm for the three slots and the submit flag. Slots are changed in place
// without signals, so bindings see nothing until this runs.
void KycController::publishPhotos()
{
    updateProperty(this, _announcedPhotos.frontImg, frontImg(), &KycController::frontImgChanged);
    updateProperty(this, _announcedPhotos.backImg, backImg(), &KycController::backImgChanged);
    updateProperty(this, _announcedPhotos.handPic, handPic(), &KycController::handPicChanged);
    updateProperty(this, _announcedPhotos.localFrontPath, localFrontPath(), &KycController::localFrontPathChanged);
    updateProperty(this, _announcedPhotos.localBackPath, localBackPath(), &KycController::localBackPathChanged);
    updateProperty(this, _announcedPhotos.localHandPath, localHandPath(), &KycController::localHandPathChanged);
    updateProperty(this, _announcedPhotos.frontProgress, frontProgress(), &KycController::frontProgressChanged);
    updateProperty(this, _announcedPhotos.backProgress, backProgress(), &KycController::backProgressChanged);
    updateProperty(this, _announcedPhotos.handProgress, handProgress(), &KycController::handProgressChanged);
    updateProperty(this, _announcedPhotos.enableSubmit, enableSubmit(), &KycController::enableSubmitChanged);
    Q_EMIT photosChanged();
}

// The list is announced together with the choice, so rows filled in by preselectCountry become
// known when it sets the country.
void KycController::publishCountry()
{
    updateProperty(this, _announcedCountry.hasCountry, hasCountry(), &KycController::hasCountryChanged);
    updateProperty(this, _announcedCountry.countries, countries(), &KycController::countriesChanged);
    Q_EMIT countryChanged();
}
