#pragma once
// The progress of one card application: status, card and order rows, the settlement of an issued
// card, the delivery address of a physical one, and a new identity check after a rejection.
#include "common/base/base_controller.h"
#include "features/ravu_card/models/ravu_card_models.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

/// What the progress page shows of the application beside its rows (nothing loaded: all empty).
struct RavuCardApplyView
{
    Q_GADGET
    Q_PROPERTY(bool loaded MEMBER loaded)
    Q_PROPERTY(QString statusText MEMBER statusText)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool showSettlement MEMBER showSettlement)
    Q_PROPERTY(QString settlement MEMBER settlement)
    Q_PROPERTY(bool showAddress MEMBER showAddress)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(bool showShippingTip MEMBER showShippingTip)
    Q_PROPERTY(QString merOrderNo MEMBER merOrderNo)
    /// The message key of a rejection's hint; empty when not rejected.
    Q_PROPERTY(QString failHintKey MEMBER failHintKey)
    Q_PROPERTY(bool showReVerify MEMBER showReVerify)

public:
    bool loaded = false;
    QString statusText, icon;
    bool showSettlement = false;
    QString settlement;
    bool showAddress = false;
    QString address;
    bool showShippingTip = false;
    QString merOrderNo, failHintKey;
    bool showReVerify = false;
    bool operator==(const RavuCardApplyView&) const = default;
};

class ravuCardApplyDetailLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rowMaps NOTIFY rowsChanged)
    Q_PROPERTY(RavuCardApplyView view READ view NOTIFY viewChanged)

public:
    explicit ravuCardApplyDetailLogic(QObject* parent = nullptr);

    /// Reads "merOrderNo"; without one the page closes at once and nothing is asked.
    Q_INVOKABLE void start(const QVariantMap& parameters);
    QCoro::Task<> _fetchApplyQuery();
    void _refreshList();
    void setApplication(const ravuCardApply& application);
    Q_INVOKABLE void kycReCertification();
    QCoro::Task<> kycReCertificationTask();

    /// The info section's title and value rows.
    const QList<ListData>& rows() const { return _rows; }
    /// The rows as the page reads them: {title, value}.
    QVariantList rowMaps() const;
    RavuCardApplyView view() const;
    const std::optional<ravuCardApply>& application() const { return _application; }

Q_SIGNALS:
    void changed();
    void rowsChanged();
    void viewChanged();
    void closeRequested();

private:
    QString _merOrderNo;
    std::optional<ravuCardApply> _application;
    QList<ListData> _rows;
};
