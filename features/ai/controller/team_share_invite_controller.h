#pragma once
// The team invite posters: the user's invite code and link, and three banners made from
// yesterday's team figures (total earnings, performance growth, total performance). The figures
// load for signed-out users too; the code only for a signed-in one. What the sheets share comes
// from ShareInviteController (a BaseInviteController): the page dots follow dotController, the
// carousel's dot position, and ShareComponentFlag says whether a share sheet is open.
#include "features/share/controller/share_invite_controller.h"

#include <QJsonObject>
#include <optional>

class TeamShareInviteController : public ShareInviteController
{
    Q_OBJECT
    /// The page-dot indicator's current dot; the sheet moves it as the carousel turns.
    Q_PROPERTY(int dotController READ dotController WRITE setDotController NOTIFY changed)
public:
    using ShareInviteController::ShareInviteController;

    int dotController() const { return dotIndex(); }
    void setDotController(int index) { setDotIndex(index); }

    void onInit() override;
    QCoro::Task<> teamYestSharePage();

    /// The three banners of the figures answer, in their order.
    static QList<inviteBannerEntity> teamBanners(const QJsonObject& figures);
    /// The compact amount of the posters and the team report (1.5K, 2.34M; below 1,000 two decimals).
    static QString formatAmount(const QString& text);
    /// One entry as its poster figure: cut to 2 decimals, then the compact form.
    static QString figure(const QJsonObject& figures, const QString& key);

protected:
    /// The team posters replace the server's share content.
    void startSecondLoad() override {}
};
