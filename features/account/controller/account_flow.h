#pragma once
// Small rules shared by the sign-in, sign-up and reset screens.
#include "l10n/lt_text.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class QObject;
struct FaCheckItemResp;
struct SendCodeReq;
struct SendCodeResp;

namespace account_flow {

/// The e-mail domains offered as completions, in order.
const QStringList& emailSuffixes();

struct EmailSuggestions
{
    QStringList list;
    bool show = false;
};
/// Completions of a typed e-mail text: every suffix after a text without "@", else the suffixes
/// whose domain starts with the part after "@"; hidden when none fits or a domain is typed whole.
EmailSuggestions emailSuggestions(const QString& text);

/// One or two digits and nothing else.
bool isOneOrTwoDigits(const QString& text);
/// At least three characters, the first three digits.
bool startsWithThreeDigits(const QString& text);
bool hasNonDigit(const QString& text);

/// The message key of an account the form refuses, or an empty text: empty, one or two digits,
/// then the e-mail or phone format of the chosen type ("email" / "mobile").
QString accountErrorKey(const QString& text, const QString& type);

/// The password encrypted under the back end's public key; nothing (logged under `where`) when
/// encryption failed or gave an empty text, so no request ever carries an empty password.
std::optional<QString> encryptPassword(const QString& password, const QString& publicKey, const char* where);

/// The two-factor check of a sign-in, the password encrypted under a fresh public key; nothing when the
/// key could not be had or the password not encrypted (the user is told): a sign-in never goes out
/// without its password.
QCoro::Task<std::optional<FaCheckItemResp>> loginByFaBeforeCheck(QString userName, QString password,
                                                                 QString countryCode, QString puzzleValidateString);

/// Sends a verification code under the loading overlay (withoutSession as for UserRepository::doSendCode);
/// a throw is logged and reads as not sent.
QCoro::Task<std::optional<SendCodeResp>> sendCode(SendCodeReq req, bool withoutSession = false);

/// Whether a two-factor check answered for the account typed: a check that names another account
/// belongs to someone else. A masked name is compared by its visible parts, its hidden runs within
/// one account (letters, digits and an address's or a number's punctuation only: no space, no
/// second "@", no mark or unassigned code point); a check that names nobody, or shows only stars,
/// punctuation or a single letter, cannot be told apart and is refused.
bool checkIsFor(const FaCheckItemResp& check, const QString& typedAccount);

/// After a completed sign-in: the pending destination (taken and cleared) or back to "/".
void navigateAfterLogin();

/// Starts a task the caller does not await; failures reach the app's error handler.
void start(QCoro::Task<> task);

/// A text field of the signed-in user's profile ("mobile", "email", "countryCode"); empty without
/// the user service or when the field holds no text.
QString userField(const char* key);

/// The route argument under key when it is a text, else an empty text.
QString textArg(const QVariantMap& arguments, const char* key);

/// The "risk warning" dialog of a security item that needs another item first: the text of key (none
/// when empty), ok button okKey; onOk runs when the user agrees. Not awaited.
void showRiskWarning(QObject* context, const QString& key, const QString& okKey,
                     std::function<void()> onOk);

/// The "tips" dialog that asks to confirm: the text of key centred, Cancel and Sure; onOk runs on
/// Sure. Not awaited.
void confirm(QObject* context, const QString& key, std::function<void()> onOk);

} // namespace account_flow
