#include "common/network/submit_guard.h"

#include "common/utils/storage/key_value_storage.h"
#include "common/utils/uuid_utils.h"
#include "platform/core/clock.h"
#include "platform/decimal/decimal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

struct Unanswered
{
    QString key;
    QString form;
    qint64 issuedAt = 0;
    /// It came from an earlier run and its records were not read yet.
    bool carried = false;

    bool lapsed() const
    {
        // Either way: a clock set back must not keep a key for ever.
        return std::abs(Clock::instance().nowMs() - issuedAt) >= SubmitGuard::keyLifetimeMs;
    }
};

// One kept key as stored; an older build wrote a single object, and one without "at" (older still)
// reads as issued now, so an upgrade does not lapse an unanswered key at once.
std::optional<Unanswered> unansweredOf(const QJsonObject& o)
{
    const QString key = o.value(QStringLiteral("key")).toString();
    if (key.isEmpty())
        return std::nullopt;
    const QJsonValue at = o.value(QStringLiteral("at"));
    bool read = false;
    const qint64 issuedAt = at.toString().toLongLong(&read);
    return Unanswered{key, o.value(QStringLiteral("form")).toString(), read ? issuedAt : Clock::instance().nowMs(), true};
}

} // namespace

struct SubmitGuard::State
{
    bool busy = false;
    std::function<void()> changed;
    /// The keys whose outcome is not known, oldest first; one per form.
    QList<Unanswered> unanswered;
    /// The key of the attempt under way, and whether it stays unanswered when its hold ends.
    QString attempt;
    bool keep = false;
    /// Where the unanswered keys live across restarts; empty: in memory only.
    QString storeKey;

