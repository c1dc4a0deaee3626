#pragma once
// The chat SDK calls the app makes outside the chat screens: sign-in and sign-out, the group
// operations behind the chat screens' bus events, and the chat UI kit's locale. Every call answers
// a result code (0 = success) instead of throwing.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <optional>

struct ChatResult
{
    ChatResult(int c = 0, QString d = {}) : code(c), desc(std::move(d)) {}
    int code;
    QString desc;
    bool ok() const { return code == 0; }
};

/// One change of a group's profile; fields left empty are not changed.
struct ChatGroupUpdate
{
    ChatGroupUpdate() = default; // no aggregate: see AppsFlyerOptions
    QString groupID;
    QString groupType;
    std::optional<QString> faceUrl;
    std::optional<QString> groupName;
};

class ChatSdk
{
public:
    virtual ~ChatSdk() = default;

    virtual QCoro::Task<ChatResult> login(QString userID, QString userSig) = 0;
    virtual QCoro::Task<ChatResult> logout() = 0;
    virtual QCoro::Task<ChatResult> dismissGroup(QString groupID) = 0;
    virtual QCoro::Task<ChatResult> quitGroup(QString groupID) = 0;
    /// Conversation ids are "c2c_<user>" or "group_<group>".
    virtual QCoro::Task<ChatResult> deleteConversation(QString conversationID) = 0;
    virtual QCoro::Task<ChatResult> setGroupInfo(ChatGroupUpdate update) = 0;
    /// The chat UI kit's language ("en", "zh-Hans", ...).
    virtual void setUiLocale(const QString& locale) = 0;
    /// The signed-in user's own chat profile; fields left empty are not changed.
    virtual QCoro::Task<ChatResult> setSelfInfo(std::optional<QString> nickName, std::optional<QString> faceUrl)
    {
        Q_UNUSED(nickName);
        Q_UNUSED(faceUrl);
        co_return ChatResult{};
    }

    static ChatSdk& instance();
    static ChatSdk* setInstance(ChatSdk* sdk);
};

class RecordingChatSdk : public ChatSdk, public RecordingVendor
{
public:
    RecordingChatSdk() : RecordingVendor(QStringLiteral("chat")) {}

    QCoro::Task<ChatResult> login(QString userID, QString userSig) override;
    QCoro::Task<ChatResult> logout() override;
    QCoro::Task<ChatResult> dismissGroup(QString groupID) override;
    QCoro::Task<ChatResult> quitGroup(QString groupID) override;
    QCoro::Task<ChatResult> deleteConversation(QString conversationID) override;
    QCoro::Task<ChatResult> setGroupInfo(ChatGroupUpdate update) override;
    void setUiLocale(const QString& locale) override;
    QCoro::Task<ChatResult> setSelfInfo(std::optional<QString> nickName, std::optional<QString> faceUrl) override;

    /// Test hook: what `method` answers from now on (success by default).
    void setResult(const QString& method, ChatResult result) { _results.insert(method, std::move(result)); }
    /// The signed-in chat user; empty when signed out.
    QString loggedInUser() const { return _user; }

private:
    ChatResult answer(const QString& method) const;

    QHash<QString, ChatResult> _results;
    QString _user;
};
