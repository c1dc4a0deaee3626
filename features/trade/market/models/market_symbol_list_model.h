#pragma once
// The rows of one market list for a ListView. A new list with the same symbols in the same order
// redraws only the rows whose shown texts changed, one dataChanged per run of changed rows, so a
// ticker frame touches each row at most once; any other change resets the model.
#include "common/market/market_rows.h"
#include "features/trade/market/models/market_list_row.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <iterator>
#include <vector>

/// The rows a model shows, in order, read in place.
class MarketListRows
{
public:
    using Pointers = std::vector<const MarketListRow*>;
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = MarketListRow;
        using difference_type = std::ptrdiff_t;
        using pointer = const MarketListRow*;
        using reference = const MarketListRow&;
        const_iterator() = default;
        explicit const_iterator(Pointers::const_iterator it) : _it(it) {}
        reference operator*() const { return **_it; }
        pointer operator->() const { return *_it; }
        const_iterator& operator++()
        {
            ++_it;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++_it;
            return was;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        Pointers::const_iterator _it;
    };

    explicit MarketListRows(const Pointers& rows) : _rows(&rows) {}
    qsizetype size() const { return qsizetype(_rows->size()); }
    qsizetype count() const { return size(); }
    bool isEmpty() const { return _rows->empty(); }
    const MarketListRow& at(qsizetype i) const { return *(*_rows)[std::size_t(i)]; }
    const MarketListRow& operator[](qsizetype i) const { return at(i); }
    const MarketListRow& first() const { return *_rows->front(); }
    const MarketListRow& last() const { return *_rows->back(); }
    const_iterator begin() const { return const_iterator(_rows->cbegin()); }
    const_iterator end() const { return const_iterator(_rows->cend()); }

private:
    const Pointers* _rows;
};

class MarketSymbolListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a list controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// symbol: the symbol id; pairText "BTC/USDT"; baseRich, quoteRich, pairRich: the pair with the
    /// search match highlighted (rich text, empty without a search); volumeText "VOL 1.23K";
    /// priceText; changeText "+1.23%"; changeSign 1, 0 or -1; isStar; isPerpetual (futures); checked (the picker's current symbol);
    /// fiatText: the price in the user's valuation currency ("$0.00" without a price or a rate);
    /// pairHighlightSpans (spot rows): the runs that draw the pair, base then a smaller tertiary "/" and
    /// quote, with the search match tinted inside (PairSpan::toVariantList).
    enum Role {
        SymbolRole = Qt::UserRole + 1,
        PairTextRole,
        BaseTextRole,
        QuoteTextRole,
        HasSpansRole,
        BaseRichRole,
        QuoteRichRole,
        PairRichRole,
        VolumeTextRole,
        PriceTextRole,
        ChangeTextRole,
        ChangeSignRole,
        IsStarRole,
        IsPerpetualRole,
        CheckedRole,
        FiatTextRole,
        IconUrlRole,
        ListingDateRole,
        PairHighlightSpansRole,
    };
    Q_ENUM(Role)

    explicit MarketSymbolListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(_rows.size()); }
    /// Valid until the rows are set again.
    MarketListRows rows() const { return MarketListRows(_rows); }

    /// Replaces the rows with copies the model keeps; returns how many rows were redrawn (all of
    /// them after a reset).
    int setRows(QList<MarketListRow> rows);
    /// Shows rows kept by the caller (texts computed, versions set) where they are, without a copy;
    /// versions[i] == rows[i]->version, kept beside them so the model need not read every row.
    /// The caller owns them and keeps each alive until the model has been given a list without it
    /// (this call reads the previous list's rows while it replaces them) or is destroyed; a kept
    /// row changes only between two calls, and takes a new version when what it shows changes.
    /// A row at the same place as before redraws when its version moved, another one when its
    /// display differs from the row it replaces.
    int setRows(const std::vector<const MarketListRow*>& rows, const std::vector<quint64>& versions);

    Q_INVOKABLE QString symbolAt(int row) const;
    /// The list row of a spot market row: its currencies, flags and the search's runs.
    static SpotMarketUiItem spotUiItem(const MarketListRow& row);
    /// The fiat value under a row's price, from the registered currency service's currency and rates.
    static QString fiatText(const MarketListRow& row);

Q_SIGNALS:
    void countChanged();

private:
    /// Another valuation currency or new rates redraw every row's fiat value.
    void _fiatChanged();

    /// Replaces the shown rows: a reset when the symbols or their order change, else one
    /// dataChanged per run of rows that differ(i) tells apart (read before the swap).
    template<class Differs>
    int replace(MarketListRows::Pointers rows, const Differs& differs, QList<MarketListRow> owned,
                const std::vector<quint64>* versions = nullptr);

    std::vector<const MarketListRow*> _rows;
    /// The version of each shown row when it was last drawn.
    std::vector<quint64> _versions;
    /// The rows given by value, which _rows points into.
    QList<MarketListRow> _owned;
};
