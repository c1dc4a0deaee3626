/*
 * Decides whether a purchase can be offered beside the on-chain deposit, shows the sheet with the
 * choices and opens the page chosen. A single controller in Get holds the preset coin, the
 * availability and the key of the open sheet. Availability is judged only when a supported-coin
 * reply arrives, against the preset of that moment. installDepositFeature() ties this to the rest
 * of the app through the purchase-return event, the sign-in stream and the deposit opener.
 */
#include "features/asset/deposit/otc_payment_method_controller.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/service/analytics_service.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/navigation.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "common/service/user_service.h"
#include "platform/core/injection_points.h"
#include "platform/get/subscription.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"

#include <QJsonArray>
#include <QPointer>

namespace {
const QString kSupportCoinPath = QStringLiteral("/v1/spot/wallet/third-deposit/support-coin");
const QUrl kPaymentMethodSheetUrl(QStringLiteral("qrc:/App/features/asset/deposit/OtcPaymentMethodBottomSheet.qml"));

} // namespace

OtcPaymentMethodController::OtcPaymentMethodController(QObject* parent) : QObject(parent) {}

// Only the call that creates the controller starts a request here; later calls return it with the
// availability it last had.
OtcPaymentMethodController& OtcPaymentMethodController::ensure()
{
    if (auto* found = Get::tryFind<OtcPaymentMethodController>())
        return *found;
    auto* made = Get::put(new OtcPaymentMethodController());
    AppErrorZone::run(made->getSupportCoin());
    return *made;
}

void OtcPaymentMethodController::onPurchaseReturn()
{
    // The sheet is removed by its key, not by closing whatever is on top, so other routes stay.
    // Resetting the key to 0 makes a second event do nothing.
    if (sheetKey) {
        Router::instance().removeRouteByKey(sheetKey);
        sheetKey = 0;
    }
}

void OtcPaymentMethodController::setTokenId(qint64 id)
{
    updateProperty(this, _tokenId, id, &OtcPaymentMethodController::presetChanged);
}

void OtcPaymentMethodController::setDisplayName(const QString& name)
{
    // Only the name changes here. After a switch from "USDT" to "DOGE" the old judgement stands
    // until the next reply is applied.
    updateProperty(this, _displayName, name, &OtcPaymentMethodController::presetChanged);
}

QCoro::Task<> OtcPaymentMethodController::getSupportCoin()
{
    // The controller can be removed from Get while the request is under way, so it is checked
    // again before the reply is applied.
    QPointer<OtcPaymentMethodController> self(this);
    std::optional<QJsonObject> data;
    try {
        data = co_await ApiClient::instance().get(kSupportCoinPath, ApiClient::GetOptions::withoutLoading());
    } catch (const std::exception&) {
        data.reset(); // the client has reported it; the choice stays as it was
    }
    if (self)
        self->applySupportCoin(data);
}

void OtcPaymentMethodController::applySupportCoin(const std::optional<QJsonObject>& data)
{
    if (!data || data->isEmpty())
        return;
    // A missing or non-numeric switch counts as 0, which hides the purchase.
    const int buy = data->value(QLatin1String("buyStatus")).toInt(0);
    const QJsonArray coins = data->value(QLatin1String("cryptoCurrencies")).toArray();
    // Starts from the last judgement, so a reply with an empty or missing coin list updates the
    // buy switch alone.
    bool supported = _presetSupported;
    if (!coins.isEmpty()) {
        // With no preset, any listed coin is enough. Otherwise the preset must equal a name or
        // description, ignoring case: "TETHER" matches a coin described as "Tether". A coin
        // without a description yields an empty string, which cannot match because the preset is
        // not empty here.
        supported = _displayName.isEmpty();
        const QString wanted = _displayName.toLower();
        for (const QJsonValue& c : coins) {
            if (supported)
                break;
            const QJsonObject coin = c.toObject();
            supported = coin.value(QLatin1String("name")).toString().toLower() == wanted ||
                        coin.value(QLatin1String("description")).toString().toLower() == wanted;
        }
    }
    if (buy != _buyStatus || supported != _presetSupported) {
        _buyStatus = buy;
        _presetSupported = supported;
        Q_EMIT availabilityChanged();
    }
}

void OtcPaymentMethodController::clearAvailability()
{
    // Read before the reset, so that the signal goes out only if there was something to clear.
    const bool shown = _buyStatus != 0 || _presetSupported;
    _buyStatus = 0;
    _presetSupported = false;
    if (shown)
        Q_EMIT availabilityChanged();
}

void OtcPaymentMethodController::onSelectChain()
{
    AnalyticsService::instance().logEvent(QStringLiteral("deposit_onchain_click"));
    Router::instance().closeBottomSheet();
    // Ids below 1 mean no preset: 0 opens the currency list, while 11 opens the deposit page with
    // 11 as its argument.
    if (_tokenId < 1)
        Navigation::open(QStringLiteral("/deposit/selectCurrency"));
    else
        Navigation::open(QStringLiteral("/deposit"), QVariant::fromValue(_tokenId));
}

