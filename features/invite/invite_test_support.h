#pragma once
// Fixture of the invite tests: the sandbox as the back end, with the demo account or a fresh one
// signed in, and fixed base links so invite links read the same in every test.
#include "common/constant/router_name.h"
#include "common/network/network_fixture_test.h"
#include "common/service/app_links.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/share/controller/base_invite_controller.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/vendors/share/social_share.h"
#include "tests/support/demo_session.h"
#include "tests/support/label_contrast.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_app_fixture.h"

#include <gtest/gtest.h>

class InviteSandboxTest : public NetworkTest
{
protected:
    static inline const QString kBase = QStringLiteral("https://www.ravu.test/en/account/register");
    static inline const QString kNewBase = QStringLiteral("https://www.ravu.test/en/battle/champion");

    void SetUp() override
    {
        NetworkTest::SetUp();
        ShareComponentFlag::resetForTest();
        AppLinks::instance().setShareLinks(kBase, {}, kNewBase);
    }
    void TearDown() override
    {
        AppLinks::instance().resetForTest();
        ShareComponentFlag::resetForTest();
        NetworkTest::TearDown();
    }

    /// Signs the demo account in through the REST API.
    void signInDemo()
    {
        demo_session::registerSignInServices();
        ASSERT_TRUE(demo_session::signIn());
    }

    /// Signs a fresh account in (as a completed sign-up leaves it).
    void signInFresh()
    {
        demo_session::registerSignInServices();
        ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
    }

    /// Requests of a path received so far.
    QList<SandboxRecord> sent(const QString& path) { return sandbox().requests(path); }
};

/// The app's navigator over the sandbox (its routes and the router's stack view in a page harness) in
/// one theme, with the share vendors recording. okDialogs: OK dialogs show through the router.
class InviteNavigatorTest : public InviteSandboxTest
{
protected:
    explicit InviteNavigatorTest(bool okDialogs = true) : _okDialogs(okDialogs) {}

    virtual PageTheme theme() const { return PageTheme::Light; }
    /// What the pages must find when the navigator loads (services, links).
    virtual void beforeNavigator() {}

    void SetUp() override
    {
        InviteSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        shares = std::make_unique<ScopedVendor<ShareSheet>>(shareSheet);
        social = std::make_unique<ScopedVendor<SocialShare>>(socialShare);
        gallery = std::make_unique<ScopedVendor<GallerySaver>>(gallerySaver);
        beforeNavigator();
        page = sandbox_app::openAppNavigator(theme(), _okDialogs);
        ASSERT_TRUE(page);
    }
    void TearDown() override
    {
        sandbox_app::closeAppNavigator(page);
        if (_okDialogs)
            setOkDialogPresenter(nullptr);
        gallery.reset();
        social.reset();
        shares.reset();
        updateTheme(Brightness::light);
        locale.reset();
        InviteSandboxTest::TearDown();
    }

    QString shot(const QString& name) const
    {
        return name + (theme() == PageTheme::Dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png"));
    }
    bool idle() { return page->waitForStackIdle(); }
    /// The route on top and at rest, then the controllers' first frame.
    bool at(const QString& route)
    {
        const bool there = page->waitFor([&] { return Router::instance().currentRoute() == route; }) && idle();
        clock().runFrame();
        return there;
    }
    void openRoute(const QString& route, const RouteParameters& params = {})
    {
        Router::instance().toNamed(route, {}, params);
        ASSERT_TRUE(at(route));
    }
    /// The visible item of that name (pages below the top one keep theirs).
    QQuickItem* shown(const QString& name) { return page->shown(name); }
    /// Taps the item once it has come to rest (a sheet may still be sliding in).
    void tapShown(const QString& name) { ASSERT_TRUE(page->tapShown(name)) << name.toStdString(); }
    QString textOf(const QString& name)
    {
        QQuickItem* item = shown(name);
        return item ? item->property("text").toString() : QString();
    }
    /// Each button shown reads on its fill: its label at least 3 to 1 against it, the least a
    /// button's label may have (a theme that swaps the fill and not the label gives about 1).
    void expectReadable(const QStringList& buttons)
    {
        for (const QString& name : buttons) {
            QQuickItem* button = shown(name);
            EXPECT_NE(button, nullptr) << name.toStdString();
            EXPECT_GE(label_contrast::of(button), 3.0) << name.toStdString() << " has an unreadable label";
        }
    }

    std::unique_ptr<ScopedLocale> locale;
    RecordingShareSheet shareSheet;
    LocalSocialShare socialShare;
    LocalGallerySaver gallerySaver;
    std::unique_ptr<ScopedVendor<ShareSheet>> shares;
    std::unique_ptr<ScopedVendor<SocialShare>> social;
    std::unique_ptr<ScopedVendor<GallerySaver>> gallery;
    std::unique_ptr<PageHarness> page;

private:
    bool _okDialogs;
};
