// The user centre's controllers against the sandbox: the language choice (ticks, what is stored and
// sent, event 228), the nickname and avatar changes, the notification switches and permission, the
// rise/fall colours, the update check and sign-out.
#include "features/account/account_fixture_test.h"
#include "common/widgets/loading.h"

#include "common/log/log_service.h"
#include "common/log/log_zip.h"
#include "common/log/log_zip_uploader.h"
#include "common/service/currency_service.h"
#include "common/service/init_service.h"
#include "common/service/upload_repository.h"
#include "common/theme/app_fonts.h"
#include "common/utils/preference_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/controller/edit_nickname_controller.h"
#include "features/account/controller/edit_profile_controller.h"
#include "features/account/login/saved_accounts.h"
#include "features/account/preference/preference_about_controller.h"
#include "features/account/preference/preference_language_controller.h"
#include "features/account/preference/preference_notification_controller.h"
#include "features/account/preference/preference_setting_controller.h"
#include "common/widgets/avatar_cropper.h"
#include "features/account/widgets/select_profile_view_state.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "l10n/locale_controller.h"
#include "l10n/lt.h"
#include "platform/core/app_paths.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "platform/vendors/image_picker/image_picker.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "tests/support/submit_failure_cases.h"
#include "tests/support/test_images.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <algorithm>
#include <QDir>
#include <QScopeGuard>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTextLayout>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using account_test::AccountSandboxTest;

class UserCentreTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        locale = std::make_unique<ScopedLocale>();
        Get::put(new LocaleController(AppLocale::fromName("en")));
        EventBus::eventBus().resetForTest();
        PreferenceAboutController::resetForTest();
    }
    void TearDown() override
    {
        EventBus::eventBus().resetForTest();
        locale.reset();
        AccountSandboxTest::TearDown();
    }

    /// Rows with the check mark, by display name.
    static QStringList ticked(const PreferenceLanguageController& c)
    {
        QStringList out;
        for (const LanguageModel& m : c.languageList()) {
            if (m.checked.value_or(false))
                out << m.displayName.value_or(QString());
        }
        return out;
    }

    int rowOf(const PreferenceLanguageController& c, const QString& language, const QString& country)
    {
        for (int i = 0; i < c.languageList().size(); ++i) {
            const LanguageModel& m = c.languageList().at(i);
            if (m.languageCode == language && m.countryCode.value_or(QString()) == country)
                return i;
        }
        return -1;
    }

    std::unique_ptr<ScopedLocale> locale;
};

TEST_F(UserCentreTest, LanguageRowsAndTicks)
{
    auto* locales = Get::find<LocaleController>();
    struct Case
    {
        QVariantMap args;
        const char* appLocale;
        QStringList ticked;
    } cases[] = {
        {{{"title", "Language"}}, "es", {"Español（Spanish）", "Español（Spanish）"}},
        {{{"title", "Language"}}, "es_ES", {"Español（Spanish）"}},
        {{{"title", "Language"}}, "zh_CN", {"简体中文（Simplified Chinese）"}},
        {{{"isNotificationLanguage", true}, {"curNotificationLanguage", "pt_br"}}, "en", {"Portuguese (Brazil)"}},
        {{{"isNotificationLanguage", true}, {"curNotificationLanguage", "cn"}}, "en", {"简体中文（Simplified Chinese）"}},
        {{{"isNotificationLanguage", true}, {"curNotificationLanguage", "tw"}}, "en", {"繁體中文（Traditional Chinese）"}},
        {{{"isNotificationLanguage", true}, {"curNotificationLanguage", "xx"}}, "es", {"English"}},
    };
    for (const Case& c : cases) {
        locales->updateLocale(AppLocale::fromName(c.appLocale));
        PreferenceLanguageController controller;
        controller.setArguments(c.args);
        ASSERT_EQ(controller.languageList().size(), 21);
        EXPECT_EQ(ticked(controller), c.ticked) << c.appLocale << " " << c.args.value("curNotificationLanguage").toString().toStdString();
    }
    // Five names twice, and never the three locales without a name.
    PreferenceLanguageController controller;
    controller.setArguments({});
    QStringList names;
    for (const LanguageModel& m : controller.languageList())
        names << *m.displayName;
    for (const char* twice : {"Español（Spanish）", "日本語（Japanese）", "한국어（Korean）", "ภาษาไทย（Thai）", "Tiếng Việt（Vietnamese）"})
        EXPECT_EQ(names.count(QString::fromUtf8(twice)), 2) << twice;
    EXPECT_EQ(rowOf(controller, "br", ""), -1);
    EXPECT_EQ(rowOf(controller, "pt", ""), -1);
    EXPECT_EQ(rowOf(controller, "tw", ""), -1);
}

