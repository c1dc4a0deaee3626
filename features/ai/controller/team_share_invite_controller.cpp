/*
 * Builds the three team invite posters from a single figures answer. onInit() runs the base class
 * start first, then launches teamYestSharePage(), which waits for the answer, turns it into
 * banners through teamBanners() and figure(), and announces them with changed(). An answer that
 * finds banners already in place is dropped.
 */
#include "features/ai/controller/team_share_invite_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/number_format_extension.h"
#include "features/ai/models/ai_record_kinds.h"
#include "features/ai/repository/ai_repository.h"
#include "features/ai/utils/ai_team_figures.h"
#include "l10n/lt_text.h"

#include <QPointer>

namespace {

// The call is made for its side effect, registering the factory during static initialisation; the
// bool only gives it a place at namespace scope.
const bool kTeamShareInviteControllerRegistered = PageControllerRegistry::add<TeamShareInviteController>([] { return new TeamShareInviteController(); });

} // namespace

void TeamShareInviteController::onInit()
{
    (void)kTeamShareInviteControllerRegistered;
    ShareInviteController::onInit();
    AppErrorZone::run(teamYestSharePage());
}

QString TeamShareInviteController::formatAmount(const QString& text)
{
    return ai_team::formatAmount(text);
}

QString TeamShareInviteController::figure(const QJsonObject& figures, const QString& key)
{
    const QJsonValue v = figures.value(key);
    // A missing entry reads as "null", which is no number and so "0.00".
    const QString raw = v.isUndefined() || v.isNull() ? QStringLiteral("null") : AiAny(v).text();
    return formatAmount(StringDecimalExtension::formatDownOrZeroStrAi(raw, 2));
}

QList<inviteBannerEntity> TeamShareInviteController::teamBanners(const QJsonObject& figures)
{
    const auto banner = [&figures](const char* image, const char* title, const char* desc, const char* key, const char* suffix) {
        inviteBannerEntity b;
        b.globalKey = newPosterKey();
        b.imgPath = QString::fromLatin1(image);
        b.title = lt(title);
        b.desc = lt(desc);
        b.numStr = figure(figures, QString::fromLatin1(key)) + QString::fromLatin1(suffix);
        return b;
    };
    // Always three entries, so first() in teamYestSharePage() is valid even for an empty answer: a
    // missing "1" still yields a banner reading "0.00 USDT".
    return {banner("ai_team_share_1", "team_daily_total_profit", "team_daily_growth_slogan1", "1", " USDT"),
            banner("ai_team_share_2", "team_daily_yesterday_growth", "team_daily_growth_slogan2", "2", "%!"),
            banner("ai_team_share_3", "team_daily_total_breakthrough", "team_daily_performance_rising", "3", " USDT")};
}

QCoro::Task<> TeamShareInviteController::teamYestSharePage()
{
    QPointer<TeamShareInviteController> self(this);
    // an unreadable answer builds no posters
    const std::optional<QJsonObject> figures = co_await ai_frame::quietly(AiRepository::teamYestSharePage());
    // self is tested first because _banners belongs to the controller, which may have been
    // destroyed during the wait.
    if (!self || !figures || !_banners.isEmpty())
        co_return;
    _banners = teamBanners(*figures);
    // Set before changed(), so listeners find the selected key matching a banner.
    _posterKey = _banners.first().globalKey;
    Q_EMIT changed();
}
