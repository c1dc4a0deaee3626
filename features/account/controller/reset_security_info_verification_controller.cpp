#include "features/account/controller/reset_security_info_verification_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/loading.h"
#include "features/account/controller/account_flow.h"
#include "features/account/security/user_fa_repository.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QRegularExpression>

namespace {

const bool kResetSecurityInfoVerificationControllerRegistered = PageControllerRegistry::add<ResetSecurityInfoVerificationController>(
    [] { return new ResetSecurityInfoVerificationController(); });

const QString kPages = QStringLiteral("qrc:/App/features/account/pages/");
constexpr int kMaxChosen = 10;

QStringList firstTen(const QStringList& list)
{
    return list.mid(0, kMaxChosen);
}

QStringList listOf(const QVariant& v)
{
    QStringList out;
    for (const QVariant& e : v.toList())
        out.append(e.toString());
    return out;
}

} // namespace

QString infoLoginDeviceWire(InfoLoginDevice device)
{
    return device == InfoLoginDevice::mobile ? QStringLiteral("MOBILE") : QStringLiteral("COMPUTER");
}

ResetSecurityInfoVerificationController::ResetSecurityInfoVerificationController(QObject* parent) : BaseController(parent) {}

ResetSecurityInfoVerificationController::~ResetSecurityInfoVerificationController()
{
    *_alive = false;
}

void ResetSecurityInfoVerificationController::setText(QString& field, const QString& text)
{
    updateProperty(this, field, text, &ResetSecurityInfoVerificationController::publishUpdated);
}

void ResetSecurityInfoVerificationController::setApplyReason(const QString& text)
{
    // The reason box takes at most 200 characters.
    setText(_applyReason, text.left(200));
}

void ResetSecurityInfoVerificationController::setOwnedCoinCodes(const QStringList& codes)
{
    assign(_ownedCoinCodes, firstTen(codes));
}

void ResetSecurityInfoVerificationController::setFavoritePairSymbols(const QStringList& symbols)
{
    assign(_favoritePairSymbols, firstTen(symbols));
}

void ResetSecurityInfoVerificationController::setDeposited(bool deposited)
{
    setDepositChoice(deposited ? InfoDepositHistoryChoice::deposited : InfoDepositHistoryChoice::notDeposited);
}

QVariantMap ResetSecurityInfoVerificationController::lastLoginLocationVariant() const
{
    return _lastLoginLocation ? _lastLoginLocation->toVariant() : QVariantMap();
}

QStringList ResetSecurityInfoVerificationController::favoritePairLabels() const
{
    QStringList out;
    for (const QString& s : _favoritePairSymbols)
        out.append(infoVerificationFormatSpotSymbol(s));
    return out;
}

bool ResetSecurityInfoVerificationController::isStep1Valid() const
{
    return !_applyReason.trimmed().isEmpty();
}

bool ResetSecurityInfoVerificationController::isStep2Valid() const
{
    if (_kycName.trimmed().isEmpty() || _kycIdNumber.trimmed().isEmpty())
        return false;
    if (_depositChoice == InfoDepositHistoryChoice::notDeposited)
        return true;
    for (const QString& h : _hash) {
        if (!h.trimmed().isEmpty())
            return true;
    }
    return false;
}

