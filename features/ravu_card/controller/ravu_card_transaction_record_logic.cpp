/*
 * Drives the transaction history: the page logic loads the cards, picks one, fetches its figures
 * and then hands card id and range to the list controller, which fetches the pages. A card or
 * range choice is first stored in the members and then runs loadData(), which reads them from
 * there. _loadNumber tells a load whether a newer one has started while it waited. The detail
 * class only adds its "from" argument to the shared detail loading.
 */
#include "features/ravu_card/controller/ravu_card_transaction_record_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/utils/safe_convert.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/loading.h"
#include "features/common/pages/select_date_sheets.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_zone.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QJsonObject>

namespace {

// The list is registered apart from the page logic, which looks it up through Get in
// recordsController().
const bool registeredList =
    PageControllerRegistry::add<ravuCardTransactionController>([] { return new ravuCardTransactionController(); });
const bool registeredLogic =
    PageControllerRegistry::add<ravuCardTransactionRecordLogic>([] { return new ravuCardTransactionRecordLogic(); });
const bool registeredTransactionDetail =
    PageControllerRegistry::add<ravuCardTransactionRecordDetailLogic>([] { return new ravuCardTransactionRecordDetailLogic(); });

const QUrl kCardSheet{QStringLiteral("qrc:/App/features/ravu_card/pages/transaction_record/RavuCardBankCardSheet.qml")};

} // namespace

// ---- the list -----------------------------------------------------------------------------------

ravuCardTransactionController::ravuCardTransactionController(QObject* parent) : PagingController(true, parent) {}

QCoro::Task<> ravuCardTransactionController::loadWithParams(qint64 id, DateRange range)
{
    // Both are set before refreshData(), because loadData() below reads them for each page it
    // requests.
    _dateRange = range;
    _id = id;
    co_await refreshData();
}

QCoro::Task<std::optional<pulltorefresh::PagingData<ravuCardTransactionRecord>>> ravuCardTransactionController::loadData(
    pulltorefresh::PagingParams params)
{
    // No card has been handed over yet, so no request is sent; _id starts at 0.
    if (_id <= 0)
        co_return std::nullopt;
    QPointer<ravuCardTransactionController> self(this);
    // A page index of 0 or less is asked as page 1, and a page size of 0 or less as 20 rows.
    const int pageNum = params.pageIndex > 0 ? params.pageIndex : 1;
    const auto page = co_await RavuCardRepository::getCurrentUserTransactionRecords(
        _id, _dateRange.endTime, pageNum, params.pageSize > 0 ? params.pageSize : 20, _dateRange.startTime);
    if (!self || !page)
        co_return std::nullopt;
    auto data = page->toPagingData();
    // A later page goes on from the last row held; the first starts the list.
    const QList<ravuCardTransactionRecord>& held = pagingState().items;
    ravu_card_transactions::markDayChips(*data.data, pageNum > 1 && !held.isEmpty() ? &held.last() : nullptr);
    co_return data;
}

void ravuCardTransactionController::tapRecord(int index)
{
    const auto record = getItemAt(index);
    // Covers an index without a row as well as records that have no detail page.
    if (!record || !record->opensDetail())
        return;
    Router::instance().toNamed(QStringLiteral("/ravuCard/transaction/record/detail"), record->detailArguments());
}

// ---- the page -----------------------------------------------------------------------------------

ravuCardTransactionRecordLogic::ravuCardTransactionRecordLogic(QObject* parent) : BaseController(parent) {}

void ravuCardTransactionRecordLogic::onInit()
{
    BaseController::onInit();
    ravu_card_zone::run(this, &ravuCardTransactionRecordLogic::onRefresh);
}

void ravuCardTransactionRecordLogic::onClose()
{
    // Makes a load still waiting for its figures see a foreign number, so it stops before touching
    // the list.
    ++_loadNumber;
    // Only a list made here is closed here; one found through Get is closed by whoever set it up.
    if (_ownsRecords && _records)
        _records->onClose();
    BaseController::onClose();
}

ravuCardTransactionController* ravuCardTransactionRecordLogic::recordsController()
{
    // _records is a QPointer and turns null when the list is destroyed, in which case the lookup
    // runs again.
    if (_records)
        return _records;
    _records = Get::tryFind<ravuCardTransactionController>();
    if (!_records) {
        // Opened without the page's list (a stray route): keep one of our own, outside the locator.
        _records = new ravuCardTransactionController(this);
        // Called by hand because this list is made directly with new; onClose() above is its
        // counterpart.
        _records->onInit();
        _ownsRecords = true;
    }
    return _records;
}

