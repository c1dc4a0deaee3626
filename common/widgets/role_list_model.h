#pragma once
// A list model for live rows (book levels, latest trades): each field is a role of its own, so a
// delegate binds its fields as required properties and a new list touches only the fields that moved.
// setRows compares the new rows with the held ones: a row that differs is told with only the roles
// whose values changed; rows put in front of the held ones (a newer trade) are inserted there and
// the held delegates stay; a count change adds or removes rows at the end.
#include <QAbstractListModel>
#include <QByteArrayList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class RoleListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller owns its row model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// One value per role, in the order of the role names.
    using Row = QVariantList;

    explicit RoleListModel(QByteArrayList roleNames, QObject* parent = nullptr);

    /// frontInserts: a list that grows at the front (newest first) inserts the new rows there
    /// instead of changing every row below them.
    void setRows(QList<Row> rows, bool frontInserts = false);
    const QList<Row>& rows() const { return _rows; }
    int count() const { return int(_rows.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    /// The row as a map by role name (empty past the end).
    Q_INVOKABLE QVariantMap get(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    void changeInPlace(const QList<Row>& rows);

    QByteArrayList _names;
    QList<Row> _rows;
};
