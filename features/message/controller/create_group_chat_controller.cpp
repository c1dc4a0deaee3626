/*
 * Fills a friend picker and turns the chosen friends into a new group. A load builds the full
 * sorted list; a search copies its matching rows into the filtered list, and the model's reader,
 * the letters and the row numbers all refer to that filtered list. The selection is kept apart and
 * matched by user id, so searching or reloading leaves it alone. Changes to the lists end in
 * publish(), which resets the model and signals the properties. The load and the create coroutine
 * hold a QPointer and test it after each wait before they touch the controller.
 */
#include "features/message/controller/create_group_chat_controller.h"

#include "common/base/error_zone.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/message/apis/message_repository.h"
#include "features/message/utils/pinyin.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <algorithm>

CreateGroupChatController::CreateGroupChatController(QObject* parent) : QObject(parent)
{
    // Each call reads the lists as they are then, so the selected flag is worked out afresh and is
    // not stored in the row. A row outside the filtered list gives an invalid QVariant.
    _model.setReader([this](int row) -> QVariant {
        if (row < 0 || row >= _filteredFriends.size())
            return QVariant();
        const FriendItemBean& b = _filteredFriends.at(row);
        return QVariantMap{{"userID", b.friendInfo.userID},
                           {"displayName", b.displayName},
                           {"faceUrl", b.friendInfo.faceUrl},
                           {"tagLetter", b.tagLetter},
                           {"showsLetterHeader", b.showsLetterHeader},
                           {"selected", isSelected(b.friendInfo.userID)}};
    });
}

QList<FriendItemBean> CreateGroupChatController::buildRows(const QList<ChatFriend>& friends)
{
    QList<FriendItemBean> rows;
    for (const ChatFriend& f : friends) {
        FriendItemBean b;
        b.friendInfo = f;
        // The remark wins, then the nickname, then the user id, so a friend without either name
        // still has text to show and sort by.
        b.displayName = !f.remark.isEmpty() ? f.remark : !f.nickName.isEmpty() ? f.nickName : f.userID;
        b.tagLetter = pinyin::tagLetter(b.displayName);
        rows.append(b);
    }
    // The sort is stable: friends under the same letter keep the order in which they came.
    std::stable_sort(rows.begin(), rows.end(), [](const FriendItemBean& a, const FriendItemBean& b) {
        const bool ha = a.tagLetter == QLatin1String("#");
        const bool hb = b.tagLetter == QLatin1String("#");
        // Reached with true when exactly one side is "#". For a = "B" and b = "#", hb is true and
        // "B" goes first; a plain comparison would put "#" before the letters.
        if (ha != hb)
            return hb;
        return a.tagLetter < b.tagLetter;
    });
    markHeaders(rows);
    return rows;
}

// Compares each row with the one before it, so rows of one letter must already be adjacent.
// Letters A, A, B give true, false, true; each flag is written anew, so old values do not linger.
void CreateGroupChatController::markHeaders(QList<FriendItemBean>& rows)
{
    QString previous;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The test for row 0 matters when its letter is empty, as it would then equal the empty
        // start value of previous.
        rows[i].showsLetterHeader = i == 0 || rows.at(i).tagLetter != previous;
        previous = rows.at(i).tagLetter;
    }
}

// Uses nickname or user id and leaves out the remark that the rows prefer. "Ann" with Bob, Cid,
// Dan and Eve gives "Ann,Bob,Cid,Dan", 15 units and so uncut; a cut name is 21 units long with its
// dots.
QString CreateGroupChatController::groupName(const QString& ownNickName, const QList<ChatFriend>& chosen)
{
    QString name = ownNickName.isEmpty() ? QStringLiteral("Group") : ownNickName;
    QStringList names;
    for (const ChatFriend& f : chosen.mid(0, 3))
        names.append(!f.nickName.isEmpty() ? f.nickName : f.userID);
    name += QLatin1Char(',') + names.join(QLatin1Char(','));
    // QString::size() counts UTF-16 units, as the back end does.
    if (name.size() > 18)
        name = name.left(18) + QStringLiteral("...");
    return name;
}

QString CreateGroupChatController::emptyText() const
{
    if (!_filteredFriends.isEmpty() || _isLoading)
        return QString();
    return LtRuntime::textByKey(_searchText.isEmpty() ? QStringLiteral("im_no_friends") : QStringLiteral("im_friends_not_found"));
}

// Reads the header flags, so markHeaders() must have run on the filtered list; the letters then
// come out once each, in row order.
QStringList CreateGroupChatController::letters() const
{
    QStringList out;
    for (const FriendItemBean& b : _filteredFriends)
        if (b.showsLetterHeader)
            out.append(b.tagLetter);
    return out;
}