FaResetGoogleReq ResetSecurityInfoVerificationController::buildRequest() const
{
    FaResetGoogleReq req;
    req.faResultId = _faResultId.value_or(QString()).trimmed();
    req.faBizType = UserSession::signedIn() ? 33 : 43;
    if (_lastLoginLocation)
        req.lastLoginCountryId = _lastLoginLocation->countryId ? _lastLoginLocation->countryId : _lastLoginLocation->id;
    if (_lastLoginDevice)
        req.lastLoginDevice = infoLoginDeviceWire(*_lastLoginDevice);
    req.ownedCoins = _ownedCoinCodes;
    req.spotFavoriteSymbols = _favoritePairSymbols;
    req.applyReason = _applyReason.trimmed();
    if (_tradeSpot)
        req.tradeTypes.append(QStringLiteral("SPOT"));
    if (_tradeVEVoz)
        req.tradeTypes.append(QStringLiteral("VEVOZ"));
    if (_tradeContract)
        req.tradeTypes.append(QStringLiteral("FUTURES"));
    if (_depositChoice == InfoDepositHistoryChoice::deposited) {
        for (const QString& h : _hash) {
            if (!h.trimmed().isEmpty())
                req.depositHashValues.append(h.trimmed());
        }
    }
    req.kycName = _kycName.trimmed();
    req.kycIdNumber = _kycIdNumber.trimmed();
    return req;
}

QCoro::Task<bool> ResetSecurityInfoVerificationController::submitResetGoogle()
{
    if (_faResultId.value_or(QString()).trimmed().isEmpty())
        co_return false;
    try {
        const QByteArray body = dumpCompact(buildRequest().toJson());
        const std::optional<QJsonObject> answer = co_await UserFaRepository::shared().resetGoogle(body);
        co_return answer.has_value();
    } catch (const std::exception& e) {
        logger.e(QStringLiteral(">>>>submitResetGoogle:") + QString::fromUtf8(e.what()));
    } catch (...) {
        logger.e(QStringLiteral(">>>>submitResetGoogle: an unknown failure"));
    }
    co_return false;
}

void ResetSecurityInfoVerificationController::pickCountry()
{
    RoutePage page;
    page.component = QUrl(kPages + QStringLiteral("SelectCountryAlert.qml"));
    page.properties.insert(QStringLiteral("showCountryCode"), false);
    page.properties.insert(QStringLiteral("currentCountryCode"),
                           _lastLoginLocation ? _lastLoginLocation->code.value_or(QString()) : QString());
    account_flow::start([](ResetSecurityInfoVerificationController* self, std::shared_ptr<bool> alive,
                           RoutePage page) -> QCoro::Task<> {
        DialogOptions options;
        options.dismissible = false;
        const QVariant result = co_await Router::instance().bottomSheet(page, options);
        if (*alive && result.canConvert<CountryInfo>() && result.metaType() == QMetaType::fromType<CountryInfo>())
            self->setLastLoginLocation(result.value<CountryInfo>());
    }(this, _alive, page));
}

void ResetSecurityInfoVerificationController::pickDevice()
{
    RoutePage page;
    page.component = QUrl(kPages + QStringLiteral("LoginDevicePicker.qml"));
    page.properties.insert(QStringLiteral("selected"), lastLoginDeviceIndex());
    account_flow::start([](ResetSecurityInfoVerificationController* self, std::shared_ptr<bool> alive,
                           RoutePage page) -> QCoro::Task<> {
        BottomDialogOptions options;
        options.isScrollControlled = true;
        options.enableDrag = false;
        const QVariant result = co_await showBottomDialog(page, lt(QStringLiteral("info_verification_pick_device")), options);
        if (!*alive || !result.isValid() || result.isNull())
            co_return;
        const int device = result.toInt();
        if (device == 0 || device == 1)
            self->setLastLoginDevice(static_cast<InfoLoginDevice>(device));
    }(this, _alive, page));
}

QString ResetSecurityInfoVerificationController::coinLogo(const QString& code) const
{
    return infoVerificationCoinLogo(code);
}

namespace {

QCoro::Task<std::optional<QStringList>> openMultiSelect(int kind, QStringList selected)
{
    RoutePage page;
    page.component = QUrl(kPages + QStringLiteral("InfoVerificationMultiSelectSheet.qml"));
    page.properties.insert(QStringLiteral("kind"), kind);
    page.properties.insert(QStringLiteral("selected"), selected);
    BottomDialogOptions options;
    options.fixedHeightFraction = 0.85;
    options.isScrollControlled = true;
    options.enableDrag = false;
    const QString title = lt(kind == 0 ? QStringLiteral("info_verification_pick_coin") : QStringLiteral("select_symbol"));
    const QVariant result = co_await showBottomDialog(page, title, options);
    if (result.typeId() != QMetaType::QStringList && result.typeId() != QMetaType::QVariantList)
        co_return std::nullopt;
    co_return result.typeId() == QMetaType::QStringList ? result.toStringList() : listOf(result);
}

} // namespace

