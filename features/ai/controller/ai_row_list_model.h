#pragma once
// The AI pages' list models: rows a controller replaces whole, and their count, which the pages bind.
#include <QAbstractListModel>
#include <QList>

class AiCountedListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit AiCountedListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    int count() const { return rowCount(); }

Q_SIGNALS:
    void countChanged();
};

template <class Row>
class AiRowListModel : public AiCountedListModel
{
public:
    explicit AiRowListModel(QObject* parent = nullptr) : AiCountedListModel(parent) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(_rows.size()); }
    const QList<Row>& rows() const { return _rows; }
    /// A reset; count is told only when it moved.
    void setRows(const QList<Row>& rows)
    {
        const bool countChanges = rows.size() != _rows.size();
        beginResetModel();
        _rows = rows;
        endResetModel();
        if (countChanges)
            Q_EMIT countChanged();
    }

protected:
    QList<Row> _rows;
};