int CreateGroupChatController::rowOfLetter(const QString& letter) const
{
    for (int i = 0; i < _filteredFriends.size(); ++i)
        if (_filteredFriends.at(i).showsLetterHeader && _filteredFriends.at(i).tagLetter == letter)
            return i;
    return -1;
}

// The model gets its new row count before the signal, so handlers of changed() find both in step.
void CreateGroupChatController::publish()
{
    _model.reset(int(_filteredFriends.size()));
    Q_EMIT changed();
}

bool CreateGroupChatController::isSelected(const QString& userID) const
{
    return std::any_of(_selectedFriends.cbegin(), _selectedFriends.cend(), [&](const ChatFriend& f) { return f.userID == userID; });
}

void CreateGroupChatController::start()
{
    AppErrorZone::run(loadFriendList());
}

QCoro::Task<> CreateGroupChatController::loadFriendList()
{
    _isLoading = true;
    publish();
    QPointer<CreateGroupChatController> self(this);
    QCoro::Task<ChatValue<QList<ChatFriend>>> reading = ChatSdk::instance().getFriendList();
    const ChatValue<QList<ChatFriend>> r = co_await reading;
    // The page may have closed during the wait; even clearing the loading flag would then write to
    // a destroyed object.
    if (!self)
        co_return;
    _isLoading = false;
    if (!r.ok()) {
        CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("im_get_friednds_failed")) + QStringLiteral(": ") + r.desc);
        publish();
        co_return;
    }
    _allFriends = buildRows(r.data);
    _filteredFriends = _allFriends;
    publish();
}

void CreateGroupChatController::setSearchText(const QString& text)
{
    _searchText = text.toLower();
    if (_searchText.isEmpty()) {
        _filteredFriends = _allFriends;
    } else {
        _filteredFriends.clear();
        for (const FriendItemBean& b : std::as_const(_allFriends))
            if (b.displayName.toLower().contains(_searchText) || b.friendInfo.userID.toLower().contains(_searchText))
                _filteredFriends.append(b);
    }
    // A row that carried the header may have been filtered out. If Amy opened "A" and only Ann
    // matches, Ann's copied flag is false and has to be set here.
    markHeaders(_filteredFriends);
    publish();
}

// The check for an existing entry keeps the count right, and appending keeps the order of choice,
// which decides the three names groupName() uses.
void CreateGroupChatController::onSelectFriend(bool selected, const ChatFriend& f)
{
    if (selected) {
        if (!isSelected(f.userID))
            _selectedFriends.append(f);
    } else {
        _selectedFriends.removeIf([&](const ChatFriend& s) { return s.userID == f.userID; });
    }
    publish();
}

void CreateGroupChatController::toggle(int row)
{
    if (row < 0 || row >= _filteredFriends.size())
        return;
    const ChatFriend f = _filteredFriends.at(row).friendInfo;
    onSelectFriend(!isSelected(f.userID), f);
}

QCoro::Task<QString> CreateGroupChatController::createGroupChat()
{
    if (_selectedFriends.isEmpty())
        co_return QString();
    QStringList members;
    for (const ChatFriend& f : std::as_const(_selectedFriends))
        members.append(f.userID);
    QString nick;
    // Without a user service the nickname stays empty and groupName() falls back to "Group".
    if (UserService* user = Get::tryFind<UserService>())
        nick = user->userInfo().nickName().value_or(QString());
    const QString name = groupName(nick, _selectedFriends);
    try {
        QCoro::Task<std::optional<QJsonObject>> creating = MessageRepository::createGroup(members, name);
        // Past this wait only locals are used, so the request can finish after the controller has
        // gone.
        const std::optional<QJsonObject> answer = co_await creating;
        if (!answer)
            co_return QString(); // the client has shown the failure
        // A missing or non-numeric code reads as -1 and counts as a failure.
        if (answer->value(QLatin1String("code")).toInt(-1) != 0) {
            CommonSnackBar::showError(answer->value(QLatin1String("msg")).toString());
            co_return QString();
        }
        co_return answer->value(QLatin1String("data")).toString();
    } catch (const std::exception& e) {
        CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("im_create_group_failed")) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        co_return QString();
    }
}

void CreateGroupChatController::create()
{
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with the temporary lambda at the first wait.
    AppErrorZone::run([](QPointer<CreateGroupChatController> self) -> QCoro::Task<> {
        if (!self)
            co_return;
        QCoro::Task<QString> creating = self->createGroupChat();
        const QString id = co_await creating;
        if (id.isEmpty() || !self)
            co_return;
        // The page can also close during this delay, hence the second test before going back.
        co_await Clock::instance().delay(300);
        if (self)
            Router::instance().back(id);
    }(QPointer<CreateGroupChatController>(this)));
}
