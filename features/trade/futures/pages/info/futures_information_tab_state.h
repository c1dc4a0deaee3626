#pragma once
// The K-line page's futures information tab: its trading-rules figures with the insurance fund and
// the funding countdown, and its risk-limit tiers. The countdown never goes below zero: the next
// funding time is asked again 2 s after the funding, and while the answer still names a time already
// past, again after a wait that doubles up to a minute.
#include "common/market/kline_market_type.h"
#include "platform/core/clock.h"

#include <QObject>
#include <QVariantList>
#include <optional>

class FuturesInformationTradingRulesState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY changed)
    /// [{title, value, tip}]: the figures, then the insurance fund.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool ifShowFeeTime READ ifShowFeeTime NOTIFY changed)
    /// Changes every second on its own, so the rows are not rebuilt by the countdown.
    Q_PROPERTY(QString fundsRateTime READ fundsRateTime NOTIFY fundsRateTimeChanged)

public:
    explicit FuturesInformationTradingRulesState(QObject* parent = nullptr) : QObject(parent) {}
    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    QString symbol() const { return _symbol; }
    void setSymbol(const QString& symbol);
    QVariantList rows() const;
    bool ifShowFeeTime() const { return _ifShowFeeTime; }
    QString fundsRateTime() const { return _fundsRateTime; }
    QString riskBalance() const { return _riskBalance; }
    /// Reads the figures, the insurance fund and, for a perpetual contract, the funding rate.
    Q_INVOKABLE void start();
    Q_INVOKABLE void showTip(const QString& tip);
    /// Whether the countdown or a reload is pending.
    bool counting() const { return _tick.isActive() || _reload.isActive(); }
    /// Funding answers taken so far.
    int fundingAnswers() const { return _fundingAnswers; }

Q_SIGNALS:
    void changed();
    void fundsRateTimeChanged();

private:
    void getFundRate();
    void tick();

    KlineMarketType _kind = KlineMarketType::uType;
    QString _symbol;
    QList<std::pair<QString, QString>> _figures; ///< key of the title, value
    QString _riskBalance;
    bool _ifShowFeeTime = false;
    QString _fundsRateTime = QStringLiteral("--/--");
    QString _rateText;
    qint64 _nextCollectionTime = 0;
    qint64 _staleWaitMs = 0;
    int _fundingAnswers = 0;
    Timer _tick, _reload;
};

/// The tab itself: the coin its Token Info introduces, the upper-case base coin of the contract as the
/// futures state knows it (empty for a contract it does not know).
class FuturesKLineInformationPageState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY marketTypeChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(QString coinName READ coinName NOTIFY coinNameChanged)

public:
    explicit FuturesKLineInformationPageState(QObject* parent = nullptr) : QObject(parent) {}
    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    QString symbol() const { return _symbol; }
    void setSymbol(const QString& symbol);
    QString coinName() const { return _coinName; }
    /// Reads the coin again (the contracts may have loaded since).
    Q_INVOKABLE void _getSymbolInfo();

Q_SIGNALS:
    void marketTypeChanged();
    void symbolChanged();
    void coinNameChanged();

private:
    KlineMarketType _kind = KlineMarketType::uType;
    QString _symbol;
    QString _coinName;
};

class FuturesInformationRiskLimitsState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY changed)
    /// [{position, tier, leverage, range, rate}]
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit FuturesInformationRiskLimitsState(QObject* parent = nullptr) : QObject(parent) {}
    int marketType() const { return int(_kind); }
    void setMarketType(int kind) { _kind = KlineMarketType(kind); }
    QString symbol() const { return _symbol; }
    void setSymbol(const QString& symbol) { _symbol = symbol; }
    QVariantList rows() const { return _rows; }
    Q_INVOKABLE void start();
    Q_INVOKABLE void showTip(const QString& tip);

Q_SIGNALS:
    void changed();

private:
    KlineMarketType _kind = KlineMarketType::uType;
    QString _symbol;
    QVariantList _rows;
};
