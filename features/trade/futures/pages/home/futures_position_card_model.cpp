/*
 * Keeps the last worked-out card of each row and compares a new one with it through a single table
 * of fields, which also serves the role names and the reads. setRows() stores the builder, works
 * out the rows in view and marks the others due; settle() makes up for a due row when data(),
 * cards() or setRowInView() needs it. Roles found changed by a mere read wait in untold until the
 * row is in view again. _cards and _views run in parallel, one entry per row, and must change
 * length together.
 */
#include "features/trade/futures/pages/home/futures_position_card_model.h"

#include <utility>

namespace {
using Card = FuturesPositionCard;
using Role = FuturesPositionCardModel::Role;

// Ties a role to its QML name, a reader and a comparison. The functions are plain pointers, so the
// lambdas put here cannot capture anything.
struct Field
{
    int role;
    const char* name;
    QVariant (*read)(const Card&);
    bool (*same)(const Card&, const Card&);
};

#define CARD_FIELD_NAMED(roleId, member, roleName) \
    Field{roleId, roleName, [](const Card& c) { return QVariant(c.member); }, \
          [](const Card& a, const Card& b) { return a.member == b.member; }}
#define CARD_FIELD(roleId, member) CARD_FIELD_NAMED(roleId, member, #member)

// The order must be that of enum Role, because fieldOf() finds an entry by its position. Two
// swapped entries would compile and serve each other's values.
const Field kFields[] = {
    CARD_FIELD(Role::SymbolRole, symbol),         CARD_FIELD(Role::NameRole, name),
    CARD_FIELD(Role::SideRoleRole, sideRole),     CARD_FIELD(Role::SideTextRole, sideText),
    CARD_FIELD(Role::ModeTextRole, modeText),     CARD_FIELD(Role::IsBonusRole, isBonus),
    CARD_FIELD(Role::IsLongRole, isLong),         CARD_FIELD(Role::CanAddMarginRole, canAddMargin),
    CARD_FIELD(Role::PnlTitleRole, pnlTitle),     CARD_FIELD(Role::PnlRole, pnl),
    CARD_FIELD_NAMED(Role::YieldRole, yield, "roi"), CARD_FIELD(Role::ProfitRoleRole, profitRole),
    CARD_FIELD(Role::SizeTitleRole, sizeTitle),   CARD_FIELD(Role::SizeRole, size),
    CARD_FIELD(Role::MarginTitleRole, marginTitle), CARD_FIELD(Role::MarginRole, margin),
    CARD_FIELD(Role::MarginRateRole, marginRate), CARD_FIELD(Role::EntryTitleRole, entryTitle),
    CARD_FIELD(Role::EntryRole, entry),           CARD_FIELD(Role::MarkTitleRole, markTitle),
    CARD_FIELD(Role::MarkRole, mark),             CARD_FIELD(Role::LiqTitleRole, liqTitle),
    CARD_FIELD(Role::LiqRole, liq),               CARD_FIELD(Role::ShowTpSlRole, showTpSl),
    CARD_FIELD(Role::TpRole, tp),                 CARD_FIELD(Role::SlRole, sl),
    CARD_FIELD(Role::AdlRankRole, adlRank),
};
#undef CARD_FIELD
#undef CARD_FIELD_NAMED

// The roles start at UserRole + 1, so the last one minus UserRole is their number. This catches a
// missing entry, not a misplaced one.
static_assert(std::size(kFields) == size_t(int(Role::LastRole) - int(Qt::UserRole)), "a role without a field");

// PnlRole is UserRole + 10 and gives index 9, the pnl entry. Built-in roles such as DisplayRole
// come out negative and get null.
const Field* fieldOf(int role)
{
    const int i = role - Role::SymbolRole;
    return i >= 0 && i < int(std::size(kFields)) ? &kFields[i] : nullptr;
}
} // namespace

FuturesPositionCardModel::FuturesPositionCardModel(QObject* parent) : QAbstractListModel(parent) {}

