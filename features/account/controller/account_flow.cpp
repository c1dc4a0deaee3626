#include "features/account/controller/account_flow.h"

#include "common/base/error_zone.h"
#include "common/extensions/encrypt_ext.h"
#include "common/log/logger.h"
#include "common/models/user_info.h"
#include "common/service/user_service.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/models/fa_models.h"
#include "common/widgets/show_ok_dialog.h"
#include "common/utils/validate_util.h"
#include "features/account/login/authorize_controller.h"
#include "l10n/lt_text.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QRegularExpression>

namespace account_flow {

namespace {
QCoro::Task<> openUntil(QString name, QVariant arguments, QString until);
}

const QStringList& emailSuffixes()
{
    static const QStringList suffixes = {QStringLiteral("@gmail.com"), QStringLiteral("@outlook.com"),
                                         QStringLiteral("@qq.com"),    QStringLiteral("@163.com"),
                                         QStringLiteral("@icloud.com"), QStringLiteral("@yahoo.co.jp")};
    return suffixes;
}

EmailSuggestions emailSuggestions(const QString& text)
{
    EmailSuggestions out;
    const int at = text.indexOf(QLatin1Char('@'));
    if (at < 0) {
        for (const QString& s : emailSuffixes())
            out.list.append(text + s);
        out.show = true;
        return out;
    }
    const QString head = text.left(at + 1);
    const QString tail = text.mid(at + 1);
    bool exact = false;
    for (const QString& s : emailSuffixes()) {
        const QString domain = s.mid(1);
        if (domain.startsWith(tail))
            out.list.append(head + domain);
        if (domain == tail)
            exact = true;
    }
    out.show = !out.list.isEmpty() && !exact;
    return out;
}

bool isOneOrTwoDigits(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\d{1,2}$"));
    return re.match(text).hasMatch();
}

bool startsWithThreeDigits(const QString& text)
{
    if (text.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool hasNonDigit(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return true;
    }
    return false;
}

std::optional<QString> encryptPassword(const QString& password, const QString& publicKey, const char* where)
{
    std::optional<QString> encrypted = EncryptExt::rsaEncryptBy(password, publicKey);
    if (!encrypted || encrypted->isEmpty()) {
        logger.e(QString::fromLatin1(where) + QStringLiteral(": the password could not be encrypted"));
        return std::nullopt;
    }
    return encrypted;
}

QCoro::Task<std::optional<FaCheckItemResp>> loginByFaBeforeCheck(QString userName, QString password,
                                                                 QString countryCode, QString puzzleValidateString)
{
    const std::optional<PublicKey> key = co_await AuthorizeRepository::getPublicKey();
    if (!key)
        co_return std::nullopt;
    const std::optional<QString> encrypted =
        encryptPassword(password, key->publicKey.value_or(QString()), "loginByFaBeforeCheck");
    if (!encrypted) {
        CommonSnackBar::showError(lt(QStringLiteral("request_failed")));
        co_return std::nullopt;
    }
    Login2faReq req;
    req.userName = std::move(userName);
    req.loginPwd = *encrypted;
    req.countryCode = std::move(countryCode);
    req.puzzleValidateString = std::move(puzzleValidateString);
    req.passwdId = key->passwdId.value_or(QString());
    co_return co_await AuthorizeRepository::loginByFaBeforeCheck(std::move(req));
}

QCoro::Task<std::optional<SendCodeResp>> sendCode(SendCodeReq req, bool withoutSession)
{
    Loading::show(LoadingMaskType::clear);
    std::optional<SendCodeResp> answer;
    try {
        answer = co_await UserRepository::doSendCode(std::move(req), withoutSession);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral(">>>>handleSendCode:") + QString::fromUtf8(e.what()));
        answer.reset();
    }
    Loading::dismiss();
    co_return answer;
}

namespace {
// Any character an account cannot hold but a screen may draw as nothing or as something else: a
// space of any kind, a format, control or combining character (a variation selector is one), the
// letters and signs drawn blank, and the "@" look-alikes. A regular expression's \s sees only the
// ASCII spaces.
bool holdsHiddenCharacter(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c))
            return true;
        switch (c) {
        case 0x115F: case 0x1160: case 0x3164: case 0xFFA0: // the Hangul fillers
        case 0x2800: // the blank Braille pattern
        case 0xFFFC: case 0xFFFD: // the replacement signs
        case 0xFF20: case 0xFE6B: // the full-width and small "@"
            return true;
        default:
            break;
        }
        switch (QChar::category(c)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Format:
        case QChar::Other_Control:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
            return true;
        default:
            break;
        }
    }
    return false;
}

// Case is ignored for the ASCII letters only: Unicode case folding lets the Kelvin sign stand for a
// "k" and the long s for an "s".
QString asciiLower(QString text)
{
    for (QChar& c : text)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return text;
}
} // namespace

