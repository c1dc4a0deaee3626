#pragma once
// The "Unit Settings" sheet of a futures market kind: the quantity units the order form and the
// calculator type in. A choice is stored for the signed-in user and becomes the state's unit.
#include "common/market/futures_enums.h"
#include "common/market/kline_market_type.h"

#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

/// The units offered, in order: quantity, USDT value, USDT cost, contracts.
QList<UnitType> futuresUnitChoices();
/// Rows for the sheet: {"code", "title", "desc"}.
QVariantList futuresUnitRows(KlineMarketType kind);
/// Stores the unit under the user's key, makes it the state's unit and resets the slider.
QCoro::Task<> chooseFuturesUnit(KlineMarketType kind, UnitType unit);
/// Opens the sheet and returns at once.
void showUnitSettingDialog(KlineMarketType kind);

/// The sheet's view of the market kind's state: its rows and the unit chosen now, live.
class FuturesUnitSettingsDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY marketTypeChanged)
    Q_PROPERTY(int unitType READ unitType NOTIFY unitTypeChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit FuturesUnitSettingsDialogState(QObject* parent = nullptr);
    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    int unitType() const { return _unitType; }
    QVariantList rows() const { return _rows; }
    /// A tapped row, the chosen one too: stores it, makes it the unit, resets the slider, then closes.
    Q_INVOKABLE void choose(int code);

Q_SIGNALS:
    void marketTypeChanged();
    void unitTypeChanged();
    void rowsChanged();

private:
    void watch();
    void refresh();
    KlineMarketType _kind = KlineMarketType::uType;
    int _unitType = -1;
    QVariantList _rows;
    std::vector<Subscription> _subs;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
