#pragma once
// The small notifiers through which the trade page and its sections talk. A pulse notifier keeps
// its payload only while it calls its listeners; the grouping-step notifier keeps its value.
#include <QObject>
#include <QString>
#include <optional>

/// A symbol picked in the picker, with the business it belongs to ("SPOT" for spot).
class SymbolChangeController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    /// The trade tab's one instance.
    static SymbolChangeController& trade();
    void changeSymbol(const QString& businessType, const QString& symbol);
    const std::optional<QString>& businessType() const { return _bizType; }
    const std::optional<QString>& symbol() const { return _symbol; }
Q_SIGNALS:
    void announced();

private:
    std::optional<QString> _bizType, _symbol;
};

/// The order side to switch to ("BUY", "SELL" or none).
class StateChangeController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void changeSide(const std::optional<QString>& side);
    const std::optional<QString>& side() const { return _side; }
Q_SIGNALS:
    void announced();

private:
    std::optional<QString> _side;
};

/// The last price of the traded symbol.
class TickersChangeController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void announce(const QString& price);
    const std::optional<QString>& price() const { return _price; }
Q_SIGNALS:
    void announced();

private:
    std::optional<QString> _price;
};

/// A pushed balance change; no payload.
class AvailableChangeController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void announce() { Q_EMIT announced(); }
Q_SIGNALS:
    void announced();
};

/// The order book's grouping step; keeps its value after announcing it.
class DepthPrecisionController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void setStep(const QString& step);
    const std::optional<QString>& step() const { return _step; }
Q_SIGNALS:
    void announced();

private:
    std::optional<QString> _step;
};

/// The order type the form must show (0 limit, 1 market).
class OrderTypeChangeController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void changeOrderType(int type);
    const std::optional<int>& orderType() const { return _type; }
Q_SIGNALS:
    void announced();

private:
    std::optional<int> _type;
};

/// Starts the opening countdown.
class StartTimerController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void start();
    bool started() const { return _started; }
Q_SIGNALS:
    void announced();

private:
    bool _started = false;
};

/// Asks the form to empty its inputs.
class ClearInputController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void announce() { Q_EMIT announced(); }
Q_SIGNALS:
    void announced();
};

/// A price tapped in the order book (or the last price) for the form. The price stays after the
/// announcement; the symbol and the pulse flag only last while the listeners run.
class DepthClickController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void setLastPrice(const std::optional<QString>& price, const std::optional<QString>& symbol, bool animate);
    void setAmountValue(const std::optional<QString>& symbol);
    const std::optional<QString>& price() const { return _price; }
    const std::optional<QString>& symbol() const { return _symbol; }
    bool animate() const { return _animate; }
Q_SIGNALS:
    void announced();

private:
    std::optional<QString> _price, _symbol;
    bool _animate = false;
};