QList<int> FuturesPositionCardModel::changedRoles(const FuturesPositionCard& a, const FuturesPositionCard& b)
{
    QList<int> out;
    for (const Field& f : kFields) {
        if (!f.same(a, b))
            out << f.role;
    }
    return out;
}

// Replaces the kept card only when something differs. The row must exist and a builder must have
// been set.
QList<int> FuturesPositionCardModel::workOut(int row) const
{
    FuturesPositionCard card = _build(row);
    const QList<int> roles = changedRoles(_cards[size_t(row)], card);
    if (!roles.isEmpty())
        _cards[size_t(row)] = std::move(card);
    return roles;
}

void FuturesPositionCardModel::settle(int row) const
{
    RowView& view = _views[size_t(row)];
    if (!view.due)
        return;
    // A row may be settled several times before it is seen again, so a role already waiting is not
    // added twice.
    view.due = false;
    for (int role : workOut(row)) {
        if (!view.untold.contains(role))
            view.untold << role;
    }
}

bool FuturesPositionCardModel::setRows(int newCount, Build build)
{
    // Kept beyond this call, since due rows are built later; whatever the builder captures must
    // live as long as the model uses it.
    _build = std::move(build);
    const int oldCount = count();
    bool moved = newCount != oldCount;
    if (newCount < oldCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        _cards.resize(size_t(newCount));
        _views.resize(size_t(newCount));
        endRemoveRows();
    }
    const int kept = std::min(oldCount, newCount);
    for (int i = 0; i < kept; ++i) {
        RowView& view = _views[size_t(i)];
        if (!view.inView) {
            // A row already due adds nothing new, so repeated ticks for hidden rows do not report
            // a change.
            moved = moved || !view.due;
            view.due = true;
            continue;
        }
        const QList<int> roles = workOut(i);
        if (roles.isEmpty())
            continue;
        moved = true;
        Q_EMIT dataChanged(index(i), index(i), roles);
    }
    if (newCount > oldCount) {
        // New cards are built before the insert begins, so the builder does not run while the
        // model is halfway through a change.
        std::vector<FuturesPositionCard> added;
        added.reserve(size_t(newCount - oldCount));
        for (int i = oldCount; i < newCount; ++i)
            added.push_back(_build(i));
        beginInsertRows({}, oldCount, newCount - 1);
        for (FuturesPositionCard& card : added)
            _cards.push_back(std::move(card));
        _views.resize(size_t(newCount));
        endInsertRows();
    }
    if (newCount != oldCount)
        Q_EMIT countChanged();
    return moved;
}

void FuturesPositionCardModel::setRowInView(int row, bool inView)
{
    // A report for a row that has since been removed is ignored.
    if (row < 0 || row >= count())
        return;
    RowView& view = _views[size_t(row)];
    view.inView = inView;
    if (!inView)
        return;
    settle(row);
    if (view.untold.isEmpty())
        return;
    // Emptied before the signal, so a handler that calls back in here does not tell the same roles
    // again.
    const QList<int> roles = std::exchange(view.untold, {});
    Q_EMIT dataChanged(index(row), index(row), roles);
}

bool FuturesPositionCardModel::rowInView(int row) const
{
    return row >= 0 && row < count() && _views[size_t(row)].inView;
}

const std::vector<FuturesPositionCard>& FuturesPositionCardModel::cards() const
{
    for (int i = 0; i < count(); ++i)
        settle(i);
    return _cards;
}

int FuturesPositionCardModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: an item has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : count();
}

QVariant FuturesPositionCardModel::data(const QModelIndex& index, int role) const
{
    const Field* f = fieldOf(role);
    if (!f || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Brings a due row up to date first, so a read does not return an old figure.
    settle(index.row());
    return f->read(_cards[size_t(index.row())]);
}

QHash<int, QByteArray> FuturesPositionCardModel::roleNames() const
{
    QHash<int, QByteArray> out;
    for (const Field& f : kFields)
        out.insert(f.role, f.name);
    return out;
}
