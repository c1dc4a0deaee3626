#pragma once
// The position cards as rows with one role per figure. A change works the rows out again in place
// and tells only the roles that moved, so a mark tick re-draws a card's mark and profit texts and
// leaves its labels, buttons and the other cards alone; a change of count adds or removes rows at
// the end. A row its view reports out of view (below the fold, say) is not worked out for a change:
// it is worked out when something reads it (untold) or when it comes back into view (told
// everything that moved meanwhile), so a tick costs it neither figures nor a text laid out.
#include <QAbstractListModel>
#include <QString>
#include <functional>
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

    /// Works out a row's card from what is there now.
    using Build = std::function<FuturesPositionCard(int row)>;
    /// Takes the new rows: a row in view is worked out at once, told only when it changed, with the
    /// roles that differ; a row out of view is worked out when read or when it comes into view; a new
    /// row at once. Returns whether a row changed, came or went, or was left to be worked out.
    bool setRows(int count, Build build);
    /// What the view shows of a row; a row is in view until its view says otherwise.
    Q_INVOKABLE void setRowInView(int row, bool inView);
    bool rowInView(int row) const;
    /// Every card as of now (the rows left to be worked out are worked out first).
    const std::vector<FuturesPositionCard>& cards() const;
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
        bool due = false;  // changed since worked out; not in view
        QList<int> untold; // roles changed while out of view
    };
    /// Works the row out again; the roles that moved, told or kept for later.
    QList<int> workOut(int row) const;
    void settle(int row) const;
    mutable std::vector<FuturesPositionCard> _cards;
    mutable std::vector<RowView> _views;
    Build _build;
};
