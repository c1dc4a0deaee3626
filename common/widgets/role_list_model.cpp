/*
 * Holds rows of values and turns each new list into the row insertions, removals and field changes
 * a view needs, without a model reset. A front-growing list is first lined up by inserting its new
 * rows at the top; the remaining differences are then settled position by position. Reading goes
 * the other way, from a role number to a column of the held row.
 */
#include "common/widgets/role_list_model.h"

#include <algorithm>

namespace {

// A row may be shorter than the list of roles; its missing fields read as empty, both in
// comparisons and in data().
QVariant valueAt(const RoleListModel::Row& row, qsizetype i)
{
    return i < row.size() ? row.at(i) : QVariant();
}

bool sameRow(const RoleListModel::Row& a, const RoleListModel::Row& b, qsizetype roles)
{
    for (qsizetype i = 0; i < roles; ++i)
        if (valueAt(a, i) != valueAt(b, i))
            return false;
    return true;
}

} // namespace

RoleListModel::RoleListModel(QByteArrayList roleNames, QObject* parent)
    : QAbstractListModel(parent), _names(std::move(roleNames))
{
}

void RoleListModel::setRows(QList<Row> rows, bool frontInserts)
{
    const int before = count();
    const qsizetype roles = _names.size();
    if (frontInserts && !_rows.isEmpty()) {
        // The fewest new rows in front after which the held rows follow as they were.
        qsizetype added = 0;
        // Tries the smallest shift first. With b, c, d held and e, a, b new, shift 1 compares a
        // with b and fails; shift 2 finds b on b. Two rows go in front, and changeInPlace then
        // removes c and d from the end. At least one row must overlap, so a wholly new list is
        // changed in place.
        for (qsizetype k = 1; k < rows.size() && !added; ++k) {
            const qsizetype overlap = std::min(_rows.size(), rows.size() - k);
            bool follows = true;
            for (qsizetype i = 0; i < overlap && follows; ++i)
                follows = sameRow(rows.at(k + i), _rows.at(i), roles);
            if (follows)
                added = k;
        }
        if (added > 0) {
            beginInsertRows({}, 0, int(added) - 1);
            _rows = rows.mid(0, added) + _rows;
            endInsertRows();
        }
    }
    changeInPlace(rows);
    // Told once, after the rows have settled, even if rows were both inserted and removed; equal
    // numbers of each tell nothing.
    if (count() != before)
        Q_EMIT countChanged();
}

void RoleListModel::changeInPlace(const QList<Row>& rows)
{
    const qsizetype roles = _names.size();
    // Surplus rows go first, so that the loop below finds a new row for every held one.
    if (rows.size() < _rows.size()) {
        beginRemoveRows({}, int(rows.size()), int(_rows.size()) - 1);
        _rows.resize(rows.size());
        endRemoveRows();
    }
    QList<int> moved;
    for (qsizetype r = 0; r < _rows.size(); ++r) {
        moved.clear();
        for (qsizetype i = 0; i < roles; ++i)
            if (valueAt(_rows.at(r), i) != valueAt(rows.at(r), i))
                moved.append(Qt::UserRole + 1 + int(i));
        if (moved.isEmpty())
            continue;
        // The row is stored before the signal, because views read the new values from data() while
        // handling it.
        _rows[r] = rows.at(r);
        Q_EMIT dataChanged(index(int(r)), index(int(r)), moved);
    }
    if (rows.size() > _rows.size()) {
        beginInsertRows({}, int(_rows.size()), int(rows.size()) - 1);
        _rows += rows.mid(_rows.size());
        endInsertRows();
    }
}

int RoleListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RoleListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Roles are numbered from Qt::UserRole + 1 in the order of the names, as in roleNames() and
    // changeInPlace(); the three must keep the same offset.
    const qsizetype i = role - (Qt::UserRole + 1);
    if (i < 0 || i >= _names.size())
        return {};
    return valueAt(_rows.at(index.row()), i);
}

QHash<int, QByteArray> RoleListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (qsizetype i = 0; i < _names.size(); ++i)
        names.insert(Qt::UserRole + 1 + int(i), _names.at(i));
    return names;
}

QVariantMap RoleListModel::get(int row) const
{
    QVariantMap out;
    if (row < 0 || row >= count())
        return out;
    for (qsizetype i = 0; i < _names.size(); ++i)
        out.insert(QString::fromUtf8(_names.at(i)), valueAt(_rows.at(row), i));
    return out;
}
