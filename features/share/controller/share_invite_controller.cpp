/*
 * Loads what an invite poster sheet shows and keeps the key of the poster in view. A signed-in
 * start runs two independent loads, one for the code and link, one for the posters, and each
 * publishes its results through the shared change signal when it arrives. A signed-out start makes
 * no request and builds a link without a code.
 */
#include "features/share/controller/share_invite_controller.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "features/share/apis/share_repository.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/vendors/share/share_sheet.h"

#include <QPointer>
#include <QRectF>
#include <QUuid>

QString newPosterKey()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

ShareInviteController::ShareInviteController(QObject* parent)
    : BaseInviteController(parent), _posterKey(newPosterKey()), _screenshotPosterKey(newPosterKey()),
      _invitePosterKey(newPosterKey())
{
}

// Defined here because the header only forward-declares ShareComponentHold, and the unique_ptr
// needs the complete type to delete it.
ShareInviteController::~ShareInviteController() = default;

void ShareInviteController::onInit()
{
    // Asked here and not in the constructor, where a derived class's override would not be called
    // yet.
    if (holdsShareFlag())
        _hold = std::make_unique<ShareComponentHold>();
    const UserService* user = Get::tryFind<UserService>();
    _signedIn = user && user->isLogin();
    if (_signedIn) {
        AppErrorZone::run(_getInviteCode());
        startSecondLoad();
    } else {
        setInviteLink(getInviteLink(QString()));
    }
    BaseInviteController::onInit();
}

void ShareInviteController::onClose()
{
    BaseInviteController::onClose();
    _hold.reset();
}

void ShareInviteController::startSecondLoad()
{
    AppErrorZone::run(_getInviteProfileCodeShare());
}

void ShareInviteController::setPosterKey(const QString& key)
{
    updateProperty(this, _posterKey, key, &ShareInviteController::changed);
}

void ShareInviteController::setInviteLink(const QString& link)
{
    updateProperty(this, _inviteLink, link, &ShareInviteController::changed);
}

void ShareInviteController::setInviteCode(const QString& code)
{
    updateProperty(this, _inviteCode, code, &ShareInviteController::changed);
}

void ShareInviteController::setDotIndex(int index)
{
    // With no banners every index is refused, so the key set at construction stays.
    if (index < 0 || index >= _banners.size() || index == _dotIndex)
        return;
    _dotIndex = index;
    // Save, More and the social actions capture the poster in view.
    _posterKey = _banners.at(index).globalKey;
    Q_EMIT changed();
}

QVariantList ShareInviteController::bannerList() const
{
    QVariantList out;
    for (const auto& b : _banners)
        out.append(b.toVariant());
    return out;
}

QCoro::Task<> ShareInviteController::_getInviteCode()
{
    // The controller may be destroyed while the request is pending; no member may be touched after
    // the await until this pointer has been checked.
    QPointer<ShareInviteController> self(this);
    std::optional<InviteProfileInfo> profile;
    try {
        profile = co_await ShareRepository::getInviteProfileInfo();
    } catch (const JsonTypeError& e) {
        logger.w(QStringLiteral("invite: unreadable profile: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    // Without a profile the earlier code stays; a profile that lacks a code clears it. Either way
    // the link is rebuilt below.
    if (profile)
        setInviteCode(profile->inviteCode.value_or(QString()));
    setInviteLink(getInviteLink(_inviteCode));
}

QCoro::Task<> ShareInviteController::_getInviteProfileCodeShare()
{
    QPointer<ShareInviteController> self(this);
    std::optional<ShareContentEntity> content;
    try {
        content = co_await ShareRepository::getInviteProfileCodeShare();
    } catch (const JsonTypeError& e) {
        logger.w(QStringLiteral("invite: unreadable share content: ") + QString::fromUtf8(e.what()));
    }
    if (!self || !content)
        co_return;
    for (const auto& entry : content->shareContent.value_or(QList<ShareContentShareContent>())) {
        const auto texts = entry.name();
        inviteBannerEntity banner;
        banner.globalKey = newPosterKey();
        banner.imgPath = entry.imageUrl.value_or(QString());
        // An entry without texts for the current language still becomes a poster, with title and
        // description left empty.
        if (texts) {
            banner.title = texts->title;
            banner.desc = texts->content;
        }
        _banners.append(banner);
    }
    // Matches the initial dot index of 0, so a capture before any swipe takes the first poster.
    if (!_banners.isEmpty())
        _posterKey = _banners.first().globalKey;
    Q_EMIT changed();
}

QCoro::Task<> ShareInviteController::shareLink(QString link)
{
    // A blank link ends here, before the share flag is raised.
    if (link.trimmed().isEmpty())
        co_return;
    // Released when the coroutine ends, also after a failed sheet.
    ShareComponentHold hold;
    try {
        co_await ShareSheet::instance().shareText(link, QString(), QRectF());
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("share: the sheet failed: ") + QString::fromUtf8(e.what()));
    }
}
