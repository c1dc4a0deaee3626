#pragma once
// The submission and review status page: refreshes the status at open, derives one of four
// display states, and the leave action, the customer-service link and the reset entry.
#include "common/base/base_controller.h"

#include <QVariantMap>

class KycInfoSubmittedController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString reviewFailedReason READ reviewFailedReason NOTIFY changed)
    Q_PROPERTY(int displayState READ displayState NOTIFY changed)
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY changed)
    Q_PROPERTY(QString buttonKey READ buttonKey NOTIFY changed)
    Q_PROPERTY(QString imageName READ imageName NOTIFY changed)
    Q_PROPERTY(bool showRetry READ showRetry NOTIFY changed)

public:
    /// notVerified, underReview, verified, rejected.
    enum DisplayState { notVerified = 0, underReview = 1, verified = 2, rejected = 3 };
    Q_ENUM(DisplayState)

    explicit KycInfoSubmittedController(QObject* parent = nullptr);

    Q_INVOKABLE void start(const QVariantMap& parameters);
    QCoro::Task<> load();
    Q_INVOKABLE void retry();

    bool isLoading() const { return _isLoading; }
    QString reviewFailedReason() const { return _reviewFailedReason; }
    int displayState() const;
    QString titleKey() const;
    QString buttonKey() const;
    QString imageName() const;
    /// No record of this user could be read: offer a retry instead of "Authentication failed".
    bool showRetry() const;
    /// The description: the two texts joined; for a failure the contact text.
    Q_INVOKABLE QString description() const;

    /// The leave action for the current state (also the app bar's back).
    Q_INVOKABLE void leave();
    Q_INVOKABLE void openOnlineService();
    Q_INVOKABLE void applyReset();
    QCoro::Task<> applyResetTask();

Q_SIGNALS:
    void changed();

private:
    bool _isLoading = true;
    QString _reviewFailedReason;
    QString _kycBackTo;
    QString _fromVisa;
    QString _fromOTC;
};
