/*
 * Shows the bills of one selected card, narrowed by card status, bill type and time range.
 * getCardsData fetches the cards, _sortAndFilterCards orders and filters them and selects the
 * first, and getCardsTransactions fetches its bills, which VisaBillListModel turns into rows. A
 * new status re-enters at the filtering step, while a new card, type or time range only reloads
 * the bills. The sheets return a row index that leads to the matching select method. _billQuery
 * discards outdated bill answers, and _alive stops waiting coroutines from using a controller that
 * has closed.
 */
#include "features/visa/controller/visa_fund_flow_page_controller.h"

#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "features/common/pages/select_date_sheets.h"
#include "features/visa/apis/visa_repository.h"
#include "l10n/lt_text.h"
#include "platform/router/router.h"

#include <algorithm>

namespace {

const QUrl kOptionSheet(QStringLiteral("qrc:/App/features/visa/pages/VisaOptionSheet.qml"));

} // namespace

// ---- the list ------------------------------------------------------------------------------------

VisaBillListModel::VisaBillListModel(QObject* parent) : QAbstractListModel(parent) {}

int VisaBillListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the root has rows, and a valid parent, meaning a row, has no
    // children.
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant VisaBillListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index covers negative rows, so only the upper bound needs its own test.
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const Row& r = _rows.at(index.row());
    switch (role) {
    case BizTypeRole: return r.bizType;
    case TimeRole: return r.time;
    case AmountRole: return r.amount;
    case AmountToneRole: return r.tone;
    case StatusRole: return r.status;
    default: return {};
    }
}

QHash<int, QByteArray> VisaBillListModel::roleNames() const
{
    // These names are what delegates bind to; renaming one here breaks the QML that reads it.
    return {{BizTypeRole, "bizType"}, {TimeRole, "time"}, {AmountRole, "amount"}, {AmountToneRole, "amountTone"}, {StatusRole, "status"}};
}

void VisaBillListModel::setBills(const QList<VisaAccountCardBillData>& bills)
{
    // The new rows are built in full before the reset starts, so views keep the old content until
    // the swap.
    QList<Row> rows;
    rows.reserve(bills.size());
    // Texts are made once per answer, not per frame.
    for (const VisaAccountCardBillData& b : bills) {
        const QString amount = b.getAmountStr();
        // The freeze test comes first: a frozen amount is muted even when its text has a minus
        // sign.
        const QString tone = b.isFreezeType() ? QStringLiteral("muted")
                             : amount.contains(QLatin1Char('-')) ? QStringLiteral("negative")
                                                                 : QStringLiteral("positive");
        // The amount and currency are joined into one text: "-12.50" and "usd" show as "-12.50
        // USD".
        rows.append({b.getBizTypeStr(), b.createTime ? visa_bill::formatDateTime(*b.createTime) : QStringLiteral("--"),
                     amount + QLatin1Char(' ') + b.currency.value_or(QString()).toUpper(), tone,
                     VisaAccountCardBillData::getStatusStr(b.type.value_or(QString()))});
    }
    beginResetModel();
    // _bills and _rows change together inside the reset and keep the same order and length.
    // openBill relies on this when it uses a row's index to find its bill.
    _bills = bills;
    _rows = std::move(rows);
    endResetModel();
    Q_EMIT countChanged();
}

// ---- the page ------------------------------------------------------------------------------------

VisaFundFlowPageController::VisaFundFlowPageController(QObject* parent) : BaseController(parent)
{
    _timeRange = lastThirtyDays();
}

VisaFundFlowPageController::~VisaFundFlowPageController()
{
    *_alive = false;
}

