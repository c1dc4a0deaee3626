#pragma once
// The message centre: up to three notice kinds with their unread counts and latest notices, the
// chat conversations (customer service first, then pinned ones, then by news), pull-to-refresh,
// the row actions (pin, mute, delete) and the "+" menu's two ways to start a chat.
#include "common/base/base_controller.h"
#include "common/widgets/item_list_model.h"
#include "features/message/models/message_category_model.h"
#include "features/message/models/message_model.h"
#include "platform/vendors/chat/chat_types.h"
#include "platform/vendors/permissions/phone_contacts.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class RefreshController;
Q_MOC_INCLUDE("common/widgets/pulltorefresh/refresh_controller.h")

class MessagePageController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(ItemListModel* conversations READ conversations CONSTANT)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    Q_PROPERTY(bool showCategories READ showCategories NOTIFY categoriesChanged)
    Q_PROPERTY(bool showConversationLoading READ showConversationLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY loadingChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)
    Q_PROPERTY(int conversationCount READ conversationCount NOTIFY conversationsChanged)
    Q_PROPERTY(bool contactsLoaded READ contactsLoaded NOTIFY contactsChanged)
    Q_PROPERTY(QVariantList contacts READ shownContacts NOTIFY contactsChanged)

public:
    explicit MessagePageController(QObject* parent = nullptr);
    ~MessagePageController() override;

    ItemListModel* conversations() { return &_model; }
    QVariantList categories() const;
    bool showCategories() const { return (!_isLoadingCategories || _isRefreshing) && !_categories.isEmpty(); }
    bool showConversationLoading() const { return _isLoadingConversations && _isLoading && !_isRefreshing; }
    bool isRefreshing() const { return _isRefreshing; }
    /// Drives the pull-down header: completed, or failed when a load raised.
    RefreshController* refreshController() const { return _refreshController; }
    int conversationCount() const { return int(_conversations.size()); }
    const QList<MessageCategory>& categoryList() const { return _categories; }

    void onInit() override;
    /// The page's start (set-up steps in order).
    Q_INVOKABLE void start() { onInit(); }
    void onClose() override;

    QCoro::Task<> loadConversations();
    QCoro::Task<> loadSystemMessageCategories();
    QCoro::Task<> fetchLatestMessagesForCategories();
    QCoro::Task<> onRefresh();
    void mergeChangedConversations(const QList<ChatConversation>& changed);
    void handleConversationPinStatusChange(const QString& conversationId, bool isPinned);
    QCoro::Task<> deleteConversationLocalHistory(ChatConversation conversation);
    QCoro::Task<> togglePinned(int row);
    QCoro::Task<> toggleMuted(int row);
    /// The official accounts (the back end's list, loaded once).
    void setOfficialAccounts(const QStringList& ids);

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openCategory(int index);
    Q_INVOKABLE void openConversation(int row);
    Q_INVOKABLE void pinRow(int row);
    Q_INVOKABLE void muteRow(int row);
    /// Asks first; deletes on confirm.
    Q_INVOKABLE void deleteRow(int row);
    /// "+" menu: the create-conversation sheet, then the chat with the UID it closed with.
    Q_INVOKABLE void _handleCreateConversation();
    /// The create-conversation sheet closed with this user id.
    Q_INVOKABLE void openChatWith(const QString& userID);
    /// "+" menu: the group-creation page, then the new group's chat.
    Q_INVOKABLE void createGroupChat();

    // ---- phone contacts ----------------------------------------------------------------------------
    bool contactsLoaded() const { return _contactsLoaded; }
    const QList<QVariantMap>& contactList() const { return _contacts; }
    /// The records shown: all but the signed-in user's own.
    QVariantList shownContacts() const;
    /// "Add contact": asks for the permission when it may, then reads and matches.
    Q_INVOKABLE void addContacts();
    Q_INVOKABLE void sayHello(const QString& userId);
    Q_INVOKABLE void invite(const QString& mobile);
    QCoro::Task<> _checkContactsPermission();
    /// Reads and matches without overlay; errors only go to the debug console.
    QCoro::Task<> _loadContactsSilently();
    /// "Permission needed", with "To Settings" opening the app's system settings.
    void _showPermissionDialog();
    /// The clear loading mask (touches blocked, screen not darkened).
    void _showLoading();
    void _dismissLoading();
    /// The notification permission, asked once per installation when it is not granted.
    QCoro::Task<> _checkNotificationPermission();
    QCoro::Task<> loadContacts();
    QCoro::Task<> _processContacts(QList<PhoneContact> contacts);

Q_SIGNALS:
    void categoriesChanged();
    void loadingChanged();
    void conversationsChanged();
    void contactsChanged();
    /// A row's delete was confirmed: its swipe actions close.
    void closeSwipeActions();

private:
    void changed();
    void setLoading(bool conversations, bool any);

    ItemListModel _model;
    QList<ChatConversation> _conversations;
    QList<MessageCategory> _categories;
    QHash<QString, MessageItem> _latestMessages;
    QStringList _official;
    bool _isLoading = true;
    bool _isLoadingConversations = true;
    bool _isRefreshing = false;
    RefreshController* _refreshController;
    bool _isLoadingCategories = true;
    bool _isLoadingLatestMessages = true;
    bool _closed = false;
    bool _contactsLoaded = false;
    QList<QVariantMap> _contacts;
    Subscription _bus;
    bool _listening = false;
};
