#pragma once
// The small notifiers through which the trade page and its sections talk. A pulse notifier keeps
// its payload only while it calls its listeners; the grouping-step notifier keeps its value.
#include <QObject>
#include <QString>
#include <optional>

/// The signal every notifier sends, and the announce-then-forget step of the pulse ones.
class TradeNotifier : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void announced();

protected:
    /// Holds the payload only while the listeners run.
    template <class T, class V>
    void pulse(std::optional<T>& slot, V&& value)
    {
        slot = std::forward<V>(value);
        Q_EMIT announced();
        slot.reset();
    }
};

/// A symbol picked in the picker, with the business it belongs to ("SPOT" for spot).
class SymbolChangeController : public TradeNotifier
{
    Q_OBJECT
public:
    using TradeNotifier::TradeNotifier;
    /// The trade tab's one instance.
    static SymbolChangeController& trade();
    void changeSymbol(const QString& businessType, const QString& symbol);
    const std::optional<QString>& businessType() const { return _bizType; }
    const std::optional<QString>& symbol() const { return _symbol; }

private:
    std::optional<QString> _bizType, _symbol;
};

/// The order side to switch to ("BUY", "SELL" or none).
class StateChangeController : public TradeNotifier
{
    Q_OBJECT
public:
    using TradeNotifier::TradeNotifier;
    void changeSide(const std::optional<QString>& side);
    const std::optional<QString>& side() const { return _side; }

private:
    std::optional<QString> _side;
};

/// The last price of the traded symbol.
class TickersChangeController : public TradeNotifier
{
    Q_OBJECT
public:
    using TradeNotifier::TradeNotifier;
    void announce(const QString& price);
    const std::optional<QString>& price() const { return _price; }

private:
    std::optional<QString> _price;
};

/// A pushed balance change; no payload.
class AvailableChangeController : public TradeNotifier
{
    Q_OBJECT
public:
    using TradeNotifier::TradeNotifier;
    void announce() { Q_EMIT announced(); }
};

/// The order book's grouping step; keeps its value after announcing it.
class DepthPrecisionController : public TradeNotifier
{
    Q_OBJECT
public:
    using TradeNotifier::TradeNotifier;
    void setStep(const QString& step);
    const std::optional<QString>& step() const { return _step; }

private:
    std::optional<QString> _step;
};

/// The order type the form must show (0 limit, 1 market).
class OrderTypeChangeController : public TradeNotifier
{
    Q_OBJECT
public:
    using TradeNotifier::TradeNotifier;
    void changeOrderType(int type);
    const std::optional<int>& orderType() const { return _type; }

private:
    std::optional<int> _type;
};

/// Starts the opening countdown.
class StartTimerController : public TradeNotifier
{
    Q_OBJECT
public:
    using TradeNotifier::TradeNotifier;
    void start();
    bool started() const { return _started; }

private:
    bool _started = false;
};

/// Asks the form to empty its inputs.
class ClearInputController : public TradeNotifier
{
    Q_OBJECT
public:
    using TradeNotifier::TradeNotifier;
    void announce() { Q_EMIT announced(); }
};

/// A price tapped in the order book (or the last price) for the form. The price stays after the
/// announcement; the symbol and the pulse flag only last while the listeners run.
class DepthClickController : public TradeNotifier
{
    Q_OBJECT
public:
    using TradeNotifier::TradeNotifier;
    void setLastPrice(const std::optional<QString>& price, const std::optional<QString>& symbol, bool animate);
    void setAmountValue(const std::optional<QString>& symbol);
    const std::optional<QString>& price() const { return _price; }
    const std::optional<QString>& symbol() const { return _symbol; }
    bool animate() const { return _animate; }

private:
    std::optional<QString> _price, _symbol;
    bool _animate = false;
};

/// The page's copy-trade order list changed.
class CopyTradeCurrentOrderController : public TradeNotifier
{
    Q_OBJECT
public:
    using TradeNotifier::TradeNotifier;
    void announce() { Q_EMIT announced(); }
};
