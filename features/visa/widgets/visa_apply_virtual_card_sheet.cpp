/*
 * Drives the card application sheet for both physical and virtual cards: it gathers open
 * parameters, cards, spot assets and the investment position, derives the fee, balance and
 * threshold texts from them, and submits the application. Loading first takes what the card tab's
 * controller already holds and requests only the rest. When data arrives or the selection changes,
 * publishState() recomputes the derived values and announces them. Requests can outlast the sheet,
 * so coroutines that use the controller's fields after an await keep a copy of _alive and test it
 * first.
 */
#include "features/visa/widgets/visa_apply_virtual_card_sheet.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/network/repo_result.h"
#include "common/service/analytics_service.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/ai/repository/ai_repository.h"
#include "features/asset/deposit/otc_payment_method_controller.h"
#include "features/asset/repository/asset_repository.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "common/widgets/alert.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/controller/visa_asset_controller.h"
#include "features/visa/controller/visa_card_rules.h"
#include "features/visa/widgets/visa_sheet_host.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <exception>
#include <vector>

namespace {

// The initializer is here for its side effect: it registers the controller type during static
// initialisation.
const bool kVisaApplyVirtualCardSheetRegistered = PageControllerRegistry::add<VisaApplyVirtualCardController>();

const QVariantMap kOpenedData{{QStringLiteral("dataProvider"), QStringLiteral("1111")},
                              {QStringLiteral("message"), QStringLiteral("22222")}};

} // namespace

VisaApplyVirtualCardController::VisaApplyVirtualCardController(bool isPhysical, QObject* parent)
    : BaseController(parent), _isPhysical(isPhysical)
{
}

// The flag is held by shared_ptr, so a coroutine that copied it can still read it once the
// controller is gone.
VisaApplyVirtualCardController::~VisaApplyVirtualCardController()
{
    *_alive = false;
}

void VisaApplyVirtualCardController::onInit()
{
    BaseController::onInit();
    // A QCoro task starts at once, so the load runs to its first suspension before the event below
    // is fired. Nothing here waits for the load to end.
    AppErrorZone::run(_ensureSheetDataReady());
    EventBus::eventBus().fire(MessageEvent{221, kOpenedData});
}

// The list is sorted anew on each call, so _selectedIndex is a position in this sorted order, not
// in the open parameters' own list.
QList<ProductMappingData> VisaApplyVirtualCardController::sortedMappings() const
{
    return visa_rules::sortedMappings(_openParams);
}

std::optional<ProductMappingData> VisaApplyVirtualCardController::selectedMapping() const
{
    const QList<ProductMappingData> list = sortedMappings();
    // A negative index means nothing is chosen yet. The upper check also covers an index left over
    // from a longer list: index 2 with two mappings gives nullopt.
    if (_selectedIndex < 0 || _selectedIndex >= list.size())
        return std::nullopt;
    return list.at(_selectedIndex);
}

QVariantList VisaApplyVirtualCardController::products() const
{
    QVariantList out;
    // The platform name is compared in lower case, and a mapping without one counts as not
    // Android.
    for (const ProductMappingData& p : sortedMappings())
        out.append(QVariantMap{{QStringLiteral("productCode"), p.productCode.value_or(QString())},
                               {QStringLiteral("android"), p.system.value_or(QString()).toLower() == QLatin1String("android")}});
    return out;
}

QList<VisaAccountCardData> VisaApplyVirtualCardController::_visaCardsForOpenFee() const
{
    // The controller's own copy wins. The tab is asked again because its check may have arrived
    // after _syncVisaCards() ran; an empty own list is treated as no list.
    if (!_visaCards.isEmpty())
        return _visaCards;
    if (VisaAssetController* tab = VisaAssetController::find(); tab && tab->kycCheck())
        return tab->kycCheck()->visaCards;
    return {};
}

