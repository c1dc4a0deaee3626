#pragma once
// Pieces the earn order screens share: the amount input's controller, the invite-code box's shake
// trigger and gate, the earn account check and the stake success dialog.
#include "common/network/repo_result.h"
#include "platform/get/get.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

struct ApiResponse;
struct ResponseUserLevel;

/// The amount input of the stake forms; registered in the locator under its type by the form.
class ValidationController : public QObject, public GetLifeCycle
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool hasText READ hasText NOTIFY textChanged)

public:
    using QObject::QObject;
    QString text() const { return _text; }
    QString textValue() const { return _text; }
    bool hasText() const { return !_text.isEmpty(); }
    Q_INVOKABLE void setText(const QString& text);
    void onClose() override { _text.clear(); }

Q_SIGNALS:
    void textChanged();

private:
    QString _text;
};

/// Asks every box bound to it to shake once.
class ShakeController : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    void notify()
    {
        ++_count;
        Q_EMIT shake();
    }
    int count() const { return _count; }

Q_SIGNALS:
    void shake();

private:
    int _count = 0;
};

/// Asks whether the earn account is open and, when the answer is exactly false, offers to open it.
/// "Not Now" also leaves the order screen, but only while the route that started the check is
/// the page under the dialog; an answer that comes after that route has gone shows nothing.
QCoro::Task<> checkFinanceAccountOpenDialog();

/// Opens the stake coin sheet; the chosen coin, or "" when it closed without one.
QCoro::Task<QString> pickStakeCoin();

/// Opens the stake coin sheet from a tap; choose hears of a chosen coin while owner stands.
void openStakeCoinSheet(QObject* owner, std::function<void(const QString&)> choose);

/// Loads the earn user's level (whether an inviter is bound, the invite code and link); apply takes
/// it while owner stands.
QCoro::Task<> loadEarnUserLevel(QObject* owner, std::function<void(const ResponseUserLevel&)> apply);

/// Binds the invite code typed before a first order. True when it took and owner stands; a refusal
/// is said with refusalText of the answer (none when none came).
QCoro::Task<bool> bindInviteCode(QObject* owner, QString code,
                                 std::function<QString(const std::optional<ApiResponse>&)> refusalText);

/// A refused invite code: the answer's message, else the form's own text.
QString inviteCodeRefusal(const std::optional<ApiResponse>& envelope);

/// A stake screen's title, button or invite hint, with its Simplified-Chinese default.
QString stakeFormText(const QString& key);

/// The stake forms' order tap: the order goes at once with an inviter bound, else after binding the
/// typed code; with neither the invite box shakes and asks for a code (the earn text unless the form
/// gives its own).
void orderPastInviteGate(bool inviterBound, const QString& inviteCode, ShakeController& shake,
                         const std::function<QCoro::Task<>()>& orderNow,
                         const std::function<QCoro::Task<>(QString)>& orderAfterBinding,
                         const std::optional<QString>& askForCode = std::nullopt);

/// A money-moving earn submit's result: true when the server took it. A failure the client has said
/// (perhaps of unknown outcome) runs refresh to show what became of it; a refusal shows the server's text.
bool stakeTaken(const RepoResult<QJsonValue>& result, const std::function<void()>& refresh);

/// Whether a stake was refused for want of an inviter: the server still asks for a code, so the
/// form shows its invite box again whatever the user record said.
bool inviterAsked(const RepoResult<QJsonValue>& result);

/// The "Auto Reinvest" explanation of the stake forms' amount steps.
void showAutoReorderTip();

/// A finance explanation with the tips' own OK text; oneButton shows that button alone.
void showFinanceTip(const QString& title, const QString& content, bool oneButton = false);

/// The stake success dialog with the invite link's QR code; onDone runs after either button.
void showFinancePledgeOrderSuccess(const QString& inviteCode, const QString& link, std::function<void()> onDone = {});

/// What the success dialog's chip and buttons do.
class FinancePledgeSuccessActions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString inviteCode MEMBER inviteCode CONSTANT)
    Q_PROPERTY(QString link MEMBER link CONSTANT)

public:
    using QObject::QObject;
    QString inviteCode, link;
    std::function<void()> onDone;
    /// Copies the invite code; the dialog stays.
    Q_INVOKABLE void copyCode();
    /// "Maybe Later": done, then the dialog closes.
    Q_INVOKABLE void later();
    /// "Invite Now": copies the link, closes the dialog, then done.
    Q_INVOKABLE void invite();
    /// The dialog's texts, with their Simplified-Chinese default.
    Q_INVOKABLE QString text(const QString& key) const;
};
