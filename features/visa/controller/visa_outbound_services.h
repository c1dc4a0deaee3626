#pragma once
// What the outbound pages reach from QML: the shared flow controller, the status page's view and
// the shared amount size.
#include "features/visa/visa_outbound_transfer/models/visa_outbound_transfer_models.h"

#include <QFont>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// The status page: one order's picture, amount, title and description; Back ends the flow unless
/// the page came from the recent list.
class VisaOutboundTransferStatusView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString status READ status CONSTANT)
    Q_PROPERTY(QString image READ image CONSTANT)
    Q_PROPERTY(QString amount READ amount CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool fromRecent READ fromRecent CONSTANT)

public:
    VisaOutboundTransferStatusView(const QVariant& arguments, QObject* parent);
    QString status() const { return _status; }
    QString image() const;
    QString amount() const { return _amount; }
    QString title() const { return _statusTitle(); }
    QString description() const { return _statusDescription(); }
    bool fromRecent() const { return _fromRecent; }
    Q_INVOKABLE void finish() { _finishFlow(_fromRecent); }

    /// The page's arguments: as they come, or a bare order detail wrapped (not from the recent list).
    static std::optional<VisaOutboundTransferStatusPageArgs> _resolvePageArgs(const QVariant& arguments);
    static std::optional<VisaOutboundOrderDetail> _resolveDetailFromController();
    /// The receive amount as sent, else the flow's own estimate, else "--".
    static QString _amountText(const std::optional<VisaOutboundOrderDetail>& detail);

private:
    QString _statusTitle() const;
    QString _statusDescription() const;
    static void _finishFlow(bool fromRecent);

    QString _status, _amount, _wallet;
    bool _fromRecent = false;
};

class VisaOutboundServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit VisaOutboundServices(QObject* parent = nullptr) : QObject(parent) {}
    /// The flow (the start page creates it for the route's "cardId"; later pages find it).
    Q_INVOKABLE QObject* flow(const QString& cardId = {}) const;
    Q_INVOKABLE QObject* statusView(QObject* page, const QVariant& arguments) const;
    /// One font size for the amount and its estimate, 20 down to 10, set by the wider.
    Q_INVOKABLE double sharedFontSize(const QFont& base, const QStringList& texts, double maxWidth) const;
    /// Whether an edit to text may be kept: it fits the slot at the smallest size.
    Q_INVOKABLE bool fits(const QFont& base, const QString& text, double maxWidth) const;
};
