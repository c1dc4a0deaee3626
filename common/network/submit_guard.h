#pragma once
// One submit at a time per form, and the idempotency key a repeat of it carries.
//
// A controller owns one SubmitGuard for each form that sends a non-idempotent request. Its submit
// coroutine takes a Hold first and gives up when none is given, so a second tap while the first is
// pending sends nothing. The Hold lives in the coroutine's frame: the form takes taps again on every
// way out (an answer, a refusal, a throw, the coroutine destroyed with its owner or cancelled).
//
//   auto hold = _submit.tryHold();
//   if (!hold)
//       co_return;
//   request.bizId = _submit.key(form);         // where the request carries a key of its own
//   ... co_await the request ...
//   if (!booked)
//       _submit.keepKey();                     // a repeat of the same form goes with the same key
//
// Destroying the guard (its controller) while a Hold is alive is safe: the Hold then does nothing.
//
// A guard given a store name keeps the key of an attempt in the app's store from the moment it is
// issued until its outcome is known (the hold ends without keepKey), so an app killed while the
// request was out sends the same form again under the same key after a restart. Each unanswered key
// is kept for its own form: another form tried in between, and refused or booked, leaves it as it
// was, since its own outcome is still not known. The next run's owner looks the carried keys up in
// its records (settleCarried) before a repeat reuses them. A key the records do not hold lapses after
// keyLifetimeMs: a server keeps its keys for a while, not for ever, and a form sent a day later is a
// new request. A carried key is never lapsed before its records were read (the clock may have
// jumped between the runs).
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class SubmitGuard
{
    struct State;

public:
    class Hold
    {
    public:
        Hold() = default;
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

        /// False when the guard was busy: the caller sends nothing.
        explicit operator bool() const { return _held; }
        /// Ends the hold now; the form takes taps again.
        void release();

    private:
        friend class SubmitGuard;
        explicit Hold(std::weak_ptr<State> state);
        std::weak_ptr<State> _state;
        bool _held = false;
    };

    /// changed runs whenever busy() changes (a controller emits its NOTIFY signal there).
    /// storeName, when given, keeps an unanswered attempt's key across restarts (one per name).
    explicit SubmitGuard(std::function<void()> changed = {}, QString storeName = {});
    ~SubmitGuard();
    SubmitGuard(const SubmitGuard&) = delete;
    SubmitGuard& operator=(const SubmitGuard&) = delete;

    /// A hold when no submit is pending, else an empty one.
    [[nodiscard]] Hold tryHold();
    /// A submit holds the guard.
    bool busy() const;

    /// The idempotency key of this attempt: the unanswered key of the same form (any text naming what
    /// is sent) when one is kept, otherwise a new one from fresh (a UUID when none is given).
    QString key(const QString& form, const std::function<QString()>& fresh = {});
    /// This attempt was not booked as far as the app knows (a failure, perhaps of unknown outcome): a
    /// repeat of the same form carries its key. Without it the key is dropped when the hold ends, as
    /// it must be after a refusal: the server answered, and a repeat is a new request.
    void keepKey();

    /// How long an unanswered key serves a repeat of its form.
    static constexpr qint64 keyLifetimeMs = 24LL * 60 * 60 * 1000;
    /// A key an earlier run left unanswered, not yet looked up in the records.
    struct Carried
    {
        QString key;
        QString form;
        qint64 issuedAtMs = 0;
        /// The records' time window that holds its booking, whichever way the clock moved since.
        qint64 windowStartMs() const;
        qint64 windowEndMs() const;
    };
    QList<Carried> carried() const;
    /// The records were read for a carried key: booked ends it; absent there, it stays for a repeat of
    /// its form until it lapses.
    void settle(const QString& key, bool booked);
    /// Whether the records hold a carried key's booking; nothing when they could not be read.
    using Lookup = std::function<QCoro::Task<std::optional<bool>>(Carried)>;
    /// Looks every carried key up, holding the form meanwhile (a tap sends nothing until the records
    /// answered), and settles each whose records were read. Gives the keys found booked, for the owner
    /// to report; nothing when the guard was busy or went meanwhile.
    QCoro::Task<QList<Carried>> settleCarried(Lookup lookup);

    /// A typed amount as it goes into a form: its canonical decimal, so "1", "1.0", "01" and "1.00"
    /// are one request. A text that is no number stays as typed (trimmed).
    static QString amountForm(const QString& typed);
    enum class KeyClock { milliseconds, microseconds };
    /// Random bits at the foot of a clock key.
    static constexpr int kClockKeyRandomBits = 20;
    /// A fresh key of digits: the clock in unit with its lowest kClockKeyRandomBits bits drawn at
    /// random, so two apps (or runs) tapping at once send two keys, and never a key this run issued
    /// before. At most 2^53 - 1: a server or a reader that takes it as a JSON number keeps it exact.
    static QString clockKey(KeyClock unit);

private:
    std::shared_ptr<State> _state;
};
