#pragma once
// One read of the event-contract service on behalf of a page part that can close while it waits.
#include "common/service/user_session.h"

#include <QCoro/QCoroTask>
#include <exception>
#include <optional>
#include <utility>

namespace event_contract {

/// The read's value; nothing when it failed (the service has said what there was to say), when open()
/// turns false while it ran (the part closed), or when the sign-in it was asked under ended (a cancel
/// reads as empty, and would clear the next account's).
template<class T, class Open>
QCoro::Task<std::optional<T>> readWhileOpen(QCoro::Task<T> read, Open open)
{
    const quint64 asked = UserSession::session();
    std::optional<T> value;
    try {
        value = co_await std::move(read);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    if (!open() || !UserSession::stillCurrent(asked))
        co_return std::nullopt;
    co_return value;
}

} // namespace event_contract
