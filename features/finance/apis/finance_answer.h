#pragma once
// How the earn repositories read an answer's records: a list under a key, and a record that does
// not read taken as no answer, with a warning saying which.
#include "common/network/repo_result.h"
#include "features/finance/models/finance_json.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QLoggingCategory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcFinance)

namespace finance_answer {

/// What read gives; nothing, logged under what, when a record in it does not read.
template <class T, class F>
std::optional<T> readOrNothing(const char* what, F&& read)
{
    try {
        return read();
    } catch (const FinanceFormatError& e) {
        qCWarning(lcFinance) << what << "unreadable:" << e.what();
        return std::nullopt;
    }
}

/// Each entry of the answer's list under key, read by T::fromJson; nothing when there is no such list.
template <class T>
std::optional<QList<T>> listUnder(const std::optional<QJsonObject>& answer, const char* key)
{
    if (!answer || !answer->value(QLatin1String(key)).isArray())
        return std::nullopt;
    QList<T> out;
    for (const QJsonValue& v : answer->value(QLatin1String(key)).toArray())
        out.append(T::fromJson(v.toObject()));
    return out;
}

/// An earn submit that moves money: the data of an answer with code 0. A refusal carries the earn
/// text of its envelope (financeErrorMsg) and is not shown yet; a failure without an answer has been
/// said by the HTTP client (an unknown outcome as unknown).
QCoro::Task<RepoResult<QJsonValue>> moneySubmit(QString path, QJsonValue body);

} // namespace finance_answer
