/*
 * Serves the asset screens' QML with controllers, texts and navigation. The controller getters
 * look in the service locator and fix C++ ownership through keep before a pointer crosses into
 * QML; the two tab getters also create and register a missing controller. The openers either
 * navigate or hand their work to AppErrorZone::run. The AI pledge object comes from a process-wide
 * source function, so aiPledge returns null until setAiPledgeSource has supplied one.
 */
#include "features/asset/utils/asset_services.h"

#include "common/log/logger.h"
#include "common/service/user_session.h"
#include "common/utils/navigation.h"
#include "features/asset/controller/withdraw/withdraw_page_controllers.h"

#include "common/base/error_zone.h"
#include "common/service/analytics_service.h"
#include "common/service/url_router_service.h"
#include "common/service/user_service.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/controller/first_deposit_state.h"
#include "features/asset/controller/future_asset_tab_controller.h"
#include "features/asset/controller/select_convert_currency_controller.h"
#include "features/asset/controller/spot_asset_tab_controller.h"
#include "common/extensions/number_format_extension.h"
#include "features/asset/utils/asset_texts.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include "features/asset/models/fund_pie_data.h"

#include <QQmlEngine>

namespace asset_texts {

// Statuses still under way get the three-step line, finished ones a single step. For inProgress
// the first two icons are lit but only the first step's line, as the second step has not ended.
// Any other key, "all" among them, gives an empty list.
QVariantList withdrawSteps(const QString& status)
{
    const auto step = [](const char* key, const char* icon, bool active, bool line) {
        return QVariantMap{{"title", LtRuntime::textByKey(QString::fromLatin1(key))},
                           {"icon", QStringLiteral("assets/ravu_images/asset/") + QString::fromLatin1(icon)},
                           {"isActive", active},
                           {"isLineActive", line}};
    };
    if (status == QLatin1String("inReview"))
        return {step("status_under_review", "check_on.svg", true, false), step("status_in_progress", "check_off.svg", false, false),
                step("status_done", "check_off.svg", false, false)};
    if (status == QLatin1String("inProgress"))
        return {step("status_under_review", "check_on.svg", true, true), step("status_in_progress", "check_on.svg", true, false),
                step("status_done", "check_off.svg", false, false)};
    if (status == QLatin1String("success"))
        return {step("status_done", "check_on.svg", true, false)};
    if (status == QLatin1String("fail"))
        return {step("withdraw_failure", "fail.svg", true, false)};
    if (status == QLatin1String("cancel"))
        return {step("cancelled", "cancel.svg", true, false)};
    return {};
}

} // namespace asset_texts

namespace {
/// Objects handed to QML stay the service locator's: QML must never collect them.
QObject* keep(QObject* o)
{
    // A parentless object returned from a Q_INVOKABLE method would otherwise pass to the QML
    // engine, whose garbage collector could delete it while the locator still holds it. Null goes
    // through untouched, for lookups that find nothing.
    if (o)
        QQmlEngine::setObjectOwnership(o, QQmlEngine::CppOwnership);
    return o;
}

} // namespace

AssetServices::AssetServices(QObject* parent) : QObject(parent) {}

QObject* AssetServices::asset() const
{
    return keep(Get::tryFind<AssetController>());
}

QObject* AssetServices::spotTab() const
{
    if (auto* tab = Get::tryFind<SpotAssetTabController>())
        return keep(tab);
    return keep(Get::putIfAbsent(new SpotAssetTabController()));
}

QObject* AssetServices::futureTab() const
{
    if (auto* tab = Get::tryFind<FutureAssetTabController>())
        return keep(tab);
    return keep(Get::putIfAbsent(new FutureAssetTabController()));
}

QObject* AssetServices::firstDeposit() const
{
    return keep(FirstDepositState::find());
}

namespace {
std::function<QObject*()>& aiPledgeSource()
{
    // A function-local static is built on first use, so the source can be set early in start-up
    // without depending on the order in which other statics are initialized.
    static std::function<QObject*()> source;
    return source;
}
} // namespace

void AssetServices::setAiPledgeSource(std::function<QObject*()> source)
{
    InjectionPoints::report(QStringLiteral("AssetServices::setAiPledgeSource"), bool(source));
    aiPledgeSource() = std::move(source);
}

QObject* AssetServices::aiPledge() const
{
    // The source is called again on each request and its result is not cached, so the answer may
    // change between calls.
    return aiPledgeSource() ? keep(aiPledgeSource()()) : nullptr;
}

bool AssetServices::signedIn() const
{
    return UserSession::signedIn();
}

QString AssetServices::pieShareText(const QString& amount, const QString& total) const
{
    return asset_texts::pieShareText(amount, total);
}

QString AssetServices::vevozTrustCountText() const
{
    // Reads the app's Clock rather than the system time, so moving that clock moves the text too.
    // The result is in local time, like the start date the count is measured from.
    return asset_texts::vevozTrustCountText(QDateTime::fromMSecsSinceEpoch(Clock::instance().nowMs()));
}

QString AssetServices::vevozTodayText() const
{
    return asset_texts::vevozTodayText(QDateTime::fromMSecsSinceEpoch(Clock::instance().nowMs()).date());
}

QVariant AssetServices::fundPieData(const QVariantMap& map) const
{
    return QVariant::fromValue(FundPieData::fromVariant(map));
}

void AssetServices::openDeposit(const QString& event) const
{
    if (!event.isEmpty())
        AnalyticsService::instance().logEvent(event);
    goRechargePage();
}

void AssetServices::openWithdraw() const
{
    AppErrorZone::run(showSelectWithdrawTypeBottomSheet(true, std::nullopt));
}

void AssetServices::openTransfer(const QString& toAccount, const QString& coin) const
{
    RouteParameters p{{QStringLiteral("toAccount"), toAccount}};
    // An empty coin leaves the key out of the parameters altogether, whereas toAccount is passed
    // even when empty.
    if (!coin.isEmpty())
        p.insert(QStringLiteral("coin"), coin);
    Navigation::open(QStringLiteral("/transfer"), {}, p);
}

void AssetServices::openValuationSheet() const
{
    AppErrorZone::run(SelectConvertCurrencyController::show());
}

void AssetServices::openRoute(const QString& name) const
{
    Navigation::open(name);
}

void AssetServices::openUrl(const QString& url) const
{
    if (url.isEmpty())
        return;
    // The lambda takes the service and the link as parameters instead of capturing them: a
    // coroutine keeps its parameters in its own frame, while captures would die with this
    // temporary closure. The link is taken by value because the caller's string may be gone when
    // the coroutine resumes.
    if (URLRouterService* r = URLRouterService::find())
        AppErrorZone::run([](URLRouterService* r, QString url) -> QCoro::Task<> {
            try {
                co_await r->handle(url);
            } catch (const std::exception& e) {
                // A link that does not open leaves the user where they are.
                logger.w(QStringLiteral("asset: a link did not open: ") + QString::fromUtf8(e.what()));
            }
        }(r, url));
}

void AssetServices::goFutureTrade() const
{
    goFutureUTradePage(QStringLiteral("btc_usdt"));
}

void AssetServices::showTip(const QString& titleKey, const QString& textKey, bool oneButton) const
{
    OkDialogOptions o;
    o.title = LtRuntime::textByKey(titleKey);
    o.content = LtRuntime::textByKey(textKey);
    // Without oneButton, twoButtons and okText keep the defaults of OkDialogOptions.
    if (oneButton) {
        o.twoButtons = false;
        o.okText = LtRuntime::textByKey(QStringLiteral("i_know"));
    }
    AppErrorZone::run(showOkDialog(this, o));
}
