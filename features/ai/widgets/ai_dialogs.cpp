/*
 * Takes the plain maps QML passes, reads them leniently into entities and lets ai_strategy work
 * out the texts or rows. No state is kept between calls. A format error ends here as an empty
 * result or an empty entity, so it does not travel on into QML.
 */
#include "features/ai/widgets/ai_dialogs.h"

#include "features/ai/controller/ai_help.h"
#include "features/ai/widgets/ai_strategy_sheets.h"

#include <QJsonObject>

void AiDialogs::explain(const QString& title, const QString& content)
{
    ai_help::explain(title, content);
}

namespace {

std::optional<AiOrderInfoEntity> readOrder(const QVariantMap& orderInfo)
{
    // The format error becomes "no order", which both text methods answer with an empty map.
    try {
        return AiOrderInfoEntity::fromJson(QJsonObject::fromVariantMap(orderInfo), AiReadMode::lenient);
    } catch (const AiFormatError&) {
        return std::nullopt;
    }
}

} // namespace

QVariantMap AiDialogs::boostTexts(const QVariantMap& orderInfo) const
{
    const std::optional<AiOrderInfoEntity> order = readOrder(orderInfo);
    return order ? ai_strategy::boostTexts(*order) : QVariantMap();
}

QVariantMap AiDialogs::redeem360Texts(const QVariantMap& orderInfo) const
{
    const std::optional<AiOrderInfoEntity> order = readOrder(orderInfo);
    return order ? ai_strategy::redeem360Texts(*order) : QVariantMap();
}

QVariantList AiDialogs::strategyRows(const QString& curId, const QString& upgradeId, const QVariantList& products) const
{
    QList<AiProductItemEntity> list;
    for (const QVariant& p : products) {
        try {
            list.append(AiProductItemEntity::fromJson(QJsonObject::fromVariantMap(p.toMap()), AiReadMode::lenient));
        } catch (const AiFormatError&) {
            // An unreadable product keeps its place as an empty entity, so positions still match
            // the list passed in: three products with a bad second one still give three entries.
            list.append(AiProductItemEntity());
        }
    }
    return ai_strategy::candidateRows(curId, upgradeId, list);
}
