/*
 * Chooses the display title of an event-contract fund record from its raw type, which may be a
 * number or a symbolic name. The type is trimmed and upper-cased first, then tried against the two
 * fixed titles, then against the keyed ones, with the remark as the last resort.
 */
#include "features/asset/fund_records/event_contract_bill_title.h"

#include "l10n/intl/intl.h"
#include "l10n/lt.h"

#include <QHash>
#include <QStringList>

std::optional<QString> EventContractBillTitle::_localizedBillTypeTitle(const QString& type)
{
    static const QStringList keyed = {
        QStringLiteral("EVENT_CONTRACT_CASH_FEEDBACK"),
        QStringLiteral("EVENT_CONTRACT_FEEDBACK_POOL"),
        QStringLiteral("EVENT_CONTRACT_FREE_FEEDBACK"),
        QStringLiteral("EVENT_CONTRACT_DOUBLE_PROFIT_BONUS"),
    };
    // The match is case-sensitive, so a direct caller must pass the type already trimmed and
    // upper-cased.
    if (!keyed.contains(type))
        return std::nullopt;
    return Intl::message(type, type);
}

QString EventContractBillTitle::eventContractSpotBillTitle(const QString& type, const QString& remark)
{
    const Lt& lt = Lt::of();
    const QString t = type.trimmed();
    if (!t.isEmpty()) {
        const QString upper = t.toUpper();
        if (upper == QLatin1String("72") || upper == QLatin1String("EVENT_CONTRACT_OPEN"))
            return lt.event_contract_fund_record_expenditure();
        if (upper == QLatin1String("74") || upper == QLatin1String("EVENT_CONTRACT_SETTLE_WIN_USER"))
            return lt.event_contract_fund_record_bonus();
        static const QHash<QString, QString> numbered = {
            {QStringLiteral("78"), QStringLiteral("EVENT_CONTRACT_CASH_FEEDBACK")},
            {QStringLiteral("79"), QStringLiteral("EVENT_CONTRACT_FEEDBACK_POOL")},
            {QStringLiteral("80"), QStringLiteral("EVENT_CONTRACT_FREE_FEEDBACK")},
            {QStringLiteral("81"), QStringLiteral("EVENT_CONTRACT_DOUBLE_PROFIT_BONUS")},
        };
        // A type outside the table stands for itself: 80 becomes EVENT_CONTRACT_FREE_FEEDBACK, a
        // spelled-out name passes through unchanged, and 99 yields nothing and falls on to the
        // remark.
        if (auto title = _localizedBillTypeTitle(numbered.value(upper, upper)))
            return *title;
    }
    return remark.isEmpty() ? lt.event_contract_title() : remark;
}