bool VisaApplyVirtualCardController::isFirstCardForOpenFee() const
{
    return visa_rules::isFirstCardForOpenFee(_visaCardsForOpenFee(), _isPhysical);
}

Decimal VisaApplyVirtualCardController::getSelectedOpenFee() const
{
    return visa_rules::virtualOpenFee(selectedMapping(), _investPosition, isFirstCardForOpenFee());
}

// This is the amount reported to analytics. The text on the sheet comes from feeText(), which uses
// legacyFeeWaived() for the physical card instead of physicalOpenFee().
QString VisaApplyVirtualCardController::getCurrentFeeAmountStr() const
{
    return visa_rules::amountText(_isPhysical ? visa_rules::physicalOpenFee(_openParams, _investPosition)
                                              : getSelectedOpenFee());
}

QString VisaApplyVirtualCardController::getUsdtAvailableAmount() const
{
    return visa_rules::usdtAvailableAmount(_spotAssets);
}

QString VisaApplyVirtualCardController::feeText() const
{
    if (_isPhysical)
        return legacyFeeWaived() ? QStringLiteral("0.00 USDT") : legacyFullFeeText();
    return visa_rules::amountText(getSelectedOpenFee()) + QStringLiteral(" USDT");
}

bool VisaApplyVirtualCardController::legacyFeeWaived() const
{
    // The row waives at a threshold of 0 too; only the analytics fee text needs a threshold above 0.
    const Decimal threshold = _openParams ? _openParams->freeInvestPositionValue.value_or(Decimal()) : Decimal();
    // Reaching the threshold exactly is enough: holdings of 1000 waive at 1000, 999.99 do not.
    // Before any data arrives both sides are 0, so the comparison holds and feeText() reads "0.00
    // USDT".
    return _investPosition.fixedAmount.value_or(Decimal()) >= threshold;
}

QString VisaApplyVirtualCardController::legacyFullFeeText() const
{
    // Holdings play no part here: this is the fee before the waiver that feeText() applies.
    const Decimal fee = _openParams ? _openParams->visaOpenFee.value_or(Decimal()) : Decimal();
    return visa_rules::amountText(fee) + QStringLiteral(" USDT");
}

QString VisaApplyVirtualCardController::availableText() const
{
    // The amount arrives as text and is parsed back to a Decimal so that it gets the same
    // formatting as the fee.
    return visa_rules::amountText(Decimal::fromString(getUsdtAvailableAmount())) + QStringLiteral(" USDT");
}

bool VisaApplyVirtualCardController::insufficient() const
{
    if (_isPhysical) {
        const Decimal fee = _openParams ? _openParams->visaOpenFee.value_or(Decimal()) : Decimal();
        // The physical fee goes in unreduced, while the virtual fee below has already passed
        // through virtualOpenFee with the position. An absent threshold is handed on as nullopt,
        // not 0, so the rule can tell the two apart.
        return visa_rules::insufficientBalance(getUsdtAvailableAmount(), fee,
                                               _openParams ? _openParams->freeInvestPositionValue : std::nullopt,
                                               _investPosition);
    }
    const auto product = selectedMapping();
    return visa_rules::insufficientBalance(getUsdtAvailableAmount(), getSelectedOpenFee(),
                                           product ? product->freeInvestPositionValue : std::nullopt, _investPosition);
}

QString VisaApplyVirtualCardController::promoValue() const
{
    if (_isPhysical) {
        if (!_openParams)
            return {};
        return visa_rules::amountText(_openParams->freeInvestPositionValue.value_or(Decimal()));
    }
    const auto product = selectedMapping();
    // A virtual product without a threshold gives an empty text here, while thresholdText()
    // formats it as 0. The physical branch above formats a missing threshold as 0 too.
    if (!product || !product->freeInvestPositionValue)
        return {};
    return visa_rules::amountText(*product->freeInvestPositionValue);
}

QString VisaApplyVirtualCardController::holdingsText() const
{
    return visa_rules::amountText(_investPosition.fixedAmount.value_or(Decimal()));
}

