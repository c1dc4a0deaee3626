#pragma once
// Entry points of the card application and card security sheets. The sheets themselves live with
// the card application screens; until they are installed each entry opens the shared "coming
// soon" page under the sheet's name and answers nothing, so no card action runs unverified.
#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

struct VisaConfirmIdentitySheet
{
    using Handler = std::function<void(bool origin, bool physicalOpened, QString physicalType, bool newParam)>;
    static void show(bool origin, bool physicalOpened, const QString& physicalType, bool newParam);
    static void setHandler(Handler handler);
};

/// Verifies the user's bound factors for a card freeze (isFrozen false) or unfreeze (true) and
/// answers the check's result id; nothing when dismissed.
struct VisaSecurityVerificationForCardSheet
{
    using Handler = std::function<QCoro::Task<std::optional<QString>>(QString email, bool isFrozen, QString tailNumber)>;
    static QCoro::Task<std::optional<QString>> show(QString email, bool isFrozen, QString tailNumber);
    static void setHandler(Handler handler);
};

/// Verifies the user for the card's secrets; with copy mode the sheet answers the full card number
/// (for the clipboard), otherwise it shows the secrets itself and answers nothing.
struct VisaSecurityVerificationSheet
{
    using Handler = std::function<QCoro::Task<std::optional<QString>>(QString email, QString cardId, bool copyMode)>;
    static QCoro::Task<std::optional<QString>> show(QString email, QString cardId, bool copyMode);
    static void setHandler(Handler handler);
};

/// The PIN sheets of a physical card: creation (with activation) and change.
struct VisaPinSheets
{
    using Handler = std::function<void(bool create, QString email, QString cardId)>;
    static void show(bool create, const QString& email, const QString& cardId);
    static void setHandler(Handler handler);
};