void VisaFundFlowPageController::onInit()
{
    BaseController::onInit();
    // Each pair is a text key and the bill type sent with the request. The table's order is also
    // the order of the sheet. The first entry must stay the one with the empty type, since it is
    // selected at the start and again by pullRefresh.
    static const std::pair<const char*, const char*> types[] = {
        {"all_type", ""},
        {"transaction_authorization_freeze", "TRADE_FROZEN_AMOUNT"},
        {"TRADE_FROZEN_FEE", "TRADE_FROZEN_FEE"},
        {"visa_transaction_10", "TRADE_AMOUNT"},
        {"transaction_settlement_fee", "TRADE_FEE"},
        {"transaction_cancellation", "TRADE_UNFROZE_AMOUNT"},
        {"transaction_fee_reversal", "TRADE_UNFROZE_FEE"},
        {"visa_transaction_9", "TRADE_REFUND_AMOUNT"},
        {"refund_processing_fee", "TRADE_REFUND_FEE"},
        {"visa_card_open_2", "CARD_OPEN_FEE"},
        {"visa_transfer", "TRANSFER_IN"},
        {"visa_transfer_1", "TRANSFER_OUT"},
        {"transaction_trade_service_fee", "GS_SERVICE_FEE"},
        {"visa_deposit_fee", "TRANSFER_IN_FEE"},
        {"visa_chargeback_amount", "GS_CHARGEBACK_AMOUNT"},
        {"visa_chargeback_fee", "GS_CHARGEBACK_FEE"},
        {"visa_atm_balance_inquire_fee", "GS_ATM_BALANCE_INQUIRE_FEE"},
        {"visa_atm_withdraw_amount", "GS_ATM_WITHDRAW_AMOUNT"},
        {"visa_atm_withdraw_fee", "GS_ATM_WITHDRAW_FEE"},
        {"security_verification_fee", "GS_TDS_FEE"},
        {"visa_external_transfer_in_amount", "GS_TRANSFER_IN_AMOUNT"},
        {"visa_settle_adjustment_amount", "GS_SETTLE_ADJUSTMENT_AMOUNT"},
        {"visa_transaction_auth_failed_fee", "TRADE_AUTH_FAILED_FEE"},
        {"visa_gs_remittance_pay", "GS_REMITTANCE_PAY"},
        {"visa_gs_remittance_pay", "GS_REMITTANCE_PLATFORM_FEE"},
        {"visa_gs_remittance_pay", "GS_REMITTANCE_PAY_REFUND"},
        {"visa_gs_remittance_pay", "GS_REMITTANCE_PLATFORM_FEE_REFUND"},
    };
    // Cleared first, so that running onInit again would not double the list.
    _bizTypeOptions.clear();
    int id = 0;
    // Ids count up from 0, so an option's id equals its position. The remittance entries share one
    // title and differ only in type and id.
    for (const auto& [key, type] : types)
        _bizTypeOptions.append(option(id++, lt(key), QString::fromLatin1(type)));
    _selectedBizType = _bizTypeOptions.first();
    // The third argument is the key that keeps() compares with a card's status; the empty one lets
    // all cards through.
    _cardStatusOptions = {option(0, lt("all"), QString()), option(1, lt("visa_activation_new"), QStringLiteral("ACTIVE")),
                          option(2, lt("visa_fund_type_frozen"), QStringLiteral("FROZEN")),
                          option(3, lt("visa_card_cancelled"), QStringLiteral("CANCELLED"))};
    _selectedCardStatus = _cardStatusOptions.first();
    // Sent before the cards are requested, so the filter labels can show their defaults during the
    // wait.
    Q_EMIT filtersChanged();
    AppErrorZone::run(getCardsData());
}

VisaFundFlowPageController::Option VisaFundFlowPageController::option(int id, const QString& title, const QString& key)
{
    Option o;
    o.id = id;
    o.name = title;
    // The status options use this field too: there it holds the status key instead of a bill type.
    o.bizType = key;
    return o;
}

void VisaFundFlowPageController::onClose()
{
    *_alive = false;
    // The flag is cleared before the base class closes, so an answer that arrives between closing
    // and destruction changes nothing.
    BaseController::onClose();
}

