/*
 * Ties the badge's access points to one VendorSlot and implements the recorder, which keeps the
 * last count.
 */
#include "platform/vendors/badge/app_badge.h"

#include <QJsonObject>
#include <algorithm>

AppBadge& AppBadge::instance()
{
    return VendorSlot<AppBadge, RecordingAppBadge>::get();
}

AppBadge* AppBadge::setInstance(AppBadge* badge)
{
    return VendorSlot<AppBadge, RecordingAppBadge>::set(badge);
}

void RecordingAppBadge::setCount(int count)
{
    // Negative counts become 0, so -3 is both stored and recorded as 0.
    _count = std::max(count, 0);
    record(QStringLiteral("setCount"), {{QStringLiteral("count"), *_count}});
}

QCoro::Task<bool> RecordingAppBadge::isSupported()
{
    record(QStringLiteral("isSupported"));
    co_return reachable();
}