TEST_F(UserCentreTest, EveryListedLanguageDrawsInAFontThatHasItsLetters)
{
    loadAppFonts();
    PreferenceLanguageController controller;
    controller.setArguments({});
    for (const LanguageModel& m : controller.languageList()) {
        const QString name = m.displayName.value_or(QString());
        QTextLayout layout(name, QGuiApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int missing = 0;
        // Glyph 0 is the font's "no such letter" box, whichever font the fallback picked.
        for (const QGlyphRun& run : layout.glyphRuns())
            missing += int(std::count(run.glyphIndexes().cbegin(), run.glyphIndexes().cend(), quint32(0)));
        EXPECT_EQ(missing, 0) << name.toStdString() << ": install fonts-noto-cjk (scripts/install-deps)";
    }
}

TEST_F(UserCentreTest, ChoosingTheAppLanguageSwitchesStoresSendsAndAnnounces)
{
    signInDemo();
    QList<int> events;
    Subscription sub = EventBus::eventBus().on<MessageEvent>([&](const MessageEvent& e) { events << e.msg_type; });
    QList<AppLocale> published;
    Subscription localeSub = LocaleController::localeStream().listen([&](const AppLocale& l) { published << l; });

    PreferenceLanguageController controller;
    controller.setArguments({{"title", "Language"}, {"isNotificationLanguage", false}});
    const int row = rowOf(controller, "es", "ES");
    ASSERT_GE(row, 0);
    await(controller.changeLocale(controller.languageList().at(row)));

    const auto sent = sandbox().requests("/v1/message/private/user-lang");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().method, "PUT");
    EXPECT_EQ(QJsonDocument::fromJson(sent.first().body).object().value("lang").toString(), "es");
    EXPECT_EQ(PreferenceUtil::getCurrentLocale(), AppLocale::fromName("es_ES"));
    EXPECT_EQ(Get::find<LocaleController>()->locale(), AppLocale::fromName("es_ES"));
    const auto notification = KeyValueStorage::instance().getJson(PreferenceUtil::kNotificationLanguage, true);
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->value("countryCode").toString(), "ES");
    ASSERT_TRUE(waitFor([&] { return events.contains(PreferenceLanguageController::languageChangedEvent); }));
    EXPECT_TRUE(waitFor([&] { return !published.isEmpty(); }));
    // The tree has no Spanish texts: the user is told, not left with English texts and no word.
    const auto& calls = SnackBarState::instance().calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const SnackBarMessage& m) {
        return m.kind == SnackBarKind::warn && m.text == QString::fromUtf8("Español（Spanish）: Temporarily unavailable");
    }));

    // English has its texts: nothing to say.
    const qsizetype before = SnackBarState::instance().calls().size();
    await(controller.changeLocale(controller.languageList().at(rowOf(controller, "en", ""))));
    EXPECT_EQ(SnackBarState::instance().calls().size(), before);
}

TEST_F(UserCentreTest, ANotificationLanguageTheServerDidNotTakeSaysWhy)
{
    signInDemo();
    const QString path = QStringLiteral("/v1/message/private/user-lang");
    const std::vector<SubmitFailureCase> cases = submitFailureCases();
    PreferenceLanguageController notification;
    notification.setArguments({{"isNotificationLanguage", true}, {"curNotificationLanguage", "en"}});
    for (const auto& f : cases) {
        SCOPED_TRACE(f.what);
        armFailure(sandbox(), path, f);
        await(notification.changeLocale(notification.languageList().at(rowOf(notification, "ja", ""))));
        EXPECT_EQ(sandbox().requests(path).size(), 1);
        EXPECT_FALSE(Loading::isShowing());
        EXPECT_EQ(shownErrors(), QStringList{f.shown});
    }
}

