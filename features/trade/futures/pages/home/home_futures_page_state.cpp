/*
 * Keeps a market kind on a QML item as an attached object and resolves it for descendants by
 * climbing the parentItem chain. QML writes it through the int setter; C++ reads it through of().
 */
#include "features/trade/futures/pages/home/home_futures_page_state.h"

#include <QQuickItem>

HomeFuturesPageState::HomeFuturesPageState(QObject* parent) : QObject(parent) {}

void HomeFuturesPageState::setMarketTypeInt(int kind)
{
    // Any int from spot to simCType passes, so 42 leaves both value and signal untouched.
    if (kind < int(KlineMarketType::spot) || kind > int(KlineMarketType::simCType) || kind == int(_kind))
        return;
    _kind = KlineMarketType(kind);
    Q_EMIT marketTypeChanged();
}

HomeFuturesPageState* HomeFuturesPageState::qmlAttachedProperties(QObject* object)
{
    // The item becomes the parent, so the scope is destroyed with it.
    return new HomeFuturesPageState(object);
}

HomeFuturesPageState* HomeFuturesPageState::find(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        // Only items that placed a scope carry the attached object; asking must not create one.
        if (auto* scope = qobject_cast<HomeFuturesPageState*>(
                qmlAttachedPropertiesObject<HomeFuturesPageState>(at, false)))
            return scope;
    }
    return nullptr;
}

KlineMarketType HomeFuturesPageState::of(const QQuickItem* item)
{
    const HomeFuturesPageState* scope = find(item);
    return scope ? scope->marketType() : KlineMarketType::uType;
}
