/*
 * Holds unsaved edits of chart indicator parameters for two QML pages: one edits a single JSON
 * record chosen by kind, the other a vector of MA or EMA lines. Data enters through load(), on a
 * zero timer, or through reset() with the defaults, and reaches the indicator holder only through
 * confirm(). In between, the edit calls change the working copy alone, and the list properties are
 * rebuilt from it at each read. The field and colour tables drive display, filtering and defaults,
 * so their names must match the record's JSON keys.
 */
#include "features/trade/kline/pages/line/indicator_settings_page_controller.h"

#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/common/kline_settings/kline_indicator_prefs.h"
#include "features/trade/common/utils/input_formatter/number_input_filter.h"
#include "l10n/lt_runtime.h"
#include "platform/core/property_update.h"

namespace {

// Tries one significant digit, then more, until the text parses back to exactly v. For 1.26 it
// passes over 1 and 1.3 and returns 1.26 at three digits.
QString shortestReal(double v)
{
    for (int p = 1; p <= 17; ++p) {
        QString t = QString::number(v, 'g', p);
        if (t.toDouble() == v) {
            // A whole number gets a fraction part, so 2 becomes 2.0; text with an exponent is left
            // alone, since a suffix there would spoil the number.
            if (!t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e')))
                t += QStringLiteral(".0");
            return t;
        }
    }
    // Seventeen significant digits identify any finite double, so finite values have returned by
    // now; NaN, which never equals itself, ends up here.
    return QString::number(v, 'g', 17);
}

} // namespace

IndicatorSettingsPageController::IndicatorSettingsPageController(QObject* parent) : QObject(parent) {}

// Drops the old kind's record, because its keys mean nothing to the new one; load() or reset()
// must follow before edits are kept. Both signals are needed: title and layout listen to
// kindChanged, the loaded flag and the lists to changed.
void IndicatorSettingsPageController::setKind(const QString& kind)
{
    if (_kind == kind)
        return;
    _kind = kind;
    _loaded = false;
    _copy = OrderedJson();
    Q_EMIT kindChanged();
    Q_EMIT changed();
}

// An unknown kind gives an empty title.
QString IndicatorSettingsPageController::title() const
{
    static const QHash<QString, QString> titles{{"boll", "BOLL"}, {"sar", "SAR"}, {"macd", "MACD"}, {"kdj", "KDJ"},
                                                {"rsi", "RSI"},   {"wr", "WR"},   {"obv", "OBV"},   {"stochRSI", "StochRSI"}};
    return titles.value(_kind);
}

QString IndicatorSettingsPageController::layout() const
{
    if (_kind == QLatin1String("rsi") || _kind == QLatin1String("wr"))
        return QStringLiteral("list");
    if (_kind == QLatin1String("obv"))
        return QStringLiteral("colors");
    return QStringLiteral("form");
}

// The order here is the order on the page. Each entry gives label, JSON key, whether the value is
// a real number, the largest value passed to the input filter, and the decimals allowed. A kind
// without numeric fields, such as obv, gets an empty list, which also makes edit() pass its text
// through untouched.
std::vector<IndicatorSettingsPageController::Field> IndicatorSettingsPageController::fieldDefs() const
{
    if (_kind == QLatin1String("boll"))
        return {{"calculation_period", "period", false, "999", 0}, {"bandwidth", "bandwidth", true, "999.99", 2}};
    if (_kind == QLatin1String("sar"))
        return {{"start", "startValue", true, "1", -1}, {"maximum", "maxValue", true, "1", -1}};
    if (_kind == QLatin1String("macd"))
        return {{"short_period", "shortPeriod", false, "999", 0},
                {"long_period", "longPeriod", false, "999", 0},
                {"moving_average_period", "avgPeriod", false, "999", 0}};
    if (_kind == QLatin1String("kdj"))
        return {{"calculation_period", "period", false, "999", 0},
                {"moving_average_period_1", "avgPeriod1", false, "999", 0},
                {"moving_average_period_2", "avgPeriod2", false, "999", 0}};
    if (_kind == QLatin1String("stochRSI"))
        return {{"rsi_period", "rsiPeriod", false, "999", 0},
                {"stoch_period", "stochPeriod", false, "999", 0},
                {"smooth_k", "kValue", false, "999", 0},
                {"smooth_d", "dValue", false, "999", 0}};
    if (_kind == QLatin1String("rsi"))
        return {{"RSI1", "rsi1Value", false, "999", 0}, {"RSI2", "rsi2Value", false, "999", 0}, {"RSI3", "rsi3Value", false, "999", 0}};
    if (_kind == QLatin1String("wr"))
        return {{"WR1", "wr1Value", false, "999", 0}, {"WR2", "wr2Value", false, "999", 0}};
    return {};
}

// The third member names the number edited beside the colour, and must be a key that fieldDefs()
// also lists, or edit() would not find it. It is an empty string, never null, where a row has only
// a colour.
std::vector<IndicatorSettingsPageController::ColorRow> IndicatorSettingsPageController::specColors() const
{
    if (_kind == QLatin1String("boll"))
        return {{"UP", "upColor", ""}, {"MB", "mbColor", ""}, {"DN", "dnColor", ""}};
    if (_kind == QLatin1String("sar"))
        return {{"SAR", "sarColor", ""}};
    if (_kind == QLatin1String("macd"))
        return {{"DIF", "difColor", ""}, {"DEA", "deaColor", ""}};
    if (_kind == QLatin1String("kdj"))
        return {{"K", "kColor", ""}, {"D", "dColor", ""}, {"J", "jColor", ""}};
    if (_kind == QLatin1String("stochRSI"))
        return {{"K", "kColor", ""}, {"D", "dColor", ""}};
    if (_kind == QLatin1String("rsi"))
        return {{"RSI1", "rsi1Color", "rsi1Value"}, {"RSI2", "rsi2Color", "rsi2Value"}, {"RSI3", "rsi3Color", "rsi3Value"}};
    if (_kind == QLatin1String("wr"))
        return {{"WR1", "wr1Color", "wr1Value"}, {"WR2", "wr2Color", "wr2Value"}};
    if (_kind == QLatin1String("obv"))
        return {{"OBV", "obvColor", ""}};
    return {};
}

QString IndicatorSettingsPageController::textOf(const Field& f) const
{
    // The order matters: on a const JSON object, operator[] with a missing key is undefined, and
    // get() on a null value throws. An empty text therefore stands for not loaded, absent or
    // cleared.
    if (!_loaded || !_copy.contains(f.field) || _copy[f.field].is_null())
        return QString();
    const auto& v = _copy[f.field];
    if (f.decimal)
        return shortestReal(v.get<double>());
    return QString::number(v.get<qint64>());
}

QVariantList IndicatorSettingsPageController::fields() const
{
    QVariantList out;
    for (const Field& f : fieldDefs()) {
        const bool key = layout() == QLatin1String("form"); // form labels are texts by key, list labels fixed
        out << QVariantMap{{"label", key ? LtRuntime::textByKey(QString::fromLatin1(f.label)) : QString::fromLatin1(f.label)},
                           {"field", QString::fromLatin1(f.field)},
                           {"decimal", f.decimal},
                           {"max", QString::fromLatin1(f.max)},
                           {"decimals", f.decimals},
                           {"text", textOf(f)}};
    }
    return out;
}

QVariantList IndicatorSettingsPageController::colorRows() const
{
    QVariantList out;
    for (const ColorRow& c : specColors()) {
        // Kept in 64 bits because the value, 4294952019, is beyond a signed 32-bit int and would
        // turn negative there.
        qint64 color = 0xFFFFC453; // shown until loaded
        if (_loaded && _copy.contains(c.field) && _copy[c.field].is_number_integer())
            color = _copy[c.field].get<qint64>();
        QVariantMap row{{"label", QString::fromLatin1(c.label)}, {"field", QString::fromLatin1(c.field)}, {"color", color}};
        // Tests the first character, so the empty string means there is no number beside this
        // colour.
        if (*c.valueField) {
            row.insert("valueField", QString::fromLatin1(c.valueField));
            // A throwaway Field is enough here, since textOf() reads only the key and the decimal
            // flag.
            row.insert("text", textOf(Field{c.label, c.valueField, false, "999", 0}));
        }
        out << row;
    }
    return out;
}

void IndicatorSettingsPageController::load()
{
    // The callback reads _kind when it runs, so a kind set while the load is pending is the one
    // loaded. Until then the fields show empty and edits are not stored.
    _loading = Timer::singleShot(0, [this] {
        _copy = KlineIndicatorPrefs::recordJson(_kind);
        _loaded = true;
        Q_EMIT changed();
    }, this);
}

// Does not emit changed, so the caller has to display the returned text itself. An unknown field
// name gets its text back unfiltered.
QString IndicatorSettingsPageController::edit(const QString& field, const QString& text)
{
    std::optional<Field> def;
    for (const Field& f : fieldDefs())
        if (field == QLatin1String(f.field))
            def = f;
    if (!def)
        return text;
    // A negative decimals count becomes nullopt, so the start and maximum of sar take any number
    // of decimals while bandwidth stops at two.
    const QString shown = formatNumberText(text, QString::fromLatin1(def->max),
                                           def->decimals < 0 ? std::nullopt : std::optional<int>(def->decimals));
    if (!_loaded)
        return shown;
    const std::string key = field.toStdString();
    if (def->decimal) {
        bool ok = false;
        const double v = shown.toDouble(&ok);
        if (ok)
            _copy[key] = v; // a text that is no number keeps the last value
        return shown;
    }
    // Zero is no usable period, so it is shown as empty and held as null, which confirm() later
    // replaces with the default. Typing 14 stores the integer 14.
    if (shown == QLatin1String("0") || shown.isEmpty()) {
        _copy[key] = nullptr;
        return QString();
    }
    _copy[key] = shown.toInt();
    return shown;
}

// Ignored before loading, and when the colour is already the stored one, which avoids a needless
// rebuild of the lists.
void IndicatorSettingsPageController::pickColor(const QString& field, qint64 color)
{
    const std::string key = field.toStdString();
    if (!_loaded || (_copy.contains(key) && _copy[key].is_number_integer() && _copy[key].get<qint64>() == color))
        return;
    // The unsigned type keeps the JSON number between 0 and 4294967295, so reading it back as
    // qint64 never gives a negative colour.
    _copy[key] = quint32(color);
    Q_EMIT changed();
}

// Closes the page in either case, but stores only a loaded copy. A new kind needs a branch here as
// well as entries in the title, layout, field and colour tables; without the branch its edits
// would be dropped on closing.
void IndicatorSettingsPageController::confirm()
{
    if (_loaded) {
        // Fields left empty are saved with their default.
        const OrderedJson defaults = KlineIndicatorPrefs::defaultJson(_kind);
        for (const Field& f : fieldDefs())
            if (!_copy.contains(f.field) || _copy[f.field].is_null())
                _copy[f.field] = defaults[f.field];
        KlineIndicatorParamsState* state = klineIndicatorParamsProvider();
        // Going through text turns the ordered JSON into the plain nlohmann::json that is handed
        // to the fromJson() calls.
        const nlohmann::json j = nlohmann::json::parse(_copy.dump());
        if (_kind == QLatin1String("boll"))
            state->updateBoll(BollData::fromJson(j));
        else if (_kind == QLatin1String("sar"))
            state->updateSar(SarData::fromJson(j));
        else if (_kind == QLatin1String("macd"))
            state->updateMacd(MacdData::fromJson(j));
        else if (_kind == QLatin1String("kdj"))
            state->updateKdj(KdjData::fromJson(j));
        else if (_kind == QLatin1String("rsi"))
            state->updateRsi(RsiData::fromJson(j));
        else if (_kind == QLatin1String("wr"))
            state->updateWr(WrData::fromJson(j));
        else if (_kind == QLatin1String("obv"))
            state->updateObv(ObvData::fromJson(j));
        else if (_kind == QLatin1String("stochRSI"))
            state->updateStochRSI(StochRSIData::fromJson(j));
    }
    Q_EMIT closeRequested();
}

// Marks the copy as loaded, so confirm() will store the defaults even if load() never ran. The
// holder is untouched until then.
void IndicatorSettingsPageController::reset()
{
    _copy = KlineIndicatorPrefs::defaultJson(_kind);
    _loaded = true;
    Q_EMIT changed();
}

// ---- MA / EMA ------------------------------------------------------------------------------------

MaEmaPageController::MaEmaPageController(QObject* parent) : QObject(parent) {}

// The name picks the list that load() reads and confirm() writes, but the lines already held stay
// as they are. Set it before load().
void MaEmaPageController::setIndicatorName(const QString& name)
{
    updateProperty(this, _name, name, &MaEmaPageController::changed);
}

// A line without a period gives an empty text, not 0.
QVariantList MaEmaPageController::lines() const
{
    QVariantList out;
    for (const ProxyData& l : _lines)
        out << QVariantMap{{"isChecked", l.isChecked},
                           {"text", l.referenceValue ? QString::number(*l.referenceValue) : QString()},
                           {"color", qint64(l.color)}};
    return out;
}

void MaEmaPageController::load()
{
    _loading = Timer::singleShot(0, [this] {
        const auto ma = KlineIndicatorPrefs::read();
        // Any name other than MA selects the EMA lines. The vector is copied, so edits stay on
        // this page until confirm().
        _lines = _name == QLatin1String("MA") ? *ma.ma : *ma.ema;
        _loaded = true;
        Q_EMIT changed();
    }, this);
}

// Filters first, so even an index out of range gets usable text back; before loading there are no
// lines and nothing is stored. Empty or 0 clears the period and leaves the tick alone. As changed
// is not emitted, the caller shows the result.
QString MaEmaPageController::edit(int line, const QString& text)
{
    const QString shown = formatNumberText(text, QStringLiteral("999"), 0);
    if (line < 0 || size_t(line) >= _lines.size())
        return shown;
    if (shown.isEmpty() || shown == QLatin1String("0")) {
        _lines[size_t(line)].referenceValue.reset();
        return QString();
    }
    _lines[size_t(line)].referenceValue = shown.toInt();
    return shown;
}

// Entering a line's input ticks it, even if its period is still empty.
void MaEmaPageController::focusIn(int line)
{
    if (line < 0 || size_t(line) >= _lines.size())
        return;
    _lines[size_t(line)].isChecked = true;
    Q_EMIT changed();
}

// Leaving a line empty gives it period 1, the counterpart of edit(), which lets it be empty while
// typing.
void MaEmaPageController::focusOut(int line)
{
    if (line < 0 || size_t(line) >= _lines.size() || _lines[size_t(line)].referenceValue)
        return;
    _lines[size_t(line)].referenceValue = 1;
    Q_EMIT changed();
}

void MaEmaPageController::tick(int line)
{
    if (line < 0 || size_t(line) >= _lines.size())
        return;
    ProxyData& l = _lines[size_t(line)];
    // A line being ticked needs a period, so an empty one gets 1. Unticking keeps the period for
    // the next tick.
    if (!l.isChecked && !l.referenceValue)
        l.referenceValue = 1;
    l.isChecked = !l.isChecked;
    Q_EMIT changed();
}

void MaEmaPageController::pickColor(int line, qint64 color)
{
    if (line < 0 || size_t(line) >= _lines.size() || _lines[size_t(line)].color == quint32(color))
        return;
    _lines[size_t(line)].color = quint32(color);
    Q_EMIT changed();
}

// Replaces the whole list of the chosen name, unticked lines included.
void MaEmaPageController::confirm()
{
    if (_loaded) {
        if (_name == QLatin1String("MA"))
            klineIndicatorParamsProvider()->updateMA(_lines);
        else
            klineIndicatorParamsProvider()->updateEMA(_lines);
    }
    Q_EMIT closeRequested();
}

// MA and EMA share the same defaults, so the name plays no part here.
void MaEmaPageController::reset()
{
    _lines = DefaultKlineData::getDefaultMaEmaData();
    _loaded = true;
    Q_EMIT changed();
}
