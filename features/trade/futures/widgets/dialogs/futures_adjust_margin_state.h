#pragma once
// The margin sheet of an isolated position: add up to the available balance or remove up to the
// removable margin, with the liquidation price the position would have after the change.
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "common/network/submit_guard.h"
#include "features/trade/common/models/futures_position_model.h"
#include "features/trade/futures/widgets/dialogs/futures_position_sheet.h"
#include "platform/decimal/decimal.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <memory>

enum class AdjustMargin { addMargin, reduceMargin };

class FuturesAdjustMarginDialogState : public FuturesPositionSheet
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(QVariantMap position READ positionMap WRITE setPositionMap NOTIFY changed)
    Q_PROPERTY(int tab READ tab NOTIFY changed)
    Q_PROPERTY(QString amount READ amount NOTIFY changed)
    Q_PROPERTY(double sliderPercent READ sliderPercent NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString sideText READ sideText NOTIFY changed)
    Q_PROPERTY(bool isLong READ isLong NOTIFY changed)
    Q_PROPERTY(QString modeText READ modeText NOTIFY changed)
    Q_PROPERTY(QString currentMargin READ currentMargin NOTIFY changed)
    Q_PROPERTY(QString maxTitle READ maxTitle NOTIFY changed)
    Q_PROPERTY(QString maxText READ maxText NOTIFY changed)
    Q_PROPERTY(QString liqPrice READ liqPrice NOTIFY changed)
    Q_PROPERTY(QString coinUnit READ coinUnit NOTIFY changed)
    Q_PROPERTY(int coinPlaces READ coinPlaces NOTIFY changed)

public:
    explicit FuturesAdjustMarginDialogState(QObject* parent = nullptr);

    /// Reads the available balance (loading the balance list when the state has none).
    Q_INVOKABLE void start();
    QCoro::Task<> loadBalance();

    int tab() const { return int(_mode); }
    QString amount() const { return _amount; }
    double sliderPercent() const { return _slider; }
    QString currentMargin() const;
    QString maxTitle() const;
    QString maxText() const;
    QString liqPrice() const;
    QString coinUnit() const;
    int coinPlaces() const;
    /// The largest amount of the chosen direction: the balance to add, the removable margin to remove.
    Decimal maxAmount() const;

    Q_INVOKABLE void selectTab(int index);
    Q_INVOKABLE void editAmount(const QString& text);
    Q_INVOKABLE void sliderMoved(double percent);
    /// "Confirm": the change is sent 1.5 s after the last tap.
    Q_INVOKABLE void tapConfirm();
    /// Sends the change; true only when the back end answered true. Amounts above the maximum
    /// are refused before anything is sent.
    QCoro::Task<bool> fetchModifyMargin();

Q_SIGNALS:
    void changed();
    void closed();

private:
    void sheetChanged() override { emit changed(); }
    AdjustMargin _mode = AdjustMargin::addMargin;
    QString _amount;
    double _slider = 0;
    QString _balance;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    SubmitGuard _submit;
};