void ResetSecurityInfoVerificationController::pickMany(int kind, QStringList current,
                                                       void (ResetSecurityInfoVerificationController::*set)(const QStringList&))
{
    account_flow::start([](ResetSecurityInfoVerificationController* self, std::shared_ptr<bool> alive, int kind,
                           QStringList current, decltype(set) set) -> QCoro::Task<> {
        const std::optional<QStringList> chosen = co_await openMultiSelect(kind, current);
        if (*alive && chosen)
            (self->*set)(*chosen);
    }(this, _alive, kind, std::move(current), set));
}

void ResetSecurityInfoVerificationController::pickCoins()
{
    pickMany(0, _ownedCoinCodes, &ResetSecurityInfoVerificationController::setOwnedCoinCodes);
}

void ResetSecurityInfoVerificationController::pickPairs()
{
    pickMany(1, _favoritePairSymbols, &ResetSecurityInfoVerificationController::setFavoritePairSymbols);
}

void ResetSecurityInfoVerificationController::nextStep()
{
    if (!_applyReason.trimmed().isEmpty())
        Navigation::open(QStringLiteral("/security/infoVerificationStep2"));
}

void ResetSecurityInfoVerificationController::confirmStep2()
{
    if (!isStep2Valid())
        return;
    RoutePage page;
    page.component = QUrl(kPages + QStringLiteral("InfoVerificationSubmitConfirmDialogPage.qml"));
    account_flow::start([](RoutePage page) -> QCoro::Task<> {
        DialogOptions options;
        options.dismissible = false;
        co_await Router::instance().dialog(page, options);
    }(page));
}

void ResetSecurityInfoVerificationController::confirmSubmission()
{
    account_flow::start(submitAnswers());
}

QCoro::Task<> ResetSecurityInfoVerificationController::submitAnswers()
{
    const auto hold = _submit.tryHold();
    if (!hold)
        co_return;
    const std::shared_ptr<bool> alive = _alive;
    Loading::show(LoadingMaskType::clear);
    const bool ok = co_await submitResetGoogle();
    Loading::dismiss();
    if (!*alive)
        co_return;
    if (!ok) {
        InfoVerificationForgotSecurityNav::backToForgotSecurityItemEntry(false);
        co_return;
    }
    Router::instance().closeDialog(true);
    RoutePage page;
    page.component = QUrl(kPages + QStringLiteral("InfoVerificationSubmitSuccessDialogPage.qml"));
    DialogOptions options;
    options.dismissible = false;
    co_await Router::instance().dialog(page, options);
}

// ---- leaving the flow ---------------------------------------------------------------------------

const QStringList& InfoVerificationForgotSecurityNav::entryRoutes()
{
    static const QStringList routes{kLoginVerificationRoute, QStringLiteral("/reset/verification"),
                                    QStringLiteral("/security/mobileBind"), QStringLiteral("/security/emailForm"),
                                    QStringLiteral("/security/changePassword")};
    return routes;
}