QString VisaFundFlowPageController::statusLabel() const
{
    return _selectedCardStatus.displayName().isEmpty() ? lt("all") : _selectedCardStatus.displayName();
}

QString VisaFundFlowPageController::cardLabel() const
{
    // A card whose mask ends in 1234 shows as "**** 1234"; without a card the label asks for one.
    return _selectedCard ? QStringLiteral("**** ") + getCardDisplayName(*_selectedCard) : lt("visa_select_card");
}

int VisaFundFlowPageController::getStatusOrder(const std::optional<QString>& status)
{
    // Statuses in transition sort with the group they belong to, such as FREEZING with FROZEN.
    // Unknown or missing ones come last.
    const QString s = status.value_or(QString());
    if (s == QLatin1String("ACTIVE") || s == QLatin1String("INACTIVE") || s == QLatin1String("ACTIVATING"))
        return 1;
    if (s == QLatin1String("FROZEN") || s == QLatin1String("FREEZING") || s == QLatin1String("UNFREEZING"))
        return 2;
    if (s == QLatin1String("CANCELLED") || s == QLatin1String("CANCELLING") || s == QLatin1String("EXPIRED"))
        return 3;
    return 4;
}

bool VisaFundFlowPageController::keeps(const QString& key, const VisaAccountCardData& card)
{
    const QString s = card.status.value_or(QString());
    if (key.isEmpty())
        return true;
    // These groups differ from those of getStatusOrder: an ACTIVATING card sorts among the active
    // ones but passes only under the empty key.
    if (key == QLatin1String("ACTIVE"))
        return s == QLatin1String("ACTIVE") || s == QLatin1String("INACTIVE");
    if (key == QLatin1String("FROZEN"))
        return s == QLatin1String("FROZEN") || s == QLatin1String("FREEZING") || s == QLatin1String("UNFREEZING");
    if (key == QLatin1String("CANCELLED"))
        return s == QLatin1String("CANCELLED") || s == QLatin1String("CANCELLING") || s == QLatin1String("EXPIRED");
    return false;
}

QString VisaFundFlowPageController::getCardDisplayName(const VisaAccountCardData& card)
{
    const QString mask = card.maskCardNumber.value_or(QString());
    // Masks shorter than four characters are replaced by "****" and not shown in part.
    QString name = mask.size() >= 4 ? mask.right(4) : QStringLiteral("****");
    const QString s = card.status.value_or(QString());
    // Only cancelled and cancelling cards get the suffix; an expired card shows its digits alone,
    // though the same filter keeps it.
    if (s == QLatin1String("CANCELLED") || s == QLatin1String("CANCELLING"))
        name += QLatin1Char('(') + lt("visa_card_cancelled") + QLatin1Char(')');
    return name;
}

QCoro::Task<> VisaFundFlowPageController::getCardsData()
{
    const std::shared_ptr<bool> alive = _alive;
    const auto list = co_await VisaRepository::getCards();
    if (!*alive)
        co_return;
    // A failed answer drops the cards and the selection, so cardLabel returns to its prompt and
    // openCardSheet does nothing.
    if (!list) {
        _cards.clear();
        _filteredCards.clear();
        _selectedCard.reset();
        Q_EMIT filtersChanged();
        co_return;
    }
    // The answer is kept whole and in its own order, so a change of status can filter again
    // without a new request.
    _cards = *list;
    _sortAndFilterCards();
}

