#pragma once
// The USDT-margined futures favourites on the server, as the market notifier reads and changes them.
// Futures registers its repository's calls here, so the market screens do not reach up into futures.
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace futures_collections {
struct Calls
{
    std::function<QCoro::Task<std::optional<QStringList>>()> list;
    std::function<QCoro::Task<std::optional<bool>>(QString)> add;
    std::function<QCoro::Task<std::optional<bool>>(QString)> cancel;
};

/// Returns true, so a source file can register its calls in a static initialiser.
bool setCalls(Calls calls);
/// Each answers nothing while no calls are registered.
QCoro::Task<std::optional<QStringList>> list();
QCoro::Task<std::optional<bool>> add(QString symbol);
QCoro::Task<std::optional<bool>> cancel(QString symbol);
} // namespace futures_collections