void InfoVerificationForgotSecurityNav::backToForgotSecurityItemEntry(bool result)
{
    Router& router = Router::instance();
    if (router.isDialogOpen())
        router.closeDialog(result);
    const QList<RouteInfo> stack = router.stack();
    auto topmost = [&stack](const QStringList& names) -> QString {
        for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
            if (it->kind == RouteKind::Page && !it->name.isEmpty() && names.contains(it->name))
                return it->name;
        }
        return {};
    };
    for (const QStringList& names : {entryRoutes(), QStringList{QStringLiteral("/security/resetSecurityItem")},
                                     QStringList{QStringLiteral("/security/verifySecurityItem")}}) {
        const QString name = topmost(names);
        if (!name.isEmpty()) {
            router.popUntil(name);
            return;
        }
    }
    // No screen of the flow is left (a verification page of another feature): start over from a
    // fresh verification above the first route, which stays so the user can still go home.
    router.popUntilFirst();
    router.push(QStringLiteral("/security/verifySecurityItem"),
                QVariantMap{{QStringLiteral("faBizType"), faBizTypeCode(FaBizType::RESET_GOOGLE)},
                            {QStringLiteral("msgType"), msgTypeCode(MsgType::USER_2017)}});
}

// ---- the multi-select sheets --------------------------------------------------------------------

QString infoVerificationCoinLogo(const QString& code)
{
    const std::optional<CurrencyConfig> config = CurrencyService::currencyConfig(code.trimmed().toLower());
    return config && config->logo ? config->logo->trimmed() : QString();
}

InfoVerificationSheetState::InfoVerificationSheetState(QObject* parent) : QObject(parent) {}

InfoVerificationSheetState::~InfoVerificationSheetState()
{
    *_alive = false;
}

void InfoVerificationSheetState::setKind(int kind)
{
    if (!updateProperty(this, _kind, kind, &InfoVerificationSheetState::kindChanged))
        return;
    publishRows();
}

void InfoVerificationSheetState::setQuery(const QString& query)
{
    updateProperty(this, _query, query, &InfoVerificationSheetState::publishRows);
}

void InfoVerificationSheetState::start(const QStringList& selected)
{
    _selected = selected;
    publishRows();
    account_flow::start(_load());
}

QCoro::Task<> InfoVerificationSheetState::_load()
{
    const std::shared_ptr<bool> alive = _alive;
    const int kind = _kind;
    std::optional<QJsonObject> answer;
    if (kind == 0)
        answer = co_await UserFaRepository::shared().getSpotCurrencyOptions();
    else
        answer = co_await UserFaRepository::shared().getSpotSymbolOptions();
    if (!*alive)
        co_return;
    const QJsonObject map = answer.value_or(QJsonObject());
    if (kind == 0)
        setOptions(SpotCurrencyOption::listFromApiMap(map), {});
    else
        setOptions({}, SpotSymbolOption::listFromApiMap(map));
}

void InfoVerificationSheetState::setOptions(const QList<SpotCurrencyOption>& coins, const QList<SpotSymbolOption>& pairs)
{
    _coins = coins;
    _pairs = pairs;
    publishRows();
}

QStringList InfoVerificationSheetState::_filtered() const
{
    const QString q = _query.trimmed().toUpper();
    QStringList out;
    if (_kind == 0) {
        for (const SpotCurrencyOption& o : _coins) {
            if (q.isEmpty() || o.currency.toUpper().contains(q) || o.collectionName.toUpper().contains(q))
                out.append(o.currency);
        }
    } else {
        for (const SpotSymbolOption& o : _pairs) {
            if (q.isEmpty() || o.symbol.toUpper().contains(q))
                out.append(o.symbol);
        }
    }
    return out;
}

QVariantList InfoVerificationSheetState::rows() const
{
    QVariantList out;
    for (const QString& code : _filtered()) {
        const QString trimmed = code.trimmed();
        out.append(QVariantMap{{QStringLiteral("code"), code},
                               {QStringLiteral("label"), _kind == 0 ? code.toUpper() : infoVerificationFormatSpotSymbol(code)},
                               {QStringLiteral("selected"), _selected.contains(code)},
                               {QStringLiteral("letter"), trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper()},
                               {QStringLiteral("logo"), _kind == 0 ? infoVerificationCoinLogo(code) : QString()}});
    }
    return out;
}

