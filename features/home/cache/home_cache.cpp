#include "features/home/cache/home_cache.h"

#include "common/log/logger.h"

#include <QFile>
#include <QJsonDocument>

QList<TokenModel> HomeCache::getTokenList()
{
    QList<TokenModel> out;
    QFile file(tokenListAsset);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QJsonValue list = QJsonDocument::fromJson(file.readAll())
                                .object()
                                .value(QStringLiteral("data"))
                                .toObject()
                                .value(QStringLiteral("currencies"));
    try {
        for (const QJsonValue& v : list.toArray())
            out << TokenModel::fromJson(v.toObject());
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("packaged token list unreadable: ") + QString::fromUtf8(e.what()));
        out.clear();
    }
    return out;
}
