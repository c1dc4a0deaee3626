#pragma once
// The verification centre: the basic and advanced cards follow the status service's record; the
// buttons open the flow (basic or advanced mode) or, once basic is approved, start liveness.
#include "common/base/base_controller.h"
#include "platform/router/router.h"

#include <QVariantMap>

class KycVerifyPageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString basicLabelKey READ basicLabelKey NOTIFY statusChanged)
    Q_PROPERTY(bool basicEnabled READ basicEnabled NOTIFY statusChanged)
    Q_PROPERTY(QString advancedLabelKey READ advancedLabelKey NOTIFY statusChanged)
    Q_PROPERTY(bool advancedEnabled READ advancedEnabled NOTIFY statusChanged)

public:
    explicit KycVerifyPageController(QObject* parent = nullptr);

    /// Route parameters "kyc.backTo", "fromVisa", "fromOTC"; refreshes the status.
    Q_INVOKABLE void start(const QVariantMap& parameters);

    int _primaryStatus() const;
    int _advancedStatus() const;
    QString basicLabelKey() const;
    bool basicEnabled() const;
    QString advancedLabelKey() const;
    bool advancedEnabled() const;

    Q_INVOKABLE void tapBasic();
    Q_INVOKABLE void tapAdvanced();
    QCoro::Task<> tapAdvancedTask();
    QCoro::Task<> _startLivenessDetection();
    /// The centre's own failure text of the vendor's liveness screen (no 50003 row; an unlisted
    /// code shows the kit's message).
    static QString _getLivenessErrorMessage(int code, const QString& message);
    RouteParameters flowParameters(bool fromAdvanced) const;
    QString backTo() const;

Q_SIGNALS:
    void statusChanged();

private:
    QCoro::Task<> _callAdvancedAuthAfterLiveness(QString livenessId);

    QString _kycBackTo;
    bool _fromVisa = false;
    bool _fromOTC = false;
};
