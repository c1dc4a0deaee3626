#pragma once
// The order form's inputs beyond price and quantity: the trailing order's activation price, the
// app-wide minimum-quantity hint of the quantity field, and the two small choice sheets (trigger
// price kind, time-in-force strategy).
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <optional>
#include <vector>

/// The trailing order's "Activation Price" box, its input and its price kind. The selection and the
/// value live in the futures state; the typed text is the view's own.
class FuturesActivatePriceViewState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(bool selected READ selected NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int kindIndex READ kindIndex NOTIFY changed)
    Q_PROPERTY(QStringList kindTitles READ kindTitles CONSTANT)

public:
    /// The selector lists latest, mark, index in this order.
    static const QList<CoinSelectedPrice>& kinds();
    /// Typing a million or more gives "1000000".
    static QString clampTyped(const QString& text);
    /// Leaving the field: below 0.1 (empty too) gives "0.1", above a million "1000000".
    static QString boundedOnBlur(const QString& text);
    /// What the state stores: at least one decimal, no grouping ("0.0" for no number).
    static QString stateValueOf(const QString& text);

    explicit FuturesActivatePriceViewState(QObject* parent = nullptr);

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    bool selected() const;
    QString text() const { return _text; }
    int kindIndex() const;
    QStringList kindTitles() const;

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void focusChanged(bool focused);
    Q_INVOKABLE void pickKind(int position);
    Q_INVOKABLE void showTips();

Q_SIGNALS:
    void changed();
    /// The box was switched; the owner's activation-price callback.
    void toggled(bool selected);

private:
    const FuturesState& state() const { return futuresStateProvider(_kind).state(); }
    void follow();

    KlineMarketType _kind = KlineMarketType::uType;
    QString _text, _lastSymbol;
    FuturesOrderType _lastType = FuturesOrderType::MARKET;
    std::vector<Subscription> _subs;
};

/// The bar above the keyboard while the quantity is typed: the contract's minimum order in the
/// chosen unit. One set of values for the whole app: the quantity field writes its inputs, the bar
/// reads them. instance() holds them; every other object (one per QML engine) is a view of it.
class FutruesContractInputHintModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString minValueText READ minValueText NOTIFY changed)
    Q_PROPERTY(int marketType READ marketType NOTIFY changed)
    Q_PROPERTY(bool showOrderAmountHintView READ showOrderAmountHintView WRITE setShowOrderAmountHintView NOTIFY changed)
    Q_PROPERTY(bool barShown READ barShown NOTIFY changed)
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)

public:
    static FutruesContractInputHintModel& instance();
    explicit FutruesContractInputHintModel(QObject* parent = nullptr);

    QString minValueText() const;
    int marketType() const;
    bool showOrderAmountHintView() const;
    void setShowOrderAmountHintView(bool show);
    /// Shown only on the USDT-margined perpetual market.
    bool barShown() const;
    QString hintText() const;

    /// The quantity field's build: its market kind, with that state's unit and contract.
    Q_INVOKABLE void note(int marketType);
    /// The keyboard shown or hidden (on the desktop: a field took or left the focus).
    Q_INVOKABLE void keyboardChanged(bool shown, bool quantityFocused);
    /// The bar became visible: the minimum from the cached contract configuration.
    Q_INVOKABLE void barCreated();
    /// "Completed": the keyboard closes and the bar goes.
    Q_INVOKABLE void done();

    void resetForTest();

Q_SIGNALS:
    void changed();
    void dismissKeyboard();

private:
    struct Values
    {
        QString minValueText;
        std::optional<FuturesSymbolModel> symbolModel;
        std::optional<UnitType> unitType;
        std::optional<KlineMarketType> marketType;
        bool show = false;
    };
    struct Shared
    {
    };
    explicit FutruesContractInputHintModel(Shared);
    static Values& values();
    static void tell();
};

/// The trigger-price kind sheet: the chosen kind, none when dismissed.
QCoro::Task<std::optional<CoinSelectedPrice>> showTriggerPriceDialog(CoinSelectedPrice selected);
/// The strategy sheet: {"index": i} as the chosen position, none when dismissed.
QCoro::Task<std::optional<int>> showStrategyDialog(QStringList names, int selectedPosition, QStringList explanations,
                                                   QString title);
/// Rows of the strategy sheet: name, explanation, whether marked.
QVariantList strategyRows(const QStringList& names, int selectedPosition, const QStringList& explanations);
