#pragma once
// The working copy behind the indicator parameter pages. A fixed-field page (BOLL, SAR, MACD, KDJ, RSI,
// WR, OBV, StochRSI) edits one record; the MA/EMA page edits the ten lines. Confirm hands the copy to the
// indicator holder, which redraws the charts and stores it; Reset only refills the copy.
#include "features/trade/common/kline_settings/kline_indicator_params.h"
#include "platform/core/clock.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class IndicatorSettingsPageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString title READ title NOTIFY kindChanged)
    /// "form", "list" or "colors".
    Q_PROPERTY(QString layout READ layout NOTIFY kindChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    /// Numeric fields: {label, field, decimal, max, decimals, text}.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)
    /// Colour rows: {label, field, color} (list layout: also valueField and text).
    Q_PROPERTY(QVariantList colorRows READ colorRows NOTIFY changed)

public:
    explicit IndicatorSettingsPageController(QObject* parent = nullptr);

    QString kind() const { return _kind; }
    void setKind(const QString& kind);
    QString title() const;
    QString layout() const;
    bool loaded() const { return _loaded; }
    QVariantList fields() const;
    QVariantList colorRows() const;

    /// A field's new text after the input filter; stores the value once loaded. Returns the text to show.
    Q_INVOKABLE QString edit(const QString& field, const QString& text);
    Q_INVOKABLE void pickColor(const QString& field, qint64 color);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void reset();
    /// Starts loading the saved record (the page calls it when made).
    Q_INVOKABLE void load();

    const OrderedJson& copy() const { return _copy; }

Q_SIGNALS:
    void kindChanged();
    void changed();
    /// The page should close (after Confirm).
    void closeRequested();

private:
    struct Field
    {
        const char* label; // a localisation key, or a fixed text
        const char* field;
        bool decimal;
        const char* max;
        int decimals; // -1: no limit
    };
    struct ColorRow
    {
        const char* label;
        const char* field;
        const char* valueField; // list layout only
    };
    std::vector<Field> fieldDefs() const;
    std::vector<ColorRow> specColors() const;
    QString textOf(const Field& f) const;

    QString _kind = QStringLiteral("boll");
    OrderedJson _copy;
    bool _loaded = false;
    Timer _loading;
};

class MaEmaPageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString indicatorName READ indicatorName WRITE setIndicatorName NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    /// {isChecked, text, color} per line.
    Q_PROPERTY(QVariantList lines READ lines NOTIFY changed)

public:
    explicit MaEmaPageController(QObject* parent = nullptr);
    QString indicatorName() const { return _name; }
    void setIndicatorName(const QString& name);
    bool loaded() const { return _loaded; }
    QVariantList lines() const;
    const std::vector<ProxyData>& data() const { return _lines; }

    Q_INVOKABLE void load();
    Q_INVOKABLE QString edit(int line, const QString& text);
    Q_INVOKABLE void focusIn(int line);
    Q_INVOKABLE void focusOut(int line);
    Q_INVOKABLE void tick(int line);
    Q_INVOKABLE void pickColor(int line, qint64 color);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    QString _name = QStringLiteral("MA");
    std::vector<ProxyData> _lines;
    bool _loaded = false;
    Timer _loading;
};
