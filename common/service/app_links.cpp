/*
 * Keeps the configured links in one shared object and emits changed() when a setter alters a
 * value. The signal follows the last assignment, so a listener sees the new values together.
 */
#include "common/service/app_links.h"

AppLinks& AppLinks::instance()
{
    static AppLinks links;
    return links;
}

void AppLinks::setShareLinks(const QString& invite, const QString& shareDefault, const QString& inviteNew)
{
    if (invite == _inviteBaseLink && shareDefault == _shareDefaultLink && inviteNew == _inviteNewBaseLink)
        return;
    _inviteBaseLink = invite;
    _shareDefaultLink = shareDefault;
    _inviteNewBaseLink = inviteNew;
    Q_EMIT changed();
}

void AppLinks::setActivityH5(bool enabled, const QString& path)
{
    const QString next = path.isEmpty() ? _activityH5Path : path;
    if (enabled == _activityH5Enabled && next == _activityH5Path)
        return;
    _activityH5Enabled = enabled;
    _activityH5Path = next;
    Q_EMIT changed();
}

// Emits no signal. The path has to match the initial value in the class.
void AppLinks::resetForTest()
{
    _inviteBaseLink.clear();
    _inviteNewBaseLink.clear();
    _shareDefaultLink.clear();
    _activityH5Enabled = false;
    _activityH5Path = QStringLiteral("/activitycenter");
}
