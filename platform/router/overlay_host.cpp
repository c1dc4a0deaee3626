/*
 * Keeps overlay entries in a list model, oldest first, each known by an id that holds while its
 * row changes. show() appends an entry and may start a timer that calls dismiss(). Changes to the
 * list sit between the model's begin and end calls so attached views stay in step, and
 * countChanged follows once the list has settled.
 */
#include "platform/router/overlay_host.h"

#include <algorithm>

OverlayHost::OverlayHost(QObject* parent) : QAbstractListModel(parent) {}

OverlayHost::~OverlayHost() = default;

OverlayHost& OverlayHost::instance()
{
    static OverlayHost* host = new OverlayHost(); // lives until the process ends
    return *host;
}

int OverlayHost::show(const QUrl& component, const QVariantMap& properties, qint64 durationMs)
{
    // Ids start at 1 and are not reused, even after clear(), so a late dismiss() cannot hit a
    // newer entry.
    const int id = ++_lastId;
    const int row = int(_entries.size());
    beginInsertRows({}, row, row);
    _entries.push_back(Entry{id, component, properties, {}});
    endInsertRows();
    if (durationMs > 0)
        _entries.back().timer = Timer::singleShot(durationMs, [this, id]() { dismiss(id); }, this);
    Q_EMIT countChanged();
    return id;
}

bool OverlayHost::dismiss(int id)
{
    auto it = std::find_if(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == _entries.end())
        return false;
    // Taken before erase() invalidates the iterator. With ids 1, 2 and 3, dismissing 2 removes row
    // 1, and id 3 moves up to it.
    const int row = int(it - _entries.begin());
    beginRemoveRows({}, row, row);
    Timer timer = std::move(it->timer); // may be the timer running this very call: cancel after
    _entries.erase(it);
    endRemoveRows();
    Q_EMIT countChanged();
    timer.cancel();
    return true;
}

void OverlayHost::clear()
{
    if (_entries.empty())
        return;
    beginResetModel();
    _entries.clear();
    endResetModel();
    Q_EMIT countChanged();
}

bool OverlayHost::contains(int id) const
{
    return std::any_of(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
}

int OverlayHost::rowCount(const QModelIndex& parent) const
{
    // The list is flat: entries have no children.
    return parent.isValid() ? 0 : int(_entries.size());
}

QVariant OverlayHost::data(const QModelIndex& index, int role) const
{
    // Rejects rows out of range and indexes of another model, so the lookup below stays within
    // _entries.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& e = _entries[size_t(index.row())];
    switch (role) {
    case EntryIdRole:
        return e.id;
    case EntryUrlRole:
        return e.component;
    case EntryPropertiesRole:
        return e.properties;
    default:
        return {};
    }
}

QHash<int, QByteArray> OverlayHost::roleNames() const
{
    return {{EntryIdRole, "entryId"}, {EntryUrlRole, "entryUrl"}, {EntryPropertiesRole, "entryProperties"}};
}
