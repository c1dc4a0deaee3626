#pragma once
// An answer of the two-factor calls read as its record: a malformed one is logged and gives nothing,
// as a failed request does.
#include "common/log/logger.h"
#include "features/account/models/fa_models.h"

#include <QJsonObject>
#include <optional>

/// The record of call's answer: absent without an answer, and absent (logged) when it does not read.
template <class R>
std::optional<R> faRecordOf(const std::optional<QJsonObject>& answer, const char* call)
{
    if (!answer)
        return std::nullopt;
    try {
        return R::fromJson(*answer);
    } catch (const FaFormatError& e) {
        logger.e(QString::fromUtf8(call) + QStringLiteral(": malformed answer: ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}
