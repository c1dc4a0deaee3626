#pragma once
// Whether the signed-in user has an AI order pledged and has signed the pledge risk notice. The
// home tab keeps one AiPledgeState while it runs (loaded at sign-in, cleared at sign-out) and
// registers it in Get; the AI screens and the screens outside the AI area read it there, and ask
// the AI service directly while there is none.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariant>
#include <memory>
#include <optional>

/// One pledge-status request that every caller asking meanwhile waits for.
class AiPledgeRequest : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    std::optional<bool> result;
    bool failed = false;
    QString error;
    bool finished = false;
    void finish()
    {
        finished = true;
        Q_EMIT done();
    }
Q_SIGNALS:
    void done();
};

/// The two pledge statuses, cached per account: concurrent callers share one request, an answer
/// that arrives after a sign-out or account switch is dropped. A failed request is raised.
class AiPledgeState : public QObject
{
    Q_OBJECT
    /// Whether the risk notice is signed: undefined until known, and after sign-out.
    Q_PROPERTY(QVariant registrationStatus READ registrationStatusValue NOTIFY registrationStatusChanged)
    /// Whether the user has pledged for an AI bot before: undefined until known, and after sign-out.
    Q_PROPERTY(QVariant hasBeenPledged READ hasBeenPledgedValue NOTIFY hasBeenPledgedChanged)
public:
    explicit AiPledgeState(QObject* parent = nullptr);
    ~AiPledgeState() override;

    /// The one the home tab registered, or nothing.
    static AiPledgeState* find();

    const std::optional<bool>& registrationStatus() const { return _registrationStatus; }
    QVariant registrationStatusValue() const { return _registrationStatus ? QVariant(*_registrationStatus) : QVariant(); }
    const std::optional<bool>& hasBeenPledged() const { return _hasBeenPledged; }
    QVariant hasBeenPledgedValue() const { return _hasBeenPledged ? QVariant(*_hasBeenPledged) : QVariant(); }

    QCoro::Task<std::optional<bool>> fetchRegistrationStatus(bool forceRefresh = false);
    QCoro::Task<std::optional<bool>> fetchHasBeenPledged(bool forceRefresh = false);
    /// Both statuses, the second once the first has answered. Never fails (logged).
    QCoro::Task<> load(bool forceRefresh = false);
    /// The AI pledge submit: the current account has pledged.
    Q_INVOKABLE void markHasBeenPledged();
    /// Sign-out: both unknown, answers on their way dropped.
    void reset();

Q_SIGNALS:
    void registrationStatusChanged();
    void hasBeenPledgedChanged();

private:
    struct Cache
    {
        std::optional<bool>* value;
        std::shared_ptr<AiPledgeRequest> request; ///< waiters hold it too, so it outlives their resumption
        qint64 accountId = 0;
        int generation = 0;
    };
    QCoro::Task<std::optional<bool>> fetch(Cache& cache, QString path, bool forceRefresh, void (AiPledgeState::*changed)());
    void resetCache(Cache& cache, void (AiPledgeState::*changed)());

    std::optional<bool> _registrationStatus;
    std::optional<bool> _hasBeenPledged;
    Cache _registrationCache{&_registrationStatus, {}, 0, 0};
    Cache _pledgedCache{&_hasBeenPledged, {}, 0, 0};
};

struct AiPledgeStatus
{
    std::optional<bool> hasBeenPledged; ///< nothing when the answer failed
    std::optional<bool> registered;     ///< the risk notice signed; nothing when the answer failed
};

namespace ai_pledge_status {
/// Both statuses, through the home tab's cache while it runs. Never throws: a failed answer is
/// left unknown.
QCoro::Task<AiPledgeStatus> fetch();
} // namespace ai_pledge_status
