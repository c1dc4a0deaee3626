#include "features/trade/market/models/market_symbol_list_model.h"

#include "common/service/currency_service.h"
#include "platform/get/get.h"

MarketSymbolListModel::MarketSymbolListModel(QObject* parent) : QAbstractListModel(parent)
{
    if (CurrencyService* currency = Get::tryFind<CurrencyService>()) {
        connect(currency, &CurrencyService::currentFiatCurrencyChanged, this, &MarketSymbolListModel::_fiatChanged);
        connect(currency, &CurrencyService::convertMapChanged, this, &MarketSymbolListModel::_fiatChanged);
    }
}

QString MarketSymbolListModel::fiatText(const MarketListRow& row)
{
    // The price as shown (cut to its precision), without grouping; no price counts as 0.
    const QString price = row.close ? row.close->truncate(row.pricePrecision.value_or(8)).toPlainString() : QStringLiteral("0");
    const CurrencyService* currency = Get::tryFind<CurrencyService>();
    if (!currency)
        return CurrencyService::getFiatAmount(price, row.quote, BusinessConfig::defaultFiatCurrency(), {});
    return CurrencyService::getFiatAmount(price, row.quote, currency->currentFiatCurrency(), currency->convertMap());
}

void MarketSymbolListModel::_fiatChanged()
{
    if (!_rows.isEmpty())
        emit dataChanged(index(0), index(int(_rows.size()) - 1), {FiatTextRole});
}

int MarketSymbolListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant MarketSymbolListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MarketListRow& r = _rows.at(index.row());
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
    default: return {};
    }
}

QHash<int, QByteArray> MarketSymbolListModel::roleNames() const
{
    return {{SymbolRole, "symbol"},         {PairTextRole, "pairText"},     {BaseTextRole, "baseText"},
            {QuoteTextRole, "quoteText"},   {HasSpansRole, "hasSpans"},     {BaseRichRole, "baseRich"},
            {QuoteRichRole, "quoteRich"},   {PairRichRole, "pairRich"},     {VolumeTextRole, "volumeText"},
            {PriceTextRole, "priceText"},   {ChangeTextRole, "changeText"}, {ChangeSignRole, "changeSign"},
            {IsStarRole, "isStar"},         {IsPerpetualRole, "isPerpetual"}, {CheckedRole, "checked"},
            {FiatTextRole, "fiatText"},     {IconUrlRole, "iconUrl"},       {ListingDateRole, "listingDate"}};
}

int MarketSymbolListModel::setRows(QList<MarketListRow> rows)
{
    for (MarketListRow& r : rows)
        if (r.priceText.isEmpty())
            r.computeTexts();
    bool sameOrder = rows.size() == _rows.size();
    for (qsizetype i = 0; sameOrder && i < rows.size(); ++i)
        sameOrder = rows[i].symbol == _rows[i].symbol;
    if (!sameOrder) {
        const bool countChanges = rows.size() != _rows.size();
        beginResetModel();
        _rows = std::move(rows);
        endResetModel();
        if (countChanges)
            emit countChanged();
        return int(_rows.size());
    }
    int changed = 0;
    qsizetype runStart = -1;
    for (qsizetype i = 0; i <= rows.size(); ++i) {
        const bool differs = i < rows.size() && !rows[i].sameDisplay(_rows[i]);
        if (i < rows.size())
            _rows[i] = std::move(rows[i]);
        if (differs) {
            ++changed;
            if (runStart < 0)
                runStart = i;
        } else if (runStart >= 0) {
            emit dataChanged(index(int(runStart)), index(int(i - 1)));
            runStart = -1;
        }
    }
    return changed;
}

int MarketSymbolListModel::setRows(const std::vector<const MarketListRow*>& rows)
{
    bool sameOrder = qsizetype(rows.size()) == _rows.size();
    // A kept row's symbol is the shown row's own text: one pointer compare, no characters read.
    for (qsizetype i = 0; sameOrder && i < _rows.size(); ++i)
        sameOrder = rows[std::size_t(i)]->symbol.isSharedWith(_rows[i].symbol) || rows[std::size_t(i)]->symbol == _rows[i].symbol;
    if (!sameOrder) {
        const bool countChanges = qsizetype(rows.size()) != _rows.size();
        QList<MarketListRow> copy;
        copy.reserve(qsizetype(rows.size()));
        for (const MarketListRow* r : rows)
            copy.append(*r);
        beginResetModel();
        _rows = std::move(copy);
        endResetModel();
        if (countChanges)
            emit countChanged();
        return int(_rows.size());
    }
    int changed = 0;
    qsizetype runStart = -1;
    for (qsizetype i = 0; i <= _rows.size(); ++i) {
        bool differs = false;
        if (i < _rows.size()) {
            const MarketListRow& next = *rows[std::size_t(i)];
            if (next.version == 0 || next.version != _rows[i].version) {
                differs = !next.sameDisplay(_rows[i]);
                _rows[i].assignFrom(next);
            }
        }
        if (differs) {
            ++changed;
            if (runStart < 0)
                runStart = i;
        } else if (runStart >= 0) {
            emit dataChanged(index(int(runStart)), index(int(i - 1)));
            runStart = -1;
        }
    }
    return changed;
}

QString MarketSymbolListModel::symbolAt(int row) const
{
    return row >= 0 && row < _rows.size() ? _rows.at(row).symbol : QString();
}