void InfoVerificationSheetState::_toggle(const QString& code)
{
    if (_selected.contains(code)) {
        _selected.removeAll(code);
    } else if (_selected.size() < kMaxChosen) {
        _selected.append(code);
    } else {
        CommonSnackBar::showWarn(lt(_kind == 0 ? QStringLiteral("info_verification_assets_own_max10")
                                               : QStringLiteral("info_verification_favorites_max10")));
        return;
    }
    publishRows();
}

void InfoVerificationSheetState::confirm()
{
    Router::instance().closeBottomSheet(QVariant(QStringList(_selected)));
}

QString InfoVerificationSheetState::filterInput(const QString& text) const
{
    static const QRegularExpression coin(QStringLiteral("[^a-zA-Z0-9]"));
    static const QRegularExpression pair(QStringLiteral("[^a-zA-Z0-9_]"));
    QString out = text;
    out.remove(_kind == 0 ? coin : pair);
    return out.left(32);
}

void InfoVerificationSheetState::publishRows()
{
    updateProperty(this, _announcedRows.query, query(), &InfoVerificationSheetState::queryChanged);
    updateProperty(this, _announcedRows.selected, selected(), &InfoVerificationSheetState::selectedChanged);
    Q_EMIT rowsChanged();
}

void ResetSecurityInfoVerificationController::publishUpdated()
{
    updateProperty(this, _announcedUpdated.applyReason, applyReason(), &ResetSecurityInfoVerificationController::applyReasonChanged);
    updateProperty(this, _announcedUpdated.lastLoginLocation, lastLoginLocationVariant(), &ResetSecurityInfoVerificationController::lastLoginLocationChanged);
    updateProperty(this, _announcedUpdated.lastLoginDevice, lastLoginDeviceIndex(), &ResetSecurityInfoVerificationController::lastLoginDeviceChanged);
    updateProperty(this, _announcedUpdated.ownedCoinCodes, ownedCoinCodes(), &ResetSecurityInfoVerificationController::ownedCoinCodesChanged);
    updateProperty(this, _announcedUpdated.favoritePairSymbols, favoritePairSymbols(), &ResetSecurityInfoVerificationController::favoritePairSymbolsChanged);
    updateProperty(this, _announcedUpdated.favoritePairLabels, favoritePairLabels(), &ResetSecurityInfoVerificationController::favoritePairLabelsChanged);
    updateProperty(this, _announcedUpdated.tradeSpot, tradeSpot(), &ResetSecurityInfoVerificationController::tradeSpotChanged);
    updateProperty(this, _announcedUpdated.tradeVEVoz, tradeVEVoz(), &ResetSecurityInfoVerificationController::tradeVEVozChanged);
    updateProperty(this, _announcedUpdated.tradeContract, tradeContract(), &ResetSecurityInfoVerificationController::tradeContractChanged);
    updateProperty(this, _announcedUpdated.deposited, deposited(), &ResetSecurityInfoVerificationController::depositedChanged);
    updateProperty(this, _announcedUpdated.hashValue1, hashValue1(), &ResetSecurityInfoVerificationController::hashValue1Changed);
    updateProperty(this, _announcedUpdated.hashValue2, hashValue2(), &ResetSecurityInfoVerificationController::hashValue2Changed);
    updateProperty(this, _announcedUpdated.hashValue3, hashValue3(), &ResetSecurityInfoVerificationController::hashValue3Changed);
    updateProperty(this, _announcedUpdated.kycName, kycName(), &ResetSecurityInfoVerificationController::kycNameChanged);
    updateProperty(this, _announcedUpdated.kycIdNumber, kycIdNumber(), &ResetSecurityInfoVerificationController::kycIdNumberChanged);
    updateProperty(this, _announcedUpdated.isStep1Valid, isStep1Valid(), &ResetSecurityInfoVerificationController::isStep1ValidChanged);
    updateProperty(this, _announcedUpdated.isStep2Valid, isStep2Valid(), &ResetSecurityInfoVerificationController::isStep2ValidChanged);
    Q_EMIT updated();
}