QCoro::Task<> ravuCardTransactionRecordLogic::onRefresh()
{
    QPointer<ravuCardTransactionRecordLogic> self(this);
    Loading::show();
    try {
        const auto list = co_await RavuCardRepository::getMyCardList();
        if (self && list) {
            _bankCards = ravu_card_transactions::issuedCards(*list);
            const int candidate = ravu_card_transactions::preferredCardIndex(_bankCards);
            // Chooses only while nothing is chosen, so a repeated refresh keeps the user's card.
            // Without a candidate the index stays -1 and no load starts.
            if (_currentBankCardIndex < 0 && candidate >= 0) {
                _currentBankCardIndex = candidate;
                _currentBankCard = _bankCards.at(candidate);
            }
            Q_EMIT cardChanged();
            // Awaited inside the overlay, which therefore stays until the figures and the first
            // page are in.
            if (_currentBankCardIndex >= 0)
                co_await loadData();
        }
    } catch (...) {
        // The overlay is taken down before the error travels on to the caller; otherwise it would
        // stay over the page.
        Loading::dismiss();
        throw;
    }
    Loading::dismiss();
}

QCoro::Task<> ravuCardTransactionRecordLogic::loadData()
{
    if (!_currentBankCard)
        co_return;
    QPointer<ravuCardTransactionRecordLogic> self(this);
    const quint64 number = ++_loadNumber;
    // Card and range are copied before the wait, since a new choice may overwrite the members; the
    // figures and the list thus always belong to the same pair.
    const RavuCardCardItem card = *_currentBankCard;
    const DateRange range = _dateRange;
    const auto overview = co_await RavuCardRepository::getTransactionCardOverview(card.cardType(), card.id, range);
    if (!self)
        co_return;
    // Say load 1 waits for card A and the user picks card B, which starts load 2. When A's answer
    // comes, 1 is not 2, so it is dropped.
    if (number != _loadNumber) {
        Q_EMIT loadFinished(); // a later choice owns the figures and the list
        co_return;
    }
    // Without an overview the three amount texts read "--"; the list is loaded all the same.
    _cardOverview = overview;
    Q_EMIT overviewChanged();
    QPointer<ravuCardTransactionController> records = recordsController();
    if (records)
        co_await records->loadWithParams(card.id, range);
    if (self)
        Q_EMIT loadFinished();
}

void ravuCardTransactionRecordLogic::setCurrentBankCardIndex(int index)
{
    // With no cards loaded every index is refused, and the earlier choice stays.
    if (index < 0 || index >= _bankCards.size()) {
        logger.e(QStringLiteral("transaction records: no card at %1 of %2").arg(index).arg(_bankCards.size()));
        return;
    }
    _currentBankCard = _bankCards.at(index);
    _currentBankCardIndex = index;
    Q_EMIT cardChanged();
    ravu_card_zone::run(this, &ravuCardTransactionRecordLogic::loadData);
}

void ravuCardTransactionRecordLogic::chooseDateRange(DateRange range)
{
    // Before a card is chosen the range is only stored: loadData() returns at once, and the range
    // is used when a card comes.
    _dateRange = range;
    Q_EMIT dateRangeChanged();
    ravu_card_zone::run(this, &ravuCardTransactionRecordLogic::loadData);
}

void ravuCardTransactionRecordLogic::showDateTimeSelector()
{
    AppErrorZone::run([](QPointer<ravuCardTransactionRecordLogic> self, DateRange current) -> QCoro::Task<> {
        const auto range = co_await SelectDateBottomDialog::show(current, true);
        // Closing the sheet without a range keeps the current one and starts no load.
        if (self && range)
            self->chooseDateRange(*range);
    }(this, _dateRange));
}

void ravuCardTransactionRecordLogic::showBankCardFilter()
{
    RoutePage page;
    page.component = kCardSheet;
    BottomDialogOptions o;
    o.enableDrag = false;
    AppErrorZone::run([](RoutePage page, BottomDialogOptions o) -> QCoro::Task<> {
        co_await showBottomDialog(std::move(page), LtRuntime::textByKey(QStringLiteral("ravu_card_filter_bankcard")), o);
    }(std::move(page), o));
}

QString ravuCardTransactionRecordLogic::cardName() const
{
    return _currentBankCard ? ravu_card_type::displayName(_currentBankCard->cardType()) : QString();
}

QString ravuCardTransactionRecordLogic::cardDigits() const
{
    // Digits 1234 give "(1234)"; without a card the text is empty, not "()".
    return _currentBankCard ? QLatin1Char('(') + _currentBankCard->lastFourDigitsOfCard() + QLatin1Char(')') : QString();
}

QVariantList ravuCardTransactionRecordLogic::bankCardsValue() const
{
    QVariantList out;
    for (int i = 0; i < _bankCards.size(); ++i) {
        const RavuCardCardItem& c = _bankCards.at(i);
        // Rows keep the order of _bankCards, so a row's position is the index
        // setCurrentBankCardIndex() takes. With index 1 of three cards, only the second row is
        // selected.
        out.append(QVariantMap{
            {QStringLiteral("name"),
             ravu_card_type::displayName(c.cardType()) + QStringLiteral(" (") + c.lastFourDigitsOfCard() + QLatin1Char(')')},
            {QStringLiteral("selected"), i == _currentBankCardIndex}});
    }
    return out;
}

// ---- the detail ---------------------------------------------------------------------------------

void ravuCardTransactionRecordDetailLogic::readArguments(const QJsonObject& arguments)
{
    // Replaces the "transaction" default before the load starts; detailView() passes it on with
    // the record.
    _from = asString(arguments, QStringLiteral("from"));
}
