/*
 * Builds the unit rows, stores a choice and keeps the open sheet in step with the market kind's
 * state. A tap runs choose(), which awaits chooseFuturesUnit(); that changes the shared state, and
 * the subscription made in watch() brings the new unit back through refresh(). The sheet object
 * therefore never sets its own unit from a tap.
 */
#include "features/trade/futures/widgets/futures_unit_sheet.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QUrl>
#include <QVariantMap>

// This order is also the index into the titles and descriptions of futuresUnitRows(), so the three
// lists must change together.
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
        // Only a text holding the placeholder changes: with base coin "btc", "%1$s" becomes "BTC".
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
    // Without a user service the choice is kept under user id 0.
    const qint64 uid = user ? user->getUserId() : 0;
    // Storing comes first; if it throws, the state keeps its unit and the slider its position.
    co_await LocalDataStore::setInt(appLocalKey(kind, uid), UnitTypeEx::code(unit));
    auto& n = futuresStateProvider(kind);
    n.updateUnitType(unit);
    // A slider position picked under the former unit must not carry over to the new one.
    n.updateSliderValue(0);
}

namespace {
QCoro::Task<> runSheet(KlineMarketType kind)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesUnitSettingsSheet.qml"));
    page.properties.insert(QStringLiteral("marketType"), int(kind));
    // The sheet makes the choice itself and closes when it is done.
    BottomDialogOptions options;
    options.isScrollControlled = true;
    co_await showBottomDialog(page, LtRuntime::textByKey(QStringLiteral("futures_unit_setting")), options);
}
} // namespace

void showUnitSettingDialog(KlineMarketType kind)
{
    // The task is handed to the error zone and not awaited, so the caller goes on while the sheet
    // is open.
    AppErrorZone::run(runSheet(kind));
}

FuturesUnitSettingsDialogState::FuturesUnitSettingsDialogState(QObject* parent) : QObject(parent)
{
    watch();
}

void FuturesUnitSettingsDialogState::setMarketType(int kind)
{
    if (int(_kind) == kind)
        return;
    _kind = KlineMarketType(kind);
    // Runs before the signal, so handlers of marketTypeChanged already read the new kind's unit
    // and rows.
    watch();
    Q_EMIT marketTypeChanged();
}

void FuturesUnitSettingsDialogState::watch()
{
    _subs.clear();
    futuresStateProvider(_kind).selectEach(_subs, {FuturesStateField::unitType, FuturesStateField::symbolM},
                                           [this](const FuturesState&) { refresh(); });
    refresh();
}

void FuturesUnitSettingsDialogState::refresh()
{
    const int unit = UnitTypeEx::code(futuresStateProvider(_kind).state().unitType);
    // Each property signals only on a real difference: a unit change alone leaves the rows equal,
    // so the list is not rebuilt.
    if (unit != _unitType) {
        _unitType = unit;
        Q_EMIT unitTypeChanged();
    }
    const QVariantList rows = futuresUnitRows(_kind);
    if (rows != _rows) {
        _rows = rows;
        Q_EMIT rowsChanged();
    }
}

void FuturesUnitSettingsDialogState::choose(int code)
{
    // The lambda captures nothing and takes its values as parameters, because the lambda object is
    // gone after this statement while the coroutine may still be waiting; parameters live in the
    // coroutine's own frame. The weak pointer expires with this object, so a sheet that was
    // dismissed during the wait does not cause another one to be closed.
    AppErrorZone::run([](KlineMarketType kind, int code, std::weak_ptr<bool> alive) -> QCoro::Task<> {
        co_await chooseFuturesUnit(kind, UnitTypeEx::fromInt(code));
        // Closes the sheet when it is still there to close.
        if (!alive.expired() && Router::instance().isBottomSheetOpen())
            Router::instance().closeBottomSheet();
    }(_kind, code, _alive));
}
