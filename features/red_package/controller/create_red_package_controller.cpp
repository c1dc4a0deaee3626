/*
 * Holds the form for a new red packet (coin, count, amount, greeting) and carries it through to a
 * created packet. Opening the page loads the coin limits and picks a default coin side by side.
 * Continuing checks the input, shows a confirmation sheet, asks for the security verification,
 * sends the creation, then leaves the page and shows the result. The waits may outlast the page,
 * so coroutines copy the shared _alive flag before waiting and test it before touching members
 * again.
 */
#include "features/red_package/controller/create_red_package_controller.h"

#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/currency_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/asset/repository/asset_repository.h"
#include "features/red_package/apis/red_package_repository.h"
#include "features/red_package/controller/red_package_common.h"
#include "features/red_package/controller/red_package_controller.h"
#include "features/red_package/controller/red_package_share.h"
#include "features/red_package/controller/red_packet_security_verification.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"


namespace {
// The constant exists for its initialiser, which registers the page's controller factory during
// static initialisation.
const bool kCreateRedPackageControllerRegistered =
    PageControllerRegistry::add<CreateRedPackageController>([] { return new CreateRedPackageController; });

// May return null, or a service whose token list is still empty. In the second case a refresh has
// been asked for, and callers listen for tokenListChanged.
CurrencyService* currencies()
{
    CurrencyService* service = Get::tryFind<CurrencyService>();
    if (service && service->tokenList().isEmpty())
        service->refreshTokenList();
    return service;
}

bool isCandidate(const TokenModel& t)
{
    // A token without a currency becomes an empty string and matches neither coin.
    const QString c = t.currency.value_or(QString()).toUpper();
    return c == QLatin1String("MVT") || c == QLatin1String("USDT");
}
} // namespace

CreateRedPackageController::CreateRedPackageController(QObject* parent) : BaseController(parent) {}

// Coroutines still waiting hold their own copy of the pointer, so they can read the flag after the
// controller is gone.
CreateRedPackageController::~CreateRedPackageController()
{
    *_alive = false;
}

void CreateRedPackageController::onInit()
{
    BaseController::onInit();
    // The default greeting is ordinary input: unless edited, it is sent as the packet's blessing.
    _blessing = lt("red_package_default_greeting");
    Q_EMIT inputsChanged();
    red_packet::start(loadCurrencyList());
    red_packet::start(chooseDefaultCurrency());
    if (CurrencyService* service = Get::tryFind<CurrencyService>())
        _rates = connect(service, &CurrencyService::convertMapChanged, this, [this] { recomputeEstimate(); });
}

void CreateRedPackageController::onClose()
{
    // Token and rate signals that arrive between closing and destruction then start no more work
    // here.
    disconnect(_tokens);
    disconnect(_rates);
    BaseController::onClose();
}

void CreateRedPackageController::setCountText(const QString& text)
{
    updateProperty(this, _count, text, &CreateRedPackageController::inputsChanged);
}

void CreateRedPackageController::setAmountText(const QString& text)
{
    // The estimate depends on the amount, the coin and the rate, so it is recomputed here but not
    // in the setters for count and blessing.
    if (!updateProperty(this, _amount, text, &CreateRedPackageController::inputsChanged))
        return;
    recomputeEstimate();
}

void CreateRedPackageController::setBlessingText(const QString& text)
{
    updateProperty(this, _blessing, text, &CreateRedPackageController::inputsChanged);
}

QCoro::Task<> CreateRedPackageController::loadCurrencyList()
{
    const std::shared_ptr<bool> alive = _alive;
    _loadingConfigs = true;
    Q_EMIT configsChanged();
    std::optional<QList<RedPacketCurrencyItem>> list;
    try {
        list = co_await RedPackageRepository::getRedPacketCurrencyList();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("red packet: the coin limits could not be read: ") + QString::fromUtf8(e.what()));
    }
    // Has to come before any member is touched, as the controller may have been destroyed during
    // the wait.
    if (!*alive)
        co_return;
    // A failed load keeps the limits held so far; the loading flag is cleared either way.
    if (list)
        _configs = *list;
    _loadingConfigs = false;
    Q_EMIT configsChanged();
}

