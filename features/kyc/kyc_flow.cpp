#include "features/kyc/kyc_flow.h"

#include "common/base/error_zone.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_text.h"

#include <QFile>
#include <QJsonArray>
#include <QFileInfo>

namespace kyc_flow {

void showError(const QString& text)
{
    CommonSnackBar::showError(text);
}

std::optional<QString> fileBase64(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromLatin1(f.readAll().toBase64());
}

QString param(const QVariantMap& parameters, const QString& key)
{
    const QVariant v = parameters.value(key);
    return v.isNull() ? QString() : v.toString();
}

QString uploadedUrl(const std::optional<QJsonObject>& answer)
{
    if (!answer)
        return {};
    // The upload answers the list of stored addresses; anything else is no address.
    const QJsonValue data = answer->value(QLatin1String("data"));
    if (!data.isArray() || data.toArray().isEmpty())
        return {};
    return data.toArray().first().toString();
}

qint64 fileSize(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

} // namespace kyc_flow
