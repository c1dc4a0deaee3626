/*
 * Runs the saved withdrawal addresses of a user: listing and filtering them, renaming, deleting
 * and adding them, and picking a currency for a new one. Pages call the controllers, which change
 * their own fields and then call publish(), where the signals to the view are raised. Adding and
 * deleting go through a verification page: its handleSubmit obtains a proof id and then calls back
 * into the add or book controller, found through Get, to do the write. Server calls are coroutines
 * that hold a shared _alive flag or a QPointer and test it after waiting, because the page may be
 * gone by then. Typed text passes through TagDebouncer and waits in _pending until it is applied
 * or flushed by save().
 */
#include "features/asset/controller/withdraw/withdraw_address_book_controllers.h"
#include "common/utils/navigation.h"
#include "features/account/controller/country_picker.h"
#include "features/common/pages/qr_code_scan_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/show_ok_dialog.h"
#include "common/widgets/tag_debouncer.h"
#include "features/account/apis/user_repository.h"
#include "features/account/models/country_info.h"
#include "features/account/security/user_fa_repository.h"
#include "features/asset/controller/currency_index_tag.h"
#include "features/asset/controller/fund_record_controllers.h"
#include "features/asset/controller/withdraw/withdraw_shared_pages.h"
#include "features/asset/models/deposit/token_relation_network_ext.h"
#include "l10n/lt_text.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <algorithm>

