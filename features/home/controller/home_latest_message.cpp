#include "features/home/controller/home_latest_message.h"

#include "l10n/lt_text.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace latest_message {

namespace {

QString firstOf(std::initializer_list<QString> texts)
{
    for (const QString& t : texts)
        if (!t.isEmpty())
            return t;
    return QStringLiteral("unknown");
}

QString bracketed(const char* key)
{
    return QLatin1Char('[') + lt(key) + QLatin1Char(']');
}

// The VIP desk's member who answered, from the message's custom data; empty when unreadable.
QString vipMemberName(const QString& cloudCustomData)
{
    if (cloudCustomData.trimmed().isEmpty())
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(cloudCustomData.toUtf8());
    const QJsonValue member = doc.object().value(QLatin1String("memberInfo"));
    if (!member.isObject())
        return {};
    return member.toObject().value(QLatin1String("memberNickName")).toString().trimmed();
}

} // namespace

QString timeText(std::optional<qint64> ms)
{
    if (!ms)
        return {};
    return QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime().toString(QStringLiteral("MM/dd HH:mm"));
}

QString preview(const ChatMessage& m)
{
    switch (m.elemType) {
    case ChatElemType::text:
        return m.text;
    case ChatElemType::custom:
        return bracketed("str_im_custom_message");
    case ChatElemType::image:
        return bracketed("str_im_image");
    case ChatElemType::sound:
        return bracketed("str_im_voice");
    default:
        return bracketed("str_im_group_notice");
    }
}

QVariantMap chatCard(const IMMessageWrapper& w)
{
    const ChatMessage& m = w.message;
    const bool group = !m.groupID.isEmpty();
    const QString peer = group ? QString() : (m.userID.isEmpty() ? m.sender : m.userID);
    const bool vip = !group && peer == kVipServiceAccount;
    const bool service = !group && peer == kServiceAccount;
    QString name = group ? firstOf({w.groupName.value_or(QString()), m.groupID}) : firstOf({m.nickName, m.sender});
    if (vip)
        if (const QString member = vipMemberName(m.cloudCustomData); !member.isEmpty())
            name += QLatin1Char(' ') + member;
    const QString text = group ? firstOf({m.nickName, m.sender}) + QStringLiteral(": ") + preview(m) : preview(m);
    return {{"kind", QStringLiteral("im")},
            {"key", QStringLiteral("im_message_") + (m.msgID.isEmpty() ? QStringLiteral("unknown") : m.msgID)},
            {"isGroup", group},
            {"name", name},
            {"badge", vip ? QStringLiteral("vip") : QStringLiteral("official")},
            {"tone", vip ? QStringLiteral("vip") : service ? QStringLiteral("service") : QStringLiteral("plain")},
            {"mention", group ? QLatin1Char('[') + lt("str_im_at_me") + QStringLiteral("] ") : QString()},
            {"preview", text},
            {"time", m.timestamp > 0 ? timeText(m.timestamp * 1000) : QString()},
            {"faceUrl", group ? w.groupFaceUrl.value_or(QString()) : m.faceUrl},
            {"userID", group ? QString() : m.userID},
            {"groupID", group ? m.groupID : QString()}};
}

QVariantMap letterCard(const HomeLetterItem& l, const QHash<qint64, QString>& names)
{
    const QString category = l.type ? names.value(*l.type) : QString();
    QString key = QStringLiteral("unknown");
    if (l.id)
        key = QString::number(*l.id);
    else if (l.type)
        key = QString::number(*l.type);
    const qint64 type = l.type.value_or(0);
    const char* icon = type == 2 ? "icon_events" : type == 4 ? "icon_notifications" : "icon_alerts";
    return {{"kind", QStringLiteral("letter")},
            {"key", QStringLiteral("system_message_") + key},
            {"title", category.isEmpty() ? lt("notice_center") : category},
            {"text", l.title},
            {"time", timeText(l.createTime)},
            {"icon", QString::fromLatin1(icon)},
            {"type", l.type ? QString::number(*l.type) : QStringLiteral("0")},
            {"id", l.id ? QString::number(*l.id) : QString()}};
}

} // namespace latest_message