TEST_F(UserCentreTest, ALanguageChosenSignedOutIsOnlyStoredAndStillAnnounced)
{
    QList<int> events;
    Subscription sub = EventBus::eventBus().on<MessageEvent>([&](const MessageEvent& e) { events << e.msg_type; });
    PreferenceLanguageController controller;
    controller.setArguments({{"title", "Language"}});
    await(controller.changeLocale(controller.languageList().at(rowOf(controller, "vi", ""))));
    EXPECT_TRUE(sandbox().requests("/v1/message/private/user-lang").isEmpty());
    EXPECT_EQ(Get::find<LocaleController>()->locale().languageCode(), "vi");
    ASSERT_TRUE(waitFor([&] { return events == QList<int>{228}; }));

    // The notification purpose keeps the app's language.
    PreferenceLanguageController notification;
    notification.setArguments({{"isNotificationLanguage", true}, {"curNotificationLanguage", "en"}});
    await(notification.changeLocale(notification.languageList().at(rowOf(notification, "ja", ""))));
    EXPECT_EQ(Get::find<LocaleController>()->locale().languageCode(), "vi");
}

TEST_F(UserCentreTest, NicknameChangeAndRefusal)
{
    RecordingChatSdk chat;
    ScopedVendor<ChatSdk> useChat(chat);
    signInDemo();
    EditNicknameController controller;
    EXPECT_TRUE(await(controller.updateNickname(QStringLiteral("  neo "))));
    EXPECT_EQ(user().userInfo().nickName(), QStringLiteral("  neo "));
    EXPECT_EQ(QJsonDocument::fromJson(sandbox().requests("/v1/user/nick-name").last().body).object(),
              (QJsonObject{{"nickName", "  neo "}}));
    EXPECT_EQ(user().userInfo().nickTimesRemaining(), 2) << "the record is fetched again";
    EXPECT_TRUE(waitFor([&] { return chat.calls().size() > 0; }));
    EXPECT_EQ(chat.calls().last().method, "setSelfInfo");

    // A refused change leaves the name; the client shows the server's message.
    EXPECT_FALSE(await(controller.updateNickname(QStringLiteral("admin"))));
    EXPECT_EQ(user().userInfo().nickName(), QStringLiteral("  neo "));
    const auto& calls = SnackBarState::instance().calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const SnackBarMessage& m) {
        return m.kind == SnackBarKind::error && m.text == QStringLiteral("This nickname is not allowed.");
    }));
}

TEST_F(UserCentreTest, AnUploadedAvatarIsServedAndPatchesTheSavedAccounts)
{
    signInDemo();
    const qint64 id = user().getUserId();
    QJsonArray saved{QJsonObject{{"userId", id}, {"avatar", ""}},
                     QJsonObject{{"userId", QString::number(id)}, {"avatar", ""}},
                     QJsonObject{{"userId", 42}, {"avatar", "keep"}}};
    KeyValueStorage::instance().putString(SavedAccounts::key, QString::fromUtf8(QJsonDocument(saved).toJson()), true);

    const QString file = test_images::savedPicture("avatar_test.png", {40, 40}, Qt::cyan);
    ASSERT_FALSE(file.isEmpty());

    EditProfileController controller;
    ASSERT_TRUE(await(controller.updateHeadImage(file, false)));
    const QString url = user().userInfo().headImg().value_or(QString());
    EXPECT_TRUE(url.contains("/static/upload/private/")) << url.toStdString();
    EXPECT_EQ(sandbox().requests("/v1/user/private/upload").last().query.queryItemValue("accessType"), "1");

    const auto served = sandbox().requests("/v1/user/head-img");
    EXPECT_EQ(QJsonDocument::fromJson(served.last().body).object().value("headImg").toString(), url);

    const QJsonArray patched = QJsonDocument::fromJson(KeyValueStorage::instance().getString(SavedAccounts::key).toUtf8()).array();
    EXPECT_EQ(patched.at(0).toObject().value("avatar").toString(), url);
    EXPECT_EQ(patched.at(1).toObject().value("avatar").toString(), url);
    EXPECT_EQ(patched.at(2).toObject().value("avatar").toString(), "keep");

    // An empty value or a default picture that the server refuses fails without a change.
    EXPECT_FALSE(await(controller.updateHeadImage(QString(), true)));
    EXPECT_FALSE(await(controller.updateHeadImage(QStringLiteral("not-an-address"), true)));
    EXPECT_EQ(user().userInfo().headImg(), url);
}

TEST_F(UserCentreTest, AnAvatarTheServerDidNotTakeSaysWhyAndKeepsTheOldOne)
{
    signInDemo();
    const auto before = user().userInfo().headImg();
    const QString path = QStringLiteral("/v1/user/head-img");
    const std::vector<SubmitFailureCase> cases = submitFailureCases(QStringLiteral("Picture not allowed"));
    EditProfileController controller;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        armFailure(sandbox(), path, c);
        EXPECT_FALSE(await(controller.updateHeadImage(EditProfileController::defaultAvatars().at(1), true)));
        EXPECT_EQ(sandbox().requests(path).size(), 1) << "never sent again by itself";
        EXPECT_FALSE(Loading::isShowing());
        EXPECT_EQ(shownErrors(), QStringList{c.shown});
        EXPECT_EQ(user().userInfo().headImg(), before);
    }
}

