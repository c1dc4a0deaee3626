#pragma once
// Invite links from the app's base links (AppLinks) and a code, and the process-wide "a share
// component is open" flag that the screenshot offer respects.
#include "common/base/base_controller.h"

#include <QString>

class BaseInviteController : public BaseController
{
    Q_OBJECT
public:
    using BaseController::BaseController;

    /// The invite base link, "?inviteCode=" and the code (not encoded).
    static QString getInviteLink(const QString& code);
    /// The same on the new-invite base link.
    static QString getInviteNewLink(const QString& code);
    /// The web site's registration page, for while the app's links are still empty.
    static QString fallbackBaseLink();
};

/// Counts the share components that are open (share controllers, poster and image saves); the
/// flag is the count above zero, so one closing never clears it while another is still open.
class ShareComponentFlag
{
public:
    static bool isShareComponentOpen() { return _holders > 0; }
    static int holders() { return _holders; }
    static void hold() { ++_holders; }
    static void release()
    {
        if (_holders > 0)
            --_holders;
    }
    static void resetForTest() { _holders = 0; }

private:
    static int _holders;
};

/// Holds the flag for its own life.
class ShareComponentHold
{
public:
    ShareComponentHold() { ShareComponentFlag::hold(); }
    ~ShareComponentHold() { ShareComponentFlag::release(); }
    ShareComponentHold(const ShareComponentHold&) = delete;
    ShareComponentHold& operator=(const ShareComponentHold&) = delete;
};