// Picks the candidate coin in which the user holds the most USDT value. It gives way to the user's
// own choice, and falls back to the first candidate or to USDT.
QCoro::Task<> CreateRedPackageController::chooseDefaultCurrency()
{
    const std::shared_ptr<bool> alive = _alive;
    CurrencyService* service = currencies();
    if (!service)
        co_return;
    if (service->tokenList().isEmpty()) {
        // Runs again once the list arrives; a connection, so nothing waits past the screen.
        _tokens = connect(service, &CurrencyService::tokenListChanged, this, [this, service] {
            // A signal with a still empty list keeps the connection for the next one. Once there
            // are tokens it is dropped first, so the choice is restarted only once.
            if (service->tokenList().isEmpty())
                return;
            disconnect(_tokens);
            red_packet::start(chooseDefaultCurrency());
        });
        co_return;
    }
    try {
        QList<TokenModel> candidates;
        for (const TokenModel& t : service->tokenList())
            if (isCandidate(t))
                candidates << t;
        if (candidates.isEmpty()) {
            if (!_userPicked)
                setCurrency(QStringLiteral("USDT"), _logo);
            co_return;
        }
        const std::optional<SpotAssets> spot = co_await AssetRepository::instance().getSpotAssets(nullptr, false);
        // The user may have picked a coin while the assets were loading; that pick must not be
        // overwritten.
        if (!*alive || _userPicked)
            co_return;
        const QList<SpotAsset> assets = spot ? spot->assets.value_or(QList<SpotAsset>()) : QList<SpotAsset>();
        std::optional<TokenModel> best;
        Decimal bestValue;
        for (const TokenModel& c : candidates) {
            auto it = std::find_if(assets.begin(), assets.end(), [&](const SpotAsset& a) { return red_packet::sameCoin(a.currency, c.currency); });
            if (it == assets.end())
                continue;
            const Decimal value = Decimal::fromString(it->convertUsdtAmount.value_or(QString()));
            // The comparison is strict, so equal values keep the earlier token. Holdings worth
            // 12.5 and then 40 select the second; another 40 after it changes nothing.
            if (value > bestValue) {
                bestValue = value;
                best = c;
            }
        }
        // No best coin means that no candidate was found among the assets with a value above the
        // starting one, or that the assets could not be loaded.
        if (best && best->currency)
            setCurrency(*best->currency, best->logo);
        else
            setCurrency(candidates.first().currency.value_or(QStringLiteral("USDT")), candidates.first().logo);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("red packet: the default coin could not be chosen: ") + QString::fromUtf8(e.what()));
        // The exception may come from after the wait, so the flag is tested here too before
        // members are used.
        if (*alive && !_userPicked)
            setCurrency(QStringLiteral("USDT"), _logo);
    }
}

std::optional<RedPacketCurrencyItem> CreateRedPackageController::getCurrentCurrencyConfig() const
{
    // Nothing is returned for an unset coin, for one without limits, or while the limits are not
    // loaded; continueCheck() then runs without them.
    if (_currency.isEmpty())
        return std::nullopt;
    for (const RedPacketCurrencyItem& item : _configs)
        if (item.currency.value_or(QString()).toUpper() == _currency.toUpper())
            return item;
    return std::nullopt;
}

// Used for the default choice. Unlike selectCurrency() it leaves _userPicked alone, so a default
// never counts as the user's pick.
void CreateRedPackageController::setCurrency(const QString& currency, const std::optional<QString>& logo)
{
    _currency = currency;
    _logo = logo;
    Q_EMIT currencyChanged();
    recomputeEstimate();
}

void CreateRedPackageController::selectCurrency(const QString& currency, const std::optional<QString>& logo)
{
    // Stops a chooseDefaultCurrency() that is still waiting from replacing this coin later.
    _userPicked = true;
    _currency = currency;
    if (logo)
        _logo = logo;
    else
        lookUpLogo(currency);
    Q_EMIT currencyChanged();
    recomputeEstimate();
}

void CreateRedPackageController::lookUpLogo(const QString& currency)
{
    CurrencyService* service = currencies();
    if (!service)
        return;
    const auto apply = [this, service, currency] {
        // The list can arrive after the user has moved on to another coin, whose logo must not be
        // replaced by this one's.
        if (_currency != currency)
            return;
        for (const TokenModel& t : service->tokenList()) {
            if (t.currency == currency) {
                _logo = t.logo;
                Q_EMIT currencyChanged();
                return;
            }
        }
    };
    if (!service->tokenList().isEmpty()) {
        apply();
        return;
    }
    // The slot has to disconnect itself, but its handle exists only after connect() returns. The
    // shared holder is captured first and filled afterwards.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(service, &CurrencyService::tokenListChanged, this, [once, apply] {
        disconnect(*once);
        apply();
    });
}

