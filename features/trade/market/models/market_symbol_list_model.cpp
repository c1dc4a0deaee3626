/*
 * Serves market rows to a list view through pointers, whether the rows sit in the model's own list
 * or with the caller. Both setRows overloads end in replace, which picks a reset or a partial
 * redraw and swaps pointers, versions and owned rows together. data then answers each role from
 * the row pointed to. The fiat text is worked out on request and never stored, so a new currency
 * or rate only has to announce that one role.
 */
#include "features/trade/market/models/market_symbol_list_model.h"

#include "common/service/currency_service.h"
#include "platform/get/get.h"

MarketSymbolListModel::MarketSymbolListModel(QObject* parent) : QAbstractListModel(parent)
{
    // Looked up once, so these connections exist only if the service is registered before the
    // model is built.
    if (CurrencyService* currency = Get::tryFind<CurrencyService>()) {
        connect(currency, &CurrencyService::currentFiatCurrencyChanged, this, &MarketSymbolListModel::_fiatChanged);
        connect(currency, &CurrencyService::convertMapChanged, this, &MarketSymbolListModel::_fiatChanged);
    }
}

// A close of 1.239 with precision 2 is converted as 1.23; a row without a precision keeps up to 8
// decimals.
QString MarketSymbolListModel::fiatText(const MarketListRow& row)
{
    // The price as shown (cut to its precision), without grouping; no price counts as 0.
    const QString price = row.close ? row.close->truncate(row.pricePrecision.value_or(8)).toPlainString() : QStringLiteral("0");
    const CurrencyService* currency = Get::tryFind<CurrencyService>();
    // Without the service the amount is asked for in the default currency with an empty rate map.
    if (!currency)
        return CurrencyService::getFiatAmount(price, row.quote, BusinessConfig::defaultFiatCurrency(), {});
    return CurrencyService::getFiatAmount(price, row.quote, currency->currentFiatCurrency(), currency->convertMap());
}

void MarketSymbolListModel::_fiatChanged()
{
    // With no rows the last index would be -1, which is no valid range to announce.
    if (!_rows.empty())
        emit dataChanged(index(0), index(int(_rows.size()) - 1), {FiatTextRole});
}

SpotMarketUiItem MarketSymbolListModel::spotUiItem(const MarketListRow& row)
{
    SpotMarketUiItem item;
    item.symbol.symbol = row.symbol;
    item.symbol.baseCurrency = row.base;
    item.symbol.quoteCurrency = row.quote;
    item.isStar = row.isStar;
    item.checked = row.checked;
    // Without a search the span lists stay empty, and only the currencies and flags are carried
    // over.
    if (row.hasSpans) {
        const auto runs = [](const MatchSpans& spans) {
            QList<PairSpan> out;
            for (const MatchSpan& s : spans)
                out.append(PairSpan{s.text, s.highlighted});
            return out;
        };
        item.baseSpans = runs(row.baseSpans);
        item.quoteSpans = runs(row.quoteSpans);
    }
    return item;
}

int MarketSymbolListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant MarketSymbolListModel::data(const QModelIndex& index, int role) const
{
    // Also turns away rows past the end and indexes of other models, which the unchecked vector
    // access below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MarketListRow& r = *_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case PairTextRole: return r.pairText();
    case SymbolRole: return r.symbol;
    case BaseTextRole: return r.base;
    case QuoteTextRole: return r.quote;
    case HasSpansRole: return r.hasSpans;
    case BaseRichRole: return r.hasSpans ? spansToRichText(r.baseSpans) : QString();
    case QuoteRichRole: return r.hasSpans ? spansToRichText(r.quoteSpans) : QString();
    case PairRichRole: return r.hasSpans ? spansToRichText(r.pairSpans) : QString();
    case VolumeTextRole: return QStringLiteral("VOL ") + r.volumeText;
    case PriceTextRole: return r.priceText;
    case ChangeTextRole: return r.changeText;
    case ChangeSignRole: return r.sign;
    case IsStarRole: return r.isStar;
    case IsPerpetualRole: return r.isPerpetual();
    case CheckedRole: return r.checked;
    case FiatTextRole: return fiatText(r);
    case IconUrlRole: return r.iconUrl;
    case ListingDateRole: return r.listingDate();
    // Built anew on every request, so the row itself keeps no copy of these runs.
    case PairHighlightSpansRole: return PairSpan::toVariantList(spotUiItem(r).getPairHighlightSpans());
    default: return {};
    }
}

