/*
 * Holds the text, picture choice and opening call for the sheet that explains limit and market
 * orders. The state keeps two inputs, the tab and the side, and works out its summary, image,
 * height and paragraphs from them on request, so one changed signal covers them all. Paragraphs
 * pass through a pipeline: translated text is split into plain and bold spans, then the spans are
 * escaped and joined as HTML.
 */
#include "features/trade/futures/widgets/futures_order_type_explain.h"

#include "features/trade/futures/utils/futures_dialog_sheet.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QSet>
#include <algorithm>

namespace order_type_explain {

QList<Span> _buildTextSpansWithBold(const QString& text, const QStringList& phrases)
{
    // Longer phrases claim their characters first, so a short phrase can't break up a longer one
    // that contains it. The stable sort keeps the caller's order among phrases of equal length.
    QStringList sorted = phrases;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // Holds the index of each character already claimed by a bold phrase.
    QSet<qsizetype> taken;
    QList<std::pair<qsizetype, QString>> hits;
    for (const QString& p : std::as_const(sorted)) {
        // An empty phrase would match at position 0 and add an empty bold span.
        if (p.isEmpty())
            continue;
        qsizetype from = 0;
        while (true) {
            const qsizetype at = text.indexOf(p, from);
            if (at < 0)
                break;
            bool free = true;
            for (qsizetype i = at; i < at + p.size() && free; ++i)
                free = !taken.contains(i);
            if (free) {
                hits.append({at, p});
                for (qsizetype i = at; i < at + p.size(); ++i)
                    taken.insert(i);
                break;
            }
            // This occurrence overlaps a claimed one, so the search resumes after it. With
            // 1,500(C) inside a claimed 16-character phrase at 0, the next search starts at 8.
            from = at + p.size();
        }
    }
    // Hits were found in order of phrase length, but the cursor below needs them in text order.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<Span> out;
    qsizetype cursor = 0;
    for (const auto& [at, p] : hits) {
        // Skips the empty plain span that would arise when a phrase opens the text or directly
        // follows another.
        if (at > cursor)
            out.append({text.mid(cursor, at - cursor), false});
        out.append({p, true});
        cursor = at + p.size();
    }
    if (cursor < text.size())
        out.append({text.mid(cursor), false});
    return out;
}

// Escaping comes after the split, so phrases are matched against raw text and special characters
// in a translation show literally.
QString richText(const QList<Span>& spans)
{
    QString html;
    for (const Span& s : spans)
        // Emphasis is semi-bold (600), not the 700 that <b> draws.
        html += s.bold ? QStringLiteral("<span style=\"font-weight:600\">") + s.text.toHtmlEscaped() + QStringLiteral("</span>")
                       : s.text.toHtmlEscaped();
    return html;
}

} // namespace order_type_explain

namespace {
QString para(const QString& text, const QStringList& bold)
{
    return order_type_explain::richText(order_type_explain::_buildTextSpansWithBold(text, bold));
}
} // namespace

void FuturesOrderTypeExplainState::setSelectedTab(int tab)
{
    // Tab 0 is the limit order and 1 the market order; other values leave the state unchanged.
    if (tab < 0 || tab > 1)
        return;
    updateProperty(this, _tab, tab, &FuturesOrderTypeExplainState::changed);
}

void FuturesOrderTypeExplainState::setIsBuy(bool buy)
{
    updateProperty(this, _buy, buy, &FuturesOrderTypeExplainState::changed);
}

QString FuturesOrderTypeExplainState::summary() const
{
    return _tab == 0 ? lt("futures_order_type_explain_limit_order_desc") : lt("futures_order_type_explain_market_order_desc");
}

QString FuturesOrderTypeExplainState::image() const
{
    if (_tab == 1)
        return QStringLiteral("icon_contract_new_xian");
    return _buy ? QStringLiteral("icon_contract_new_shi_buy") : QStringLiteral("icon_contract_new_shi_sell");
}

int FuturesOrderTypeExplainState::imageHeight() const
{
    // Heights go with the pictures chosen in image(), so change both together. The market tab
    // gives 94 whatever the side.
    return _tab == 1 ? 94 : _buy ? 143 : 112;
}

QStringList FuturesOrderTypeExplainState::paragraphs() const
{
    const QString example = lt("futures_order_type_explain_example");
    if (_tab == 1) {
        // The same string fills the placeholder and serves as the bold phrase, so the search finds
        // exactly what was inserted.
        const QString counterparty = lt("futures_order_type_explain_counterparty_price");
        const QString note = lt("futures_order_type_explain_note");
        return {para(lt("futures_order_type_explain_market_order_desc_detail", {counterparty}), {counterparty}),
                para(note + lt("futures_order_type_explain_market_order_note"), {note})};
    }
    if (_buy) {
        // The suffix is part of the phrase, so it turns bold together with the price.
        const QString c = QStringLiteral("1,500(C)") + lt("contract_page_or_below");
        const QString b = QStringLiteral("3,000(B)") + lt("contact_page_or_above");
        return {para(lt("futures_order_type_explain_limit_buy_desc"), {}), para(example, {example}),
                para(lt("futures_order_type_explain_limit_buy_example_1", {c}), {c}),
                para(QStringLiteral("2)") + lt("futures_order_type_explain_limit_buy_example_2", {b}), {b})};
    }
    const QString b = QStringLiteral("3,000(B)");
    const QString c = QStringLiteral("1,500(C)");
    return {para(lt("futures_order_type_explain_limit_sell_desc"), {}), para(example, {example}),
            para(QStringLiteral("1)") + lt("futures_order_type_explain_limit_sell_example_1", {b}), {b}),
            para(QStringLiteral("2)") + lt("futures_order_type_explain_limit_sell_example_2", {c}), {c})};
}

void FuturesOrderTypeExplainDialog::show()
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/futures/widgets/FuturesOrderTypeExplainDialog.qml"));
    AppErrorZone::run(showFuturesSheet(page));
}
