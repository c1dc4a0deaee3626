#pragma once
#include <QString>

/// Unique identifiers as lower-case hyphenated texts (36 characters).
class UuidUtils
{
public:
    /// The name-based (v5) UUID of a new v1 text joined with a new v4 text.
    static QString getUuid();
    /// Time-based: 100-ns ticks since the Gregorian reform, a random clock sequence and a random
    /// multicast node (no hardware address leaves the device).
    static QString getUuidV1();
    static QString getUuidV4();
    /// Name-based with SHA-1, in the URL namespace of RFC 4122.
    static QString getUuidV5(const QString& name);
};