void VisaFundFlowPageController::_sortAndFilterCards()
{
    QList<VisaAccountCardData> sorted = _cards;
    // Status group first, then newest first: an ACTIVE card from last year comes before a FROZEN
    // one made today.
    std::stable_sort(sorted.begin(), sorted.end(), [](const VisaAccountCardData& a, const VisaAccountCardData& b) {
        const int ga = getStatusOrder(a.status), gb = getStatusOrder(b.status);
        if (ga != gb)
            return ga < gb;
        if (a.createTime && b.createTime)
            return *a.createTime > *b.createTime;
        return false;
    });
    _filteredCards.clear();
    for (const VisaAccountCardData& c : sorted)
        if (keeps(optionKey(_selectedCardStatus), c))
            _filteredCards.append(c);
    if (!_filteredCards.isEmpty()) {
        // Each run selects the first card that is left, which also replaces a card the user had
        // picked before.
        _selectedCard = _filteredCards.first();
        Q_EMIT filtersChanged();
        _loadBills();
    } else {
        _selectedCard.reset();
        // No request follows here, yet the number must move on: a bill answer still on its way for
        // the former card would otherwise fill the list that is emptied next.
        ++_billQuery;
        _billModel.setBills({});
        Q_EMIT filtersChanged();
    }
}

void VisaFundFlowPageController::_loadBills()
{
    AppErrorZone::run(getCardsTransactions());
}

QCoro::Task<> VisaFundFlowPageController::getCardsTransactions()
{
    if (!_selectedCard)
        co_return;
    // The number is taken before the wait and compared after it. If request 4 is pending and a new
    // filter starts request 5, answer 4 no longer equals _billQuery and is dropped, even if it
    // arrives last.
    const quint64 query = ++_billQuery;
    const std::shared_ptr<bool> alive = _alive;
    // The card, time range and type are read as the request is made, so callers must store a new
    // filter before they call _loadBills.
    const auto bills = co_await VisaRepository::getCardsBills(_selectedCard->cardId.value_or(QString()),
                                                              QString::number(_timeRange.startTime),
                                                              QString::number(_timeRange.endTime), optionKey(_selectedBizType));
    // An answer for filters changed since is dropped.
    if (!*alive || query != _billQuery || !bills)
        co_return;
    _billModel.setBills(*bills);
}

void VisaFundFlowPageController::changeFilterTime(const DateRange& range)
{
    // Confirming the range already in use costs no request.
    if (range == _timeRange)
        return;
    _timeRange = range;
    _loadBills();
}

void VisaFundFlowPageController::selectCard(const VisaAccountCardData& card)
{
    // Only a card that passes the current status filter can be selected; any other is ignored and
    // the selection stays.
    for (const VisaAccountCardData& c : std::as_const(_filteredCards))
        if (c == card) {
            _selectedCard = c;
            Q_EMIT filtersChanged();
            _loadBills();
            return;
        }
}

void VisaFundFlowPageController::selectCardStatus(const Option& option)
{
    _selectedCardStatus = option;
    // The cards at hand are filtered again without being fetched. This also selects the first
    // match and loads its bills, so no separate _loadBills is needed.
    _sortAndFilterCards();
}

void VisaFundFlowPageController::selectBizType(const Option& option)
{
    _selectedBizType = option;
    _loadBills();
}

void VisaFundFlowPageController::pullRefresh()
{
    // The filters are reset before the cards are requested, because _sortAndFilterCards and the
    // bill request read them when the answer arrives. value(0) gives a default option instead of
    // failing if the lists are still empty.
    _selectedBizType = _bizTypeOptions.value(0);
    _timeRange = lastThirtyDays();
    _selectedCardStatus = _cardStatusOptions.value(0);
    AppErrorZone::run(getCardsData());
    _refresh.refreshCompleted();
}

// The parameters are taken by value so that the coroutine keeps them while the sheet is open.
// After the wait it uses no member, since the controller may be gone by then; the test of _alive
// is left to _pickThen.
QCoro::Task<std::optional<int>> VisaFundFlowPageController::_pick(QString title, QVariantList rows, bool scrollable)
{
    RoutePage page;
    page.component = kOptionSheet;
    page.properties.insert(QStringLiteral("options"), rows);
    BottomDialogOptions o;
    // All three sheets are scroll-controlled and not draggable; the long type list scrolls in a
    // sheet of fixed height.
    o.isScrollControlled = true;
    o.enableDrag = false;
    if (scrollable)
        o.fixedHeightFraction = 0.6;
    const QVariant chosen = co_await showBottomDialog(page, title, o);
    bool ok = false;
    const int index = chosen.toInt(&ok);
    // Anything but a number from 0 to the last row counts as no choice: with four rows, 3 is
    // accepted and 4 is not.
    if (!ok || index < 0 || index >= rows.size())
        co_return std::nullopt;
    co_return index;
}

