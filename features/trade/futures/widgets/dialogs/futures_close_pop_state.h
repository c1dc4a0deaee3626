#pragma once
// The close-position sheet: market or limit close of all or part of one position, the quantity in
// the user's unit with a percentage slider, and the estimated profit with its bonus offset.
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "common/network/submit_guard.h"
#include "features/trade/common/models/futures_position_model.h"
#include "features/trade/futures/widgets/dialogs/futures_position_sheet.h"
#include "platform/decimal/decimal.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <vector>

class FuturesClosePopWidgetState : public FuturesPositionSheet
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(QVariantMap position READ positionMap WRITE setPositionMap NOTIFY changed)
    Q_PROPERTY(bool isMarket READ isMarket NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
    Q_PROPERTY(QString quantityText READ quantityText NOTIFY changed)
    Q_PROPERTY(double ratio READ ratio NOTIFY changed)
    Q_PROPERTY(QString estText READ estText NOTIFY changed)
    Q_PROPERTY(QString estRole READ estRole NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString sideText READ sideText NOTIFY changed)
    Q_PROPERTY(bool isLong READ isLong NOTIFY changed)
    Q_PROPERTY(QString modeText READ modeText NOTIFY changed)
    Q_PROPERTY(QString latestPrice READ latestPrice NOTIFY changed)
    Q_PROPERTY(QString avgPrice READ avgPrice NOTIFY changed)
    Q_PROPERTY(QString openInterest READ openInterest NOTIFY changed)
    Q_PROPERTY(QString amountUnit READ amountUnit NOTIFY changed)
    Q_PROPERTY(QString priceUnit READ priceUnit NOTIFY changed)
    Q_PROPERTY(QString coinUnit READ coinUnit NOTIFY changed)
    Q_PROPERTY(bool showBonus READ showBonus NOTIFY changed)
    Q_PROPERTY(QString bonusOffset READ bonusOffset NOTIFY changed)
    Q_PROPERTY(QString bonusRemain READ bonusRemain NOTIFY changed)

public:
    explicit FuturesClosePopWidgetState(QObject* parent = nullptr);
    ~FuturesClosePopWidgetState() override;

    void setup(KlineMarketType market, FuturesPositionModel position, bool marketMode = true);
    /// Fills the fields (the whole position, the latest price) and asks for the bonus.
    Q_INVOKABLE void start();

    bool isMarket() const { return _isSelectedMarketPrice; }
    QString priceText() const { return _priceField; }
    QString quantityText() const { return _quantityField; }
    double ratio() const { return _ratio; }
    QString estText() const { return _estText; }
    QString estRole() const { return _estRole; }
    QString sideText() const;
    bool isLong() const;
    QString latestPrice() const;
    QString avgPrice() const;
    QString openInterest() const;
    QString amountUnit() const;
    QString priceUnit() const;
    QString coinUnit() const;
    bool showBonus() const { return _bonus > 0; }
    QString bonusOffset() const;
    QString bonusRemain() const;
    void setBonus(double available);

    /// The quantity of zhang contracts in the user's unit (the whole position when none).
    QString getQty(std::optional<qint64> zhang = std::nullopt) const;
    qint64 maxZhang() const;
    /// The whole contracts a close sends now: the share cut to 8 decimals, rounded up.
    qint64 closeZhang() const;

    Q_INVOKABLE void toggleMode();
    Q_INVOKABLE void editPrice(const QString& text);
    Q_INVOKABLE void editQuantity(const QString& text);
    Q_INVOKABLE void sliderMoved(double percent);
    Q_INVOKABLE void quantityFocusLost();
    Q_INVOKABLE void priceFocusLost();
    /// The "Close" button (throttled 500 ms).
    Q_INVOKABLE void tapClose();
    /// Places the reduce order; true when it was placed. A limit close needs a price above 0.
    QCoro::Task<bool> createCloseOrder();

Q_SIGNALS:
    void changed();
    void closed();

private:
    void sheetChanged() override { emit changed(); }
    QString lastPriceText() const;
    void updateFloatMargins();

    bool _isSelectedMarketPrice = true;
    QString _priceField, _priceValue, _quantityField;
    double _ratio = 1;
    /// The whole contracts a typed quantity comes to, rounded down; none while the slider decides.
    std::optional<qint64> _typedZhang;
    QString _estText = QStringLiteral("0.00"), _estRole;
    Decimal _estValue;
    double _bonus = 0;
    std::vector<Subscription> _subs;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    SubmitGuard _submit;
};