TEST_F(UserCentreTest, TheAvatarPickerConfirmsOnlyTheChoiceOfTheTabShown)
{
    signInDemo();
    auto* profile = Get::put(new EditProfileController());
    SelectProfileViewState state;
    EXPECT_FALSE(state.canConfirm());
    EXPECT_FALSE(state.confirm()) << "nothing chosen";

    const QString url = EditProfileController::defaultAvatars().at(1);
    state.setSelectedDefaultAvatar(url);
    state.setTabIndex(1);
    EXPECT_FALSE(state.canConfirm()) << "the upload tab has no picture yet";
    EXPECT_FALSE(state.confirm());
    EXPECT_TRUE(sandbox().requests("/v1/user/head-img").isEmpty());

    state.setTabIndex(0);
    ASSERT_TRUE(state.confirm());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sandbox().requests("/v1/user/head-img").isEmpty(); }, 5000));
    EXPECT_EQ(QJsonDocument::fromJson(sandbox().requests("/v1/user/head-img").last().body).object().value("headImg").toString(), url);
    (void)profile;
}

TEST_F(UserCentreTest, TheCameraWaitsForItsPermissionAndTheAlbumDoesNot)
{
    LocalImagePicker picker;
    ScopedVendor<ImagePicker> usePicker{picker};
    const QString file = test_images::savedPicture("avatar_source.png", {64, 48}, Qt::cyan);
    ASSERT_FALSE(file.isEmpty());

    struct Case
    {
        const char* name;
        int source;
        PermissionStatus status;
        PermissionStatus answer;
        int prompts;
        bool picked;
    };
    const Case cases[] = {
        {"camera refused", 0, PermissionStatus::denied, PermissionStatus::denied, 1, false},
        {"camera granted when asked", 0, PermissionStatus::denied, PermissionStatus::granted, 1, true},
        {"camera already limited", 0, PermissionStatus::limited, PermissionStatus::denied, 0, true},
        {"album without asking", 1, PermissionStatus::denied, PermissionStatus::denied, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDevicePermissions permissions;
        ScopedVendor<DevicePermissions> usePermissions{permissions};
        permissions.setStatus(Permission::camera, c.status);
        permissions.setAnswer(Permission::camera, c.answer);
        picker.clearCalls();
        picker.supply({file});
        AvatarCropper cropper;
        QSignalSpy done(&cropper, &AvatarCropper::sourceChanged);
        cropper.pick(c.source);
        if (c.picked) {
            ASSERT_TRUE(!done.isEmpty() || done.wait(5000));
            EXPECT_EQ(cropper.sourceSize(), QSize(64, 48));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return permissions.promptCount(Permission::camera) == c.prompts; }, 5000));
            QCoreApplication::processEvents();
            EXPECT_EQ(picker.count("pickImage"), 0) << "no picture is taken without the permission";
            (void)await(ImagePicker::instance().pickImage(ImageSource::gallery, {})); // uses up the supplied file
            Router::instance().reset(); // the settings prompt
        }
        EXPECT_EQ(permissions.promptCount(Permission::camera), c.prompts);
    }
}