QHash<int, QByteArray> MarketSymbolListModel::roleNames() const
{
    // Delegates bind to these names, so renaming one here breaks them without a compile error.
    return {{SymbolRole, "symbol"},         {PairTextRole, "pairText"},     {BaseTextRole, "baseText"},
            {QuoteTextRole, "quoteText"},   {HasSpansRole, "hasSpans"},     {BaseRichRole, "baseRich"},
            {QuoteRichRole, "quoteRich"},   {PairRichRole, "pairRich"},     {VolumeTextRole, "volumeText"},
            {PriceTextRole, "priceText"},   {ChangeTextRole, "changeText"}, {ChangeSignRole, "changeSign"},
            {IsStarRole, "isStar"},         {IsPerpetualRole, "isPerpetual"}, {CheckedRole, "checked"},
            {FiatTextRole, "fiatText"},     {IconUrlRole, "iconUrl"},       {ListingDateRole, "listingDate"},
            {PairHighlightSpansRole, "pairHighlightSpans"}};
}

// differs gets the new row and its position, and compares it with what _rows and _versions still
// hold; that is why it runs before take. The result is the number of rows redrawn.
template<class Differs>
int MarketSymbolListModel::replace(MarketListRows::Pointers rows, const Differs& differs, QList<MarketListRow> owned,
                                   const std::vector<quint64>* versions)
{
    // Sizes are compared first because the loop indexes both lists; it stops at the first symbol
    // that differs.
    bool sameOrder = rows.size() == _rows.size();
    // A kept row's symbol is the shown row's own text: one pointer compare, no characters read.
    for (std::size_t i = 0; sameOrder && i < rows.size(); ++i)
        sameOrder = rows[i] == _rows[i] || rows[i]->symbol.isSharedWith(_rows[i]->symbol) || rows[i]->symbol == _rows[i]->symbol;
    // Replacing _owned may free the rows shown before, so nothing may read the old pointers after
    // this. The versions come last because, without a list from the caller, they are read from the
    // new rows.
    const auto take = [&] {
        _rows = std::move(rows);
        _owned = std::move(owned);
        if (versions) {
            _versions = *versions;
            return;
        }
        _versions.resize(_rows.size());
        for (std::size_t i = 0; i < _rows.size(); ++i)
            _versions[i] = _rows[i]->version;
    };
    if (!sameOrder) {
        // Has to be worked out before take moves rows away and _rows gets its new size.
        const bool countChanges = rows.size() != _rows.size();
        // The view may still read the rows it shows until the reset begins.
        beginResetModel();
        take();
        endResetModel();
        if (countChanges)
            emit countChanged();
        return int(_rows.size());
    }
    // Told apart while the rows replaced can still be read, redrawn once the new ones are in.
    std::vector<bool> changed(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        changed[i] = differs(rows[i], i);
    take();
    int count = 0;
    std::size_t runStart = 0;
    bool inRun = false;
    // Goes one step past the end so that a run reaching the last row is closed too. Changes at
    // rows 1, 2 and 4 of 5 give the ranges 1 to 2 (sent at i = 3) and 4 to 4 (sent at i = 5), and
    // a count of 3.
    for (std::size_t i = 0; i <= changed.size(); ++i) {
        if (i < changed.size() && changed[i]) {
            ++count;
            if (!inRun)
                runStart = i;
            inRun = true;
        } else if (inRun) {
            emit dataChanged(index(int(runStart)), index(int(i - 1)));
            inRun = false;
        }
    }
    return count;
}

int MarketSymbolListModel::setRows(QList<MarketListRow> rows)
{
    // An empty price text marks a row whose texts have not been computed yet.
    for (MarketListRow& r : rows)
        if (r.priceText.isEmpty())
            r.computeTexts();
    // Addresses are taken only after the loop above, whose non-const iteration can detach the list
    // and move its rows.
    MarketListRows::Pointers pointers;
    pointers.reserve(std::size_t(rows.size()));
    for (const MarketListRow& r : std::as_const(rows))
        pointers.push_back(&r);
    // Moving the list hands over its buffer without relocating the rows, so the pointers stay
    // valid once it becomes _owned.
    return replace(std::move(pointers), [this](const MarketListRow* next, std::size_t i) {
        return !next->sameDisplay(*_rows[i]);
    }, std::move(rows));
}

int MarketSymbolListModel::setRows(const std::vector<const MarketListRow*>& rows, const std::vector<quint64>& versions)
{
    Q_ASSERT(versions.size() == rows.size());
    return replace(rows, [this, &versions](const MarketListRow* next, std::size_t i) {
        // With the same pointer, old and new are one object, so comparing displays would find no
        // change; the version drawn last tells instead. Drawn 5 and now 6 redraws, 5 and 5 does
        // not, and version 0 redraws every time.
        if (next == _rows[i])
            return versions[i] == 0 || versions[i] != _versions[i];
        return !next->sameDisplay(*_rows[i]);
    }, {}, &versions);
}

QString MarketSymbolListModel::symbolAt(int row) const
{
    // The sign is checked before the cast, since -1 would become a huge unsigned number. Rows out
    // of range give an empty string.
    return row >= 0 && std::size_t(row) < _rows.size() ? _rows[std::size_t(row)]->symbol : QString();
}
