#pragma once
// The USDT-margined futures plates the market notifier loads. The futures API answers them, and
// futures registers its reader here, so the market screens do not reach up into futures.
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <functional>
#include <optional>

namespace futures_plates {
using Loader = std::function<QCoro::Task<std::optional<QList<QJsonObject>>>()>;

/// Returns true, so a source file can register its reader in a static initialiser.
bool setLoader(Loader loader);
/// The registered reader's answer; nothing while none is registered.
QCoro::Task<std::optional<QList<QJsonObject>>> load();
} // namespace futures_plates
