/*
 * Builds the profile page's rows from the user service's record and carries out what a tap on them
 * starts. The displayed names are cached in fields and rebuilt when the record changes, when
 * hiding is toggled and after a refresh, while personalRows puts the rows together anew at each
 * call. Changes to the avatar or nickname go to the back end first and are followed by a fresh
 * read of the user. Waiting work runs in coroutines that can outlast the controller, hence the
 * QPointers.
 */
#include "features/account/controller/edit_profile_controller.h"

#include "common/utils/safe_convert.h"
#include "common/utils/navigation.h"
#include "features/account/models/user_item_models.h"

#include "features/account/login/saved_accounts.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/service/kyc_status.h"
#include "common/service/user_service.h"
#include "common/utils/common_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/utils/validate_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/theme/screen_util.h"
#include "common/widgets/loading.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/account_setup.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/account/controller/edit_nickname_controller.h"
#include "features/account/controller/security_center_home_controller.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/preference/preference_notification_controller.h"
#include "features/account/preference/preference_setting_controller.h"
#include "platform/core/build_settings.h"
#include "platform/router/router.h"

#include <QJsonArray>
#include <algorithm>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcProfile, "ravu.account.profile")

const bool kEditProfileControllerRegistered = PageControllerRegistry::add<EditProfileController>([] { return new EditProfileController(); });


// Falls back to one static empty record, so callers can read fields without a null check; a local
// one would leave the returned reference dangling.
const UserInfo& loginUser()
{
    static const UserInfo empty;
    const UserService* user = Get::tryFind<UserService>();
    return user ? user->userInfo() : empty;
}

// Puts the calling code ahead only when the account name is the mobile number itself. The stored
// name is compared, not the shown text, so a masked number still qualifies: name and mobile
// "5551234", code "1" and shown "555**34" give "+1 555**34". An email name comes back as shown.
QString withDialCode(const UserInfo& info, const QString& shown)
{
    const auto name = info.userName();
    if (name && info.mobile() && *name == *info.mobile())
        return QStringLiteral("+") + info.countryCode().value_or(QString()) + QLatin1Char(' ') + shown;
    return shown;
}

const QString kArrow = QStringLiteral("assets/image/svg/user_center_arrow.svg");

} // namespace

EditProfileController::EditProfileController(QObject* parent) : BaseController(parent)
{
    if (UserService* user = Get::tryFind<UserService>()) {
        connect(user, &UserService::userInfoChanged, this, [this] {
            _refreshUserName();
            _refreshNickName();
        });
    }
    if (auto* kyc = KycStatusProvider::find())
        connect(kyc, &KycStatusProvider::changed, this, &EditProfileController::namesChanged);
}

EditProfileController::~EditProfileController() = default;

void EditProfileController::onInit()
{
    BaseController::onInit();
    // The names come from the record at hand first, as the two refreshes below are only started
    // here and may finish later.
    _refreshUserName();
    _refreshNickName();
    account_flow::start(refreshLoginUserInfo());
    if (auto* kyc = KycStatusProvider::find())
        account_flow::start(kyc->refreshKycStatus());
    // These three live as long as this controller is open; onClose removes the same three, so an
    // addition here needs its counterpart there.
    Get::put(new PreferenceNotificationController());
    Get::put(new PreferenceSettingController());
    Get::put(new SecuritySettingController());
}

void EditProfileController::onClose()
{
    Get::remove<PreferenceNotificationController>();
    Get::remove<PreferenceSettingController>();
    Get::remove<SecuritySettingController>();
    BaseController::onClose();
}

QString EditProfileController::headImg() const
{
    return loginUser().headImg().value_or(QString());
}

QStringList EditProfileController::defaultAvatars()
{
    const QString base = BuildSettings::string(QStringLiteral("staticContentBaseUrl"));
    QStringList out;
    for (const char* path : {"/avatar/Avatar-6.png", "/avatar/Avatar-2.png", "/avatar/Avatar-3.png",
                             "/avatar/Avatar-4.png", "/avatar/Avatar-5.png", "/avatar/Avatar-1.png"})
        out.append(base + QLatin1String(path));
    return out;
}

