#pragma once
// The position cards as rows with one role per figure. A new set of cards changes the rows in
// place and tells only the roles that moved, so a mark tick re-draws a card's mark and profit
// texts and leaves its labels, buttons and the other cards alone; a change of count adds or
// removes rows at the end. A row its view reports out of view (below the fold, say) takes new
// figures without telling them, so its card neither lays out nor reshapes a text for a tick; it is
// told everything that moved meanwhile when it comes back into view.
#include <QAbstractListModel>
#include <QString>
#include <vector>

/// The texts of one position card.
struct FuturesPositionCard
{
    QString symbol, name, sideRole, sideText, modeText;
    bool isBonus = false, isLong = true, canAddMargin = false;
    QString pnlTitle, pnl, yield, profitRole;
    QString sizeTitle, size, marginTitle, margin, marginRate;
    QString entryTitle, entry, markTitle, mark, liqTitle, liq;
    bool showTpSl = false;
    QString tp, sl;
    int adlRank = 0;

    bool operator==(const FuturesPositionCard&) const = default;
};

class FuturesPositionCardModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// One role per field of FuturesPositionCard, named as the field (yield as "roi": QML reserves the word).
    enum Role {
        SymbolRole = Qt::UserRole + 1, NameRole, SideRoleRole, SideTextRole, ModeTextRole, IsBonusRole, IsLongRole,
        CanAddMarginRole, PnlTitleRole, PnlRole, YieldRole, ProfitRoleRole, SizeTitleRole, SizeRole,
        MarginTitleRole, MarginRole, MarginRateRole, EntryTitleRole, EntryRole, MarkTitleRole, MarkRole,
        LiqTitleRole, LiqRole, ShowTpSlRole, TpRole, SlRole, AdlRankRole, LastRole = AdlRankRole
    };

    explicit FuturesPositionCardModel(QObject* parent = nullptr);

    /// Takes the new cards: equal rows are not told, changed rows are told with the roles that differ
    /// (a row out of view later, when it comes into view).
    void setCards(std::vector<FuturesPositionCard> cards);
    /// What the view shows of a row; a row is in view until its view says otherwise.
    Q_INVOKABLE void setRowInView(int row, bool inView);
    bool rowInView(int row) const;
    const std::vector<FuturesPositionCard>& cards() const { return _cards; }
    int count() const { return int(_cards.size()); }
    /// The roles whose values differ between two cards.
    static QList<int> changedRoles(const FuturesPositionCard& a, const FuturesPositionCard& b);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    struct RowView
    {
        bool inView = true;
        QList<int> untold; // roles changed while out of view
    };
    std::vector<FuturesPositionCard> _cards;
    std::vector<RowView> _views;
};
