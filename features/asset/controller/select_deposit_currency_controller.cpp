/*
 * Builds the coin picker for deposits: a list led by recent and hot groups, then the coins sorted
 * by name. attach registers the controller and starts initUiList, which fills _uiList, then
 * _initHotCoin, which refreshes the hot names and builds the list again. _uiList keeps the full
 * list, while _model holds what is shown; runFilter derives the second from the first, so changes
 * to the list or the search text end there. pick looks a coin up in the full list, then either
 * returns its id to the previous page or opens the network choice.
 */
#include "features/asset/controller/select_deposit_currency_controller.h"

#include "common/base/error_zone.h"
#include "common/repository/token_repository.h"
#include "common/service/currency_service.h"
#include "common/service/user_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/tag_debouncer.h"
#include "features/asset/controller/currency_index_tag.h"
#include "features/asset/controller/deposit_controller.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <algorithm>

namespace {
// The upper-case name is the key for sorting, searching and matching stored names; a token without
// a display name yields an empty string.
QString upperName(const TokenModel& t)
{
    return t.displayName.value_or(QString()).toUpper();
}

// Status 1 alone means deposits are open; a missing status counts as 0 and shows as suspended.
// SuspendedRole and pick apply the same test, so the three must change together.
QVariantMap coinRow(const TokenModel& t)
{
    return QVariantMap{{QString::fromUtf8("id"), QVariant::fromValue(t.id.value_or(0))},
                       {QString::fromUtf8("name"), upperName(t)},
                       {QString::fromUtf8("fullName"), t.fullName.value_or(QString())},
                       {QString::fromUtf8("logo"), t.logo.value_or(QString())},
                       {QString::fromUtf8("suspended"), t.depositStatus.value_or(0) != 1}};
}
} // namespace

QString DepositCurrencyUiModel::tagOf(const TokenModel& token)
{
    return currency_index::tagOf(token.displayName.value_or(QString()));
}

DepositCurrencyUiModel DepositCurrencyUiModel::currency(const TokenModel& token)
{
    DepositCurrencyUiModel m;
    m.itemType = DepositCurrencyUiItemType::currency;
    m.token = token;
    m.tagIndex = tagOf(token);
    return m;
}

// A flat list: a valid parent is one of its rows, and rows have no children.
int DepositCurrencyListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(_items.size());
}

QVariant DepositCurrencyListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= _items.size())
        return {};
    const DepositCurrencyUiModel& m = _items.at(index.row());
    switch (role) {
    case KindRole:
        return m.itemType == DepositCurrencyUiItemType::history ? QString::fromUtf8("history")
               : m.itemType == DepositCurrencyUiItemType::hot   ? QString::fromUtf8("hot")
                                                                : QString::fromUtf8("currency");
    case TagRole: return m.tagIndex;
    // Group rows carry the tag "*" and may have the flag set, but the item type test keeps them
    // from showing a header.
    case HeaderRole: return m.isShowSuspension && m.itemType == DepositCurrencyUiItemType::currency;
    case NameRole: return upperName(m.token);
    case FullNameRole: return m.token.fullName.value_or(QString());
    case LogoRole: return m.token.logo.value_or(QString());
    case SuspendedRole: return m.token.depositStatus.value_or(0) != 1;
    case IdRole: return QVariant::fromValue(m.token.id.value_or(0));
    // A single coin row falls to hotList, which is empty there, so it yields an empty list.
    case CoinsRole: {
        QVariantList coins;
        for (const TokenModel& t : m.itemType == DepositCurrencyUiItemType::history ? m.historyList : m.hotList)
            coins.append(coinRow(t));
        return coins;
    }
    default: return {};
    }
}

QHash<int, QByteArray> DepositCurrencyListModel::roleNames() const
{
    // The id goes out as "coinId" because QML reserves the name id.
    return {{KindRole, "kind"},         {TagRole, "tag"},   {HeaderRole, "header"},
            {NameRole, "name"},         {FullNameRole, "fullName"}, {LogoRole, "logo"},
            {SuspendedRole, "suspended"}, {IdRole, "coinId"}, {CoinsRole, "coins"}};
}