QString VisaApplyVirtualCardController::thresholdText() const
{
    if (_isPhysical)
        return _openParams ? visa_rules::amountText(_openParams->freeInvestPositionValue.value_or(Decimal())) : QString();
    const auto product = selectedMapping();
    return product ? visa_rules::amountText(product->freeInvestPositionValue.value_or(Decimal())) : QString();
}

QString VisaApplyVirtualCardController::_getProductCode() const
{
    const auto product = selectedMapping();
    return product ? product->productCode.value_or(QString()) : QString();
}

void VisaApplyVirtualCardController::selectProduct(int index)
{
    // publishState takes the place of a change signal because the fee, threshold and balance check
    // all depend on the chosen product. The index is not range-checked here; selectedMapping()
    // does that on reading.
    updateProperty(this, _selectedIndex, index, &VisaApplyVirtualCardController::publishState);
}

void VisaApplyVirtualCardController::_applyOpenParams(const VisaAccountConfigData& config)
{
    _openParams = config;
    // Preselects the first product only when nothing is chosen, so parameters that arrive later
    // keep the user's choice: -1 becomes 0, 2 stays 2, and with no mappings -1 stays.
    if (_selectedIndex < 0 && !sortedMappings().isEmpty())
        _selectedIndex = 0;
    publishState();
}

// Returns true when the tab had parameters for this kind of card, which lets _load() skip the
// request for them.
bool VisaApplyVirtualCardController::_syncOpenParamsFromCache()
{
    VisaAssetController* tab = VisaAssetController::find();
    if (!tab)
        return false;
    const auto& cached = _isPhysical ? tab->physicalOpenParams() : tab->virtualOpenParams();
    if (!cached)
        return false;
    _applyOpenParams(*cached);
    return true;
}

void VisaApplyVirtualCardController::_syncVisaCards()
{
    // Without a finished check the present list is left as it is, and _visaCardsForOpenFee() can
    // still fall back to the tab later.
    if (VisaAssetController* tab = VisaAssetController::find(); tab && tab->kycCheck())
        _visaCards = tab->kycCheck()->visaCards;
}

// Loads at most once per controller: a finished load returns at once, a running one is waited for
// through loaded(), and otherwise this call starts it. A load that failed also counts as finished,
// so it is not repeated here.
QCoro::Task<> VisaApplyVirtualCardController::_ensureSheetDataReady()
{
    if (_loaded)
        co_return;
    if (_loadStarted) {
        const std::shared_ptr<bool> alive = _alive;
        co_await qCoro(this, &VisaApplyVirtualCardController::loaded);
        co_return;
    }
    // Set before the await, so that a call made while the load is suspended waits instead of
    // starting a second one.
    _loadStarted = true;
    co_await _load();
}

