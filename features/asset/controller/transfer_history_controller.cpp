/*
 * Supplies the transfer part of the fund records: filter chips, paged fetches and the rows made
 * from each transfer. Changing a filter stores the new value, calls filtersUpdated() and starts a
 * card check whose result supplies the card digits in the labels. fetch() reads the stored filters
 * when it runs and passes its answer to apply(), while buildRows() turns records() into display
 * maps. Both coroutines may outlive the controller, so they test a shared _alive flag after each
 * wait.
 */
#include "features/asset/controller/fund_record_controllers.h"

#include "common/base/error_zone.h"
#include "common/extensions/date_time_ext.h"
#include "features/asset/controller/fund_record_rows.h"
#include "features/asset/repository/asset_repository.h"
#include "features/common/pages/select_date_sheets.h"
#include "l10n/lt_text.h"

#include <QJsonObject>

using namespace fund_record_rows;

// ---- transfers -------------------------------------------------------------------------------

TransferHistoryController::TransferHistoryController(QObject* parent)
    : TransferPagedList(parent), _range(lastThirtyDays())
{
}

QVariantList TransferHistoryController::filters() const
{
    // The currency chip follows the current choice, while the date chip keeps a fixed caption
    // whatever _range holds.
    return {filter(QStringLiteral("currency"), currencyLabel(_currency)),
            filter(QStringLiteral("date"), lt("fund_record_date_picker"))};
}

void TransferHistoryController::tapFilter(const QString& key)
{
    if (key == QLatin1String("currency"))
        pickCurrencyFilter(_currency, [this](const QString& currency) { changeFilterCurrency(currency); });
    else if (key == QLatin1String("date"))
        pickDateFilter(_range, [this](const DateRange& range) { changeFilterTime(range); });
}

void TransferHistoryController::changeFilterCurrency(const QString& currency)
{
    // Stored before filtersUpdated(), because filters() and fetch() read the member and whatever
    // that call sets off must see the new value.
    _currency = currency;
    filtersUpdated();
    AppErrorZone::run(getKYCCheck());
}

void TransferHistoryController::changeFilterTime(const DateRange& range)
{
    _range = range;
    filtersUpdated();
    AppErrorZone::run(getKYCCheck());
}

QCoro::Task<> TransferHistoryController::getKYCCheck()
{
    // The local copy of the pointer keeps the flag readable after the controller is gone; reading
    // _alive through this after the wait would touch freed memory.
    const auto alive = _alive;
    // The card owner's check names the cards; without it the labels carry no digits.
    auto* cards = TransferAccountProvider::of(TransferAccountKind::physicalCard);
    if (!cards)
        co_return;
    const auto checked = co_await cards->checkedTransferTargets();
    // An empty result leaves the earlier _cards in place, so labels keep the digits they already
    // had.
    if (!*alive || !checked)
        co_return;
    _cards = *checked;
    // Card digits are worked out in buildRows(), so rows already built need rebuilding once _cards
    // changes.
    if (_list)
        rowsUpdated();
}

QString TransferHistoryController::accountLabel(const std::optional<QString>& bizType, const std::optional<QString>& ext) const
{
    // Only the visa case leaves the switch by break and reaches the card label below; finance
    // gives an empty label.
    switch (fund_records::bizTypeFromString(bizType)) {
    case fund_records::BizType::spot: return lt("asset_spot_account");
    case fund_records::BizType::future: return lt("asset_future_account");
    case fund_records::BizType::ai: return QStringLiteral("AI");
    case fund_records::BizType::finance: return QString();
    case fund_records::BizType::visa: break;
    }
    QString digits;
    if (ext && !ext->isEmpty())
        for (const TransferCard& c : _cards)
            if (c.cardId == ext) {
                const QString mask = c.maskCardNumber.value_or(QString());
                // A mask ending in 1234 gives "1234", joined to the account word without a space.
                // No ext, no matching card or no mask leaves the digits empty.
                digits = mask.right(4);
                break;
            }
    return QStringLiteral("Card ") + lt("account") + digits;
}

QString TransferHistoryController::directionSign(const TransferHistory& h)
{
    // These are the spot account's records: what reaches it is a credit, what leaves it a debit.
    const bool in = fund_records::bizTypeFromString(h.toBizType) == fund_records::BizType::spot;
    const bool out = fund_records::bizTypeFromString(h.bizType) == fund_records::BizType::spot;
    // Spot to future gives "-", future to spot gives "+", and future to ai gives no sign.
    if (in == out)
        return QString(); // between two other accounts (or spot to spot): the spot balance did not move
    return in ? QStringLiteral("+") : QStringLiteral("-");
}

QCoro::Task<> TransferHistoryController::fetch(Ticket t)
{
    const auto alive = _alive;
    // Read before the wait along with the other arguments; the ticket is taken by value, so it
    // stays valid in the coroutine until apply().
    const std::optional<QString> after = t.after();
    auto answer = co_await AssetRepository::instance().getTransferHistoryList(
        orNone(_currency), _range.startTime, _range.endTime, after, t.first);
    if (*alive)
        apply(t, std::move(answer));
}

QVariantList TransferHistoryController::buildRows() const
{
    QVariantList rows;
    for (const TransferHistory& h : records()) {
        // Both sides get the same ext, but accountLabel() looks at it only for the card side.
        rows << QVariantMap{{QStringLiteral("from"), accountLabel(h.bizType, h.ext)},
                            {QStringLiteral("to"), accountLabel(h.toBizType, h.ext)},
                            {QStringLiteral("time"), h.displayTime()},
                            {QStringLiteral("amount"), directionSign(h) + grouped(h.amount) + QLatin1Char(' ') + upper(h.currency)},
                            {QStringLiteral("amountRole"), QStringLiteral("textPrimary")}};
    }
    return rows;
}