void CreateRedPackageController::recomputeEstimate()
{
    Decimal rate;
    // Without the service the rate stays a default Decimal, and usdtEstimate() gets to work with
    // that.
    if (CurrencyService* service = Get::tryFind<CurrencyService>())
        rate = service->getToUsdtRate(_currency);
    const QString estimate = red_packet::usdtEstimate(_amount, _currency, rate);
    updateProperty(this, _estimate, estimate, &CreateRedPackageController::estimateChanged);
}

std::optional<QString> CreateRedPackageController::continueCheck() const
{
    red_packet::ContinueLimits limits;
    // Limits are filled only when the coin has a configuration; hasConfig tells continueError()
    // which case it is in.
    if (const auto config = getCurrentCurrencyConfig()) {
        limits.hasConfig = true;
        limits.maxCount = config->maxRepacketCount;
        limits.minAmount = config->minAmount;
        limits.maxAmount = config->maxAmount;
    }
    return red_packet::continueError(_count, _amount, limits);
}

QCoro::Task<std::optional<CreateRedPacketResponse>> CreateRedPackageController::createRedPackage(QString faResult)
{
    // One packet at a time: a second tap while one is being created sends nothing.
    auto hold = _submit.tryHold();
    // The hold lasts until the coroutine ends, so it covers the wait for the answer and every
    // early return.
    if (!hold)
        co_return std::nullopt;
    const std::shared_ptr<bool> alive = _alive;
    try {
        // The coin and amount the confirmation showed; the count as checked.
        const QString amount = _confirmedAmount.isEmpty() ? _amount.trimmed() : _confirmedAmount;
        // The confirmed values win over the fields, which may have changed while the verification
        // sheet was open. The fields serve when nothing has been confirmed.
        const QString currency = _confirmedCurrency.isEmpty() ? _currency : _confirmedCurrency;
        if (const auto error = red_packet::createError(amount, _count)) {
            CommonSnackBar::showError(lt(error->toLatin1().constData()));
            co_return std::nullopt;
        }
        // Dereferenced below without a test, so createError() has to turn away every count that
        // this cannot parse.
        const std::optional<qint64> count = red_packet::parsePlainCount(_count);
        CreateRedPacketRequest request;
        request.currency = currency;
        request.totalAmount = amount;
        request.totalCount = *count;
        request.packetType = _packetType;
        // An empty greeting is left out of the request rather than set as an empty string.
        if (!_blessing.isEmpty())
            request.blessing = _blessing;
        request.faResult = faResult;
        RepoResult<CreateRedPacketResponse> created = co_await RedPackageRepository::createRedPacket(request);
        if (!created) {
            // Said once (the client says why); the sent list shows whether an unanswered packet was made after all.
            created.error().showUnlessShown();
            if (RedPackageController* home = Get::tryFind<RedPackageController>())
                red_packet::start(home->loadSendRecords(true));
            co_return std::nullopt;
        }
        // Only the member and its signal depend on the page. The packet exists on the back end by
        // now, so it is returned even if the page has closed.
        if (*alive) {
            _created = *created;
            Q_EMIT createdPacketChanged();
        }
        co_return *created;
    } catch (const std::exception& e) {
        // Also reached when the request succeeded but its record had the wrong shape, since
        // parsing throws.
        CommonSnackBar::showError(lt("red_package_create_failed") + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

void CreateRedPackageController::openCurrencyPicker()
{
    // The controller and flag are passed as arguments because a coroutine copies its parameters
    // into its frame. Captures would live in the temporary lambda, which is gone before the picker
    // answers.
    red_packet::start([](CreateRedPackageController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const QVariant result = co_await Router::instance().toNamed(QStringLiteral("/selectRedPackageCurrency"));
        if (*alive)
            self->applyPickerResult(result);
    }(this, _alive));
}

void CreateRedPackageController::continueTapped()
{
    red_packet::start(runContinue());
}

// Accepts a map with "currency" and an optional "logo", or a bare string such as "USDT". False
// means no coin was chosen, and runContinue() then does not reopen the confirmation.
bool CreateRedPackageController::applyPickerResult(const QVariant& result)
{
    if (result.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = result.toMap();
        const QVariant currency = map.value(QStringLiteral("currency"));
        if (!currency.isValid() || currency.isNull())
            return false;
        const QVariant logo = map.value(QStringLiteral("logo"));
        selectCurrency(currency.toString(),
                       logo.isValid() && !logo.isNull() ? std::optional<QString>(logo.toString()) : std::nullopt);
        return true;
    }
    if (result.typeId() == QMetaType::QString) {
        selectCurrency(result.toString());
        return true;
    }
    return false;
}

QString CreateRedPackageController::fiatLine(const QString& amount) const
{
    CurrencyService* service = Get::tryFind<CurrencyService>();
    if (!service)
        return QStringLiteral("≈ --");
    const QString fiat = CurrencyService::getFiatAmount(amount, _currency, service->currentFiatCurrency(),
                                                        service->convertMap(), false);
    return QStringLiteral("≈ ") + service->currentFiatCurrencySign() + fiat;
}

QCoro::Task<> CreateRedPackageController::runContinue()
{
    // Copied first, since the sheet and the picker below can both outlast the page.
    const std::shared_ptr<bool> alive = _alive;
    if (const auto error = continueCheck()) {
        CommonSnackBar::showError(lt(error->toLatin1().constData()));
        co_return;
    }
    // The amount and coin are fixed here, so what the sheet shows is what gets confirmed, even if
    // the fields change meanwhile.
    const QString amount = _amount.trimmed();
    const QString currency = _currency;
    QString logo;
    if (CurrencyService* service = Get::tryFind<CurrencyService>())
        if (const auto token = service->getToken(currency))
            logo = token->logo.value_or(QString());
    const QVariantMap properties{{QStringLiteral("currency"), currency.toUpper()},
                                 {QStringLiteral("amount"), amount},
                                 {QStringLiteral("fiatLine"), fiatLine(amount)},
                                 {QStringLiteral("logo"), logo}};
    const QVariant choice = co_await red_packet::sheet("widgets/CreateRedPackageConfirmDialog.qml", properties);
    if (!*alive)
        co_return;
    if (choice.toString() == QLatin1String("change")) {
        const QVariant picked = co_await Router::instance().toNamed(QStringLiteral("/selectRedPackageCurrency"));
        // Starts over with the new coin, because its limits, fiat line and logo can differ.
        // Leaving the picker without a coin ends the flow.
        if (*alive && applyPickerResult(picked))
            co_await runContinue();
        co_return;
    }
    if (choice.toString() == QLatin1String("confirm")) {
        // Stored before onConfirm(), because createRedPackage() reads them after the verification.
        _confirmedCurrency = currency;
        _confirmedAmount = amount;
        co_await onConfirm();
    }
}

QCoro::Task<> CreateRedPackageController::onConfirm()
{
    const std::shared_ptr<bool> alive = _alive;
    const std::optional<QString> faResult = co_await RedPacketSecurityVerificationSheet::show();
    // A dismissed verification or an empty result ends the flow before anything is sent.
    if (!*alive || !faResult || faResult->isEmpty())
        co_return;
    const std::optional<CreateRedPacketResponse> created = co_await createRedPackage(*faResult);
    if (!created)
        co_return;
    // If the page is already gone, going back would close whichever page is now on top.
    if (*alive)
        Router::instance().back();
    // From here on no member is used, only locals and shared services, as leaving the page may
    // destroy the controller.
    EventBus::eventBus().fire(MessageEvent{235, {}});
    // The home page may not be open; without its controller there is no list to reload.
    if (RedPackageController* home = Get::tryFind<RedPackageController>()) {
        try {
            red_packet::start(home->loadSendRecords());
        } catch (const std::exception& e) {
            logger.d(QStringLiteral("red packet: the home list could not reload: ") + QString::fromUtf8(e.what()));
        }
    }
    co_await Clock::instance().delay(300);
    // Tested after the pause, just before it is needed, as the dialog opens outside the page that
    // has been left.
    if (Router::instance().hasContext())
        co_await CreateRedPackageSuccessDialog::show([] {}, *created);
}