QCoro::Task<> VisaApplyVirtualCardController::_load()
{
    const std::shared_ptr<bool> alive = _alive;
    // Runs after success and failure alike, otherwise callers waiting for loaded() would hang
    // after an error. The event is logged only now because the fee depends on the data just
    // loaded. _loaded is set before the signal, so a handler that asks again returns at once.
    const auto finish = [this, alive] {
        if (!*alive)
            return;
        AnalyticsService::instance().logEvent(QStringLiteral("card_apply_payment_popup"),
                                              {{QStringLiteral("fee_amount"), getCurrentFeeAmountStr()},
                                               {QStringLiteral("currency"), QStringLiteral("USDT")}});
        _loaded = true;
        Q_EMIT loaded();
    };
    try {
        _syncVisaCards();
        bool haveInvest = false, haveSpot = false;
        if (VisaAssetController* tab = VisaAssetController::find()) {
            co_await tab->waitApplySheetPrefetch();
            if (!*alive)
                co_return;
            // The tab may have gone away during the wait, so it is looked up again and the earlier
            // pointer is not reused.
            if (VisaAssetController* again = VisaAssetController::find()) {
                // The results decide which requests are still needed below: a prefetched value is
                // stored right here and its request is left out.
                haveInvest = again->tryApplyPrefetchedInvest([this](const VisaInvestPositionData& p) { _investPosition = p; });
                haveSpot = again->tryApplyPrefetchedSpot([this](const SpotAssets& s) { _spotAssets = s; });
            }
        }
        // Shows what is already known before the slower requests finish.
        publishState();
        const bool cached = _syncOpenParamsFromCache();
        // The missing pieces load side by side; each writes only its own field.
        std::vector<QCoro::Task<>> loads;
        // Creating a task starts it, so the requests overlap as soon as they are in the vector;
        // the loop below only collects their results.
        if (!haveInvest)
            loads.push_back(getAiAccountInfo());
        if (!haveSpot)
            loads.push_back(getVisaBalances());
        if (!cached)
            loads.push_back(visaGetOpenParams());
        std::exception_ptr failure;
        // Every task is awaited even after one has failed, so finish() does not run while another
        // load is still filling its field. The first exception is kept and rethrown after the
        // loop; later ones are dropped.
        for (auto& load : loads) {
            try {
                co_await load;
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
        }
        if (failure)
            std::rethrow_exception(failure);
    } catch (...) {
        finish();
        // The exception travels on to the error zone that onInit() started the load in.
        throw;
    }
    finish();
}

QCoro::Task<> VisaApplyVirtualCardController::visaGetOpenParams()
{
    const std::shared_ptr<bool> alive = _alive;
    const QString cardType = _isPhysical ? QStringLiteral("PHYSICAL") : QString();
    const auto params = co_await VisaRepository::visaGetOpenParams(cardType);
    if (*alive && params)
        _applyOpenParams(*params);
}

QCoro::Task<> VisaApplyVirtualCardController::getVisaBalances()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto spot = co_await AssetRepository::instance().getSpotAssets();
    // A reply without a value keeps the earlier assets, and nothing is announced.
    if (*alive && spot) {
        _spotAssets = *spot;
        publishState();
    }
}

QCoro::Task<> VisaApplyVirtualCardController::getAiAccountInfo()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto account = co_await AiRepository::getAiAccountInfo();
    if (!*alive || !account)
        co_return;
    // Without an account there is nothing to query, and the position is reset so that earlier
    // holdings cannot go on affecting the fee. A missing reply, by contrast, has returned above
    // and leaves the position alone.
    if (!account->hasAccount()) {
        _investPosition = VisaInvestPositionData{};
        publishState();
        co_return;
    }
    co_await visaGetAiBalance();
}

QCoro::Task<> VisaApplyVirtualCardController::visaGetAiBalance()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto position = co_await VisaRepository::visaGetAiBalance();
    if (*alive && position) {
        _investPosition = *position;
        publishState();
    }
}

void VisaApplyVirtualCardController::onConfirm()
{
    if (_isPhysical) {
        // The click is logged here because this path goes straight to the application and bypasses
        // _proceedWithCardApply(), which logs the same event.
        AnalyticsService::instance().logEvent(QStringLiteral("card_apply_payment_confirm_click"),
                                              {{QStringLiteral("amount"), getCurrentFeeAmountStr()}});
        // The controller is a parameter, not a capture, because the temporary lambda is gone
        // before the coroutine ends.
        AppErrorZone::run([](VisaApplyVirtualCardController* self) -> QCoro::Task<> {
            (void)co_await self->visaCardEntityApplies();
        }(this));
        return;
    }
    const auto product = selectedMapping();
    // "iOS" in any letter case goes straight on. A product with no platform name counts as another
    // platform and brings up the question, while having no product at all skips it.
    if (product && product->system.value_or(QString()).toLower() != QLatin1String("ios")) {
        // Another platform's product: the user confirms that this phone's wallet is not supported.
        AppErrorZone::run([](VisaApplyVirtualCardController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
            RoutePage page;
            page.component = QUrl(QStringLiteral("qrc:/App/features/visa/widgets/VisaUnsupportedPaymentSheet.qml"));
            page.properties.insert(QStringLiteral("paymentMethod"), QStringLiteral("Google Pay"));
            AppBottomSheetSettings settings;
            settings.backgroundColor = Qt::transparent;
            settings.isScrollControlled = true;
            const QVariant answer = co_await showAppBottomSheet(page, settings);
            // The sheet may have closed while the question was open, so the flag is tested before
            // self is used. An answer that is false or invalid ends here with nothing sent.
            if (*alive && answer.toBool())
                co_await self->_proceedWithCardApply();
        }(this, _alive));
        return;
    }
    AppErrorZone::run(_proceedWithCardApply());
}

