#pragma once
// The group-creation page: the chat friends indexed by the initial of their name's pinyin ("#"
// after "Z"), a search over names and user ids, the chosen friends in the order chosen, and the
// group created by the back end with a name made of the owner's and the first three friends' names.
#include "common/widgets/item_list_model.h"
#include "platform/vendors/chat/chat_types.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

struct FriendItemBean
{
    bool showsLetterHeader = false;
    ChatFriend friendInfo;
    QString tagLetter;
    QString displayName;
};

class CreateGroupChatController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ItemListModel* friends READ friends CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QStringList letters READ letters NOTIFY changed)

public:
    explicit CreateGroupChatController(QObject* parent = nullptr);

    ItemListModel* friends() { return &_model; }
    bool isLoading() const { return _isLoading; }
    int selectedCount() const { return int(_selectedFriends.size()); }
    QString emptyText() const;
    QStringList letters() const;
    /// The shown row that opens the letter's group, -1 when none does.
    Q_INVOKABLE int rowOfLetter(const QString& letter) const;
    const QList<FriendItemBean>& filteredFriends() const { return _filteredFriends; }
    const QList<ChatFriend>& selectedFriends() const { return _selectedFriends; }

    /// Rows sorted by letter ("#" last) with one header per letter.
    static QList<FriendItemBean> buildRows(const QList<ChatFriend>& friends);
    static void markHeaders(QList<FriendItemBean>& rows);
    /// The owner's nickname (or "Group") and the first three chosen friends' names, at most 18 UTF-16
    /// units and then "...".
    static QString groupName(const QString& ownNickName, const QList<ChatFriend>& chosen);

    Q_INVOKABLE void start();
    QCoro::Task<> loadFriendList();
    Q_INVOKABLE void setSearchText(const QString& text);
    Q_INVOKABLE void toggle(int row);
    void onSelectFriend(bool selected, const ChatFriend& f);
    /// The new group's id, or empty when nothing was created.
    QCoro::Task<QString> createGroupChat();
    /// The Create button: creates, and 300 ms later closes the page with the group's id.
    Q_INVOKABLE void create();

Q_SIGNALS:
    void changed();

private:
    void publish();
    bool isSelected(const QString& userID) const;

    ItemListModel _model;
    QString _searchText;
    bool _isLoading = true;
    QList<ChatFriend> _selectedFriends;
    QList<FriendItemBean> _allFriends;
    QList<FriendItemBean> _filteredFriends;
};
