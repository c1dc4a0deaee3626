/*
 * Finds base and quote separately from successively weaker sources; a later source can only supply
 * a half that is still empty and never replaces one already found.
 */
#include "features/trade/spot/utils/spot_order_symbol_display.h"

#include <utility>

namespace {

// Absent and blank text both come out empty, which fill() takes as still to be found.
QString upper(const std::optional<QString>& t) { return t ? t->trimmed().toUpper() : QString(); }

// "eth-usdt", "eth_usdt" and "ethusdt" all give ETH and USDT.
std::optional<std::pair<QString, QString>> splitPair(const std::optional<QString>& raw)
{
    if (!raw)
        return std::nullopt;
    QString t = raw->trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(QLatin1Char('-'), QLatin1Char('_'));
    const qsizetype at = t.indexOf(QLatin1Char('_'));
    // The separator needs text on both sides: "btc_" yields no pair.
    if (at > 0 && at < t.size() - 1)
        return std::make_pair(t.left(at).toUpper(), t.mid(at + 1).toUpper());
    // Must be longer than the suffix, or plain "usdt" would give a pair with an empty base.
    if (t.size() > 4 && t.toLower().endsWith(QLatin1String("usdt")))
        return std::make_pair(t.left(t.size() - 4).toUpper(), QStringLiteral("USDT"));
    return std::nullopt;
}

void fill(QString& base, QString& quote, const std::optional<QString>& text)
{
    if (!base.isEmpty() && !quote.isEmpty())
        return;
    if (const auto pair = splitPair(text)) {
        if (base.isEmpty())
            base = pair->first;
        if (quote.isEmpty())
            quote = pair->second;
    }
}

} // namespace

SpotOrderSymbolDisplay SpotOrderSymbolDisplay::resolve(const std::optional<SpotMarketConfig>& config,
                                                       const std::optional<QString>& rawSymbol)
{
    SpotOrderSymbolDisplay d;
    if (config) {
        d.base = upper(config->baseCurrency);
        d.quote = upper(config->quoteCurrency);
        fill(d.base, d.quote, config->displayName);
    }
    fill(d.base, d.quote, rawSymbol);
    const QString raw = rawSymbol ? rawSymbol->trimmed() : QString();
    // One known half is not enough for a joined label. With base BTC, no quote and raw symbol
    // "btc", the label is "BTC" while base stays filled and quote stays empty.
    if (!d.base.isEmpty() && !d.quote.isEmpty())
        d.label = d.base + QLatin1Char('/') + d.quote;
    else if (!raw.isEmpty())
        d.label = raw.toUpper().replace(QLatin1Char('_'), QLatin1Char('/'));
    else
        d.label = QStringLiteral("--");
    return d;
}

QString SpotOrderSymbolDisplay::labelWithUnit(const QString& label, const QString& unit)
{
    return unit.isEmpty() ? label : label + QLatin1Char('(') + unit + QLatin1Char(')');
}