QCoro::Task<> VisaApplyVirtualCardController::_proceedWithCardApply()
{
    AnalyticsService::instance().logEvent(QStringLiteral("card_apply_payment_confirm_click"),
                                          {{QStringLiteral("amount"), getCurrentFeeAmountStr()}});
    if (_isPhysical)
        (void)co_await visaCardEntityApplies();
    else
        (void)co_await postCardApplies();
}

QCoro::Task<bool> VisaApplyVirtualCardController::postCardApplies()
{
    co_return co_await _submitApplication(false);
}

QCoro::Task<bool> VisaApplyVirtualCardController::visaCardEntityApplies()
{
    co_return co_await _submitApplication(true);
}

// Shared by both kinds of card. It returns true only when the application was accepted and the
// success page was pushed.
QCoro::Task<bool> VisaApplyVirtualCardController::_submitApplication(bool physical)
{
    const std::shared_ptr<bool> alive = _alive;
    // Taken before the request is created, so a second tap during a running application gets no
    // hold and sends nothing. The hold is a local and lasts until this coroutine ends, whichever
    // way it leaves.
    auto hold = _apply.tryHold();
    if (!hold)
        co_return false;
    // Only the virtual application carries a product code, and it is read now, so it belongs to
    // the selection at the moment of sending.
    auto send = physical ? VisaRepository::visaCardEntityApplies() : VisaRepository::postCardApplies(_getProductCode());
    auto applied = co_await std::move(send);
    if (!applied) {
        // Only an unknown outcome closes the sheet; after a definite failure it stays open for
        // another try. The error is shown below in both cases, even when the controller is gone,
        // since that needs nothing from it.
        if (*alive && applied.error().unknown())
            _showRecordsAfterUnknownOutcome();
        applied.error().showUnlessShown();
        co_return false;
    }
    // The application went through but its sheet is gone, so no page is pushed over whatever the
    // user is looking at now. False here does not mean that the application was refused.
    if (!*alive)
        co_return false;
    const QString cardType = physical ? QStringLiteral("PHYSICAL") : QStringLiteral("VIRTUAL");
    AnalyticsService::instance().logEvent(QStringLiteral("card_apply_complete"), {{QStringLiteral("card_type"), cardType}});
    // The sheet closes first, so the success page is not pushed while it is still open.
    Router::instance().closeBottomSheet();
    if (physical)
        Router::instance().push(QStringLiteral("/ravu/visa/physical/submit/success"),
                                QVariantMap{{QStringLiteral("cardType"), cardType}});
    else
        Router::instance().push(QStringLiteral("/ravu/visa/submit/success"));
    co_return true;
}

void VisaApplyVirtualCardController::_showRecordsAfterUnknownOutcome()
{
    // The card may have been applied for and its fee charged: the sheet closes rather than take a
    // second tap unseen, and the card tab reloads its cards and balances to show what was booked.
    Router::instance().closeBottomSheet();
    if (VisaAssetController* tab = VisaAssetController::find())
        tab->refresh();
}

