#pragma once
// The progress of one card application: status, card and order rows, the settlement of an issued
// card, the delivery address of a physical one, and a new identity check after a rejection.
#include "common/base/base_controller.h"
#include "features/ravu_card/models/ravu_card_models.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

class ravuCardApplyDetailLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantMap view READ view NOTIFY changed)

public:
    explicit ravuCardApplyDetailLogic(QObject* parent = nullptr);

    /// Reads "merOrderNo"; without one the page closes at once and nothing is asked.
    Q_INVOKABLE void start(const QVariantMap& parameters);
    QCoro::Task<> _fetchApplyQuery();
    void _refreshList();
    void setApplication(const ravuCardApply& application);
    Q_INVOKABLE void kycReCertification();
    QCoro::Task<> kycReCertificationTask();

    QVariantList rows() const { return _rows; }
    QVariantMap view() const;
    const std::optional<ravuCardApply>& application() const { return _application; }

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    QString _merOrderNo;
    std::optional<ravuCardApply> _application;
    QVariantList _rows;
};
