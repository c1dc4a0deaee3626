/*
 * Switches a contract between cross and isolated margin from a sheet with two choices. The
 * constructor works out the current mode, and choose() starts fetchUpdate(), which sends one
 * request per side, long first, then refreshes the shared contract details and closes the sheet.
 * Nothing is sent when the mode is unchanged or when isHavePositionOrEntrust() reports true for
 * the contract.
 */
#include "features/trade/futures/widgets/dialogs/switch_margin_mode_sheet_controller.h"

#include "common/base/error_zone.h"
#include "common/widgets/common_snack_bar.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/utils/futures_dialog_sheet.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QPointer>
#include <QUrl>

namespace {
std::function<void()>& marginModeSheetCloseHook()
{
    static std::function<void()> h = [] { Router::instance().back(); };
    return h;
}
} // namespace

void SwitchMarginModeSheetController::setCloseHook(std::function<void()> close)
{
    // An empty function brings back the default, so the hook can be called without a check.
    marginModeSheetCloseHook() = close ? std::move(close) : [] { Router::instance().back(); };
}

SwitchMarginModeSheetController::SwitchMarginModeSheetController(KlineMarketType kind, LongShortDirection,
                                                                 std::optional<FuturesPositionModel> position,
                                                                 FuturesSymbolModel symbol, QObject* parent)
    : QObject(parent), _kind(kind), _symbol(std::move(symbol))
{
    // The position's mode takes precedence over the contract's; only the exact text "CROSSED"
    // means cross.
    const QString type = position && !position->positionType.isEmpty() ? position->positionType : _symbol.initPositionType;
    _fromLeverType = type == QLatin1String("CROSSED") ? LeverageType::CROSS : LeverageType::ISOLATED;
}

void SwitchMarginModeSheetController::choose(int mode)
{
    const LeverageType chosen = mode == 0 ? LeverageType::CROSS : LeverageType::ISOLATED;
    AppErrorZone::run(this, [this, chosen]() -> OwnedTask { co_await fetchUpdate(chosen); });
}

QCoro::Task<bool> SwitchMarginModeSheetController::fetchUpdate(LeverageType mode)
{
    // Compared before the position check, so picking the current mode closes the sheet without a
    // warning or a request.
    if (mode == _fromLeverType) {
        marginModeSheetCloseHook()();
        co_return true;
    }
    if (FuturesDataCenter::isHavePositionOrEntrust(_kind, _symbol.symbol)) {
        CommonSnackBar::showWarn(LtRuntime::textByKey(QStringLiteral("futures_cannot_modify_ptype")));
        co_return false;
    }
    // The sheet may be destroyed during any of the waits below, so it is watched by a QPointer,
    // and the kind and symbol are copied.
    QPointer<SwitchMarginModeSheetController> self(this);
    const KlineMarketType kind = _kind;
    const QString symbol = _symbol.symbol;
    const QString type = mode == LeverageType::CROSS ? QStringLiteral("CROSSED") : QStringLiteral("ISOLATED");
    FuturesRepository repo(kind);
    // A refusal here returns before the short side is touched.
    if (!co_await futuresSettingTaken(repo.updatePositionType(QStringLiteral("LONG"), type, symbol)))
        co_return false;
    if (!co_await futuresSettingTaken(repo.updatePositionType(QStringLiteral("SHORT"), type, symbol))) {
        // Half applied: the long side moved; say so and show what the account now holds.
        CommonSnackBar::showWarn(LtRuntime::textByKey(QStringLiteral("futures_margin_mode_long_only_changed")));
        co_await reloadFuturesPositionsAndLevers(kind);
        co_return false;
    }
    // The contract's starting mode now follows the change.
    try {
        const FuturesSymbolModel detail = co_await repo.symbolDetail(symbol);
        // The state may have moved to another contract during the wait; its details must not be
        // overwritten with these.
        if (detail.symbol == futuresStateProvider(kind).state().symbolM.symbol)
            futuresStateProvider(kind).updateSymbol(detail);
    } catch (const std::exception&) {
        // The mode is changed either way; the contract's starting mode follows at its next load.
    }
    if (self)
        marginModeSheetCloseHook()();
    co_return true;
}

void showSwitchMarginModeSheet(KlineMarketType kind, LongShortDirection direction)
{
    openFuturesContractSheet<SwitchMarginModeSheetController>("SwitchMarginModeSheet.qml", kind, direction);
}