void VisaApplyVirtualCardController::sendMessage() const
{
    // The code differs by kind of card, so listeners can tell which sheet was left. Both ways out
    // to another screen, top-up and smart investment, fire it after closing the sheet.
    EventBus::eventBus().fire(MessageEvent{_isPhysical ? 232 : 231, {}});
}

void VisaApplyVirtualCardController::onTopUp()
{
    Router::instance().closeBottomSheet();
    sendMessage();
    AppErrorZone::run(showOtcPaymentMethodBottomSheet(11, QStringLiteral("USDT")));
}

void VisaApplyVirtualCardController::onGoToSmartInvestment()
{
    Router::instance().closeBottomSheet();
    sendMessage();
    AppErrorZone::run(aiProductAiAssessment());
}

// Runs on after the sheet has been closed, so it uses no field of the controller after its awaits.
QCoro::Task<> VisaApplyVirtualCardController::aiProductAiAssessment()
{
    const auto answer = co_await AiRepository::indexrandomuser();
    if (!answer)
        co_return;
    // Only an explicit false brings up the notice; an answer that leaves isOpen out goes on to the
    // page.
    if (answer->isOpen && !*answer->isOpen) {
        AlertOptions o;
        o.title = lt("subscription_coming_soon");
        o.content = lt("ai_text_new_coming_soon");
        (void)co_await showBasicDialog(lt("i_see"), o);
        co_return;
    }
    // Must come before the push, as the mark applies to the next route opened.
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("visa_apply_virtual_card_ai_entry"),
                                                          QStringLiteral("vevoz_list_view"));
    Router::instance().push(QStringLiteral("/ravu/ai/home"), QVariantMap{{QStringLiteral("fromVisa"), true}});
}

QCoro::Task<> VisaApplyVirtualCardSheet::show(bool isPhysical)
{
    auto* controller = new VisaApplyVirtualCardController(isPhysical);
    (void)co_await visa_sheet_host::open(controller, url, QStringLiteral("visaApplyVirtualCardSheet"));
}

// _announcedState holds the values last announced, and each getter's fresh result is passed to
// updateProperty with its field there and its own signal. A new derived property needs its own
// entry here, or bindings to its signal will not follow changes in the data.
void VisaApplyVirtualCardController::publishState()
{
    updateProperty(this, _announcedState.selectedIndex, selectedIndex(), &VisaApplyVirtualCardController::selectedIndexChanged);
    updateProperty(this, _announcedState.hasSelectedProduct, hasSelectedProduct(), &VisaApplyVirtualCardController::hasSelectedProductChanged);
    updateProperty(this, _announcedState.products, products(), &VisaApplyVirtualCardController::productsChanged);
    updateProperty(this, _announcedState.feeText, feeText(), &VisaApplyVirtualCardController::feeTextChanged);
    updateProperty(this, _announcedState.legacyFeeWaived, legacyFeeWaived(), &VisaApplyVirtualCardController::legacyFeeWaivedChanged);
    updateProperty(this, _announcedState.legacyFullFeeText, legacyFullFeeText(), &VisaApplyVirtualCardController::legacyFullFeeTextChanged);
    updateProperty(this, _announcedState.availableText, availableText(), &VisaApplyVirtualCardController::availableTextChanged);
    updateProperty(this, _announcedState.insufficient, insufficient(), &VisaApplyVirtualCardController::insufficientChanged);
    updateProperty(this, _announcedState.promoValue, promoValue(), &VisaApplyVirtualCardController::promoValueChanged);
    updateProperty(this, _announcedState.holdingsText, holdingsText(), &VisaApplyVirtualCardController::holdingsTextChanged);
    updateProperty(this, _announcedState.thresholdText, thresholdText(), &VisaApplyVirtualCardController::thresholdTextChanged);
    updateProperty(this, _announcedState.applying, applying(), &VisaApplyVirtualCardController::applyingChanged);
    // Sent on every call, whether or not a value differed, and last, so handlers find the
    // individual properties already brought up to date.
    Q_EMIT stateChanged();
}