void DepositCurrencyListModel::setItems(QList<DepositCurrencyUiModel> items)
{
    // Marks the first row of each run of equal tags: "*", "*", A, A, B gives true, false, true,
    // false, true. Rows with the same tag must therefore be adjacent, or their header appears more
    // than once. The flags are set before the reset so the view reads finished rows.
    QString previous;
    for (DepositCurrencyUiModel& m : items) {
        m.isShowSuspension = m.tagIndex != previous;
        previous = m.tagIndex;
    }
    beginResetModel();
    _items = std::move(items);
    endResetModel();
}

// The result is a row of the list now shown, so it goes stale with the next setItems. Group rows
// are passed over, and -1 means no coin has the tag.
int DepositCurrencyListModel::indexOfTag(const QString& tag) const
{
    for (int i = 0; i < _items.size(); ++i)
        if (_items[i].itemType == DepositCurrencyUiItemType::currency && _items[i].tagIndex == tag)
            return i;
    return -1;
}

SelectDepositCurrencyController::SelectDepositCurrencyController(QObject* parent) : QObject(parent)
{
    // The running number gives each instance its own debounce tag, so one page's typing or closing
    // does not cancel another's pending search.
    static int counter = 0;
    _debounceTag = QString::fromUtf8("deposit_currency_search_%1").arg(++counter);
    // The names saved by an earlier run fill the hot group until _initHotCoin has its answer.
    _hot = KeyValueStorage::instance().getStringList(hotKey);
}

SelectDepositCurrencyController::~SelectDepositCurrencyController()
{
    *_alive = false;
    TagDebouncer::instance().cancel(_debounceTag);
    // Removal needs both tests: the tag may by now belong to another instance, whose registration
    // must stay.
    if (_registered && Get::tryFind<SelectDepositCurrencyController>(_tag) == this)
        Get::remove<SelectDepositCurrencyController>(_tag, true);
}

void SelectDepositCurrencyController::attach(const QVariantMap& parameters, const QVariant& arguments)
{
    const QVariant from = parameters.value(QString::fromUtf8("fromDepositPage"));
    _tag = from.isValid() ? from.toString() : QString();
    _fromDepositPage = _tag == QLatin1String("true");
    // The first instance under a tag keeps it. A later one works unregistered, and its _registered
    // stays false so that it removes nothing on closing.
    if (!Get::isRegistered<SelectDepositCurrencyController>(_tag)) {
        Get::put(this, _tag, false, Get::Ownership::Borrowed);
        _registered = true;
    }
    DepositController::ensure();
    if (arguments.typeId() == QMetaType::QVariantMap)
        _fromVisa = arguments.toMap().value(QString::fromUtf8("fromVisa")).toBool();
    // The lambda captures nothing and takes its values as parameters, since a coroutine copies
    // parameters into its frame, while captures would die with the temporary lambda. The flag is
    // checked between the two steps because the page may close during the first.
    AppErrorZone::run([](SelectDepositCurrencyController* self, std::shared_ptr<bool> alive) -> QCoro::Task<> {
        co_await self->initUiList();
        if (*alive)
            co_await self->_initHotCoin();
    }(this, _alive));
}

// Ends the controller's work before its destruction: the flag stops coroutines waiting to resume,
// and the pending search is cancelled. _registered and _fromVisa are reset, so a second call or
// the destructor neither removes the registration nor fires the event again.
void SelectDepositCurrencyController::close()
{
    *_alive = false;
    TagDebouncer::instance().cancel(_debounceTag);
    if (_registered && Get::tryFind<SelectDepositCurrencyController>(_tag) == this)
        Get::remove<SelectDepositCurrencyController>(_tag, true);
    _registered = false;
    if (_fromVisa) {
        _fromVisa = false;
        EventBus::eventBus().fire(MessageEvent{220, {}});
    }
}

// The history is kept per user id; without a UserService it goes under id 0.
QString SelectDepositCurrencyController::historyKey() const
{
    UserService* u = Get::tryFind<UserService>();
    return QString::number(u ? u->getUserId() : 0) + historyKeySuffix;
}