void OtcPaymentMethodController::onSelectThirdParty()
{
    AnalyticsService::instance().logEvent(QStringLiteral("deposit_thirdparty_click"));
    Router::instance().closeBottomSheet();
    Navigation::open(QStringLiteral("/ravu/otc/select/crypto/page"), QVariantMap{{QStringLiteral("displayName"), _displayName}});
}

// The name is taken by value because this coroutine outlives the call, and a reference to the
// caller's string could dangle while the sheet is open.
QCoro::Task<> showOtcPaymentMethodBottomSheet(qint64 tokenId, QString displayName)
{
    auto& controller = OtcPaymentMethodController::ensure();
    controller.setTokenId(tokenId);
    controller.setDisplayName(displayName);
    RoutePage page;
    page.component = kPaymentMethodSheetUrl;
    page.properties.insert(QStringLiteral("controller"), QVariant::fromValue(&controller));
    page.properties.insert(QStringLiteral("tokenId"), tokenId);
    page.properties.insert(QStringLiteral("displayName"), displayName);
    AppBottomSheetSettings settings;
    settings.backgroundColor = Qt::transparent;
    // The last number is the alpha: 0x99 is 153 of 255, or 60 percent, over dark grey, and 0x73 is
    // 115 of 255, about 45 percent, over black.
    settings.barrierColor = isDarkMode() ? QColor(0x33, 0x33, 0x33, 0x99) : QColor(0, 0, 0, 0x73);
    settings.isScrollControlled = true;
    QPointer<OtcPaymentMethodController> self(&controller);
    try {
        // The task is started but not awaited yet, so the sheet's route can be read from the top
        // of the stack while it is open. The kind check keeps an ordinary page's key from being
        // stored as the sheet's.
        QCoro::Task<QVariant> shown = showAppBottomSheet(page, settings);
        if (const auto top = Router::instance().top(); top && top->kind != RouteKind::Page)
            controller.sheetKey = top->key;
        // Remembered so that this call clears only its own key. If a second sheet has stored
        // another key meanwhile, the end of the first one leaves that key in place.
        const quint64 key = controller.sheetKey;
        co_await shown;
        if (self && self->sheetKey == key)
            self->sheetKey = 0;
    } catch (const std::exception& e) {
        // The sheet is gone; the deposit page stays as it was.
        logger.w(QStringLiteral("deposit: the payment method sheet ended with a failure: ") + QString::fromUtf8(e.what()));
    }
}

namespace {
/// Lives as long as the app's services: the purchase return and the sign-in refresh.
class DepositFeatureListeners : public QObject
{
public:
    Subscription purchaseReturn, signIn;
};
} // namespace

void installDepositFeature()
{
    // A repeated call reuses the one holder and assigns both subscriptions anew, which lets the
    // sign-in listener follow a user service registered later.
    auto* listeners = Get::tryFind<DepositFeatureListeners>();
    if (!listeners)
        listeners = Get::put(new DepositFeatureListeners(), {}, true);
    listeners->purchaseReturn = EventBus::eventBus().on<MessageEvent>([](const MessageEvent& e) {
        if (e.msg_type != 224)
            return;
        if (auto* c = Get::tryFind<OtcPaymentMethodController>())
            c->onPurchaseReturn();
        // The sheet has been dealt with by key above; these two are pages, looked up by route
        // name. The inner loop stops right after a removal because the stack it walks has changed,
        // so at most one route of each name goes per event.
        for (const QString& own : {OtcPaymentMethodController::pageRoute, QStringLiteral("/ravu/otc/select/crypto/page")})
            for (const RouteInfo& r : Router::instance().stack())
                if (r.name == own) {
                    Router::instance().removeRoute(own);
                    break;
                }
    });
    InjectionPoints::report(QStringLiteral("installDepositFeature.purchaseReturn"), true);
    // Without a registered user service no sign-in listener is set; the purchase return and the
    // opener work all the same.
    if (UserService* user = Get::tryFind<UserService>())
        listeners->signIn = user->isLoginStream().distinct().listen([](bool loggedIn) {
            // A sign-in may create the controller, but a sign-out only clears one that already
            // exists.
            if (loggedIn)
                OtcPaymentMethodController::ensure().getSupportCoin();
            else if (auto* c = Get::tryFind<OtcPaymentMethodController>())
                c->clearAvailability();
        });
    // The opener returns nothing to await, so the sheet's task is handed to the error zone.
    setDepositSheetOpener([](qint64 tokenId, const QString& displayName) {
        AppErrorZone::run(showOtcPaymentMethodBottomSheet(tokenId, displayName));
    });
}
