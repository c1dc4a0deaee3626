#include "common/network/submit_guard.h"

#include "common/utils/storage/key_value_storage.h"
#include "common/utils/uuid_utils.h"
#include "platform/core/clock.h"
#include "platform/decimal/decimal.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <utility>

struct SubmitGuard::State
{
    bool busy = false;
    std::function<void()> changed;
    QString key;
    QString keyForm;
    qint64 issuedAt = 0;
    bool keep = false;
    /// The key came from an earlier run and its records were not read yet.
    bool carried = false;
    /// Where the unanswered attempt's key lives across restarts; empty: in memory only.
    QString storeKey;

    bool lapsed() const
    {
        // Either way: a clock set back must not keep a key for ever.
        return std::abs(Clock::instance().nowMs() - issuedAt) >= keyLifetimeMs;
    }
    void store() const
    {
        if (storeKey.isEmpty())
            return;
        const QJsonObject o{{QStringLiteral("key"), key}, {QStringLiteral("form"), keyForm},
                            {QStringLiteral("at"), QString::number(issuedAt)}};
        KeyValueStorage::instance().putString(storeKey, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    }
    void drop()
    {
        key.clear();
        keyForm.clear();
        keep = false;
        carried = false;
        if (!storeKey.isEmpty())
            KeyValueStorage::instance().remove(storeKey);
    }
};

SubmitGuard::SubmitGuard(std::function<void()> changed, QString storeName) : _state(std::make_shared<State>())
{
    _state->changed = std::move(changed);
    if (storeName.isEmpty())
        return;
    _state->storeKey = QStringLiteral("submit_guard.unanswered.") + storeName;
    // An attempt of an earlier run whose outcome never came: a repeat of its form takes its key.
    const QJsonObject o = QJsonDocument::fromJson(KeyValueStorage::instance().getString(_state->storeKey).toUtf8()).object();
    const QString key = o.value(QStringLiteral("key")).toString();
    if (key.isEmpty())
        return;
    _state->key = key;
    _state->keyForm = o.value(QStringLiteral("form")).toString();
    _state->issuedAt = o.value(QStringLiteral("at")).toString().toLongLong();
    _state->keep = true;
    _state->carried = true;
    if (_state->lapsed())
        _state->drop();
}

SubmitGuard::~SubmitGuard() = default;

SubmitGuard::Hold SubmitGuard::tryHold()
{
    if (_state->busy)
        return Hold();
    _state->busy = true;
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
    if (!(_state->keep && _state->keyForm == form && !_state->key.isEmpty() && !_state->lapsed())) {
        _state->key = fresh ? fresh() : UuidUtils::getUuidV4();
        _state->keyForm = form;
        _state->issuedAt = Clock::instance().nowMs();
    }
    // Stored before the request goes: a run that ends meanwhile leaves it for the next.
    _state->store();
    _state->keep = false;
    _state->carried = false;
    return _state->key;
}

void SubmitGuard::keepKey()
{
    _state->keep = true;
}

std::optional<SubmitGuard::Carried> SubmitGuard::carried() const
{
    if (!_state->carried)
        return std::nullopt;
    if (_state->lapsed()) {
        _state->drop();
        return std::nullopt;
    }
    return Carried{_state->key, _state->keyForm, _state->issuedAt};
}

void SubmitGuard::settle(bool booked)
{
    if (!_state->carried)
        return;
    if (booked)
        _state->drop();
    else
        _state->carried = false;
}

QString SubmitGuard::amountForm(const QString& typed)
{
    const QString text = typed.trimmed();
    const std::optional<Decimal> value = Decimal::parse(text);
    return value ? value->toPlainString(true) : text;
}

void SubmitGuard::Hold::release()
{
    if (!std::exchange(_held, false))
        return;
    const auto s = _state.lock();
    if (!s)
        return;
    s->busy = false;
    if (!s->keep)
        s->drop();
    if (s->changed)
        s->changed();
}