void SelectDepositCurrencyController::setHistory(const QStringList& names)
{
    _history = names;
    KeyValueStorage::instance().putStringList(historyKey(), names);
}

QCoro::Task<> SelectDepositCurrencyController::_initHotCoin()
{
    const std::shared_ptr<bool> alive = _alive;
    const QList<TokenModel> hot = co_await TokenRepository::getHotCurrency();
    if (!*alive)
        co_return;
    QStringList names;
    for (const TokenModel& t : hot)
        if (!t.displayName.value_or(QString()).isEmpty())
            names << *t.displayName;
    // Must be set before initUiList, which builds the hot group from it.
    _hot = names;
    co_await initUiList();
    KeyValueStorage::instance().putStringList(hotKey, names);
}

QCoro::Task<> SelectDepositCurrencyController::initUiList()
{
    const std::shared_ptr<bool> alive = _alive;
    _history = KeyValueStorage::instance().getStringList(historyKey());
    const QList<TokenModel> tokens = co_await waitForTokenList();
    if (!*alive)
        co_return;
    // The result follows the order of the names, not of the tokens. Names ETH, XYZ, BTC give ETH,
    // BTC when no token is called XYZ; if several tokens share a name, the first is taken.
    const auto lookup = [&](const QStringList& names) {
        QList<TokenModel> out;
        for (const QString& name : names)
            for (const TokenModel& t : tokens)
                if (upperName(t) == name.toUpper()) {
                    out << t;
                    break;
                }
        return out;
    };
    QList<DepositCurrencyUiModel> items;
    // The recent and the hot rows lead the list under "*", each only when it names a known token.
    const auto addGroup = [&](DepositCurrencyUiItemType type, const QStringList& names,
                              QList<TokenModel> DepositCurrencyUiModel::*list) {
        const QList<TokenModel> found = lookup(names);
        if (found.isEmpty())
            return;
        DepositCurrencyUiModel m;
        m.itemType = type;
        m.*list = found;
        m.tagIndex = QString::fromUtf8("*");
        items << m;
    };
    // The history is added before the hot group, which fixes their order at the top. The member
    // pointer tells addGroup which of the model's two lists to fill.
    addGroup(DepositCurrencyUiItemType::history, _history, &DepositCurrencyUiModel::historyList);
    addGroup(DepositCurrencyUiItemType::hot, _hot, &DepositCurrencyUiModel::hotList);
    QList<TokenModel> sorted = tokens;
    // Names differing only in case compare equal, and the stable sort keeps them in the token
    // list's order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TokenModel& a, const TokenModel& b) { return upperName(a) < upperName(b); });
    for (const TokenModel& t : sorted)
        items << DepositCurrencyUiModel::currency(t);
    _uiList = items;
    // Filtering again, rather than showing _uiList directly, keeps an active search in force when
    // the list is rebuilt.
    runFilter();
}

void SelectDepositCurrencyController::runFilter()
{
    const QString q = _searchText.toUpper();
    // Text made of spaces alone counts as no search and brings back the full list with its groups.
    if (q.trimmed().isEmpty()) {
        _model.setItems(_uiList);
    } else {
        // Names that start with the text come before those that merely contain it, each part
        // sorted by name. Typing "et" with ETH, BETH and ETC gives ETC, ETH, BETH.
        QList<DepositCurrencyUiModel> starts, contains;
        for (const DepositCurrencyUiModel& m : std::as_const(_uiList)) {
            // Groups are left out of the results, as their coins already have rows of their own.
            if (m.itemType != DepositCurrencyUiItemType::currency || !m.token.displayName)
                continue;
            const QString name = upperName(m.token);
            if (name.startsWith(q))
                starts << m;
            else if (name.contains(q))
                contains << m;
        }
        const auto byName = [](const DepositCurrencyUiModel& a, const DepositCurrencyUiModel& b) {
            return upperName(a.token) < upperName(b.token);
        };
        std::stable_sort(starts.begin(), starts.end(), byName);
        std::stable_sort(contains.begin(), contains.end(), byName);
        _model.setItems(starts + contains);
    }
    Q_EMIT filterChanged();
}

