#pragma once
// The margin-mode sheet: cross or isolated for both sides of a contract, refused while the contract
// has a position or an open order.
#include "features/trade/futures/global_state/futures_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>
#include <optional>

class SwitchMarginModeSheetController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool crossSelected READ crossSelected CONSTANT)

public:
    SwitchMarginModeSheetController(KlineMarketType kind, LongShortDirection direction, std::optional<FuturesPositionModel> position,
                                    FuturesSymbolModel symbol, QObject* parent = nullptr);

    bool crossSelected() const { return _fromLeverType == LeverageType::CROSS; }
    /// A card tap: 0 cross, 1 isolated.
    Q_INVOKABLE void choose(int mode);
    /// True when the mode is now the chosen one.
    QCoro::Task<bool> fetchUpdate(LeverageType mode);

    static void setCloseHook(std::function<void()> close);

private:
    KlineMarketType _kind;
    FuturesSymbolModel _symbol;
    LeverageType _fromLeverType = LeverageType::CROSS;
};

void showSwitchMarginModeSheet(KlineMarketType kind, LongShortDirection direction);
