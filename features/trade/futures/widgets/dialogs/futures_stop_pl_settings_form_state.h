#pragma once
// The take-profit/stop-loss form's state: seven inputs, the price kind, the execution kinds, the
// inline checks and expected results, the partial quantity with its slider. Every price typed is
// written at once into the tab's slot of stopPLProvider, which the hosting dialog sends from.
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "features/trade/common/models/futures_position_model.h"
#include "features/trade/futures/models/futures_stop_pl_state.h"
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_form_math.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QVariantMap>
#include <array>
#include <functional>
#include <optional>

enum class FuturesStopPLInputType { p_trigger, p_delegate, p_updown, l_trigger, l_delegate, l_updown, amounts };

class FuturesStopPLSettingsFormWidgetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int coinType READ coinType WRITE setCoinType NOTIFY setupChanged)
    Q_PROPERTY(int tabType READ tabType WRITE setTabType NOTIFY setupChanged)
    Q_PROPERTY(QVariantMap position READ positionMap WRITE setPositionMap NOTIFY setupChanged)
    Q_PROPERTY(bool isLong READ isLong NOTIFY setupChanged)
    Q_PROPERTY(bool showOrderPrice READ showOrderPrice NOTIFY setupChanged)
    Q_PROPERTY(bool showQuantity READ showQuantity NOTIFY setupChanged)
    Q_PROPERTY(int pricePrecision READ pricePrecision NOTIFY setupChanged)
    Q_PROPERTY(int countPrecision READ countPrecision NOTIFY setupChanged)
    Q_PROPERTY(QString priceUnit READ priceUnit NOTIFY setupChanged)
    Q_PROPERTY(QString amountUnit READ amountUnit NOTIFY setupChanged)
    Q_PROPERTY(QString pTrigger READ pTrigger NOTIFY inputsChanged)
    Q_PROPERTY(QString pUpdown READ pUpdown NOTIFY inputsChanged)
    Q_PROPERTY(QString pDelegate READ pDelegate NOTIFY inputsChanged)
    Q_PROPERTY(QString lTrigger READ lTrigger NOTIFY inputsChanged)
    Q_PROPERTY(QString lUpdown READ lUpdown NOTIFY inputsChanged)
    Q_PROPERTY(QString lDelegate READ lDelegate NOTIFY inputsChanged)
    Q_PROPERTY(QString amounts READ amounts NOTIFY inputsChanged)
    Q_PROPERTY(bool pMarket READ pMarket NOTIFY inputsChanged)
    Q_PROPERTY(bool lMarket READ lMarket NOTIFY inputsChanged)
    Q_PROPERTY(int priceType READ priceTypeInt NOTIFY inputsChanged)
    Q_PROPERTY(QString priceTypeTitle READ priceTypeTitle NOTIFY inputsChanged)
    Q_PROPERTY(QString pError READ pError NOTIFY resultsChanged)
    Q_PROPERTY(QString lError READ lError NOTIFY resultsChanged)
    Q_PROPERTY(QString pResult READ pResult NOTIFY resultsChanged)
    Q_PROPERTY(QString lResult READ lResult NOTIFY resultsChanged)
    Q_PROPERTY(QString pFooter READ pFooter NOTIFY resultsChanged)
    Q_PROPERTY(QString lFooter READ lFooter NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList pFooterSpans READ pFooterSpans NOTIFY pFooterSpansChanged)
    Q_PROPERTY(QVariantList lFooterSpans READ lFooterSpans NOTIFY lFooterSpansChanged)
    Q_PROPERTY(double sliderPercent READ sliderPercent NOTIFY inputsChanged)
    Q_PROPERTY(QString maxAmounts READ maxAmounts NOTIFY inputsChanged)
    /// The maximum at the quantity's decimals, for the maximum line.
    Q_PROPERTY(QString maxAmountsText READ maxAmountsText NOTIFY inputsChanged)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY confirmEnabledChanged)