void EditProfileController::_refreshNickName()
{
    const UserInfo& info = loginUser();
    const QString nick = info.nickName().value_or(QString());
    // Falls from the nickname to the account name to "-". A mobile number used as account name
    // gets its calling code here too; "-" does not, as there is then no name to compare.
    _displayedNickName = !nick.isEmpty() ? nick : withDialCode(info, info.userName().value_or(QStringLiteral("-")));
    Q_EMIT namesChanged();
}

void EditProfileController::_refreshUserName()
{
    const UserInfo& info = loginUser();
    const QString name = info.userName().value_or(QString());
    // Masked first and prefixed after, so hideUserName sees only the name and the calling code
    // stays readable.
    _displayedUserName = _isUserNameHidden ? withDialCode(info, ValidateUtil::hideUserName(name)) : name;
    Q_EMIT namesChanged();
}

void EditProfileController::toggleHideUserName()
{
    _isUserNameHidden = !_isUserNameHidden;
    _refreshUserName();
}

// The position of a row is its identity: itemAction switches on the index, so a row inserted or
// moved here must be moved there as well.
QVariantList EditProfileController::personalRows() const
{
    const UserInfo& info = loginUser();
    const auto* kyc = KycStatusProvider::find();
    const int kycStatus = kyc ? int(kyc->kycAuthStatus()) : 0;
    QString uid = info.userIdStr().value_or(QString());
    if (uid.isEmpty())
        uid = info.userId() ? QString::number(*info.userId()) : QStringLiteral("-");
    auto row = [](const char* key, const QString& sub, const QString& icon, const char* style, int status = -1) {
        InfoItemModel m;
        m.title = QLatin1String(key);
        m.subTitle = sub;
        m.icon = icon;
        m.kycStatus = status;
        m.subTitleStyle = QLatin1String(style);
        return QVariant::fromValue(m);
    };
    return {row("fee_level", info.userVipLevelName().value_or(QStringLiteral("VIP0")), kArrow, "vip"),
            row("identity_verification", QString(), kArrow, "kyc", kycStatus),
            row("account_nickname", _displayedNickName, kArrow, ""),
            row("account", _displayedUserName,
                _isUserNameHidden ? QStringLiteral("assets/ravu_images/home/eye_off.svg")
                                  : QStringLiteral("assets/ravu_images/home/eye_on.svg"),
                ""),
            row("uid", uid, QStringLiteral("assets/ravu_images/common/copy_b.svg"), ""),
            row("switch_account", QString(), kArrow, "")};
}

QColor EditProfileController::kycTextColor(int status) const
{
    // Keeps the cast within 0 to 6: the -1 of rows without a status becomes 0, and 9 would become
    // 6.
    return UserKycAuthStatusEx::textColor(UserKycAuthStatus(std::clamp(status, 0, 6)));
}

void EditProfileController::itemAction(int index)
{
    const QVariantList rows = personalRows();
    if (index < 0 || index >= rows.size())
        return;
    const InfoItemModel row = rows.at(index).value<InfoItemModel>();
    switch (index) {
    case 0:
        Navigation::open(QStringLiteral("/webView"), QVariantMap{{"url", H5Path::vipFeeUrl()}, {"title", lt("trade_vip_fee")}});
        break;
    case 1: {
        const auto* kyc = KycStatusProvider::find();
        // A missing KYC service counts as unverified and leads to the verify page.
        const bool unverified = !kyc || kyc->kycAuthStatus() == UserKycAuthStatus::unverified;
        RouteParameters params;
        params.insert(QStringLiteral("kyc.backTo"), QStringLiteral("/user/editProfile"));
        Navigation::open(unverified ? QStringLiteral("/kyc/verifyPage") : QStringLiteral("/kyc/kycInfoSubmittedPage"), QVariant(), params);
        break;
    }
    case 2:
        // A missing count of remaining changes becomes 0, with which
        // EditNicknameController::submit returns without sending.
        account_flow::start(_openNickname(row.subTitle,
                                          int(loginUser().nickTimesRemaining().value_or(0))));
        break;
    case 3:
        toggleHideUserName();
        break;
    case 4:
        CommonUtil::copyWithNotice(row.subTitle, lt(QStringLiteral("tips_copied_successful")));
        break;
    case 5:
        openSwitchAccountSheet();
        break;
    default:
        break;
    }
}

