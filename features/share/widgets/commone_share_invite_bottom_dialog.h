#pragma once
// The screenshot share sheet: the picture the home page just captured, framed with the user's
// invitation, and the X, Telegram, WhatsApp, Save and More actions over the registered
// ShareInviteController (which holds the share flag while the sheet is open).
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

class CommoneShareInviteBottomDialog
{
public:
    /// The key of the sheet's one poster, the one every action captures.
    static QString screenshotPosterKey();
    /// Opens the sheet for the encoded picture; completes when it closes. Bytes that are not a
    /// picture open nothing.
    static QCoro::Task<> show(QByteArray imageBytes);
};
