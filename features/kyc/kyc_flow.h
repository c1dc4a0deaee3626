#pragma once
// Small shared steps of the verification screens: error toasts, the Base64 form of a photo file and the step header numbers.
#include "platform/router/router.h"
#include "l10n/lt_text.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace kyc_flow {

/// The largest photo the document pages accept (3 MB; exactly that passes).
inline constexpr qint64 kMaxPhotoBytes = 3'145'728;
inline bool photoSizeAllowed(qint64 bytes)
{
    return bytes <= kMaxPhotoBytes;
}
/// The largest reset material (5 MiB).
inline constexpr qint64 kMaxMaterialBytes = 5'242'880;

void showError(const QString& text);
/// The file's bytes in standard Base64; nothing when it is missing or unreadable.
std::optional<QString> fileBase64(const QString& path);
/// "true" / "false".
inline QString flag(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}
/// A route parameter from a page's map, "" when absent.
QString param(const QVariantMap& parameters, const QString& key);
/// The stored file's address of an upload answer: the first of its "data" list; "" otherwise.
QString uploadedUrl(const std::optional<QJsonObject>& answer);
/// The file's size; -1 when it does not exist.
qint64 fileSize(const QString& path);

} // namespace kyc_flow
