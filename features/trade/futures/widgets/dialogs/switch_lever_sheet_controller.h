#pragma once
// The leverage sheet of a contract: one leverage for both sides in cross mode, one per side (two
// tabs) in isolated mode; the largest position value the brackets allow at the chosen leverage;
// Confirm (debounced) refuses a leverage above the bracket for the value held, else sends it.
#include "features/trade/futures/global_state/futures_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class SwitchLeverSheetController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool cross READ cross NOTIFY changed)
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY changed)
    Q_PROPERTY(int leverage READ leverage NOTIFY changed)
    Q_PROPERTY(int maxLeverage READ maxLeverage NOTIFY changed)
    Q_PROPERTY(double sliderPosition READ sliderPosition NOTIFY changed)
    Q_PROPERTY(QString maxNominalText READ maxNominalText NOTIFY changed)
    Q_PROPERTY(QString coinUnit READ coinUnit NOTIFY changed)
    Q_PROPERTY(bool longColour READ longColour CONSTANT)

public:
    static inline const QString kDebounceTag = QStringLiteral("adjust-lever");
    static constexpr qint64 kDebounceMs = 500;

    SwitchLeverSheetController(KlineMarketType kind, LongShortDirection direction, std::optional<FuturesPositionModel> position,
                               FuturesSymbolModel symbol, QObject* parent = nullptr);
    ~SwitchLeverSheetController() override;

    bool cross() const { return mLeverageType == LeverageType::CROSS; }
    int tabIndex() const { return mLongShortDirection == LongShortDirection::LONG ? 0 : 1; }
    void setTabIndex(int index);
    int leverage() const { return int(_current); }
    int maxLeverage() const { return int(_max); }
    double sliderPosition() const { return _max > 0 ? double(_current) / double(_max) : 1.0; }
    QString maxNominalText() const;
    QString coinUnit() const;
    bool longColour() const { return _direction == LongShortDirection::LONG; }

    /// Sets the leverage, capped at the maximum.
    Q_INVOKABLE void updateLeverValue(int leverage);
    /// A slider position (0..1) as a whole leverage, never below 1.
    Q_INVOKABLE void slideTo(double position);
    /// Confirm: the gate when the account is not open, else the debounced check and request.
    Q_INVOKABLE void confirm();

    /// The checks and requests of Confirm; true when the leverage was changed.
    QCoro::Task<bool> fetchUpdate();
    /// The brackets in use: the sheet's own once fetched, else the state's.
    QList<FuturesLeverageModel> brackets() const;
    void setBrackets(QList<FuturesLeverageModel> brackets);
    /// The sheet's own brackets have arrived.
    bool hasOwnBrackets() const { return _brackets.has_value(); }

    /// The maximum position value text at the current leverage, over the brackets in use.
    QString getCurrentLeverMaxOpenNominal() const;
    /// The highest leverage the held position's value allows, over the brackets in use.
    std::optional<qint64> getPositionValueMaxLever() const;

    /// The largest bracket ceiling among brackets allowing the leverage, "," grouped; "--" when none.
    static QString maxOpenNominal(const QList<FuturesLeverageModel>& brackets, qint64 leverage);
    /// The highest leverage the held value allows: the smallest bracket covering it, the last bracket
    /// above every ceiling; none without brackets (the back end decides).
    static std::optional<qint64> positionValueMaxLever(const QList<FuturesLeverageModel>& brackets, const Decimal& value);
    /// The leverage's largest bracket, or the contract's initial leverage without brackets.
    static qint64 maxLeverageOf(const QList<FuturesLeverageModel>& brackets, const std::optional<FuturesPositionModel>& position,
                                const FuturesSymbolModel& symbol);

    /// The sheet is closed by this (tests count it).
    static void setCloseHook(std::function<void()> close);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> loadBrackets();
    void reload();
    Decimal heldValue() const;

    KlineMarketType _kind;
    LongShortDirection _direction;
    std::optional<FuturesPositionModel> _position;
    FuturesSymbolModel _symbol;
    LeverageType mLeverageType = LeverageType::CROSS;
    LongShortDirection mLongShortDirection = LongShortDirection::LONG;
    qint64 _current = 1, _max = 1;
    std::optional<QList<FuturesLeverageModel>> _brackets;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

/// Opens the sheet for the state's contract and the side's position of it.
void showSwitchLeverSheet(KlineMarketType kind, LongShortDirection direction);
