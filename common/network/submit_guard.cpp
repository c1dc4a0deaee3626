#include "common/network/submit_guard.h"

#include "common/utils/uuid_utils.h"

#include <utility>

struct SubmitGuard::State
{
    bool busy = false;
    std::function<void()> changed;
    QString key;
    QString keyForm;
    bool keep = false;
};

SubmitGuard::SubmitGuard(std::function<void()> changed) : _state(std::make_shared<State>())
{
    _state->changed = std::move(changed);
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
    if (!(_state->keep && _state->keyForm == form && !_state->key.isEmpty())) {
        _state->key = fresh ? fresh() : UuidUtils::getUuidV4();
        _state->keyForm = form;
    }
    _state->keep = false;
    return _state->key;
}

void SubmitGuard::keepKey()
{
    _state->keep = true;
}

void SubmitGuard::Hold::release()
{
    if (!std::exchange(_held, false))
        return;
    const auto s = _state.lock();
    if (!s)
        return;
    s->busy = false;
    if (!s->keep) {
        s->key.clear();
        s->keyForm.clear();
    }
    if (s->changed)
        s->changed();
}