bool checkIsFor(const FaCheckItemResp& check, const QString& typedAccount)
{
    const QString named = asciiLower(check.accountName.value_or(QString()).trimmed());
    const QString typed = asciiLower(typedAccount.trimmed());
    if (!named.contains(QLatin1Char('*')))
        return !named.isEmpty() && named == typed;
    // A masked name ("a***@ravu.test", "138****78"): its visible parts in their places, each run
    // of stars at least one hidden character. An account with a hidden character or a second "@"
    // is none.
    if (holdsHiddenCharacter(typed) || typed.count(QLatin1Char('@')) > 1)
        return false;
    const QStringList visible = named.split(QRegularExpression(QStringLiteral("\\*+")));
    // Only stars, only punctuation or a single letter or digit visible: it names nobody in particular.
    int telling = 0;
    for (const QChar c : visible.join(QString()))
        telling += c.isLetterOrNumber() ? 1 : 0;
    if (telling < 2)
        return false;
    // A hidden run stands for characters of one account, so it takes only what an account holds:
    // letters, decimal digits and the punctuation of an e-mail address or a phone number; never a
    // space, the "@" the mask shows, a mark, an unassigned, private-use or noncharacter code point, or
    // a sign drawn as nothing. Listing what may pass leaves nothing of that kind to list.
    static const QString kHiddenRun = QStringLiteral("[\\p{L}\\p{Nd}._%+\\-'!#$&*/=?^`{|}~()]+");
    QString pattern;
    for (qsizetype i = 0; i < visible.size(); ++i)
        pattern += (i > 0 ? kHiddenRun : QString()) + QRegularExpression::escape(visible[i]);
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
    return whole.match(typed).hasMatch();
}

void navigateAfterLogin()
{
    Router& router = Router::instance();
    const std::optional<LoginJumpPage> jump = AuthorizeController::instance().takeLoginJumpPage();
    if (!jump) {
        router.popUntil(QStringLiteral("/"));
        return;
    }
    start(openUntil(jump->routeName, jump->arguments ? QVariant(*jump->arguments) : QVariant(), jump->untilRouterName()));
}

void start(QCoro::Task<> task)
{
    AppErrorZone::run(std::move(task));
}

QString userField(const char* key)
{
    UserService* user = Get::tryFind<UserService>();
    if (!user)
        return {};
    const UserInfo info = user->userInfo();
    const QLatin1String name(key);
    std::optional<QString> value;
    if (name == QLatin1String("countryCode"))
        value = info.countryCode();
    else if (name == QLatin1String("mobile"))
        value = info.mobile();
    else if (name == QLatin1String("email"))
        value = info.email();
    return value.value_or(QString());
}

QString textArg(const QVariantMap& arguments, const char* key)
{
    const QVariant v = arguments.value(QLatin1String(key));
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

namespace {
QCoro::Task<> openUntil(QString name, QVariant arguments, QString until)
{
    (void)co_await Navigation::await(name, Router::instance().offNamedUntil(name, Router::withName(until), arguments));
}
} // namespace

void showRiskWarning(QObject* context, const QString& key, const QString& okKey,
                     std::function<void()> onOk)
{
    OkDialogOptions options;
    options.title = lt(QStringLiteral("risk_warning"));
    options.content = key.isEmpty() ? QString() : lt(key);
    options.hasTipImg = true;
    options.contentTextAlign = Qt::AlignLeft;
    options.cancelText = lt(QStringLiteral("cancel"));
    options.okText = lt(okKey);
    options.onTapOk = std::move(onOk);
    start(showOkDialog(context, std::move(options)));
}

void confirm(QObject* context, const QString& key, std::function<void()> onOk)
{
    OkDialogOptions options;
    options.title = lt(QStringLiteral("tips"));
    options.content = lt(key);
    options.contentTextAlign = Qt::AlignHCenter;
    options.cancelText = lt(QStringLiteral("cancel"));
    options.okText = lt(QStringLiteral("sure"));
    options.onTapOk = std::move(onOk);
    start(showOkDialog(context, std::move(options)));
}

} // namespace account_flow

QString account_flow::accountErrorKey(const QString& text, const QString& type)
{
    if (text.isEmpty())
        return QStringLiteral("placeholder_input_username");
    if (isOneOrTwoDigits(text))
        return QStringLiteral("invalid_phone_email");
    if (type == QStringLiteral("mobile")) {
        if (!ValidateUtil::isValidMobile(text))
            return QStringLiteral("error_message_mobile_format");
    } else if (!ValidateUtil::isValidEmail(text)) {
        return QStringLiteral("error_message_email_format");
    }
    return {};
}
