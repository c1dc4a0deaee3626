/*
 * Offers two ways to raise a balance and routes the chosen one. showIncreaseBalanceDialog() opens
 * the sheet with the currency id and coin as properties of its QML content. The state object
 * builds the rows, and choose() maps a tapped row's kind back to deposit() or transfer(). Both
 * close the sheet before opening their own destination.
 */
#include "features/trade/spot/pages/dialogs/increate_balance_dialog.h"

#include "common/base/error_zone.h"
#include "common/service/analytics_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/common/models/increase_balance_type.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

void IncreaseBalanceDialogState::setCurrencyId(qint64 id)
{
    updateProperty(this, _currencyId, id, &IncreaseBalanceDialogState::changed);
}

void IncreaseBalanceDialogState::setCoin(const QString& coin)
{
    updateProperty(this, _coin, coin, &IncreaseBalanceDialogState::changed);
}

QVariantList IncreaseBalanceDialogState::choices() const
{
    QVariantList rows;
    for (IncreaseBalanceType type : increaseBalanceTypes()) {
        const bool deposit = type == IncreaseBalanceType::depositCrypto;
        // "kind" carries the enum's integer value, which choose() compares against the same enum,
        // so the rows can be reordered without breaking the dispatch.
        rows.append(QVariantMap{{QStringLiteral("kind"), static_cast<int>(type)},
                                {QStringLiteral("title"), increaseBalanceTypeDisplayName(type)},
                                {QStringLiteral("icon"), deposit ? QStringLiteral("assets/ravu_images/trade/deposit.svg")
                                                                 : QStringLiteral("assets/ravu_images/trade/transfer.svg")},
                                {QStringLiteral("name"), deposit ? QStringLiteral("increaseBalanceDeposit")
                                                                 : QStringLiteral("increaseBalanceTransfer")}});
    }
    return rows;
}

void IncreaseBalanceDialogState::choose(int kind)
{
    // A kind that matches neither type does nothing and leaves the sheet open.
    if (kind == static_cast<int>(IncreaseBalanceType::depositCrypto))
        deposit();
    else if (kind == static_cast<int>(IncreaseBalanceType::transfer))
        transfer();
}

void IncreaseBalanceDialogState::deposit()
{
    AnalyticsService::instance().logEvent(QStringLiteral("spot_settings_deposit_click"));
    // Closing comes first so that the close call applies to this sheet and not to the one opened
    // next.
    Router::instance().closeBottomSheet();
    // The deposit module's sheet offers buying or depositing on chain, preset to this currency.
    goRechargePage(_currencyId, _coin);
}

void IncreaseBalanceDialogState::transfer()
{
    Router::instance().closeBottomSheet();
    RouteParameters params;
    params.insert(QStringLiteral("toAccount"), QStringLiteral("SPOT"));
    params.insert(QStringLiteral("coin"), _coin);
    // The parameters are passed as an argument, not captured: the lambda object is a temporary
    // that is gone once this statement ends, while the coroutine may still be suspended. An
    // argument is copied into the coroutine's own frame.
    AppErrorZone::run([](RouteParameters p) -> QCoro::Task<> {
        (void)co_await Navigation::to(QStringLiteral("/transfer"), {}, p);
    }(params));
}

QCoro::Task<> showIncreaseBalanceDialog(qint64 currencyId, QString coin, QString title,
                                        std::optional<double> heightFraction)
{
    RoutePage content;
    content.component = QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/IncreaseBalanceDialogContent.qml"));
    content.properties.insert(QStringLiteral("currencyId"), currencyId);
    content.properties.insert(QStringLiteral("coin"), coin);
    // An empty title means the caller gave none, so the localized default is used.
    if (title.isEmpty())
        title = Lt::of().increase_available_balance();
    BottomDialogOptions options;
    // Without a value the option stays unset and no fixed height is requested.
    options.fixedHeightFraction = heightFraction;
    (void)co_await Navigation::await(QStringLiteral("increase balance sheet"), showBottomDialog(content, title, options));
}