public:
    explicit FuturesStopPLSettingsFormWidgetState(QObject* parent = nullptr);
    ~FuturesStopPLSettingsFormWidgetState() override;

    void setup(KlineMarketType coinType, FuturesStopPLSettingsTabType tab, std::optional<FuturesPositionModel> position);
    /// Reads the slot and the stored price kind; runs once the setup is given.
    Q_INVOKABLE void start();

    int coinType() const { return int(_coinType); }
    void setCoinType(int v);
    int tabType() const { return int(_tab); }
    void setTabType(int v);
    QVariantMap positionMap() const;
    void setPositionMap(const QVariantMap& m);

    bool isLong() const;
    bool showOrderPrice() const { return _tab == FuturesStopPLSettingsTabType::order || _tab == FuturesStopPLSettingsTabType::fixed; }
    bool showQuantity() const { return _tab == FuturesStopPLSettingsTabType::fixed; }
    int pricePrecision() const { return int(symbol().pricePrecision); }
    int countPrecision() const;
    QString priceUnit() const;
    QString amountUnit() const;

    QString pTrigger() const { return input(FuturesStopPLInputType::p_trigger); }
    QString pUpdown() const { return input(FuturesStopPLInputType::p_updown); }
    QString pDelegate() const { return input(FuturesStopPLInputType::p_delegate); }
    QString lTrigger() const { return input(FuturesStopPLInputType::l_trigger); }
    QString lUpdown() const { return input(FuturesStopPLInputType::l_updown); }
    QString lDelegate() const { return input(FuturesStopPLInputType::l_delegate); }
    QString amounts() const { return input(FuturesStopPLInputType::amounts); }
    bool pMarket() const { return _pMarketSelected; }
    bool lMarket() const { return _lMarketSelected; }
    CoinSelectedPrice priceType() const { return _priceType; }
    int priceTypeInt() const { return int(_priceType); }
    QString priceTypeTitle() const;
    QString pError() const { return _pError.value_or(QString()); }
    QString lError() const { return _lError.value_or(QString()); }
    QString pResult() const { return _pResult; }
    QString lResult() const { return _lResult; }
    QString pFooter() const;
    QString lFooter() const;
    QVariantList pFooterSpans() const;
    QVariantList lFooterSpans() const;
    double sliderPercent() const { return _sliderPercent; }
    QString maxAmounts() const { return _maxAmounts; }
    QString maxAmountsText() const;
    bool confirmEnabled() const { return _confirmEnabled; }

    /// A user edit of an input (the form's input change); the text is taken as typed.
    /// What an input shows after the user's edit from `before` to `after`: a negative-only
    /// percentage keeps its "-", and an edit that is not a number of the input's decimals is refused.
    Q_INVOKABLE QString filterEdit(int type, const QString& before, const QString& after) const;
    Q_INVOKABLE void edit(int type, const QString& text);
    Q_INVOKABLE void toggleProfitMarket();
    Q_INVOKABLE void toggleLossMarket();
    /// A row of the price-kind chooser (0 mark, 1 latest, 2 index): stored, and both sections' prices emptied.
    Q_INVOKABLE void choosePriceType(int row);
    /// The price-kind chooser (mark, latest, index) on the stored kind; a pick goes to choosePriceType.
    Q_INVOKABLE void showCoinSelectedPrice();
    Q_INVOKABLE void clearInput();
    Q_INVOKABLE void focusChanged(int type, bool hasFocus);
    /// The slider moved to a whole percentage.
    Q_INVOKABLE void sliderMoved(int percent);
    /// The confirm event: shows the first problem and returns the input to focus (-1 for none).
    Q_INVOKABLE int onConfirm();

    FuturesStopPLState slot() const;

Q_SIGNALS:
    void setupChanged();
    void inputsChanged();
    void resultsChanged();
    /// The footers' styled pieces move with the results.
    void pFooterSpansChanged();
    void lFooterSpansChanged();
    void confirmEnabledChanged();
    void focusRequested(int type);

private:
    QString input(FuturesStopPLInputType t) const { return _inputs[size_t(t)]; }
    /// Sets an input's text as code does; the four price inputs write their slot field too.
    void setInput(FuturesStopPLInputType t, const QString& text);
    void updateSlot(const FuturesStopPLState::Copy& c);
    /// The TP (profit) or SL side's "Market" switch; at market the side's limit price is cleared.
    void toggleDelegateMarket(bool profit);
    void inputValueChanged(FuturesStopPLInputType type, const QString& text);
    void refreshConfirm();
    void updateSliderAmountsText();
    void updateMaxAmounts();
    FuturesSymbolModel symbol() const;
    QString orderPrice() const;
    qint64 zhang() const;
    qint64 positionSize() const;
    QString mathFloatPL(bool isProfit) const;
    QString footer(bool isProfit) const;
    FuturesStopPLFormMath::FooterParts footerParts(bool isProfit) const;
    bool negativeOnly(FuturesStopPLInputType t) const;
    int decimalsOf(FuturesStopPLInputType t) const;

    KlineMarketType _coinType = KlineMarketType::uType;
    FuturesStopPLSettingsTabType _tab = FuturesStopPLSettingsTabType::order;
    std::optional<FuturesPositionModel> _position;
    std::array<QString, 7> _inputs{};
    CoinSelectedPrice _priceType = CoinSelectedPrice::MARK;
    bool _pMarketSelected = true, _lMarketSelected = true;
    std::optional<QString> _pError, _lError;
    QString _pResult = QStringLiteral("--"), _lResult = QStringLiteral("--");
    double _sliderPercent = 100;
    QString _maxAmounts = QStringLiteral("0");
    bool _confirmEnabled = false;
    bool _started = false;
    bool _kindChosen = false; ///< a choice made before the stored kind arrived wins
    Subscription _confirmEvent;
};