QCoro::Task<> EditProfileController::_openNickname(QString initial, int remaining)
{
    QPointer<EditProfileController> self(this);
    // Put before the sheet opens and removed once it has closed, so an error text from one opening
    // does not carry over to the next.
    Get::put(new EditNicknameController());
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/account/pages/UserEditNicknamePage.qml"));
    page.properties = {{QStringLiteral("initialNickName"), initial}, {QStringLiteral("remainingTimes"), remaining}};
    const QVariant result = co_await showBottomDialogWithPadding(page, lt(QStringLiteral("account_nickname")));
    Get::remove<EditNicknameController>();
    // submit closes the sheet with true, which leads to a refresh here; an invalid QVariant
    // converts to false and leaves the names as they are.
    if (self && result.toBool())
        co_await self->refreshLoginUserInfo();
}

QCoro::Task<> EditProfileController::refreshLoginUserInfo()
{
    QPointer<EditProfileController> self(this);
    if (UserService* user = Get::tryFind<UserService>(); user && user->isLogin())
        (void)co_await AuthorizeController::instance().getCurrentUserInfo(true);
    if (!self)
        co_return;
    _refreshUserName();
    _refreshNickName();
}

void EditProfileController::changeAvatar()
{
    // Read once and captured by value, so the number in the text and the check in onTapOk agree
    // even if the record changes while the dialog is open. At 0 the dialog still appears, but
    // confirming it opens nothing.
    const qint64 remaining = loginUser().imgTimesRemaining().value_or(0);
    OkDialogOptions options;
    options.title = lt(QStringLiteral("tips"));
    options.content = lt(QStringLiteral("change_avatar_number")).replace(QStringLiteral("%1$s"), QString::number(remaining));
    options.contentTextAlign = Qt::AlignLeft;
    options.cancelText = lt(QStringLiteral("cancel"));
    options.okText = lt(QStringLiteral("sure"));
    options.onTapOk = [remaining] {
        if (remaining <= 0)
            return;
        RoutePage page;
        page.component = QUrl(QStringLiteral("qrc:/App/features/account/widgets/user_center/SelectProfileView.qml"));
        BottomDialogOptions o;
        o.fixedHeight = ScreenUtil::instance().w(450);
        account_flow::start([](RoutePage p, BottomDialogOptions opts) -> QCoro::Task<> {
            (void)co_await showBottomDialog(p, lt(QStringLiteral("select_profile")), opts);
        }(page, o));
    };
    account_flow::start(showOkDialog(this, std::move(options)));
}

void EditProfileController::chooseAvatar(const QString& value, bool isDefault)
{
    account_flow::start([](QPointer<EditProfileController> self, QString v, bool d) -> QCoro::Task<> {
        if (self)
            (void)co_await self->updateHeadImage(v, d);
    }(this, value, isDefault));
}

