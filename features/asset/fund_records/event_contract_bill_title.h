#pragma once
#include <QString>
#include <optional>

class EventContractBillTitle
{
public:
    /// Title of an event-contract fund record: expenditure and bonus by type, the four feedback
    /// and bonus types by their own key, else the record's remark, else the event-contract title.
    static QString eventContractSpotBillTitle(const QString& type, const QString& remark);
    /// The text of one of the four keyed bill types; nothing for any other type.
    static std::optional<QString> _localizedBillTypeTitle(const QString& type);
};
