#pragma once
// Entries shown above every page without being routes: toasts, the loading overlay. Services
// add a QML component here; app/router/OverlayLayer.qml shows one Loader per entry, the newest
// on top.
#include "platform/core/clock.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QVariantMap>
#include <vector>

class OverlayHost : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { EntryIdRole = Qt::UserRole + 1, EntryUrlRole, EntryPropertiesRole };

    explicit OverlayHost(QObject* parent = nullptr);
    ~OverlayHost() override;

    /// The app's overlay.
    static OverlayHost& instance();

    /// Adds an entry and returns its id; with durationMs > 0 it removes itself after that time
    /// on the app clock.
    int show(const QUrl& component, const QVariantMap& properties = {}, qint64 durationMs = 0);
    /// Removes the entry; false when it is already gone.
    Q_INVOKABLE bool dismiss(int id);
    void clear();
    bool contains(int id) const;
    int count() const { return int(_entries.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    struct Entry
    {
        int id;
        QUrl component;
        QVariantMap properties;
        Timer timer;
    };
    std::vector<Entry> _entries;
    int _lastId = 0;
};
