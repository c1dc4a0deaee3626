#include "features/trade/futures/widgets/futures_unit_sheet.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/utils/local_data_store.h"
#include "features/trade/common/utils/sheet_answer.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QUrl>
#include <QVariantMap>

QList<UnitType> futuresUnitChoices()
{
    return {UnitType::amount, UnitType::usdtValue, UnitType::usdtCost, UnitType::cont};
}

QVariantList futuresUnitRows(KlineMarketType kind)
{
    const QString base = futuresStateProvider(kind).state().symbolM.baseCoin.toUpper();
    const QStringList titles{QStringLiteral("count"), QStringLiteral("order_value_usdt"),
                             QStringLiteral("order_margin_cost_usdt"), QStringLiteral("order_quantity_contracts")};
    const QStringList descs{QStringLiteral("order_quantity_btc_desc"), QStringLiteral("order_value_usdt_desc"),
                            QStringLiteral("order_margin_cost_usdt_desc"), QStringLiteral("order_quantity_contracts_desc")};
    QVariantList rows;
    const auto units = futuresUnitChoices();
    for (int i = 0; i < units.size(); ++i) {
        QString desc = LtRuntime::textByKey(descs[i]);
        desc.replace(QStringLiteral("%1$s"), base);
        rows.append(QVariantMap{{QStringLiteral("code"), UnitTypeEx::code(units[i])},
                                {QStringLiteral("title"), LtRuntime::textByKey(titles[i])},
                                {QStringLiteral("desc"), desc}});
    }
    return rows;
}

QCoro::Task<> chooseFuturesUnit(KlineMarketType kind, UnitType unit)
{
    auto* user = Get::tryFind<UserService>();
    const qint64 uid = user ? user->getUserId() : 0;
    auto& n = futuresStateProvider(kind);
    n.updateUnitType(unit);
    n.updateSliderValue(0);
    co_await LocalDataStore::setInt(appLocalKey(kind, uid), UnitTypeEx::code(unit));
}

namespace {
QCoro::Task<> runSheet(KlineMarketType kind)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesUnitSettingsSheet.qml"));
    page.properties.insert(QStringLiteral("rows"), futuresUnitRows(kind));
    page.properties.insert(QStringLiteral("current"), UnitTypeEx::code(futuresStateProvider(kind).state().unitType));
    const QVariantMap m = co_await bottomSheetAnswer(page);
    if (m.contains(QStringLiteral("code")))
        co_await chooseFuturesUnit(kind, UnitTypeEx::fromInt(m.value(QStringLiteral("code")).toLongLong()));
}
} // namespace

void showUnitSettingDialog(KlineMarketType kind)
{
    AppErrorZone::run(runSheet(kind));
}
