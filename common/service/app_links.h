#pragma once
// The links and web paths the app's configuration names: the invite and share base links and the
// activity centre's web switch. Home's configuration load writes them; the share kit, the red
// packets and the coupon chooser read them here, so none of them needs the home page.
#include <QObject>
#include <QString>

class AppLinks : public QObject
{
    Q_OBJECT
public:
    static AppLinks& instance();

    QString inviteBaseLink() const { return _inviteBaseLink; }
    QString inviteNewBaseLink() const { return _inviteNewBaseLink; }
    QString shareDefaultLink() const { return _shareDefaultLink; }
    bool activityH5Enabled() const { return _activityH5Enabled; }
    QString activityH5Path() const { return _activityH5Path; }
    QString couponCenterPath() const { return QStringLiteral("/couponscenter"); }

    void setShareLinks(const QString& invite, const QString& shareDefault, const QString& inviteNew);
    void setInviteBaseLink(const QString& link) { setShareLinks(link, _shareDefaultLink, _inviteNewBaseLink); }
    void setShareDefaultLink(const QString& link) { setShareLinks(_inviteBaseLink, link, _inviteNewBaseLink); }
    void setInviteNewBaseLink(const QString& link) { setShareLinks(_inviteBaseLink, _shareDefaultLink, link); }
    /// An empty path keeps the one in force.
    void setActivityH5(bool enabled, const QString& path);

    void resetForTest();

Q_SIGNALS:
    void changed();

private:
    QString _inviteBaseLink;
    QString _inviteNewBaseLink;
    QString _shareDefaultLink;
    bool _activityH5Enabled = false;
    QString _activityH5Path = QStringLiteral("/activitycenter");
};
