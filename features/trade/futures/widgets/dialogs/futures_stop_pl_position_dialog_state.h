#pragma once
// The position TP/SL dialog: "All Positions" and "Partial TP/SL" tabs over one form each, the summary
// of an existing whole-position TP/SL with its delete, and the create request.
#include "common/market/kline_market_type.h"
#include "common/network/submit_guard.h"
#include "features/trade/common/models/futures_position_model.h"
#include "features/trade/futures/models/futures_stop_pl_state.h"
#include "features/trade/futures/widgets/dialogs/futures_position_sheet.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <memory>

class FuturesStopPLSettingsPositionDialogState : public FuturesPositionSheet
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(QVariantMap position READ positionMap WRITE setPositionMap NOTIFY changed)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY changed)
    Q_PROPERTY(bool isEditAll READ isEditAll NOTIFY changed)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled WRITE setConfirmEnabled NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString sideText READ sideText NOTIFY changed)
    Q_PROPERTY(bool isLong READ isLong NOTIFY changed)
    Q_PROPERTY(QString modeText READ modeText NOTIFY changed)
    Q_PROPERTY(QVariantList summary READ summary NOTIFY changed)
    Q_PROPERTY(QVariantList editRows READ editRows NOTIFY changed)

public:
    explicit FuturesStopPLSettingsPositionDialogState(QObject* parent = nullptr);

    int tabIndex() const { return _tab; }
    /// A tab change gives the tab's slot a fresh state that keeps only its price kind and amount.
    void setTabIndex(int index);
    bool isEditAll() const { return _isEditAll; }
    bool confirmEnabled() const { return _confirmEnabled; }
    void setConfirmEnabled(bool v);
    /// Avg entry, mark, latest and estimated liquidation prices.
    QVariantList summary() const;
    /// The existing whole-position TP/SL's rows (title, value, role), each only for a trigger above 0.
    QVariantList editRows() const;
    /// The estimated result at a trigger: "+" in front when 0 or more; "--" for a trigger of 0 or less.
    QString mathFloatPL(bool isProfit) const;
    FuturesStopPLSettingsTabType tabType() const
    {
        return _tab == 0 ? FuturesStopPLSettingsTabType::all : FuturesStopPLSettingsTabType::fixed;
    }

    /// "Confirm": tells the forms, then sends 500 ms after the last tap while confirming is allowed.
    Q_INVOKABLE void tapConfirm();
    /// The create request; true when sent and answered true. An empty tab closes without a request.
    QCoro::Task<bool> fetchCreate();
    Q_INVOKABLE void tapDelete();
    /// The information icon: what the two kinds of position TP/SL do (no "Don't Show Again").
    Q_INVOKABLE void showModeTips();
    QCoro::Task<bool> deleteStopPL();

Q_SIGNALS:
    void changed();
    void closed();

private:
    void sheetChanged() override { emit changed(); }
    void takePosition(FuturesPositionModel position) override
    {
        _isEditAll = !position.profitId.isEmpty();
        FuturesPositionSheet::takePosition(std::move(position));
    }
    int _tab = 0;
    bool _isEditAll = false;
    bool _confirmEnabled = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    SubmitGuard _submit;
};