// Sets the avatar from a value used as the URL as it stands (isDefault) or from a picture uploaded
// first. Exceptions are logged and come out as false, as does a call made while another is
// running.
QCoro::Task<bool> EditProfileController::updateHeadImage(QString value, bool isDefault)
{
    if (value.isEmpty())
        co_return false;
    const auto hold = _avatar.tryHold();
    if (!hold)
        co_return false;
    QPointer<EditProfileController> self(this);
    bool ok = false;
    try {
        // The overlay covers the upload and the change alike; the upload takes its own down when done.
        Loading::show(LoadingMaskType::clear);
        QString url = value;
        if (!isDefault) {
            url = co_await baseUploadImage(value, 1);
            Loading::show(LoadingMaskType::clear);
        }
        // Without a URL nothing is sent; this early exit has to take the overlay down itself
        // because it skips the dismissal at the end.
        if (url.isEmpty()) {
            Loading::dismiss();
            co_return false;
        }
        ok = (co_await UserRepository::updateHeadImage(url)).has_value();
        if (ok) {
            if (UserService* user = Get::tryFind<UserService>()) {
                // The new picture goes into the local record first, so it is in place while the
                // server read runs; sendEvent follows after that read.
                user->setUserInfo(user->userInfo().with(QStringLiteral("headImg"), url));
                if (self)
                    co_await self->refreshLoginUserInfo();
                user->sendEvent();
                _updateSavedAccountsAvatar(url, user->getUserId());
            }
        }
    } catch (const std::exception& e) {
        qCWarning(lcProfile) << ">>>updateHeadImage:" << e.what();
        ok = false;
    }
    Loading::dismiss();
    co_return ok;
}

// Rewrites this user's picture in the stored account list. The list is edited as plain JSON, so
// other entries, and keys this code does not know, are written back with their content.
void EditProfileController::_updateSavedAccountsAvatar(const QString& url, qint64 userId)
{
    auto& store = KeyValueStorage::instance();
    const QString text = store.getString(SavedAccounts::key);
    if (text.trimmed().isEmpty())
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    // A text that does not parse gives a null document, which lands here too; the stored text
    // stays untouched.
    if (!doc.isArray()) {
        qCWarning(lcProfile) << ">>>_updateSavedAccountsAvatar: the saved accounts are not a list";
        return;
    }
    QJsonArray list = doc.array();
    bool changed = false;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).isObject())
            continue;
        QJsonObject entry = list.at(i).toObject();
        const QJsonValue id = entry.value(QStringLiteral("userId"));
        bool ok = false;
        // The id may be stored as a number or as text: 42 and " 42 " both match user 42. A number
        // that exactInt64 rejects leaves exact and ok both unset, so its -1 is not compared; "abc"
        // parses to 0 but leaves ok false, so it cannot match a user id of 0.
        const std::optional<qint64> exact = id.isDouble() ? exactInt64(id.toDouble()) : std::nullopt;
        const qint64 entryId = id.isDouble() ? exact.value_or(-1) : id.toString().trimmed().toLongLong(&ok);
        if ((exact || ok) && entryId == userId) {
            entry.insert(QStringLiteral("avatar"), url);
            // entry is a copy, so it has to be put back. The loop goes on, and a second entry with
            // the same id is updated too.
            list.replace(i, entry);
            changed = true;
        }
    }
    if (changed)
        store.putString(SavedAccounts::key, QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)), true);
}

void EditProfileController::confirmLogout()
{
    QPointer<EditProfileController> self(this);
    account_flow::confirm(this, QStringLiteral("confirm_user_log_out"), [self] {
        if (!self)
            return;
        // The answer of logout is not looked at: the router goes back to "/" after true and false
        // alike, while an exception leaves before that step.
        account_flow::start([](QPointer<EditProfileController> c) -> QCoro::Task<> {
            if (c)
                (void)co_await c->logout();
            Router::instance().popUntil(QStringLiteral("/"));
        }(self));
    });
}

QCoro::Task<bool> EditProfileController::logout()
{
    Loading::show(LoadingMaskType::clear);
    bool result = false;
    try {
        result = co_await AuthorizeController::instance().logout();
    } catch (...) {
        // The exception is passed on, not turned into false as in updateHeadImage, so the overlay
        // has to come down on this path too; otherwise it would stay over the page.
        Loading::dismiss();
        throw;
    }
    Loading::dismiss();
    co_return result;
}
