#pragma once
// The open ("Predicting") and settled ("Completed") positions as list models. Each open row has its
// own cell: a price or strike update replaces that row only, and the countdown ticks once a second
// while the model has rows and a view shows it.
#include "features/event_contract/models/event_contract_models.h"
#include "platform/core/clock.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <functional>

class Lt;

class EventContractPositionModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool ticking READ ticking WRITE setTicking NOTIFY tickingChanged)

public:
    enum Role {
        OrderIdRole = Qt::UserRole + 1,
        SymbolRole,
        IsHigherRole,
        StakeTextRole,
        StrikeTextRole,
        PayoutTextRole,
        CountdownTextRole,
        // The settled cell.
        BullishRole,
        ClosedPnlTextRole,
        PnlSignRole,
        StakePlainTextRole,
        SettlePriceTextRole,
        StartTimeTextRole,
        SettleTimeTextRole,
        CouponTextRole,
        // The open card.
        OpenStartTimeTextRole,
        OpenSettleTimeTextRole,
        OpenQuantityTextRole,
        OpenSettlePriceTextRole,
    };

    /// The settlement countdown: "--:--:--" without an expiry, "00:00:00" once past, else hours
    /// (not limited to 24), minutes and seconds, fractions of a second dropped.
    static QString formatPositionCountdown(const Lt& lt, qint64 expireTime, qint64 nowMs);
    /// The open card's amount: whole with separators, else at most two decimals, cut.
    static QString fmtQuantity(double value);
    /// The open card's settlement price: always two decimals with separators, cut.
    static QString fmtPrice(double value);

    /// precisionOf gives the price precision of a position's symbol.
    explicit EventContractPositionModel(bool open, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(_rows.size()); }
    const QList<EventContractPosition>& rows() const { return _rows; }
    /// Brings the model to rows by id: changed rows are replaced in place, others moved, removed or
    /// inserted, so a view keeps its cells and scroll position across a reload.
    void setRows(const QList<EventContractPosition>& rows);
    void append(const QList<EventContractPosition>& rows);
    /// Replaces one row in place; false when no row has that id.
    bool replace(const EventContractPosition& position);
    bool removeById(const QString& id);
    int indexOf(const QString& id) const;

    void setPrecisionLookup(std::function<int(const EventContractPosition&)> lookup) { _precisionOf = std::move(lookup); }

    bool ticking() const { return _ticking; }
    /// Set by the view while it is shown: the countdown timer runs only then.
    void setTicking(bool ticking);

Q_SIGNALS:
    void countChanged();
    void tickingChanged();

private:
    void syncTimer();

    bool _open;
    QList<EventContractPosition> _rows;
    std::function<int(const EventContractPosition&)> _precisionOf;
    bool _ticking = false;
    Timer _countdown;
};
