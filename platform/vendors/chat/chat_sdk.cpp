#include "platform/vendors/chat/chat_sdk.h"

#include <QJsonObject>

ChatSdk& ChatSdk::instance()
{
    return VendorSlot<ChatSdk, RecordingChatSdk>::get();
}

ChatSdk* ChatSdk::setInstance(ChatSdk* sdk)
{
    return VendorSlot<ChatSdk, RecordingChatSdk>::set(sdk);
}

ChatResult RecordingChatSdk::answer(const QString& method) const
{
    if (!reachable())
        return ChatResult(-1, QStringLiteral("chat service unreachable"));
    return _results.value(method, ChatResult());
}

QCoro::Task<ChatResult> RecordingChatSdk::login(QString userID, QString userSig)
{
    record(QStringLiteral("login"), {{QStringLiteral("userID"), userID}, {QStringLiteral("userSig"), userSig}},
           {QStringLiteral("userSig")});
    ChatResult r = answer(QStringLiteral("login"));
    if (r.ok())
        _user = userID;
    co_return r;
}

QCoro::Task<ChatResult> RecordingChatSdk::logout()
{
    record(QStringLiteral("logout"));
    ChatResult r = answer(QStringLiteral("logout"));
    if (r.ok())
        _user.clear();
    co_return r;
}

QCoro::Task<ChatResult> RecordingChatSdk::dismissGroup(QString groupID)
{
    record(QStringLiteral("dismissGroup"), {{QStringLiteral("groupID"), groupID}});
    co_return answer(QStringLiteral("dismissGroup"));
}

QCoro::Task<ChatResult> RecordingChatSdk::quitGroup(QString groupID)
{
    record(QStringLiteral("quitGroup"), {{QStringLiteral("groupID"), groupID}});
    co_return answer(QStringLiteral("quitGroup"));
}

QCoro::Task<ChatResult> RecordingChatSdk::deleteConversation(QString conversationID)
{
    record(QStringLiteral("deleteConversation"), {{QStringLiteral("conversationID"), conversationID}});
    co_return answer(QStringLiteral("deleteConversation"));
}

QCoro::Task<ChatResult> RecordingChatSdk::setGroupInfo(ChatGroupUpdate update)
{
    QJsonObject args{{QStringLiteral("groupID"), update.groupID}, {QStringLiteral("groupType"), update.groupType}};
    if (update.faceUrl)
        args.insert(QStringLiteral("faceUrl"), *update.faceUrl);
    if (update.groupName)
        args.insert(QStringLiteral("groupName"), *update.groupName);
    record(QStringLiteral("setGroupInfo"), args);
    co_return answer(QStringLiteral("setGroupInfo"));
}

QCoro::Task<ChatResult> RecordingChatSdk::setSelfInfo(std::optional<QString> nickName, std::optional<QString> faceUrl)
{
    QJsonObject args;
    if (nickName)
        args.insert(QStringLiteral("nickName"), *nickName);
    if (faceUrl)
        args.insert(QStringLiteral("faceUrl"), *faceUrl);
    record(QStringLiteral("setSelfInfo"), args);
    co_return answer(QStringLiteral("setSelfInfo"));
}

void RecordingChatSdk::setUiLocale(const QString& locale)
{
    record(QStringLiteral("setUiLocale"), {{QStringLiteral("locale"), locale}});
}