// Judged by the rows shown, not by the search text: a filtered list has no hot row, and neither
// has the full list when no hot name matched a token.
bool SelectDepositCurrencyController::isSearchList() const
{
    for (const DepositCurrencyUiModel& m : _model.items())
        if (m.itemType == DepositCurrencyUiItemType::hot)
            return false;
    return true;
}

void SelectDepositCurrencyController::addHistory(const QString& name)
{
    QStringList next = _history;
    // Taking the name out first moves a repeated pick to the front instead of listing it twice:
    // BTC, ETH with ETH picked becomes ETH, BTC. The match is exact, which works because pick
    // passes upper-case names.
    next.removeOne(name);
    next.prepend(name);
    while (next.size() > 6)
        next.removeLast();
    // Stored before the rebuild, because initUiList reads the history back from storage.
    setHistory(next);
    AppErrorZone::run(initUiList());
}

void SelectDepositCurrencyController::clearHistory()
{
    setHistory({});
    // The group is cut from the existing list, so no reload of the tokens is needed.
    _uiList.erase(std::remove_if(_uiList.begin(), _uiList.end(),
                                 [](const DepositCurrencyUiModel& m) { return m.itemType == DepositCurrencyUiItemType::history; }),
                  _uiList.end());
    runFilter();
}

void SelectDepositCurrencyController::resetSearchText2Clear()
{
    // Cancelled first, or a waiting search would restore the old text after the reset.
    TagDebouncer::instance().cancel(_debounceTag);
    if (!_inputText.isEmpty()) {
        _inputText.clear();
        Q_EMIT inputTextChanged();
    }
    setSearchText(QString());
}

void SelectDepositCurrencyController::setInputText(const QString& text)
{
    // Unchanged text returns here and does not restart the delay. _inputText follows the typing at
    // once, while _searchText changes after the debounce.
    if (!updateProperty(this, _inputText, text, &SelectDepositCurrencyController::inputTextChanged))
        return;
    const std::shared_ptr<bool> alive = _alive;
    TagDebouncer::instance().debounce(_debounceTag, searchDebounceMs, [this, alive, text] {
        if (*alive)
            setSearchText(text);
    });
}

void SelectDepositCurrencyController::setSearchText(const QString& text)
{
    updateProperty(this, _searchText, text, &SelectDepositCurrencyController::searchTextChanged);
    // Runs even when the text is unchanged, so the shown list is refreshed on each call.
    runFilter();
}

void SelectDepositCurrencyController::pick(qint64 id)
{
    std::optional<TokenModel> coin;
    // Searches the full list, so the result does not depend on the current filter; a coin without
    // an id never matches.
    for (const DepositCurrencyUiModel& m : std::as_const(_uiList)) {
        if (m.itemType == DepositCurrencyUiItemType::currency && m.token.id == id) {
            coin = m.token;
            break;
        }
    }
    // An unknown id or a suspended coin ends the pick before it reaches the history.
    if (!coin || coin->depositStatus.value_or(0) != 1)
        return;
    if (isSearchList())
        addHistory(upperName(*coin));
    if (_fromDepositPage) {
        // The id leaves by two ways, the signal and the route's result, and the network step below
        // is skipped.
        Q_EMIT closeWith(id);
        Router::instance().back(QVariant::fromValue(id));
        return;
    }
    // The coroutine uses nothing of this controller, so it can go on after the page is destroyed.
    AppErrorZone::run([](qint64 id) -> QCoro::Task<> {
        DepositController& deposit = DepositController::ensure();
        QPointer<DepositController> guard(&deposit);
        co_await deposit.setCurrencyId(id);
        // A loop, because the signal may arrive while the network list is still absent. The guard
        // is tested on each turn since the deposit controller may vanish during a wait.
        while (guard && !guard->networkList())
            co_await qCoro(guard.data(), &DepositController::networkListChanged);
        if (!guard)
            co_return;
        RavuSelectDepositNetParams p;
        p.currencyId = id;
        p.type = RavuSelectDepositNetParamsType::offAndToNamed;
        co_await showSelectDepositNetworkBottomDialog(p);
    }(id));
}
