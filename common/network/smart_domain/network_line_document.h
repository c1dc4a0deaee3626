#pragma once
// The remote line-list document: {"lineswitch":[line, ...], "currencyConvertPollingSeconds": n}.
#include "common/network/smart_domain/network_line.h"

#include <QByteArray>
#include <QList>
#include <optional>

struct NetworkLineDocument
{
    /// Nothing when "lineswitch" is not a list or any element of it is not an object: one bad
    /// element spoils the list.
    std::optional<QList<NetworkLine>> lines;
    /// The polling interval it asks for, when it gives a whole number of seconds in 1..INT_MAX.
    std::optional<int> currencyConvertPollingSeconds;
};

/// Nothing when the body is not a JSON object (within the depth bound).
std::optional<NetworkLineDocument> parseNetworkLineDocument(const QByteArray& body);
