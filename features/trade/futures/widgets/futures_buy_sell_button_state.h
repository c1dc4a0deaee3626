#pragma once
// The two order buttons of the futures form with the rows above them: estimated liquidation
// prices (also published for the confirmation sheet), maxima, margins or closable sizes, the
// labels and quantity captions, and the limit order's time in force.
#include "features/trade/futures/global_state/futures_state.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QVariantMap>
#include <vector>

class FuturesBuySellButtonWidgetState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(bool pageVisible READ pageVisible WRITE setPageVisible NOTIFY changed)
    // Each row notifies on its own: a new price moves a few figures, and only their bindings run again.
    Q_PROPERTY(bool showLiq READ showLiq NOTIFY showLiqChanged)
    Q_PROPERTY(QString liqLong READ liqLong NOTIFY liqLongChanged)
    Q_PROPERTY(QString liqShort READ liqShort NOTIFY liqShortChanged)
    Q_PROPERTY(QString maxLong READ maxLong NOTIFY maxLongChanged)
    Q_PROPERTY(QString maxShort READ maxShort NOTIFY maxShortChanged)
    Q_PROPERTY(QString marginLong READ marginLong NOTIFY marginLongChanged)
    Q_PROPERTY(QString marginShort READ marginShort NOTIFY marginShortChanged)
    Q_PROPERTY(QString closeLong READ closeLong NOTIFY closeLongChanged)
    Q_PROPERTY(QString closeShort READ closeShort NOTIFY closeShortChanged)
    Q_PROPERTY(QString buyLabel READ buyLabel NOTIFY buyLabelChanged)
    Q_PROPERTY(QString sellLabel READ sellLabel NOTIFY sellLabelChanged)
    Q_PROPERTY(QString buyCaption READ buyCaption NOTIFY buyCaptionChanged)
    Q_PROPERTY(QString sellCaption READ sellCaption NOTIFY sellCaptionChanged)
    Q_PROPERTY(bool canPlace READ canPlace NOTIFY canPlaceChanged)
    Q_PROPERTY(QString strategy READ strategy NOTIFY strategyChanged)

public:
    explicit FuturesBuySellButtonWidgetState(QObject* parent = nullptr);

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    /// Every row by name, for the form's whole map (QML binds the rows' own properties).
    QVariantMap texts() const { return _texts; }
    bool showLiq() const { return _texts.value(QStringLiteral("showLiq")).toBool(); }
    QString liqLong() const { return text("liqLong"); }
    QString liqShort() const { return text("liqShort"); }
    QString maxLong() const { return text("maxLong"); }
    QString maxShort() const { return text("maxShort"); }
    QString marginLong() const { return text("marginLong"); }
    QString marginShort() const { return text("marginShort"); }
    QString closeLong() const { return text("closeLong"); }
    QString closeShort() const { return text("closeShort"); }
    QString buyLabel() const { return text("buyLabel"); }
    QString sellLabel() const { return text("sellLabel"); }
    QString buyCaption() const { return text("buyCaption"); }
    QString sellCaption() const { return text("sellCaption"); }
    bool canPlace() const { return _texts.value(QStringLiteral("canPlace")).toBool(); }
    QString strategy() const { return text("strategy"); }
    /// While the page is hidden changes are skipped; shown again, the rows are worked out anew.
    bool pageVisible() const { return _pageVisible; }
    void setPageVisible(bool visible);

    /// The rows and labels for the state as it is (the closable sizes only while closing, "--" else);
    /// writes both liquidation prices to their providers.
    static QVariantMap rowsOf(const FuturesState& state, KlineMarketType kind, bool signedIn);

Q_SIGNALS:
    /// Any row, the market kind or the page's visibility.
    void changed();
    void showLiqChanged();
    void liqLongChanged();
    void liqShortChanged();
    void maxLongChanged();
    void maxShortChanged();
    void marginLongChanged();
    void marginShortChanged();
    void closeLongChanged();
    void closeShortChanged();
    void buyLabelChanged();
    void sellLabelChanged();
    void buyCaptionChanged();
    void sellCaptionChanged();
    void canPlaceChanged();
    void strategyChanged();

private:
    void follow();
    void recompute();
    QString text(const char* key) const { return _texts.value(QLatin1String(key)).toString(); }

    KlineMarketType _kind = KlineMarketType::uType;
    QVariantMap _texts;
    bool _pageVisible = true;
    std::vector<Subscription> _subs;
};
