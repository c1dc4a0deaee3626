#include "common/utils/uuid_utils.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QUuid>

namespace {
QString text(const QUuid& u)
{
    return u.toString(QUuid::WithoutBraces);
}
} // namespace

QString UuidUtils::getUuidV1()
{
    // 100-ns intervals between 1582-10-15 and 1970-01-01.
    constexpr quint64 gregorianOffset = 0x01B21DD213814000ULL;
    static quint64 lastTicks = 0;
    quint64 ticks = quint64(QDateTime::currentMSecsSinceEpoch()) * 10'000ULL + gregorianOffset;
    // Two calls in the same millisecond still get distinct times.
    if (ticks <= lastTicks)
        ticks = lastTicks + 1;
    lastTicks = ticks;

    auto* rng = QRandomGenerator::global();
    const quint16 clockSeq = quint16(rng->generate() & 0x3FFF) | 0x8000; // variant 10
    const quint64 node = (rng->generate64() & 0xFFFFFFFFFFFFULL) | 0x010000000000ULL; // multicast bit
    const uint timeLow = uint(ticks & 0xFFFFFFFFULL);
    const ushort timeMid = ushort((ticks >> 32) & 0xFFFF);
    const ushort timeHi = ushort(((ticks >> 48) & 0x0FFF) | 0x1000); // version 1
    const QUuid u(timeLow, timeMid, timeHi, uchar(clockSeq >> 8), uchar(clockSeq & 0xFF), uchar(node >> 40),
                  uchar(node >> 32), uchar(node >> 24), uchar(node >> 16), uchar(node >> 8), uchar(node));
    return text(u);
}

QString UuidUtils::getUuidV4()
{
    return text(QUuid::createUuid());
}

QString UuidUtils::getUuidV5(const QString& name)
{
    static const QUuid urlNamespace(QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8"));
    return text(QUuid::createUuidV5(urlNamespace, name));
}

QString UuidUtils::getUuid()
{
    return getUuidV5(getUuidV1() + getUuidV4());
}