namespace {

const QUrl kMoreSheet(QStringLiteral("qrc:/App/features/asset/pages/withdraw/WithdrawAddressMoreSheet.qml"));
const QUrl kEditSheet(QStringLiteral("qrc:/App/features/asset/pages/withdraw/EditWithdrawAddressBottomDialog.qml"));

// The initializer does the registration during static initialization; the bool exists so that
// there is a variable to initialise. The same holds for the three constants below.
const bool kAddChain = PageControllerRegistry::add<AddWithdrawAddressSecurityVerificationController>(
    [] { return new AddWithdrawAddressSecurityVerificationController(); });
const bool kAddInner = PageControllerRegistry::add<AddWithdrawInnerAddressSecurityVerificationController>(
    [] { return new AddWithdrawInnerAddressSecurityVerificationController(); });
const bool kDelete = PageControllerRegistry::add<DeleteWithdrawAddressSecurityVerificationController>(
    [] { return new DeleteWithdrawAddressSecurityVerificationController(); });
// The network picker finds the add page through this name, so it must equal the controllerType
// that openNetworkPicker passes. The finder looks the controller up at the time of the call, so
// none has to exist yet.
const bool kOwner = [] {
    withdraw_network_owners::add(QStringLiteral("AddWithdrawAddressController"),
                                 []() -> ChainWithdrawNetworkMixin* { return Get::tryFind<AddWithdrawAddressController>(); });
    return true;
}();

// Reads a token from its map form. A dismissed page's empty answer, a plain string or a map that
// fromJson throws on gives nullopt, which callers take as no choice.
std::optional<TokenModel> tokenOf(const QVariant& v)
{
    if (v.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    try {
        return TokenModel::fromJson(QJsonObject::fromVariantMap(v.toMap()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A phone receiver (accountType 2) is shown with its country code: code 44 and address 7000 give
// "+44 7000", and a missing code gives "+-- 7000". Other types show the address as it is.
QString receiverText(const WithdrawAddress& e)
{
    if (e.accountType == 2)
        return QStringLiteral("+") + e.countryCode.value_or(QStringLiteral("--")) + QLatin1Char(' ') + e.address.value_or(QString());
    return e.address.value_or(QString());
}

} // namespace

// ---- the book ----------------------------------------------------------------------------------

WithdrawAddressBookController::WithdrawAddressBookController(QObject* parent) : BaseController(parent) {}

// Coroutines still waiting hold their own copy of the shared pointer, so they can read false here
// after the controller's memory is gone.
WithdrawAddressBookController::~WithdrawAddressBookController()
{
    *_alive = false;
}

// A type other than "internal", a missing one included, opens the chain tab. The currency has to
// be a token in map form; without one the book starts unfiltered.
void WithdrawAddressBookController::initData(const QVariant& arguments)
{
    const QVariantMap m = arguments.toMap();
    _type = m.value("type").toString() == QLatin1String("internal") ? WithdrawType::internal : WithdrawType::chain;
    _token = tokenOf(m.value("currency"));
}

// Index 1 is the internal tab, any other index the chain tab. Choosing the current tab returns
// early, which keeps the loaded list.
void WithdrawAddressBookController::selectTab(int index)
{
    const WithdrawType next = index == 1 ? WithdrawType::internal : WithdrawType::chain;
    if (next == _type)
        return;
    _type = next;
    // Emptied before publish() so that rows of the former type do not appear under the new tab
    // while its list loads.
    _lists.reset();
    publish();
    reload();
}

void WithdrawAddressBookController::reload()
{
    AppErrorZone::run(loadAddressList());
}

// Loads the list for the current tab and currency. Tab, token and entry changes can start a second
// load before the first has answered, so each load takes a serial and just the newest may store
// its answer.
QCoro::Task<> WithdrawAddressBookController::loadAddressList()
{
    std::shared_ptr<bool> alive = _alive;
    const quint64 serial = _loads.supersede();
    // Type and currency are copied before the wait, since both members can change during it.
    // Internal addresses are not filtered by currency, so that tab sends none.
    const WithdrawType type = _type;
    const std::optional<QString> currency =
        type == WithdrawType::internal || !_token ? std::nullopt : std::optional<QString>(_token->currency.value_or(QString()));
    // One page of 20: the overlay only while fewer than 20 are shown, or the whole total already is.
    const int shown = int(shownItems().size());
    // With 20 rows shown of 35 the overlay stays off; with 12 of 12, 20 of 20, or nothing loaded
    // yet it is on.
    const bool overlay = !(shown >= 20 && _lists && shown < _lists->totalCount);
    const auto answer = co_await WithdrawRepository::getWithdrawAddressList(currency, overlay, type);
    // The alive flag has to be tested first, because _loads is a member. A failed answer leaves
    // the former list on screen.
    if (!*alive || !_loads.isCurrent(serial) || !answer)
        co_return;
    _lists = *answer;
    publish();
}

// Tokens are compared by id, so choosing the current currency again neither clears the list nor
// asks the server.
void WithdrawAddressBookController::changeToken(const std::optional<TokenModel>& token)
{
    const auto idOf = [](const std::optional<TokenModel>& t) { return t ? t->id : std::nullopt; };
    if (idOf(token) == idOf(_token))
        return;
    // The list and the selected address belong to the former currency, so both go before the new
    // token is announced and loaded.
    _lists.reset();
    _selectedAddress.reset();
    _token = token;
    publish();
    reload();
}

void WithdrawAddressBookController::openCurrencyFilter()
{
    std::shared_ptr<bool> alive = _alive;
    const QString current = _token ? _token->currency.value_or(QString()) : QString();
    // Values are passed as parameters and not captured: a coroutine copies its parameters into its
    // frame, whereas captures live in the lambda object, which is gone once this statement ends.
    // The other coroutine lambdas here follow the same rule.
    AppErrorZone::run([](QString c, WithdrawAddressBookController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<QString> chosen = co_await SelectCurrencyController::show(c);
        if (!*alive || !chosen)
            co_return;
        // A currency the service does not know still works as a filter, because loadAddressList
        // sends just the currency code. filterName() has no display name for it then.
        TokenModel token;
        token.currency = *chosen;
        if (CurrencyService* service = Get::tryFind<CurrencyService>())
            if (const auto known = service->getToken(*chosen))
                token = *known;
        self->changeToken(token);
    }(current, this, alive));
}

// A list that has not loaded and one that came without items both read as empty, so callers need
// no test of their own.
QList<WithdrawAddress> WithdrawAddressBookController::shownItems() const
{
    return _lists ? _lists->items.value_or(QList<WithdrawAddress>()) : QList<WithdrawAddress>();
}

// Returns a copy, so the caller's entry stays the same when a reload replaces the list. An index
// outside the rows gives nullopt.
std::optional<WithdrawAddress> WithdrawAddressBookController::entryAt(int index) const
{
    const QList<WithdrawAddress> items = shownItems();
    if (index < 0 || index >= items.size())
        return std::nullopt;
    return items.at(index);
}

// Without a token, or with one that has no display name, the filter reads as all coins.
QString WithdrawAddressBookController::filterName() const
{
    const QString name = _token ? _token->displayName.value_or(QString()) : QString();
    return name.isEmpty() ? lt("all_coin") : name;
}

QVariantList WithdrawAddressBookController::rows() const
{
    QVariantList out;
    const bool chain = _type == WithdrawType::chain;
    for (const WithdrawAddress& e : shownItems()) {
        // Status 1 means open, and a missing status counts as open too. Status 2 gives the network
        // text below, any other value, such as 0, the withdrawals text. Internal rows are not
        // marked.
        const bool suspended = chain && e.withdrawStatus && *e.withdrawStatus != 1;
        out.append(QVariantMap{{"name", e.name.value_or(QString())},
                               {"currency", e.currency.value_or(QString()).toUpper()},
                               {"receiver", chain ? e.address.value_or(QString()) : receiverText(e)},
                               {"memo", e.memo.value_or(QString())},
                               {"chain", e.chain.value_or(QString())},
                               {"suspended", suspended},
                               {"suspendText", !suspended ? QString() : e.withdrawStatus == 2 ? lt("suspend_network") : lt("suspend_withdrawals")}});
    }
    return out;
}

// Hands the chosen entry to the page that opened the book, as a map in the router's answer.
void WithdrawAddressBookController::pick(int index)
{
    const auto entry = entryAt(index);
    if (!entry)
        return;
    // The same test as suspended in rows(); change both together, or a row could look open and
    // refuse the tap, or the reverse.
    if (_type == WithdrawType::chain && entry->withdrawStatus && *entry->withdrawStatus != 1)
        return;
    _selectedAddress = entry;
    Router::instance().back(entry->toJsonObject().toVariantMap());
}

// The entry is copied before the sheet opens, so edit and delete act on the row that was tapped
// even if the list is reloaded meanwhile. Closing the sheet without a choice matches neither
// branch.
void WithdrawAddressBookController::openMore(int index)
{
    const auto entry = entryAt(index);
    if (!entry)
        return;
    std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run([](WithdrawAddress e, WithdrawAddressBookController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const RoutePage more{kMoreSheet, {}};
        const QVariant choice = co_await showBottomDialog(more, QString());
        if (!*alive)
            co_return;
        if (choice.toString() == QLatin1String("edit")) {
            BottomDialogOptions o;
            o.enableDrag = false;
            o.isScrollControlled = true;
            QVariantMap props;
            // EditWithdrawAddressController rebuilds its entry from a map of this form. The id
            // must survive the trip, as editAddress finds the row by it.
            props.insert(QStringLiteral("entry"), e.toJsonObject().toVariantMap());
            const RoutePage edit{kEditSheet, props};
            const QString title = lt("edit_address");
            co_await showBottomDialog(edit, title, o);
        } else if (choice.toString() == QLatin1String("delete")) {
            co_await self->confirmDelete(e);
        }
    }(*entry, this, alive));
}

// Asks for confirmation, then opens the verification page. That page does the deletion by calling
// deleteAddress on this controller; here just the success message is left.
QCoro::Task<> WithdrawAddressBookController::confirmDelete(WithdrawAddress entry)
{
    std::shared_ptr<bool> alive = _alive;
    // Shared with the button's callback, so the flag stays valid however long the dialog keeps the
    // callback. Closing the dialog in another way than the OK button leaves it false.
    auto confirmed = std::make_shared<bool>(false);
    OkDialogOptions o;
    o.title = lt("withdraw_delete_address_title");
    o.content = lt("withdraw_delete_address_content");
    o.contentTextAlign = Qt::AlignHCenter;
    o.cancelText = lt("withdraw_add_address_btn");
    o.okText = lt("delete");
    o.onTapOk = [confirmed]() { *confirmed = true; };
    co_await showOkDialog(this, std::move(o));
    if (!*alive || !*confirmed)
        co_return;
    QVariantMap args;
    // handleSubmit reads the entry under this key and refuses to go on when it finds no map there.
    args.insert(QStringLiteral("address"), entry.toJsonObject().toVariantMap());
    // The answer is true when handleSubmit leaves with back(true). Going back without a deletion
    // gives no true value, and no message is shown.
    const QVariant done = co_await Navigation::to(QStringLiteral("/withdraw/deleteAddressVerification"), args);
    if (*alive && done.toBool())
        CommonSnackBar::showSuccess(lt("withdraw_delete_address_success_tip"));
}

// The add page takes the currency as its code and looks the token up itself, unlike this page,
// whose own argument is a token map.
void WithdrawAddressBookController::openAddAddress()
{
    QVariantMap args{{"type", withdraw_type::key(_type)}};
    if (_token)
        args.insert("currency", _token->currency.value_or(QString()));
    std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run([](QVariantMap a, WithdrawAddressBookController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        co_await Navigation::to(QStringLiteral("/withdraw/addAddress"), a);
        // Reloads whatever the outcome, because the answer of the add page is not read here.
        if (*alive)
            self->reload();
    }(args, this, alive));
}

void WithdrawAddressBookController::openRecords()
{
    // No alive flag is needed, since nothing in this coroutine touches the controller.
    AppErrorZone::run([]() -> QCoro::Task<> {
        RouteParameters params;
        params.insert(QStringLiteral("tab"), QStringLiteral("withdraw"));
        co_await Navigation::to(QStringLiteral("/asset/fundRecord"), QVariant(), params);
    }());
}

// Renames on the server first and then in the loaded list, which saves a reload. The result is the
// server's, even when the book has closed or its list was reset during the wait.
QCoro::Task<bool> WithdrawAddressBookController::editAddress(WithdrawAddress entry, QString name)
{
    std::shared_ptr<bool> alive = _alive;
    const bool ok = co_await WithdrawRepository::updateWithdrawAddressName(entry.id.value_or(QString()), name);
    if (!ok || !*alive || !_lists || !_lists->items)
        co_return ok;
    // Matched by id and not by position, because the list may have been replaced since the sheet
    // opened.
    for (WithdrawAddress& e : *_lists->items)
        if (e.id == entry.id)
            e.name = name;
    publish();
    co_return ok;
}

// Called by the verification page with the proof id it obtained. The row is taken out of the list
// after the server has agreed, so a refusal leaves the list as it was.
QCoro::Task<bool> WithdrawAddressBookController::deleteAddress(WithdrawAddress entry, QString faResultId)
{
    std::shared_ptr<bool> alive = _alive;
    const bool ok = co_await WithdrawRepository::deleteWithdrawAddress(entry.id.value_or(QString()), faResultId);
    if (!ok || !*alive || !_lists || !_lists->items)
        co_return ok;
    // The total goes down just when a row was really removed: 20 rows of 21 become 19 of 20. If a
    // reload has already dropped the entry, its total is right and stays. loadAddressList compares
    // this total with the rows shown.
    const auto before = _lists->items->size();
    _lists->items->removeIf([&](const WithdrawAddress& e) { return e.id == entry.id; });
    if (_lists->items->size() != before)
        _lists->totalCount = std::max<qint64>(0, _lists->totalCount - 1);
    publish();
    co_return ok;
}

// Builds the label and value rows that describe an entry on the edit sheet.
QVariantList WithdrawAddressBookController::editRows(const WithdrawAddress& e)
{
    const auto row = [](const QString& label, const QString& value) { return QVariantMap{{"label", label}, {"value", value}}; };
    QVariantList rows;
    // Type 0 is a chain address, with coin, address and network; any other type is shown as an
    // internal receiver. The tag row appears when there is a tag to show.
    if (e.withdrawType == 0) {
        rows << row(lt("coin"), e.currency.value_or(QString()).toUpper()) << row(lt("withdraw_address"), e.address.value_or(QString()))
             << row(lt("deposit_network_name"), e.chain.value_or(QString()));
        if (e.memo && !e.memo->isEmpty())
            rows << row(QStringLiteral("Tag"), *e.memo);
    } else {
        rows << row(lt("withdraw_receiving_account"), internal_account_type::displayName(internal_account_type::fromCode(e.accountType)))
             << row(lt("withdraw_address"), receiverText(e));
    }
    // The value is left empty: this row supplies just the label of the note.
    rows << row(lt("withdraw_address_note"), QString());
    return rows;
}

// ---- rename ------------------------------------------------------------------------------------

EditWithdrawAddressController::EditWithdrawAddressController(const QVariant& entry, QObject* parent)
    : QObject(parent), _entry(WithdrawAddress::fromJson(QJsonObject::fromVariantMap(entry.toMap())))
{
}

// Saving is possible when the cut text is not blank and differs from the stored name. With "Home"
// stored, "Home" and a few spaces are refused and "Office" is accepted. The signal goes out when
// that state flips, not on each keystroke.
void EditWithdrawAddressController::edit(const QString& typed)
{
    const QString text = address_remark::cut(typed);
    const bool next = !text.trimmed().isEmpty() && text != _entry.name.value_or(QString());
    if (next == _enabled)
        return;
    _enabled = next;
    Q_EMIT changed();
}

void EditWithdrawAddressController::save(const QString& text)
{
    // Judges the text handed in now, so _enabled cannot lag behind the input when the tap comes.
    edit(text);
    if (!_enabled || _submit.busy())
        return;
    // The rename goes through the book, because its loaded list has to change with it. Without a
    // book nothing is sent.
    auto* book = Get::tryFind<WithdrawAddressBookController>();
    if (!book)
        return;
    // The sheet can be closed while the request runs, which destroys this object; the pointer then
    // reads null and no sheet is closed by mistake.
    QPointer<EditWithdrawAddressController> self(this);
    AppErrorZone::run([](WithdrawAddressBookController* b, WithdrawAddress e, QString name,
                         QPointer<EditWithdrawAddressController> self, SubmitGuard::Hold hold) -> QCoro::Task<> {
        const bool ok = co_await b->editAddress(e, name);
        hold.release();
        // After a failure the sheet stays open with the typed text, so the user can try again.
        if (self && ok)
            Router::instance().closeBottomSheet();
    }(book, _entry, address_remark::cut(text).trimmed(), self, _submit.tryHold()));
}

// ---- add ---------------------------------------------------------------------------------------

AddWithdrawAddressController::AddWithdrawAddressController(QObject* parent) : BaseController(parent)
{
    // The starting country for a phone receiver. setInitData or the country picker may replace it.
    if (auto* user = Get::tryFind<UserService>())
        _countryCode = user->userInfo().countryCode();
}

AddWithdrawAddressController::~AddWithdrawAddressController()
{
    *_alive = false;
}

// The debouncer is shared by the whole program and would still fire after the page has closed, so
// the page's own tags are cancelled. Clearing the flag here stops waiting coroutines at close,
// without waiting for the destructor.
void AddWithdrawAddressController::onClose()
{
    for (const char* tag : {"withdraw_address", "withdraw_memo", "withdraw_note", "withdraw_uid", "withdraw_email", "withdraw_phone"})
        TagDebouncer::instance().cancel(QString::fromLatin1(tag));
    *_alive = false;
    BaseController::onClose();
}

QString AddWithdrawAddressController::title() const
{
    return lt(isChain() ? "withdraw_add_address_chain" : "withdraw_add_address_internal");
}

// Fills the form from the route's arguments. The token comes first: changeToken empties address
// and tag, and setChainAddress can start a match just when a token is set.
QCoro::Task<> AddWithdrawAddressController::setInitData(QVariantMap m)
{
    std::shared_ptr<bool> alive = _alive;
    _type = m.value("type").toString() == QLatin1String("internal") ? WithdrawType::internal : WithdrawType::chain;
    const QString currency = m.value("currency").toString();
    if (!currency.isEmpty()) {
        // Capturing currency by reference is sound here, because it lives in this coroutine's
        // frame, which outlasts the wait.
        const std::optional<TokenModel> token =
            co_await waitForToken([&currency](const TokenModel& t) { return t.currency == currency; });
        if (!*alive)
            co_return;
        if (token)
            changeToken(*token);
    }
    if (isChain()) {
        setChainAddress(m.value("address").toString());
        Q_EMIT inputFilled("address", _chainAddress);
        _memo = m.value("memo").toString();
        Q_EMIT inputFilled("memo", _memo);
    } else {
        // A missing key must stay distinct from code 0, which toInt() would return for it, so its
        // presence is tested first.
        _accountType = internal_account_type::fromCode(m.contains("accountType") ? std::optional<qint64>(m.value("accountType").toInt()) : std::nullopt);
        _internalAccount = m.value("address").toString();
        // The text is also kept per account type, with the enum's value as the index.
        _inputTexts[static_cast<int>(_accountType)] = _internalAccount;
        if (_accountType == InternalWithdrawAccountType::phoneNumber && m.contains("countryCode"))
            _countryCode = m.value("countryCode").toString();
    }
    publish();
}

// True when an answer has come and none of its networks fits the address. No address, no answer or
// an empty answer is not a mismatch, so no error shows before there is something to judge.
bool AddWithdrawAddressController::addressMismatch() const
{
    if (_chainAddress.isEmpty() || !_matches || _matches->isEmpty())
        return false;
    return std::none_of(_matches->begin(), _matches->end(), [](const WithdrawAddressMatch& m) { return m.isMatch == true; });
}

QString AddWithdrawAddressController::networkName() const
{
    return _chainNetwork ? _chainNetwork->network.networkName() : QString();
}

// An empty input is not an error, so the message waits until something has been entered.
bool AddWithdrawAddressController::emailError() const
{
    return _accountType == InternalWithdrawAccountType::email && !_internalAccount.isEmpty()
           && !withdraw_network_rules::isEmailAddress(_internalAccount);
}

// A note is required for both kinds. A chain address also needs its network chosen, while an
// internal one needs just the account.
bool AddWithdrawAddressController::addEnabled() const
{
    if (_note.isEmpty())
        return false;
    return isChain() ? !_chainAddress.isEmpty() && _chainNetwork.has_value() : !_internalAccount.isEmpty();
}

// Starts the form over for another currency: networks, matches, address and tag all belong to the
// former one. The same token again changes nothing, so what was entered stays.
void AddWithdrawAddressController::changeToken(const TokenModel& token)
{
    if (_token && _token->id == token.id)
        return;
    _matches.reset();
    _networks.reset();
    setChainNetwork(std::nullopt);
    // Emptying the address also cancels a running match and emits matchSettled, which wakes a save
    // that is waiting for it.
    setChainAddress(QString());
    // setChainNetwork clears the tag just when the network really changes, so with no network
    // chosen before, it has to be cleared here.
    _memo.clear();
    Q_EMIT inputFilled("address", QString());
    Q_EMIT inputFilled("memo", QString());
    // Set before loadNetworks starts, which compares its own token with this one after each
    // network answer.
    _token = token;
    AppErrorZone::run(loadNetworks(token));
    publish();
}

// Loads the networks of the token and attaches the chain fees to them.
QCoro::Task<> AddWithdrawAddressController::loadNetworks(TokenModel token)
{
    std::shared_ptr<bool> alive = _alive;
    // The fee settings cover all currencies, so they are fetched once and kept. A failed or empty
    // answer is not kept, and the next currency change asks again.
    if (!_feeRates) {
        const auto rates = co_await WithdrawRepository::getCurrencyNetworkFeeRate();
        if (!*alive)
            co_return;
        if (rates && !rates->isEmpty())
            _feeRates = rates;
    }
    const QList<TokenRelationNetwork> list = co_await TokenRepository::getTokenRelationNetworkList(token.id.value_or(0));
    // If the user has changed the currency during the wait, these networks belong to the former
    // one and are dropped; the later call brings the right ones.
    if (!*alive || !_token || _token->id != token.id)
        co_return;
    QList<WithdrawNetwork> networks;
    for (const TokenRelationNetwork& n : list)
        networks.append(WithdrawNetwork{n, std::nullopt});
    if (_feeRates)
        withdraw_network_rules::attachChainFees(networks, *_feeRates, token.currency);
    _networks = networks;
    // Networks and matches arrive in either order. The rule needs both and changes nothing until
    // then, so it is run here and in match(), and whichever answer comes last makes the choice.
    applyMatchRule();
    publish();
}

// Takes a new address and starts asking which networks it fits. The same text again returns early,
// so a flush or a scan of the current address starts no second request.
void AddWithdrawAddressController::setChainAddress(const QString& text)
{
    if (text == _chainAddress)
        return;
    _chainAddress = text;
    if (_matchToken)
        _matchToken->cancel();
    _matchToken.reset();
    if (!_chainAddress.isEmpty() && _token && _token->id) {
        // The cancel token and the in-flight address are set before match() starts, since it reads
        // _matchToken for its request and save() reads _matchInFlight.
        _matchToken = CancelToken::create();
        _matchInFlight = _chainAddress;
        AppErrorZone::run(match(*_token->id, _chainAddress));
    } else {
        // Without an address or a token id nothing can be matched. The signal still goes out, so
        // that a waiting saveTask looks at its condition again.
        _matches.reset();
        _matchInFlight.reset();
        Q_EMIT matchSettled();
    }
    publish();
}

// Asks the server which networks fit the address and lets the rule choose among them.
QCoro::Task<> AddWithdrawAddressController::match(qint64 tokenId, QString address)
{
    std::shared_ptr<bool> alive = _alive;
    const auto answer = co_await WithdrawRepository::getMatchWithdrawAddressNetwork(tokenId, address, _matchToken);
    // An answer for a former token or address is dropped without a signal: the change that
    // replaced it has either started a match of its own or has already signalled.
    if (!*alive || !_token || _token->id != tokenId || _chainAddress != address)
        co_return;
    _matches = answer;
    // Cleared after a failed request as well, otherwise saveTask would keep waiting for this
    // address.
    _matchInFlight.reset();
    applyMatchRule();
    publish();
    // Comes last, because saveTask goes on from this signal and must find the network already
    // chosen or dropped.
    Q_EMIT matchSettled();
}

void AddWithdrawAddressController::applyMatchRule()
{
    const auto choice = withdraw_network_rules::applyMatch(_networks, _matches, _chainNetwork);
    // A change without a network means that the chosen one does not fit the address and is
    // dropped.
    if (choice.change)
        setChainNetwork(choice.network);
}

void AddWithdrawAddressController::setChainNetwork(const std::optional<WithdrawNetwork>& network)
{
    // Networks are compared without their fees, so an equal one keeps the tag the user has typed.
    const bool same = (!network && !_chainNetwork)
                      || (network && _chainNetwork && network->network == _chainNetwork->network);
    if (same)
        return;
    _chainNetwork = network;
    // A network change empties the tag.
    TagDebouncer::instance().cancel(QStringLiteral("withdraw_memo"));
    // Cancelling the timer is not enough: a tag left in _pending would be put back by
    // flushPendingInputs, although it was typed for the former network.
    _pending.remove("memo");
    _memo.clear();
    Q_EMIT inputFilled("memo", QString());
    publish();
}

// Goes through setChainNetwork, so a pick that changes the chain also empties the tag.
void AddWithdrawAddressController::pickNetwork(const WithdrawNetwork& network)
{
    if (!_chainNetwork || _chainNetwork->network.chainId != network.network.chainId)
        setChainNetwork(network);
}

namespace {
// Holds typed text back for ms milliseconds and then applies it. Until then the text waits in
// pending, where flushPendingInputs can find it, and a newer text replaces the older under the
// same key.
void debounceEdit(QHash<QString, QString>& pending, std::shared_ptr<bool> alive, const QString& key, const QString& tag,
                  qint64 ms, const QString& text, std::function<void(QString)> apply)
{
    pending.insert(key, text);
    // pending is captured by reference and belongs to the controller, so the alive flag must be
    // tested before it or apply is touched.
    TagDebouncer::instance().debounce(tag, ms, [alive, apply, text, key, &pending]() {
        if (!*alive)
            return;
        pending.remove(key);
        apply(text);
    });
}
} // namespace

void AddWithdrawAddressController::editChainAddress(const QString& text)
{
    // The delay keeps the form from sending one match request per keystroke.
    debounceEdit(_pending, _alive, "address", "withdraw_address", 300, text, [this](QString t) { setChainAddress(t); });
}

void AddWithdrawAddressController::editMemo(const QString& text)
{
    debounceEdit(_pending, _alive, "memo", "withdraw_memo", 300, text, [this](QString t) {
        _memo = t;
        publish();
    });
}

// Puts a scanned code into the tag when field is "memo" and into the address for any other value.
void AddWithdrawAddressController::scanInto(const QString& field)
{
    std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run([](QString f, AddWithdrawAddressController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<QString> text = co_await QRCodeScanController::scanText(self);
        if (!*alive || !text)
            co_return;
        const bool memo = f == QLatin1String("memo");
        // An edit typed just before the scan may still be waiting; left alone, it would overwrite
        // the scanned value when its timer fires or when save() flushes.
        TagDebouncer::instance().cancel(memo ? QStringLiteral("withdraw_memo") : QStringLiteral("withdraw_address"));
        self->_pending.remove(memo ? QStringLiteral("memo") : QStringLiteral("address"));
        // A code's trailing line break is no part of the address; the input shows what is used.
        const QString value = memo ? *text : text->trimmed();
        if (memo) {
            self->_memo = value;
            self->publish();
        } else {
            self->setChainAddress(value);
        }
        Q_EMIT self->inputFilled(memo ? QStringLiteral("memo") : QStringLiteral("address"), value);
    }(field, this, alive));
}

void AddWithdrawAddressController::editNote(const QString& typed)
{
    // Cut before it is queued, so the timer and the flush both apply the shortened text.
    const QString text = address_remark::cut(typed);
    debounceEdit(_pending, _alive, "note", "withdraw_note", 300, text, [this](QString t) {
        _note = t;
        publish();
    });
}

void AddWithdrawAddressController::editInternalAccount(const QString& text)
{
    // Indexed by the account type's enum value, so the order must stay uid, email, phone. The
    // three tags share the one pending key "account", since one type is active at a time.
    static const char* tags[] = {"withdraw_uid", "withdraw_email", "withdraw_phone"};
    const int kind = static_cast<int>(_accountType);
    // Kept at once, ahead of the delay, so the input of each type has its full text when the user
    // switches between them.
    _inputTexts[kind] = text;
    debounceEdit(_pending, _alive, "account", QString::fromLatin1(tags[kind]), 1000, text, [this](QString t) {
        _internalAccount = t;
        publish();
    });
}

// Switches the receiver type and takes over inputText as the account. Index 1 is e-mail, 2 is
// phone, any other is uid.
void AddWithdrawAddressController::chooseInternalAccountType(int index, const QString& inputText)
{
    // A delayed edit of the former type would otherwise land in the account of the new one, for
    // example an e-mail text as a uid.
    for (const char* tag : {"withdraw_uid", "withdraw_email", "withdraw_phone"})
        TagDebouncer::instance().cancel(QString::fromLatin1(tag));
    _pending.remove("account");
    _accountType = index == 1 ? InternalWithdrawAccountType::email
                   : index == 2 ? InternalWithdrawAccountType::phoneNumber
                                : InternalWithdrawAccountType::uid;
    _internalAccount = inputText;
    publish();
}

void AddWithdrawAddressController::flushPendingInputs()
{
    // What Save sends is what the inputs show: the pending edits are applied first.
    const QHash<QString, QString> pending = _pending;
    // The timers are stopped before the values are applied, or each would fire later and apply its
    // text again. The copy taken above is what gets applied, as _pending is emptied next.
    for (const char* tag : {"withdraw_address", "withdraw_memo", "withdraw_note", "withdraw_uid", "withdraw_email", "withdraw_phone"})
        TagDebouncer::instance().cancel(QString::fromLatin1(tag));
    _pending.clear();
    // May start a match for the new address, which save() then sees as in flight.
    if (pending.contains("address"))
        setChainAddress(pending.value("address"));
    if (pending.contains("memo"))
        _memo = pending.value("memo");
    if (pending.contains("note"))
        _note = pending.value("note");
    if (pending.contains("account"))
        _internalAccount = pending.value("account");
    publish();
}

// The picker answers with a token as a map; leaving it without a choice gives nothing that tokenOf
// accepts, and the form stays as it is.
void AddWithdrawAddressController::openCurrencyPicker()
{
    std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run([](AddWithdrawAddressController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const QVariant chosen = co_await Navigation::to(QStringLiteral("/withdraw/selectWithdrawAddressCurrency"));
        if (!*alive)
            co_return;
        if (const auto token = tokenOf(chosen))
            self->changeToken(*token);
    }(this, alive));
}

void AddWithdrawAddressController::openNetworkPicker()
{
    if (!_token) {
        CommonSnackBar::showWarn(lt("withdraw_select_currrency_first_tip"));
        return;
    }
    std::shared_ptr<bool> alive = _alive;
    // The picker uses controllerType to find this controller through the finder registered in
    // kOwner; both names must be the same.
    const QVariantMap props{{"controllerType", QStringLiteral("AddWithdrawAddressController")},
                            {"logo", _token->logo.value_or(QString())},
                            {"allowUnavailable", true}};
    AppErrorZone::run([](QVariantMap p, AddWithdrawAddressController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const RoutePage picker{withdraw_shared_pages::kNetworkPage, p};
        const QVariant chosen = co_await Router::instance().to(picker, QString());
        if (!*alive)
            co_return;
        // Looked up in the networks held now, after the wait, as they may have been reloaded while
        // the page was open. A chain that is no longer among them picks nothing.
        if (const auto network = withdraw_network_rules::chosenNetwork(self->_networks, chosen))
            self->pickNetwork(*network);
    }(props, this, alive));
}

void AddWithdrawAddressController::openCountryPicker()
{
    std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run([](AddWithdrawAddressController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const std::optional<CountryInfo> country = co_await country_picker::pick();
        // A country without a code is ignored, and the former code stays.
        if (*alive && country && country->code) {
            self->_countryCode = *country->code;
            self->publish();
        }
    }(this, alive));
}

void AddWithdrawAddressController::openAccountTypeSheet()
{
    RoutePage page{withdraw_shared_pages::kAccountSheet, {{"controller", QVariant::fromValue(static_cast<QObject*>(this))}}};
    AppErrorZone::run([](RoutePage p) -> QCoro::Task<> { co_await showBottomDialog(p, lt("asset_select_type")); }(page));
}

void AddWithdrawAddressController::showMemoTip()
{
    AppErrorZone::run(showWithdrawMemoTipDialog(this));
}

void AddWithdrawAddressController::save()
{
    flushPendingInputs();
    // A running match may still choose the network: the entry is judged once it has answered.
    const bool matchPending = isChain() && _matchInFlight.has_value();
    if ((!addEnabled() && !matchPending) || _submit.busy())
        return;
    // Held until the verification page closes: a second tap opens no second one.
    AppErrorZone::run(saveTask(_submit.tryHold()));
}

// Waits for the match, fixes the entry, and opens the verification page, which does the write
// through addAddress.
QCoro::Task<> AddWithdrawAddressController::saveTask(SubmitGuard::Hold hold)
{
    std::shared_ptr<bool> alive = _alive;
    // The match of the address being saved may still choose or drop the network: it settles first,
    // so the entry the user confirms is the one that is saved.
    while (*alive && isChain() && _matchInFlight && *_matchInFlight == _chainAddress)
        co_await qCoro(this, &AddWithdrawAddressController::matchSettled);
    // Tested again because save() lets a tap through while a match runs, and the match may have
    // left the form without a network.
    if (!*alive || !addEnabled())
        co_return;
    // The request is fixed before the page opens, since addAddress compares the form with it and
    // sends it. The proof id is empty at this point, because the verification has yet to produce
    // one.
    _frozenChain.reset();
    _frozenInner.reset();
    if (isChain())
        _frozenChain = chainRequest(QString());
    else
        _frozenInner = internalRequest(QString());
    const QString verification = isChain() ? QStringLiteral("/withdraw/addAddressVerification")
                                            : QStringLiteral("/withdraw/addInnerAddressVerification");
    const QVariant done = co_await Navigation::to(verification);
    hold.release();
    if (!*alive)
        co_return;
    _frozenChain.reset();
    _frozenInner.reset();
    // True comes from handleSubmit after a successful write, and then this page closes too.
    // Otherwise the form stays open with its entries.
    if (done.toBool()) {
        CommonSnackBar::showSuccess(lt("withdraw_add_address_success"));
        Router::instance().back();
    }
}

AddChainWithdrawAddressRequest AddWithdrawAddressController::chainRequest(const QString& faResultId) const
{
    AddChainWithdrawAddressRequest r;
    // The id is that of the chosen network's record, not of the token or the chain. addEnabled()
    // requires a network before saving, so the 0 marks a form whose network is gone.
    r.id = _chainNetwork ? _chainNetwork->network.id.value_or(0) : 0;
    r.address = _chainAddress;
    // A tag left in the field is not sent for a network that needs none.
    if (memoNeeded())
        r.memo = _memo;
    r.name = _note;
    r.faResultId = faResultId;
    return r;
}

AddInternalWithdrawAddressRequest AddWithdrawAddressController::internalRequest(const QString& faResultId) const
{
    AddInternalWithdrawAddressRequest r;
    r.accountType = _accountType;
    r.address = _internalAccount;
    // The other account types carry no country code, even though _countryCode may be filled from
    // the user's profile.
    if (_accountType == InternalWithdrawAccountType::phoneNumber)
        r.countryCode = _countryCode;
    r.name = _note;
    r.faResultId = faResultId;
    return r;
}

// Writes the address with the proof id, provided that the form still says what it said when the
// verification began.
QCoro::Task<bool> AddWithdrawAddressController::addAddress(QString faResultId)
{
    // Both sides are built with an empty proof id, so a difference can come just from the entry.
    // If the network with id 7 is dropped meanwhile, the rebuilt request has id 0, the texts
    // differ, and nothing is sent. Without a fixed request the answer is false as well.
    const bool same = isChain() ? _frozenChain && chainRequest(QString()).toJson() == _frozenChain->toJson()
                                : _frozenInner && internalRequest(QString()).toJson() == _frozenInner->toJson();
    if (!same) {
        CommonSnackBar::showWarn(lt("withdraw_address_changed_tip"));
        co_return false;
    }
    if (isChain()) {
        // The fixed request is what goes out, with the proof id added to a copy, so the original
        // stays as it was for another attempt.
        AddChainWithdrawAddressRequest r = *_frozenChain;
        r.faResultId = faResultId;
        co_return co_await WithdrawRepository::addChainWithdrawAddress(r);
    }
    AddInternalWithdrawAddressRequest r = *_frozenInner;
    r.faResultId = faResultId;
    co_return co_await WithdrawRepository::addInternalWithdrawAddress(r);
}

// ---- address currency picker -------------------------------------------------------------------

SelectWithdrawAddressCurrencyController::SelectWithdrawAddressCurrencyController(QObject* parent) : BaseController(parent) {}

SelectWithdrawAddressCurrencyController::~SelectWithdrawAddressCurrencyController()
{
    *_alive = false;
    // The shared debouncer would otherwise keep the search timer running after the page is gone.
    TagDebouncer::instance().cancel(QStringLiteral("withdraw_address_currency_search"));
}

QString SelectWithdrawAddressCurrencyController::tagIndex(const QString& displayName)
{
    return currency_index::tagOf(displayName);
}

// The token list may not have arrived when the page opens, so the rows are filled once it has.
void SelectWithdrawAddressCurrencyController::onInit()
{
    BaseController::onInit();
    std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run([](SelectWithdrawAddressCurrencyController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        const QList<TokenModel> tokens = co_await waitForTokenList();
        if (*alive)
            self->setTokens(tokens);
    }(this, alive));
}

// Builds the full row list: one row of popular currencies, if there are some, followed by the
// tokens by name.
void SelectWithdrawAddressCurrencyController::setTokens(const QList<TokenModel>& tokens)
{
    // The order follows hotCurrencies, not the token list. A symbol takes the first token with
    // that display name, and one without a token is skipped.
    QList<TokenModel> hot;
    for (const QString& symbol : hotCurrencies)
        for (const TokenModel& t : tokens)
            if (t.displayName.value_or(QString()).toUpper() == symbol) {
                hot.append(t);
                break;
            }
    QList<TokenModel> sorted = tokens;
    // Compared in upper case, so "abc" and "ABC" count as equal, and being a stable sort it leaves
    // such tokens in the order they came. A copy is sorted, as the input is const.
    std::stable_sort(sorted.begin(), sorted.end(), [](const TokenModel& a, const TokenModel& b) {
        return a.displayName.value_or(QString()).toUpper() < b.displayName.value_or(QString()).toUpper();
    });
    _uiList.clear();
    // The popular row has to come first, because hideIndexBar() looks at the first row.
    if (!hot.isEmpty())
        _uiList.append(WithdrawAddressCurrencyUiModel::hotRow(hot));
    for (const TokenModel& t : std::as_const(sorted))
        _uiList.append(WithdrawAddressCurrencyUiModel::currencyRow(t));
    // Applies the current search again, so text entered before the tokens arrived still filters
    // them.
    setSearchText(_search);
}

void SelectWithdrawAddressCurrencyController::editSearch(const QString& text)
{
    std::shared_ptr<bool> alive = _alive;
    TagDebouncer::instance().debounce(QStringLiteral("withdraw_address_currency_search"), 500, [this, alive, text]() {
        if (*alive)
            setSearchText(text);
    });
}

// Blank text, spaces included, keeps all rows. Other text drops the popular row and keeps
// currencies whose display name contains it in either case: "et" keeps "Beta".
void SelectWithdrawAddressCurrencyController::setSearchText(const QString& text)
{
    _search = text;
    const QString key = text.toUpper();
    _filterList.clear();
    for (const WithdrawAddressCurrencyUiModel& row : std::as_const(_uiList))
        if (key.trimmed().isEmpty()
            || (row.type == WithdrawAddressCurrencyUiItemType::currency
                && row.token.displayName.value_or(QString()).toUpper().contains(key)))
            _filterList.append(row);
    publish();
}

// The index bar belongs to the unfiltered list, recognised by the popular row at its head. A
// search removes that row, and so does a token list without popular currencies.
bool SelectWithdrawAddressCurrencyController::hideIndexBar() const
{
    return _filterList.isEmpty() || _filterList.first().type != WithdrawAddressCurrencyUiItemType::hot;
}

QVariantList SelectWithdrawAddressCurrencyController::rows() const
{
    QVariantList out;
    for (const WithdrawAddressCurrencyUiModel& row : _filterList)
        out.append(row.toVariant());
    return out;
}

// row counts in the filtered list, the same one that rows() shows. hotIndex matters just for the
// popular row, where a tap outside its tokens picks nothing. The token goes back as a map, which
// tokenOf reads.
void SelectWithdrawAddressCurrencyController::choose(int row, int hotIndex)
{
    if (row < 0 || row >= _filterList.size())
        return;
    const WithdrawAddressCurrencyUiModel& r = _filterList.at(row);
    if (r.type == WithdrawAddressCurrencyUiItemType::hot) {
        if (hotIndex >= 0 && hotIndex < r.hotList.size())
            Router::instance().back(r.hotList.at(hotIndex).toJson().toVariantMap());
        return;
    }
    Router::instance().back(r.token.toJson().toVariantMap());
}

// ---- verification of the writes ----------------------------------------------------------------

namespace {

/// The check a write of the address book passes: its business and the message its codes go out under.
struct AddressCheck
{
    FaBizType biz;
    MsgType msg;
};

// Pairs each kind of write with its business type and message. The remove case leaves the switch
// and uses the return below it, so the function has a result on every path.
AddressCheck checkFor(WithdrawAddressVerificationController::Kind kind)
{
    using Kind = WithdrawAddressVerificationController::Kind;
    switch (kind) {
    case Kind::addChain: return {FaBizType::saveWithdrawAddress, MsgType::WALLET_2001};
    case Kind::addInner: return {FaBizType::saveWithdrawInnerAddress, MsgType::WALLET_2004};
    case Kind::remove: break;
    }
    return {FaBizType::deleteWithdrawAddress, MsgType::WALLET_105};
}

} // namespace

WithdrawAddressVerificationController::WithdrawAddressVerificationController(Kind kind, QObject* parent)
    : SecurityVerificationController(parent), _kind(kind)
{
}

std::optional<FaBizType> WithdrawAddressVerificationController::faBizType() const
{
    return checkFor(_kind).biz;
}

std::optional<MsgType> WithdrawAddressVerificationController::msgType() const
{
    return checkFor(_kind).msg;
}

// Obtains a check id, trades it and the codes for a proof id, and does the write with that proof.
// An empty id at either step skips the rest and gives false.
QCoro::Task<bool> WithdrawAddressVerificationController::handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                                                     std::optional<FaBizType> faBizType, QString faCheckId)
{
    // One write at a time: a second tap while the proof or the write is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    QPointer<WithdrawAddressVerificationController> self(this);
    // The parameter hides the method of the same name, hence this->. value_or evaluates its
    // argument even when the parameter is set; faBizType() above returns a value for each kind, so
    // it can be dereferenced.
    const FaBizType biz = faBizType.value_or(*this->faBizType());
    std::optional<WithdrawAddress> entry;
    // The entry is read before the first request, so unusable arguments end the call before a
    // check is asked for.
    if (_kind == Kind::remove) {
        const QVariant a = _arguments.value("address");
        if (a.typeId() != QMetaType::QVariantMap)
            co_return false;
        entry = WithdrawAddress::fromJson(QJsonObject::fromVariantMap(a.toMap()));
    }
    QString checkId = faCheckId;
    // A check id that the caller already holds is used as it is; a new one is requested just when
    // none was given.
    if (checkId.isEmpty()) {
        const auto item = co_await UserFaRepository::shared().getFaCheckItemResp(QString(), biz, QString());
        checkId = item ? item->faCheckId.value_or(QString()) : QString();
    }
    bool ok = false;
    if (self && !checkId.isEmpty()) {
        const std::optional<QString> proof = co_await fetchFaResultId(biz, checkId, emailCode, mobileCode, googleCode);
        const QString id = proof.value_or(QString());
        if (self && !id.isEmpty()) {
            if (_kind == Kind::remove) {
                // The book makes the deletion so that its loaded list changes too. If it is no
                // longer registered, nothing is written and the result is false.
                if (auto* book = Get::tryFind<WithdrawAddressBookController>())
                    ok = co_await book->deleteAddress(*entry, id);
            } else if (auto* add = Get::tryFind<AddWithdrawAddressController>()) {
                // Serves both kinds of adding: whether a chain or an internal address is sent is
                // decided by the add controller's own type, not by _kind.
                ok = co_await add->addAddress(id);
            }
        }
    }
    // After the waits this page may have been destroyed. The result is still returned, but no
    // member is touched and no page is closed.
    if (!self)
        co_return ok;
    hold.release();
    // This true is what confirmDelete and saveTask wait for. After a failure the page stays open
    // for another attempt.
    if (ok)
        Router::instance().back(true);
    co_return ok;
}

// Called after a change of state. Each line hands over the value last announced, the present value
// and the signal for it; changed() goes out on every call. A new property shown by the view needs
// its own line here.
void WithdrawAddressBookController::publish()
{
    updateProperty(this, _announced.tab, tab(), &WithdrawAddressBookController::tabChanged);
    updateProperty(this, _announced.rows, rows(), &WithdrawAddressBookController::rowsChanged);
    updateProperty(this, _announced.loaded, loaded(), &WithdrawAddressBookController::loadedChanged);
    updateProperty(this, _announced.filterName, filterName(), &WithdrawAddressBookController::filterNameChanged);
    updateProperty(this, _announced.busy, busy(), &WithdrawAddressBookController::busyChanged);
    Q_EMIT changed();
}

// Several of these values, such as addEnabled and addressMismatch, are computed from more than one
// field, so they are all worked out again whichever field changed.
void AddWithdrawAddressController::publish()
{
    updateProperty(this, _announced.currencyName, currencyName(), &AddWithdrawAddressController::currencyNameChanged);
    updateProperty(this, _announced.chainAddress, chainAddress(), &AddWithdrawAddressController::chainAddressChanged);
    updateProperty(this, _announced.addressMismatch, addressMismatch(), &AddWithdrawAddressController::addressMismatchChanged);
    updateProperty(this, _announced.hasNetwork, hasNetwork(), &AddWithdrawAddressController::hasNetworkChanged);
    updateProperty(this, _announced.networkName, networkName(), &AddWithdrawAddressController::networkNameChanged);
    updateProperty(this, _announced.memoNeeded, memoNeeded(), &AddWithdrawAddressController::memoNeededChanged);
    updateProperty(this, _announced.internalAccountType, internalAccountTypeIndex(), &AddWithdrawAddressController::internalAccountTypeChanged);
    updateProperty(this, _announced.internalAccountTypeName, internalAccountTypeName(), &AddWithdrawAddressController::internalAccountTypeNameChanged);
    updateProperty(this, _announced.countryCodeText, countryCodeText(), &AddWithdrawAddressController::countryCodeTextChanged);
    updateProperty(this, _announced.emailError, emailError(), &AddWithdrawAddressController::emailErrorChanged);
    updateProperty(this, _announced.addEnabled, addEnabled(), &AddWithdrawAddressController::addEnabledChanged);
    updateProperty(this, _announced.saving, saving(), &AddWithdrawAddressController::savingChanged);
    Q_EMIT changed();
}

// The rows are rebuilt from _filterList, so call this after the filter has been applied, as
// setSearchText does.
void SelectWithdrawAddressCurrencyController::publish()
{
    updateProperty(this, _announced.rows, rows(), &SelectWithdrawAddressCurrencyController::rowsChanged);
    updateProperty(this, _announced.searchText, searchText(), &SelectWithdrawAddressCurrencyController::searchTextChanged);
    updateProperty(this, _announced.hideIndexBar, hideIndexBar(), &SelectWithdrawAddressCurrencyController::hideIndexBarChanged);
    Q_EMIT changed();
}
