#pragma once
// The rows of one favourites edit list: each favourite symbol with its tick for deletion. The
// editing operations live here so both tabs of the edit page share them.
#include "features/trade/market/models/market_list_row.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class EditStarListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the edit controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool allChecked READ allChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool anyChecked READ anyChecked NOTIFY checkedChanged)

public:
    /// symbol; baseText, quoteText (upper case); displayPair "BTCUSDT"; isPerpetual; checked.
    enum Role { SymbolRole = Qt::UserRole + 1, BaseTextRole, QuoteTextRole, DisplayPairRole, IsPerpetualRole, CheckedRole };
    Q_ENUM(Role)

    struct Item
    {
        MarketListRow row;
        bool checked = false;
    };

    explicit EditStarListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(_items.size()); }
    const QList<Item>& items() const { return _items; }
    /// The symbol names in their current order; rows without a name are skipped.
    QStringList names() const;
    /// True only for a non-empty list whose rows are all ticked.
    bool allChecked() const;
    bool anyChecked() const;

    void setRows(const QList<MarketListRow>& rows);
    Q_INVOKABLE void toggleChecked(int row);
    /// Every row ticked: unticks all; otherwise ticks all (an empty list stays as it is).
    Q_INVOKABLE void toggleCheckAll();
    /// Removes every ticked row.
    Q_INVOKABLE void deleteChecked();
    /// Moves the row to the top.
    Q_INVOKABLE void pinToTop(int row);
    /// A drop at position `to` counted with the dragged row still in place: a row moving down
    /// lands at to − 1.
    Q_INVOKABLE void reorder(int from, int to);
    /// Moves a row straight to its final position (the drag feedback uses this).
    Q_INVOKABLE void moveRow(int from, int to);

Q_SIGNALS:
    void countChanged();
    void checkedChanged();
    /// Any change of order, ticks or rows.
    void edited();

private:
    QList<Item> _items;
};