    Unanswered* find(const QString& form)
    {
        const auto it = std::find_if(unanswered.begin(), unanswered.end(), [&](const Unanswered& u) { return u.form == form; });
        return it == unanswered.end() ? nullptr : &*it;
    }
    void store() const
    {
        if (storeKey.isEmpty())
            return;
        if (unanswered.isEmpty()) {
            KeyValueStorage::instance().remove(storeKey);
            return;
        }
        QJsonArray list;
        for (const Unanswered& u : unanswered)
            list.append(QJsonObject{{QStringLiteral("key"), u.key}, {QStringLiteral("form"), u.form},
                                    {QStringLiteral("at"), QString::number(u.issuedAt)}});
        KeyValueStorage::instance().putString(storeKey, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
    }
    void drop(const QString& key)
    {
        unanswered.removeIf([&](const Unanswered& u) { return u.key == key; });
        store();
    }
    void settle(const QString& key, bool booked)
    {
        const auto it = std::find_if(unanswered.begin(), unanswered.end(),
                                     [&](const Unanswered& u) { return u.key == key && u.carried; });
        if (it == unanswered.end())
            return;
        // Booked: its outcome is known. Absent from the records: it serves a repeat until it lapses.
        if (booked || it->lapsed())
            drop(key);
        else
            it->carried = false;
    }
};

SubmitGuard::SubmitGuard(std::function<void()> changed, QString storeName) : _state(std::make_shared<State>())
{
    _state->changed = std::move(changed);
    if (storeName.isEmpty())
        return;
    _state->storeKey = QStringLiteral("submit_guard.unanswered.") + storeName;
    // Attempts of an earlier run whose outcome never came: a repeat of a form takes its key. None
    // lapses here: the records say first whether it was booked.
    const QJsonDocument doc = QJsonDocument::fromJson(KeyValueStorage::instance().getString(_state->storeKey).toUtf8());
    QList<QJsonObject> stored;
    if (doc.isObject())
        stored.append(doc.object());
    for (const QJsonValue& v : doc.array())
        stored.append(v.toObject());
    for (const QJsonObject& o : stored) {
        const std::optional<Unanswered> u = unansweredOf(o);
        if (u && !_state->find(u->form))
            _state->unanswered.append(*u);
    }
}

SubmitGuard::~SubmitGuard() = default;

SubmitGuard::Hold SubmitGuard::tryHold()
{
    if (_state->busy)
        return Hold();
    _state->busy = true;
    _state->attempt.clear();
    _state->keep = false;
    if (_state->changed)
        _state->changed();
    return Hold(_state);
}

bool SubmitGuard::busy() const
{
    return _state->busy;
}

SubmitGuard::Hold::Hold(std::weak_ptr<State> state) : _state(std::move(state)), _held(true) {}

SubmitGuard::Hold::Hold(Hold&& other) noexcept
    : _state(std::move(other._state)), _held(std::exchange(other._held, false))
{
}

SubmitGuard::Hold& SubmitGuard::Hold::operator=(Hold&& other) noexcept
{
    if (this != &other) {
        release();
        _state = std::move(other._state);
        _held = std::exchange(other._held, false);
    }
    return *this;
}

SubmitGuard::Hold::~Hold()
{
    release();
}

QString SubmitGuard::key(const QString& form, const std::function<QString()>& fresh)
{
    State& s = *_state;
    // A key of this run that lapsed serves no repeat; a carried one waits for its records.
    s.unanswered.removeIf([](const Unanswered& u) { return !u.carried && u.lapsed(); });
    Unanswered* u = s.find(form);
    if (!u) {
        s.unanswered.append(Unanswered{fresh ? fresh() : UuidUtils::getUuidV4(), form, Clock::instance().nowMs(), false});
        u = &s.unanswered.last();
    }
    // This attempt tells its outcome now: the records need not be read for it.
    u->carried = false;
    s.attempt = u->key;
    s.keep = false;
    // Stored before the request goes: a run that ends meanwhile leaves it for the next.
    s.store();
    return u->key;
}

void SubmitGuard::keepKey()
{
    _state->keep = true;
}

qint64 SubmitGuard::Carried::windowStartMs() const
{
    return std::min(issuedAtMs, Clock::instance().nowMs()) - keyLifetimeMs;
}

qint64 SubmitGuard::Carried::windowEndMs() const
{
    return std::max(issuedAtMs, Clock::instance().nowMs()) + keyLifetimeMs;
}

QList<SubmitGuard::Carried> SubmitGuard::carried() const
{
    QList<Carried> out;
    for (const Unanswered& u : _state->unanswered)
        if (u.carried)
            out.append(Carried{u.key, u.form, u.issuedAt});
    return out;
}

void SubmitGuard::settle(const QString& key, bool booked)
{
    _state->settle(key, booked);
}

QCoro::Task<QList<SubmitGuard::Carried>> SubmitGuard::settleCarried(Lookup lookup)
{
    // The guard may go with its owner while the records are read: only the state is touched after that.
    const std::weak_ptr<State> state = _state;
    const QList<Carried> keys = carried();
    if (keys.isEmpty())
        co_return {};
    auto hold = tryHold();
    if (!hold)
        co_return {};
    QList<Carried> booked;
    for (const Carried& c : keys) {
        const std::optional<bool> found = co_await lookup(c);
        const std::shared_ptr<State> s = state.lock();
        if (!s)
            co_return {};
        if (!found)
            continue;
        s->settle(c.key, *found);
        if (*found)
            booked.append(c);
    }
    co_return booked;
}

QString SubmitGuard::amountForm(const QString& typed)
{
    const QString text = typed.trimmed();
    const std::optional<Decimal> value = Decimal::parse(text);
    return value ? value->toPlainString(true) : text;
}

QString SubmitGuard::clockKey(KeyClock unit)
{
    // A double holds every integer up to 2^53 exactly; the microsecond clock stays below it until
    // the year 2255.
    constexpr qint64 kExact = (qint64(1) << 53) - 1;
    constexpr qint64 kRandomMask = (qint64(1) << kClockKeyRandomBits) - 1;
    static std::mutex mutex;
    static QSet<qint64> issued;
    const qint64 ms = Clock::instance().nowMs();
    const qint64 clock = (unit == KeyClock::microseconds ? ms * 1000 : ms) & ~kRandomMask & kExact;
    const std::lock_guard lock(mutex);
    qint64 key = 0;
    do {
        key = clock | qint64(QRandomGenerator::system()->bounded(quint32(kRandomMask) + 1));
    } while (issued.contains(key) && issued.size() <= kRandomMask);
    issued.insert(key);
    return QString::number(key);
}

void SubmitGuard::Hold::release()
{
    if (!std::exchange(_held, false))
        return;
    const auto s = _state.lock();
    if (!s)
        return;
    s->busy = false;
    // An attempt that was answered (booked or refused) ends its own key only.
    if (!s->attempt.isEmpty() && !s->keep)
        s->drop(s->attempt);
    s->attempt.clear();
    s->keep = false;
    if (s->changed)
        s->changed();
}