void VisaFundFlowPageController::_pickThen(QString title, QVariantList rows, bool scrollable,
                                           std::function<void(int)> onPicked)
{
    // Everything the coroutine needs is passed as a parameter and so lives in its frame; captures
    // would vanish with the temporary lambda. onPicked runs only while the controller is alive, so
    // callbacks may use its members freely.
    AppErrorZone::run([](VisaFundFlowPageController* self, std::shared_ptr<bool> alive, QString title,
                         QVariantList rows, bool scrollable, std::function<void(int)> onPicked) -> QCoro::Task<> {
        const auto i = co_await self->_pick(title, rows, scrollable);
        if (*alive && i)
            onPicked(*i);
    }(this, _alive, std::move(title), std::move(rows), scrollable, std::move(onPicked)));
}

void VisaFundFlowPageController::_pickOption(QString title, const QList<Option>& options, const Option& selected,
                                             bool scrollable, void (VisaFundFlowPageController::*select)(const Option&))
{
    QVariantList rows;
    for (const Option& o : options)
        rows.append(QVariantMap{{"title", o.displayName()}, {"selected", o.id == selected.id}});
    // The list is captured by reference and read only once a row is chosen. Callers must therefore
    // pass a member list such as _bizTypeOptions, never a temporary. The rows follow the list's
    // order, so the row index fits both.
    _pickThen(std::move(title), rows, scrollable, [this, &options, select](int i) { (this->*select)(options.at(i)); });
}

void VisaFundFlowPageController::openStatusSheet()
{
    _pickOption(lt("my_team_text_50"), _cardStatusOptions, _selectedCardStatus, false,
                &VisaFundFlowPageController::selectCardStatus);
}

void VisaFundFlowPageController::openCardSheet()
{
    // With no card left by the status filter there is nothing to offer, so no sheet opens.
    if (_filteredCards.isEmpty())
        return;
    QVariantList rows;
    for (const VisaAccountCardData& c : std::as_const(_filteredCards))
        rows.append(QVariantMap{{"title", getCardDisplayName(c)}, {"selected", _selectedCard && c == *_selectedCard}});
    _pickThen(lt("visa_select_card"), rows, false, [this](int i) {
        // The filtered list can shrink while the sheet is open, so the index is checked against
        // its present size.
        if (i < _filteredCards.size())
            selectCard(_filteredCards.at(i));
    });
}

void VisaFundFlowPageController::openTypeSheet()
{
    // The type list is the long one, so this sheet alone asks for the fixed height with scrolling.
    _pickOption(lt("str_im_gender_select"), _bizTypeOptions, _selectedBizType, true,
                &VisaFundFlowPageController::selectBizType);
}

void VisaFundFlowPageController::openDateSheet()
{
    const std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run([](VisaFundFlowPageController* self, std::shared_ptr<bool> alive, DateRange current) -> QCoro::Task<> {
        // The sheet starts from the range in use when it was opened. Leaving it without a range
        // keeps the filter.
        const auto range = co_await SelectDateBottomAiDialog::show(current);
        if (*alive && range)
            self->changeFilterTime(*range);
    }(this, alive, _timeRange));
}

void VisaFundFlowPageController::openBill(int index)
{
    // The index comes from outside and is checked against the bills now in the model.
    if (index < 0 || index >= bills().size())
        return;
    // The bill travels as JSON under "item", the key from which VisaFlowDetailsController reads it
    // back, so both sides must change together.
    const QVariantMap args{{"item", bills().at(index).toJson()}};
    Navigation::open(QStringLiteral("/ravu/visa/flow/details"), args);
}
