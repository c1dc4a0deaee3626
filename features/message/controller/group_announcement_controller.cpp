/*
 * Fetches a group's announcement, renders its text as HTML with links, and opens the links that
 * are tapped. start() launches the fetch, which stores the first entry of the answer and signals
 * changed(); the text properties then read from that record. The link functions are static and
 * keep no page state: linkify() finds addresses, linkAddress() completes them and linkTarget()
 * decides which may open. Closing cancels the fetch and sets a flag that the resumed coroutine
 * tests.
 */
#include "features/message/controller/group_announcement_controller.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "features/message/apis/im_repository.h"
#include "platform/vendors/url_launcher/url_launcher.h"

#include <QDateTime>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QRegularExpression& linkPattern()
{
    // E-mail addresses first, then addresses with a scheme or starting with "www.".
    static const QRegularExpression re(
        QStringLiteral(R"(([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,})|)"
                       R"(((?:https?://|www\.)[^\s<>"]+[^\s<>".,;:!?)\]]))"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

bool isEmail(const QString& s)
{
    static const QRegularExpression re(QStringLiteral(R"(^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}$)"));
    return re.match(s).hasMatch();
}

} // namespace

GroupAnnouncementPageState::~GroupAnnouncementPageState()
{
    if (!_closed)
        onClose();
}

// The flag is set before the cancel, so a fetch that resumes because of it already sees the page
// as closed.
void GroupAnnouncementPageState::onClose()
{
    _closed = true;
    if (_token)
        _token->cancel();
    BaseController::onClose();
}

QString GroupAnnouncementPageState::timeText() const
{
    // Only an absent time gives empty text; a time of 0 shows as 1970/01/01 00:00:00.
    if (!_record || !_record->createTime)
        return QString();
    return QDateTime::fromMSecsSinceEpoch(*_record->createTime, Qt::UTC).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

void GroupAnnouncementPageState::start(const QString& groupID)
{
    _groupID = groupID;
    AppErrorZone::run(_fetchGroupAnnouncement());
}

QCoro::Task<> GroupAnnouncementPageState::_fetchGroupAnnouncement()
{
    Q_EMIT changed();
    _token = CancelToken::create();
    _running = true;
    QPointer<GroupAnnouncementPageState> self(this);
    std::optional<QList<ImGroupNotificationListEntity>> list;
    try {
        QCoro::Task<std::optional<QList<ImGroupNotificationListEntity>>> asking =
            IMRepository::getImGroupNotification(_groupID, QStringLiteral("1"), _token);
        list = co_await asking;
    } catch (const std::exception& e) {
        // After a failure the list stays unset and the code runs on, so the page is still told and
        // any earlier record is kept.
        logger.d(QStringLiteral("group announcement failed: ") + QString::fromUtf8(e.what()));
    }
    // The pointer is tested first, because _closed can be read only while the object lives.
    if (!self || _closed)
        co_return;
    _running = false;
    if (list && !list->isEmpty())
        _record = list->first();
    Q_EMIT changed();
}

QString GroupAnnouncementPageState::linkAddress(const QString& url)
{
    const QString u = url.trimmed();
    if (u.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return u;
    if (isEmail(u))
        return QStringLiteral("mailto:") + u;
    if (u.contains(QLatin1String("://")))
        return u;
    return QStringLiteral("https://") + u;
}

QString GroupAnnouncementPageState::linkTarget(const QString& url)
{
    const QString address = linkAddress(url);
    // Plain http or another scheme from the announcement's text: only https leaves the app.
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return address;
    return {};
}

QString GroupAnnouncementPageState::linkify(const QString& text, LinkedAddresses which)
{
    QString out;
    qsizetype at = 0;
    QRegularExpressionMatchIterator it = linkPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Matching runs on the raw text and each piece is escaped as it is copied, so the
        // positions stay valid and entities such as "&amp;" never become part of a match.
        out += text.mid(at, m.capturedStart() - at).toHtmlEscaped();
        const QString link = m.captured(0);
        // The href keeps the link as written; openLink() completes it on the tap. Both markers are
        // filled by a single arg call, as a link holding "%2F" would be damaged by a second one.
        if (which == LinkedAddresses::openable && linkTarget(link).isEmpty())
            out += link.toHtmlEscaped(); // drawn as a link it would open nothing
        else
            out += QStringLiteral("<a href=\"%1\" style=\"color:#00ADCB; text-decoration:underline\">%2</a>")
                       .arg(link.toHtmlEscaped(), link.toHtmlEscaped());
        at = m.capturedEnd();
    }
    out += text.mid(at).toHtmlEscaped();
    // Comes after the escaping, which would turn the tags into visible text. A match holds no
    // white space, so no break lands inside a link.
    out.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return out;
}

void GroupAnnouncementPageState::openUrl(const QString& url)
{
    AppErrorZone::run(_openUrl(url));
}

// Takes the url by value, because the coroutine may outlast the caller's string.
QCoro::Task<> GroupAnnouncementPageState::_openUrl(QString url)
{
    co_await openLink(url);
}

QCoro::Task<> GroupAnnouncementPageState::openLink(QString url)
{
    // A refused link gives an empty QUrl, which the next test catches.
    const QUrl target(linkTarget(url));
    if (target.isEmpty()) {
        logger.d(QStringLiteral("a link that is not https stays closed"));
        co_return;
    }
    try {
        QCoro::Task<bool> launching = UrlLauncher::instance().launch(target, LaunchMode::externalApplication);
        if (!co_await launching)
            logger.d(QStringLiteral("could not open ") + target.toString());
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("could not open ") + target.toString() + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}