TEST_F(UserCentreTest, NotificationSwitchesAndThePermissionFlag)
{
    RecordingDevicePermissions permissions;
    ScopedVendor<DevicePermissions> usePermissions(permissions);
    signInDemo();
    {
        PreferenceNotificationController controller;
        controller.onInit();
        // Stored defaults first.
        EXPECT_TRUE(controller.marketingEmails());
        EXPECT_FALSE(controller.devicePermission());
        await(controller.getNotificationConfig());
        EXPECT_TRUE(controller.systemMessage());

        controller.changeMarketingEmails(false);
        ASSERT_TRUE(waitFor([&] { return !controller.marketingEmails(); }));
        EXPECT_EQ(sandbox().requests("/v1/message/private/user-notice-config").last().body,
                  QByteArray(R"({"channel":"EMAIL","type":"SPREAD","enabled":false})")) << "the keys in the back end's order";
        EXPECT_FALSE(PreferenceUtil::getNotificationMarketingEmails());

        // A refused change moves nothing.
        sandbox().injectHttpFault("/v1/message/private/user-notice-config", SandboxHttpFault::refused(500, "busy", 1));
        controller.changeSystemMessage(false);
        // The change shows the loading mask until its answer is in.
        ASSERT_TRUE(waitFor([&] { return sandbox().requests("/v1/message/private/user-notice-config").size() == 2 && !Loading::isShowing(); }));
        ScopedVirtualClock::pumpEvents();
        EXPECT_TRUE(controller.systemMessage());
        EXPECT_TRUE(PreferenceUtil::getNotificationSystemMessage());

        // What the platform reports is shown and stored, a denial too.
        PreferenceUtil::setNotificationDevicePermission(true);
        await(controller.checkPermissionStatus());
        EXPECT_FALSE(controller.devicePermission());
        EXPECT_FALSE(PreferenceUtil::getNotificationDevicePermission());
        permissions.setStatus(Permission::notification, PermissionStatus::granted);
        await(controller.checkPermissionStatus());
        EXPECT_TRUE(controller.devicePermission());
        EXPECT_TRUE(PreferenceUtil::getNotificationDevicePermission());
        await(controller.refreshLanguage());
        EXPECT_EQ(controller.notificationLanguageName(), "English");
    }
    // The back end's values win on the next opening; the permission row starts from the stored flag.
    PreferenceNotificationController again;
    again.onInit();
    EXPECT_TRUE(again.devicePermission());
    await(again.getNotificationConfig());
    EXPECT_FALSE(again.marketingEmails());
}

TEST_F(UserCentreTest, TheHubsThemeModeReachesTheChatScreens)
{
    std::vector<Brightness> chat;
    AppThemeData::setPlatformHooks({{}, {}, [&](Brightness b) { chat.push_back(b); }});
    const auto restore = qScopeGuard([] { AppThemeData::setPlatformHooks({}); });
    PreferenceSettingController controller;
    controller.changeThemeMode(true);
    controller.changeThemeMode(false);
    EXPECT_FALSE(controller.isDarkTheme());
    EXPECT_EQ(chat, (std::vector<Brightness>{Brightness::dark, Brightness::light}));
}

TEST_F(UserCentreTest, RiseFallColoursSwapEverywhereAndAreStored)
{
    PreferenceSettingController controller;
    controller.onInit();
    const QColor rise = AppThemeData::lightColors().positive();
    const QColor fall = AppThemeData::lightColors().negative();
    const QColor darkRise = AppThemeData::darkColors().positive();
    EXPECT_TRUE(controller.isGreenUpRedDown());
    await(controller.changeKlineColorType(KlineColorType::redUpGreenDown));
    EXPECT_FALSE(controller.isGreenUpRedDown());
    EXPECT_EQ(PreferenceUtil::getKlineColorType(), KlineColorType::redUpGreenDown);
    EXPECT_EQ(AppThemeData::lightColors().positive(), fall);
    EXPECT_EQ(AppThemeData::darkColors().negative(), darkRise);
    await(controller.changeKlineColorType(KlineColorType::greenUpRedDown));
    EXPECT_EQ(AppThemeData::lightColors().positive(), rise);
}

TEST_F(UserCentreTest, UpdateCheckTexts)
{
    PreferenceAboutController controller;
    // The sandbox's newest build is the installed one.
    await(controller.runUpdateCheck());
    advance(SnackBarState::debounceMs);
    ASSERT_FALSE(SnackBarState::instance().history().isEmpty());
    EXPECT_EQ(SnackBarState::instance().history().last().text, LtRuntime::textByKey("app_already_latest_version"));
    EXPECT_FALSE(PreferenceAboutController::checkRunning());
    EXPECT_FALSE(PreferenceAboutController::dialogShowing());
}

