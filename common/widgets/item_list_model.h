#pragma once
// A list model over items that a controller keeps: one role, "item", read through a reader so the
// controller can see which rows a view asks for. The controller says how its list changed.
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <functional>

class ItemListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller owns its item model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// "item": the row's value as QML sees it (a gadget, a map or a plain value).
    enum Role { ItemRole = Qt::UserRole + 1 };
    using Reader = std::function<QVariant(int row)>;

    explicit ItemListModel(QObject* parent = nullptr);

    void setReader(Reader reader) { _reader = std::move(reader); }
    int count() const { return _count; }

    /// Rows were added at the end.
    void appended(int newCount);
    /// The whole list changed.
    void reset(int newCount);
    /// Rows were added or removed at the end; the rows before stay (their delegates too).
    void resized(int newCount);
    /// The values of rows first..last changed in place.
    void rowsChanged(int first, int last);
    /// Holds the rows itself (in place of a reader): rows equal to the held ones are not told, the
    /// others change in place, and a count change adds or removes rows at the end, so a live list's
    /// delegates stay and only moved texts are drawn again.
    void setItems(QVariantList items);
    const QVariantList& items() const { return _items; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    /// The item of a row (undefined past the end).
    Q_INVOKABLE QVariant get(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    Reader _reader;
    QVariantList _items;
    int _count = 0;
};