TEST_F(UserCentreTest, UploadedLogsCarryNoSecrets)
{
    LogService::resetForTest();
    LogService::setDeviceIdProvider([]() -> QCoro::Task<QString> { co_return QStringLiteral("dev-1"); });
    await(LogService::instance().init());
    const QStringList secrets = {"sbx-at-10000001-5e1f", "rt-secret-778", "lk-abc-991", "Demo1234", "654321"};
    await(MvtLog::i("GET /v1/user/getUserInfo Authorization: Bearer sbx-at-10000001-5e1f"));
    await(MvtLog::i(R"({"data":{"accessToken":"sbx-at-10000001-5e1f","refreshToken":"rt-secret-778"}})"));
    await(MvtLog::i("wss://stream.example/ws?listenKey=lk-abc-991&x=1"));
    await(MvtLog::i(R"(POST /v1/uaa/authorize {"loginPwd":"Demo1234","emailCode":"654321"})"));
    ASSERT_TRUE(await(LogService::instance().flush()));

    UploadRepository repository;
    QStringList said;
    LogUploadUi ui;
    ui.showSuccess = [&](const QString& text) { said << text; };
    ui.showError = [&](const QString& text) { said << text; };
    LogZipUploader::setUi(ui);
    await(LogZipUploader(&repository).upload(false));
    LogZipUploader::setUi({});
    EXPECT_EQ(said, QStringList{"日志上传成功"}) << "the sandbox takes the archive";
    const auto sent = sandbox().requests(UploadRepository::logUploadPath);
    ASSERT_EQ(sent.size(), 1);
    // The archive as it travelled: the multipart part after its headers.
    const QByteArray body = sent.first().body;
    const qsizetype start = body.indexOf("\r\n\r\n", body.indexOf("name=\"file\"")) + 4;
    const qsizetype end = body.lastIndexOf("\r\n--");
    ASSERT_GT(end, start);
    const QString zipPath = QDir(AppPaths::temp()).filePath("uploaded_logs.zip");
    QDir().mkpath(AppPaths::temp());
    QFile zip(zipPath);
    ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
    zip.write(body.mid(start, end - start));
    zip.close();
    const auto entries = readZip(zipPath);
    ASSERT_TRUE(entries.has_value());
    QByteArray all;
    for (const ZipEntry& e : *entries)
        all += e.bytes;
    EXPECT_TRUE(all.contains("Authorization")) << "the lines themselves are kept";
    for (const QString& secret : secrets)
        EXPECT_FALSE(all.contains(secret.toUtf8())) << secret.toStdString();
    LogService::resetForTest();
}

TEST_F(UserCentreTest, SignOutClearsTheSession)
{
    signInDemo();
    ASSERT_TRUE(user().isLogin());
    EditProfileController controller;
    await(controller.logout());
    EXPECT_FALSE(user().isLogin());
    EXPECT_TRUE(user().userInfo().isEmpty());
    EXPECT_FALSE(sandbox().requests("/v1/uaa/authorize/token/revoke").isEmpty());
}


// Theme, language, valuation currency and rise/fall colours come back as chosen when the app
// starts again: each is read from storage by a fresh start-up, not kept in memory.
TEST_F(UserCentreTest, TheChoicesSurviveARestart)
{
    const QColor rise = AppThemeData::lightColors().positive();
    const QColor fall = AppThemeData::lightColors().negative();
    updateTheme(Brightness::dark);
    LanguageModel ja;
    ja.languageCode = QStringLiteral("ja");
    PreferenceUtil::setCurrentLocale(ja);
    FiatCurrency eur;
    eur.symbol = QStringLiteral("EUR");
    eur.sign = QString::fromUtf8("€");
    CurrencyService before;
    before.onInit();
    before.setCurrentFiatCurrency(eur);
    {
        PreferenceSettingController controller;
        controller.onInit();
        await(controller.changeKlineColorType(KlineColorType::redUpGreenDown));
    }

    // What a running app holds is gone with it; only the stored choices remain.
    AppThemeData::instance().resetForTest();
    InitService::resetForTest();
    ASSERT_FALSE(AppThemeData::instance().darkMode());
    ASSERT_EQ(AppThemeData::lightColors().positive(), rise);

    initTheme();
    EXPECT_TRUE(AppThemeData::instance().darkMode());
    EXPECT_EQ(LocaleController(PreferenceUtil::getCurrentLocale()).locale().languageCode(), "ja");
    CurrencyService after;
    after.onInit();
    EXPECT_EQ(after.currentFiatCurrency().symbol.value_or(QString()), "EUR");
    EXPECT_EQ(after.currentFiatCurrencySign(), QString::fromUtf8("€"));
    InitService::instance().onInit();
    EXPECT_EQ(AppThemeData::lightColors().positive(), fall) << "red rises again";

    AppThemeData::changeKlineTypeColor(true);
    PreferenceUtil::setKlineColorType(KlineColorType::greenUpRedDown);
    updateTheme(Brightness::light);
    EXPECT_EQ(AppThemeData::lightColors().positive(), rise);
    // Both services' rate loads end before they go.
    EXPECT_TRUE(waitFor([&] { return !before.isRefreshing() && !after.isRefreshing(); }));
    before.onClose();
    after.onClose();
}

} // namespace
