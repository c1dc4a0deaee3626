/*
 * Checks the shell's navigation by calling its controllers or firing codes on the app-wide message
 * bus, then reading what is left in the router, key-value storage, the sandbox's request record or
 * recording vendors. Bus handlers and coroutines finish later than the call that starts them, so
 * tests pump or await before they look. Process-wide hooks such as the version fetcher, update
 * presenter, image uploader, exit handler and patch updater outlive a single test, so a test that
 * sets one puts it back at its end. Vendor replacements are scoped objects instead and end with
 * the test body.
 */
#include "common/config/flavors.h"
#include "common/models/app_version_info.h"
#include "common/service/app_repository.h"
#include "common/service/market_data/market_data_source.h"
#include "common/service/market_data/market_repositories.h"
#include "common/service/user_service.h"
#include "features/account/preference/preference_about_controller.h"
#include "platform/core/ordered_json.h"
#include "features/asset/controller/asset_controller.h"
#include "features/home/controller/home_controller.h"
#include "features/main/main_fixture_test.h"
#include "features/main/nav/check_update_controller.h"
#include "features/main/nav/nav_bar_page_state.h"
#include "features/main/nav/nav_controller.h"
#include "common/widgets/alert.h"
#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/quota_repositories.h"
#include "features/trade/common/apis/spot_ticker_cache_manager.h"
#include "features/trade/market/controller/market_notifier.h"
#include "features/trade/market/global_state/market_provider.h"
#include "platform/vendors/url_launcher/url_launcher.h"
#include "tests/support/await_task.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "common/widgets/show_ok_dialog.h"
#include "l10n/locale_controller.h"
#include "l10n/lt_runtime.h"

#include "platform/vendors/image_picker/image_picker.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "platform/vendors/recording/recording_vendor.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Stands in for the chat page's message list: records what the confirmed dialog asks it to do.
class ChatDataProviderStub : public QObject
{
    Q_OBJECT
public:
    // One entry for each call, in order, as verb, space and id ("delete m-1"), so a single list
    // comparison shows which action ran, for which message and how often.
    QStringList calls;
    // The payload carries this object only as a QObject pointer, so both actions must be invokable
    // to be reachable by name through the meta-object.
    Q_INVOKABLE void deleteMessage(const QString& id) { calls << QStringLiteral("delete ") + id; }
    Q_INVOKABLE void recallMessage(const QString& id) { calls << QStringLiteral("recall ") + id; }
};

class NavTest : public FirstScreensTest
{
protected:
    // The page state is gone when this returns, while the bar it registered stays in use by the
    // tests. A caller that needs the state itself alive must build its own.
    RavuBottomNavBarController* shell()
    {
        NavBarPageState state;
        state.initState();
        return RavuBottomNavBarController::find();
    }
};

} // namespace

TEST_F(NavTest, OpeningTheShellRegistersItsControllersAndKeepsExistingOnes)
{
    // Registered before the shell is built, so the find() below shows whether the shell kept this
    // instance or put its own in its place.
    auto* nav = Get::put(new NavController(), {}, true);
    RavuBottomNavBarController* bar = shell();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(NavController::find(), nav);
    EXPECT_TRUE(Get::isRegistered<CheckUpdateController>());
    EXPECT_TRUE(Get::isRegistered<HomeController>());
    ASSERT_NE(RavuBottomTradeItemsController::find(), nullptr);
    EXPECT_EQ(RavuBottomTradeItemsController::find()->selectItemsId(), "spot_goods");
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_EQ(RavuBottomNavBarController::bottomItems().size(), 5);
}

TEST_F(NavTest, TheShellsFirstFrameAsksForEachMarketListOnce)
{
    // These sources and caches are shared by the whole process. Lists loaded by an earlier test
    // could leave nothing to ask for, and the counts below would then not be 1.
    auto resetMarketData = [] {
        SpotMarketDataSource::resetForTest();
        FutureMarketDataSource::resetForTest();
        SpotMarketConfigRepository::resetForTest();
        FuturesMarketConfigRepository::resetForTest();
        CurrencyConfigRepository::resetForTest();
        SpotTickerCacheManager::resetForTest();
        FuturesTickersCacheManager::resetForTest();
        MarketNotifier::resetForTest();
    };
    resetMarketData();
    {
        // The inner block ends the page state before the market data is reset for the last time.
        NavBarPageState state;
        state.initState();
        frame();
        // The symbol sources, the market tab's catalogue load and its ticker refills all want these.
        const QStringList paths{QStringLiteral("/v1/spot/market/public/symbol"),
                                QStringLiteral("/v1/spot/market/public/ticker/24h"),
                                QStringLiteral("/v1/future-u/market/public/q/tickers")};
        // Requests are checked before the refreshing flags, because a source that has not started
        // yet is not refreshing either. The wait gives up after 5000 ms.
        const bool answered = QTest::qWaitFor([&] {
            for (const QString& p : paths) {
                if (sandbox().requests(p).isEmpty())
                    return false;
            }
            return !SpotMarketDataSource::instance().isRefreshing() && !FutureMarketDataSource::instance().isRefreshing();
        }, 5000);
        ASSERT_TRUE(answered);
        // The wait above ends at the first request for each path. Draining lets a repeated request
        // still on its way arrive, so that the exact count below would catch it.
        drainRequests();
        for (const QString& p : paths)
            EXPECT_EQ(sandbox().requests(p).size(), 1) << p.toStdString();
        // One answer per path has to serve several readers: the symbol sources, both ticker caches
        // and the market provider's spot list must be filled without requests of their own.
        EXPECT_FALSE(SpotMarketDataSource::instance().current()->displaySymbols.isEmpty());
        EXPECT_FALSE(FutureMarketDataSource::instance().current()->displaySymbols.isEmpty());
        EXPECT_FALSE(SpotTickerCacheManager::all().isEmpty());
        EXPECT_FALSE(FuturesTickersCacheManager::all().isEmpty());
        EXPECT_FALSE(marketProvider()().spotSymbolList.isEmpty());
    }
    // Leaves the shared lists empty again, so that later tests do not start from this one's
    // answers.
    resetMarketData();
}

TEST_F(NavTest, TabTapsLogTheirEventsAndSwitchWithHaptics)
{
    RavuBottomNavBarController* bar = shell();
    struct Case
    {
        // A row holds the tapped position, the event name expected in the log and the tab index
        // expected afterwards. Positions 0 and 4 have extra rules and are tested separately below.
        int position;
        const char* event;
        int index;
    };
    const Case cases[] = {{1, "market_tab_click", 1}, {2, "contract_tab_click", 2}, {3, "spot_tab_click", 3}};
    for (const Case& c : cases) {
        bar->onItemTap(c.position);
        EXPECT_EQ(eventNames().last(), QString::fromLatin1(c.event));
        EXPECT_EQ(bar->currentIndex(), c.index);
    }
    EXPECT_EQ(haptics.count(QStringLiteral("lightImpact")), 3);

    // Assets while signed out: sign-in opens over home.
    bar->onItemTap(4);
    // The tap is logged even though the tab does not open. The bar goes from 3 to 0 rather than
    // staying on the spot tab.
    EXPECT_EQ(eventNames().last(), QStringLiteral("asset_tab_click"));
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_EQ(bar->currentKey(), "home");
    EXPECT_EQ(routes().last(), "/login");

    // Back at home with the page at its start: a tap on home scrolls to a third, nothing else.
    QSignalSpy third(bar, &RavuBottomNavBarController::scrollHomeToThird);
    // With home already shown, this flag decides what a tap does: false gives the scroll signal
    // without a haptic, true gives a haptic without the signal.
    Get::find<HomeController>()->setAnchorBelowFold(false);
    const int hapticsBefore = haptics.count(QStringLiteral("lightImpact"));
    bar->onItemTap(0);
    EXPECT_EQ(third.count(), 1);
    EXPECT_EQ(haptics.count(QStringLiteral("lightImpact")), hapticsBefore);
    Get::find<HomeController>()->setAnchorBelowFold(true);
    bar->onItemTap(0);
    // The count is still 1 from the earlier tap, so this second tap on home asked for no scroll.
    EXPECT_EQ(third.count(), 1);
    EXPECT_EQ(haptics.count(QStringLiteral("lightImpact")), hapticsBefore + 1);

    // A tab without a bar item changes nothing.
    bar->switchTabWithId(BottomTabId::mine);
    EXPECT_EQ(bar->currentIndex(), 0);
}

TEST_F(NavTest, ArrivingAtHomeFromAnotherTabIsAnnouncedOnce)
{
    RavuBottomNavBarController* bar = shell();
    int reloads = 0;
    // The comparison adds 1 for code 229 and 0 for other codes, so unrelated traffic on the bus
    // does not disturb the count.
    Subscription sub = EventBus::eventBus().on<MessageEvent>([&](const MessageEvent& e) { reloads += e.msg_type == 229; });
    bar->switchTabWithId(BottomTabId::home);
    // The pump matters for the zero checks as well: without it an event delivered late would be
    // missed and the check would pass too early.
    pump();
    EXPECT_EQ(reloads, 0) << "home while home is shown";
    bar->switchTabWithId(BottomTabId::market);
    pump();
    EXPECT_EQ(reloads, 0);
    bar->switchTabWithId(BottomTabId::home);
    pump();
    EXPECT_EQ(reloads, 1) << "home's AI order lists reload";
    // The handler writes to the local counter by reference, so listening has to end while the
    // counter still exists.
    sub.cancel();
}

// The asset shortcut of a web page lands on the card account, for a signed-in user only.
TEST_F(NavTest, TheAssetShortcutOpensTheCardAccount)
{
    RavuBottomNavBarController* bar = shell();
    AssetController* assets = AssetController::find();
    ASSERT_NE(assets, nullptr);
    bar->switchQvAssetTab();
    EXPECT_EQ(routes().last(), "/login");
    EXPECT_EQ(bar->currentIndex(), 0);
    // Signed out, neither level moves: the shell stays on home and the assets page keeps its own
    // tab 0.
    EXPECT_EQ(assets->tabIndex(), 0);

    // A service that is already registered is reused, so the token reaches the instance that other
    // controllers may have found before.
    auto* user = Get::isRegistered<UserService>() ? Get::find<UserService>() : Get::put(new UserService(), {}, true);
    user->setAuthToken(AuthorizeToken::fromJson(
        {{"accessToken", "access-1"}, {"refreshToken", "refresh-1"}, {"userVO", QJsonObject{{"userId", 7}}}}));
    // The same call as before, now with a token: it changes both the shell's tab and the tab
    // inside the assets page.
    bar->switchQvAssetTab();
    EXPECT_EQ(bar->currentIndex(), RavuBottomNavBarController::positionOf(BottomTabId::asset));
    EXPECT_EQ(assets->tabIndex(), 4) << "the card account";
}

TEST_F(NavTest, TradeSubTabIsStoredEvenWhenItsTabIsShown)
{
    RavuBottomNavBarController* bar = shell();
    // The choice goes from contract to spot_goods and back to contract, so the stored value must
    // follow the last call and not just the first change.
    bar->goToTradeTabWidthId(BottomTradeId::contract);
    EXPECT_EQ(bar->currentIndex(), 2);
    bar->goToTradeTabWidthId(BottomTradeId::spot_goods);
    bar->goToTradeTabWidthId(BottomTradeId::contract);
    EXPECT_EQ(KeyValueStorage::instance().getString(RavuBottomTradeItemsController::storageKey), "contract");
    // A second controller starts from storage alone. Its usual first value is spot_goods, so
    // "contract" here can only come from the stored choice.
    RavuBottomTradeItemsController next;
    EXPECT_EQ(next.selectItemsId(), "contract");
}

TEST_F(NavTest, TwoBackGesturesWithinTwoSecondsEndTheApp)
{
    // Empty until the handler runs, which keeps an exit with code 0 apart from no exit at all.
    std::optional<int> exitCode;
    // Takes the place of ending the process, which would otherwise stop the test run itself.
    NavBarPageState::setExitForTest([&](int code) { exitCode = code; });
    NavBarPageState state;
    EXPECT_FALSE(state.onBackGesture());
    advance(2001);
    EXPECT_FALSE(state.onBackGesture()) << "2.001 s apart: the second becomes the new reference";
    // The gestures come at 0, 2001 and 4001 ms. The second is 2001 ms after the first and only
    // replaces it; the third is 2000 ms after the second and counts. Measured from the first
    // gesture it would be 4001 ms and would not.
    advance(2000);
    EXPECT_TRUE(state.onBackGesture()) << "exactly 2 s apart ends the process";
    EXPECT_EQ(exitCode, 0);
    // The handler refers to the local exitCode, so it is removed before that variable goes away.
    NavBarPageState::setExitForTest({});
}

TEST_F(NavTest, NavControllerSwitchesTabsWithinRangeAndGuardsAssets)
{
    RavuBottomNavBarController* bar = shell();
    NavController nav;
    // The two values just outside the valid positions 0 to 4. Both leave the index where it was.
    for (int index : {5, -1}) {
        nav.switchTab(index);
        EXPECT_EQ(nav.currentIndex(), 0);
    }
    // Now the bar is at 2 while this controller still holds 0. Falling back to home leaves the
    // controller's index unchanged, yet the bar must move, so a shortcut on "index is already 0"
    // would leave the bar at 2.
    bar->showPosition(2); // the bar moved by itself, not through this controller
    nav.switchTab(4);
    EXPECT_EQ(nav.currentIndex(), 0);
    EXPECT_EQ(routes().last(), "/login");
    EXPECT_EQ(bar->currentIndex(), 0) << "signed out, the assets tab falls back to home";
    nav.switchTab(3);
    EXPECT_EQ(nav.currentIndex(), 3);
    EXPECT_EQ(bar->currentIndex(), 3) << "the shell's page and bar follow";

    // 231 clears the flag, which starts out true, and 232 sets it again. Testing them in this
    // order makes both changes visible.
    nav.onMessageEvent(231);
    EXPECT_FALSE(nav.physicalCardFlow());
    nav.onMessageEvent(232);
    EXPECT_TRUE(nav.physicalCardFlow());

    test_tasks::await(nav.onLoginState(false));
    EXPECT_FALSE(KeyValueStorage::instance().getBool(QStringLiteral("isBuyAi"), true));
    const OrderedJson record = NavController::appInfoRecord(QStringLiteral("1.2.3+45"));
    // Keys are collected by walking the record, so the comparison covers their order as well as
    // their presence.
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"eventName", "time", "networkType", "uid", "deviceId", "deviceInfo", "countryCode",
                                              "appVersion", "apiHost", "featureWsHost", "spotWsHost"}))
        << "the line keeps its key order";
    EXPECT_EQ(record.value("eventName", ""), "AppInfo");
    EXPECT_EQ(record.value("deviceInfo", ""), "ios");
    // The fallback "x" differs from the expected empty text, so a record without a uid key would
    // fail here. Signed out, the key must be present and empty.
    EXPECT_EQ(record.value("uid", "x"), "");
    EXPECT_EQ(record.value("appVersion", ""), "1.2.3+45");
}

// The app's own locale names the country in the start-up record, whatever the system's is.
TEST_F(NavTest, TheAppInfoRecordTakesItsCountryFromTheAppsLocale)
{
    // Without a country the record holds the four-letter text "null", not an empty text and not a
    // JSON null.
    EXPECT_EQ(NavController::appInfoRecord().value("countryCode", ""), "null") << "no locale";
    const struct
    {
        // The rows cover a locale with a country, one built without a country argument and one
        // given a null country. The last two must read the same.
        AppLocale locale;
        const char* country;
    } cases[] = {{AppLocale(QStringLiteral("pt"), QStringLiteral("BR")), "BR"},
                 {AppLocale(QStringLiteral("en")), "null"},
                 {AppLocale(QStringLiteral("ja"), QString()), "null"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.toString().toStdString());
        Get::put(new LocaleController(c.locale), {}, true);
        EXPECT_EQ(NavController::appInfoRecord().value("countryCode", ""), c.country);
        // Removed after each row, so the next put installs a controller with its own locale
        // instead of meeting the previous one.
        Get::remove<LocaleController>({}, true);
    }
}

// A chat message is deleted or recalled only once the user confirms; cancelling leaves it.
TEST_F(NavTest, ChatMessageDeleteAndRecallAskFirst)
{
    // Registering the controller is enough: the rows below reach it only by firing on the bus, so
    // this also shows that it listens from its start.
    auto* nav = Get::put(new NavController(), {}, true);
    ChatDataProviderStub provider;
    const struct
    {
        int code;
        // Title, content and ok are translation keys, looked up again when compared, so the check
        // holds in whichever language is active. The last field is the record expected from the
        // provider.
        const char* title;
        const char* content;
        const char* ok;
        const char* call;
    } cases[] = {{216, "chat_message_delete_hint", "chat_message_delete_confirm", "confirm", "delete m-1"},
                 {217, "chat_message_recall_hint", "chat_message_recall_confirm", "chat_menu_recall", "recall m-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        provider.calls.clear();
        // The variant holds only the provider's address, so the provider is declared outside the
        // loop and outlives each dialog. It is stored explicitly as a QObject pointer, the type a
        // reader can ask for without knowing the stub.
        const QVariantMap payload{{"dataProvider", QVariant::fromValue<QObject*>(&provider)}, {"message", "m-1"}};
        EventBus::eventBus().fire(MessageEvent{c.code, payload});
        pump();
        // The app's basic alert, with Cancel that only closes it.
        const std::optional<RouteInfo> top = Router::instance().top();
        ASSERT_TRUE(top);
        ASSERT_EQ(top->page.component, QUrl("qrc:/App/common/widgets/AlertBasic.qml"));
        // The page receives its controller as a plain QObject property. The cast gives null for
        // another type, which the next line turns into a failure.
        auto* alert = qobject_cast<AlertBasicController*>(top->page.properties.value("alert").value<QObject*>());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), LtRuntime::textByKey(QString::fromLatin1(c.title)));
        EXPECT_EQ(alert->content(), LtRuntime::textByKey(QString::fromLatin1(c.content)));
        EXPECT_EQ(alert->positiveText(), LtRuntime::textByKey(QString::fromLatin1(c.ok)));
        EXPECT_EQ(alert->negativeText(), LtRuntime::textByKey(QStringLiteral("cancel")));
        EXPECT_TRUE(provider.calls.isEmpty()) << "nothing happens before the answer";
        // Kept before the press, since a key identifies this one route. Comparing page addresses
        // would not tell this alert from another one of the same kind.
        const quint64 alertKey = top->key;
        alert->pressPositive();
        pump();
        EXPECT_EQ(provider.calls, QStringList{QString::fromLatin1(c.call)});
        ASSERT_TRUE(Router::instance().top());
        EXPECT_NE(Router::instance().top()->key, alertKey) << "the alert closed after the change";
    }
    (void)nav;
}

// A group's new picture: camera or album first, then the picked picture opens in the cropper; a sheet
// closed without a choice, or a pick cancelled, opens nothing more.
TEST_F(NavTest, AGroupPictureIsPickedBeforeTheCropperOpens)
{
    auto* nav = Get::put(new NavController(), {}, true);
    // Each replacement vendor is declared before the ScopedVendor that installs it. Locals are
    // destroyed in reverse order, so the installation ends before the object it points to.
    LocalImagePicker picker;
    ScopedVendor<ImagePicker> usePicker{picker};
    RecordingDevicePermissions permissions;
    ScopedVendor<DevicePermissions> usePermissions{permissions};
    QTemporaryDir dir;
    // A real, readable picture is written to disk, so the flow works on a file it can open.
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString file = dir.filePath("face.png");
    ASSERT_TRUE(picture.save(file));
    const struct
    {
        // An empty choice stands for a sheet closed without an answer, and an empty supplied list
        // for a picker that was cancelled. Only a choice together with a file may lead to the
        // cropper.
        const char* choice;
        QStringList supplied;
        bool cropper;
    } cases[] = {{"album", {file}, true}, {"camera", {file}, true}, {"album", {}, false}, {"", {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + (c.supplied.isEmpty() ? ", cancelled" : ""));
        picker.supply(c.supplied);
        EventBus::eventBus().fire(MessageEvent{211, QVariantMap{{"groupID", "g-1"}}});
        pump();
        std::optional<RouteInfo> top = Router::instance().top();
        ASSERT_TRUE(top);
        ASSERT_EQ(top->page.component, QUrl("qrc:/App/common/widgets/SelectPickerMedia.qml")) << "the choice comes first";
        // An empty choice is turned into an invalid variant, the result of a dismissed sheet.
        // Passing an empty string instead would be an answer, not a dismissal.
        Router::instance().closeBottomSheet(c.choice[0] ? QVariant(QString::fromLatin1(c.choice)) : QVariant());
        pump();
        top = Router::instance().top();
        // The stack may be empty after a cancelled pick, so the optional is tested before its name
        // is read.
        const bool cropping = top && top->name == "setGroupFaceDialog";
        EXPECT_EQ(cropping, c.cropper);
        if (cropping) {
            EXPECT_FALSE(top->page.properties.value("picturePath").toString().isEmpty()) << "opens on the picked picture";
            // The group from the bus event must travel with the picture, as the cropper needs to
            // know whose picture it is editing.
            EXPECT_EQ(top->page.properties.value("groupInfo").toMap().value("groupID"), "g-1");
            Router::instance().closeDialog();
            pump();
        }
    }
    // Counted over the four rows: one chooses the camera, two the album and one nothing, so a
    // total of 1 shows that the other three did not ask.
    EXPECT_EQ(permissions.promptCount(Permission::camera), 1) << "only the camera asks";
    (void)nav;
}

// The cropped picture is uploaded and becomes the group's picture, announced with 212; an upload
// without an address or a refused change leaves the group as it was, with nothing more on screen.
TEST_F(NavTest, ACroppedGroupPictureIsUploadedSetAndAnnounced)
{
    auto* nav = Get::put(new NavController(), {}, true);
    LocalImagePicker picker;
    ScopedVendor<ImagePicker> usePicker{picker};
    RecordingChatSdk chat;
    ScopedVendor<ChatSdk> useChat{chat};
    QTemporaryDir dir;
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString file = dir.filePath("face.png");
    ASSERT_TRUE(picture.save(file));
    // The uploader reads this by reference, so each row changes the server's answer without
    // installing a new uploader.
    QString uploadAnswer;
    QStringList uploaded;
    // Replaces the upload for the whole process. It notes the path and access type as one text and
    // answers with the address as the first element of the "data" array.
    BaseController::setImageUploader([&](QString path, int accessType, BaseController::SendProgress)
                                         -> QCoro::Task<std::optional<QJsonObject>> {
        uploaded << QStringLiteral("%1 %2").arg(path).arg(accessType);
        co_return QJsonObject{{"data", QJsonArray{uploadAnswer}}};
    });
    QList<MessageEvent> announced;
    Subscription sub = EventBus::eventBus().on<MessageEvent>([&](const MessageEvent& e) {
        // The trigger, 211, travels on the same bus and type, so only 212 is collected.
        if (e.msg_type == 212)
            announced << e;
    });
    const struct
    {
        const char* name;
        QString url;
        // 0 is success and another value a refusal by the chat service. The set field says whether
        // the change is attempted, announce whether others are told: "refused" attempts it but
        // stays silent, "no address" does not get that far.
        int setResult;
        bool set;
        bool announce;
    } cases[] = {{"set", "https://cdn.test/g.png", 0, true, true},
                 {"no address", "", 0, false, false},
                 {"refused", "https://cdn.test/g.png", 10007, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uploadAnswer = c.url;
        uploaded.clear();
        announced.clear();
        chat.clearCalls();
        chat.setResult("setGroupInfo", ChatResult{c.setResult, c.setResult ? QStringLiteral("refused") : QString()});
        picker.supply({file});
        EventBus::eventBus().fire(MessageEvent{211, QVariantMap{{"groupID", "g-1"}, {"groupType", "Work"}}});
        pump();
        Router::instance().closeBottomSheet(QStringLiteral("album"));
        pump();
        ASSERT_TRUE(Router::instance().top());
        ASSERT_EQ(Router::instance().top()->name, "setGroupFaceDialog");
        const quint64 cropperKey = Router::instance().top()->key;
        // Closing the cropper with a path is how it reports a finished crop; closing it without
        // one ends the flow.
        Router::instance().closeDialog(QStringLiteral("/tmp/cropped.png"));
        pump();
        // The cropped file is uploaded, not the picked face.png, and exactly once, with access
        // type 1.
        EXPECT_EQ(uploaded, QStringList{"/tmp/cropped.png 1"});
        EXPECT_EQ(chat.count("setGroupInfo"), c.set ? 1 : 0);
        if (c.set) {
            const QJsonObject args = chat.lastCall("setGroupInfo").args;
            EXPECT_EQ(args.value("groupID").toString(), "g-1");
            // The group type comes unchanged from the bus payload and has to accompany the id in
            // the chat service's call.
            EXPECT_EQ(args.value("groupType").toString(), "Work");
            EXPECT_EQ(args.value("faceUrl").toString(), c.url);
        }
        EXPECT_EQ(announced.size(), c.announce ? 1 : 0);
        if (c.announce) {
            EXPECT_EQ(announced.first().data.toString(), c.url);
        }
        // Either the stack is empty, or its top is another route and no dialog is open. Both count
        // as a finished flow, since this test does not fix what lies underneath.
        const std::optional<RouteInfo> top = Router::instance().top();
        EXPECT_TRUE(!top || (top->key != cropperKey && !Router::instance().isDialogOpen())) << "nothing is left open";
    }
    // The uploader refers to locals of this test, so it is removed before they go out of scope.
    BaseController::setImageUploader({});
    (void)nav;
}

TEST(AppVersionInfoTest, ReadsTypedFieldsAndPicksTheLatestVersion)
{
    // alertType arrives as text and description as a number. Fields of the wrong type are read as
    // absent rather than converted, so "1" does not become 1.
    AppVersionInfo info = AppVersionInfo::fromJson(
        {{"url", "https://store.example/app"}, {"version", "2.0.0"}, {"build", 121}, {"alertType", "1"}, {"description", 5}});
    EXPECT_EQ(info.url, QStringLiteral("https://store.example/app"));
    EXPECT_EQ(info.build, 121);
    EXPECT_FALSE(info.alertType);
    EXPECT_FALSE(info.description);
    // The build number decides, not the version text. With both builds at 121 the running 1.9.0 is
    // reported although the server names 2.0.0; with 120 against 121 the server's 2.0.0 wins.
    info.currentVersion = "1.9.0";
    info.currentBuild = 121;
    EXPECT_EQ(info.latestVersion(), "1.9.0");
    info.currentBuild = 120;
    EXPECT_EQ(info.latestVersion(), "2.0.0");
    // Absent fields are written as null instead of being dropped, and the running version and
    // build stay out of the output.
    EXPECT_EQ(dumpCompactString(info.toJson()),
              QStringLiteral("{\"url\":\"https://store.example/app\",\"description\":null,\"version\":\"2.0.0\","
                             "\"build\":121,\"alertType\":null}"));
}

TEST_F(NavTest, VersionCheckOffersANewerBuildUntilDismissed)
{
    struct Case
    {
        const char* name;
        qint64 current;
        qint64 server;
        std::optional<qint64> alertType;
        bool offered;
    };
    // An offer needs a server build above the running one, so 120 against 120 gives none. Alert
    // type 2 then holds back 121 over 100, while 0, 1 and a missing type let an offer through.
    const Case cases[] = {
        {"same build", 120, 120, 1, false},
        {"non-numeric running build", 0, 1, 1, true},
        {"alert type 2", 100, 121, 2, false},
        {"missing alert type", 100, 121, std::nullopt, true},
        {"forced", 100, 121, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<AppVersionInfo> presented;
        CheckUpdateController::setPresenter([&](const AppVersionInfo& info) { presented = info; });
        CheckUpdateController::setVersionFetcher([c]() -> QCoro::Task<std::optional<AppVersionInfo>> {
            AppVersionInfo info;
            info.build = c.server;
            info.alertType = c.alertType;
            info.currentBuild = c.current;
            co_return info;
        });
        // The old controller is removed and the queue pumped first, so that the put below starts a
        // fresh one. Nothing here calls the check: registering the controller runs it.
        Get::remove<CheckUpdateController>();
        pump();
        Get::put(new CheckUpdateController());
        pump();
        EXPECT_EQ(presented.has_value(), c.offered);
    }

    // "Don't Show Again" for build 120 holds across restarts; 121 is offered again; unticking forgets.
    auto fetchBuild = [](qint64 build) {
        // The build is captured by value, since the parameter is gone when the fetcher runs. The
        // running build is fixed at 100, so both builds used are newer and only the dismissal
        // decides.
        return [build]() -> QCoro::Task<std::optional<AppVersionInfo>> {
            AppVersionInfo info;
            info.build = build;
            info.currentBuild = 100;
            co_return info;
        };
    };
    CheckUpdateController::setVersionFetcher(fetchBuild(120));
    CheckUpdateController controller;
    // The check has to come before the toggle, because the toggle stores the build that the check
    // brought, here 120.
    ASSERT_TRUE(test_tasks::await(controller.checkVersionUpdate()));
    controller.toggleNotShowAgain();
    EXPECT_EQ(KeyValueStorage::instance().getInt(CheckUpdateController::notShowAgainKey, 0, true), 120);
    // Reopening makes the next controller depend on what was really saved.
    _storage->reopen();
    CheckUpdateController later;
    // The stored 120 matches the offered 120, so nothing is offered. The 121 fetched next differs
    // from it and is offered, though the dismissal is still stored.
    EXPECT_FALSE(test_tasks::await(later.checkVersionUpdate()));
    CheckUpdateController::setVersionFetcher(fetchBuild(121));
    EXPECT_TRUE(test_tasks::await(later.checkVersionUpdate()));
    controller.toggleNotShowAgain();
    // Unticking removes the key itself instead of writing a 0.
    EXPECT_FALSE(KeyValueStorage::instance().containsKey(CheckUpdateController::notShowAgainKey));
    CheckUpdateController::setVersionFetcher({});
    CheckUpdateController::setPresenter({});
}

// A newer code patch is installed; the updater's own failure leaves the running code, any other reaches the caller.
TEST_F(NavTest, ThePatchCheckInstallsANewerPatchAndIgnoresOnlyItsOwnFailure)
{
    struct Updater : CodePatchUpdater
    {
        Status status = Status::outdated;
        std::function<void()> install;
        int updates = 0;
        QCoro::Task<Status> readCurrentStatus() override { co_return status; }
        QCoro::Task<> update() override
        {
            // Counted before the install step, so an attempt that throws is counted too.
            ++updates;
            install();
            co_return;
        }
    } updater;
    // Only the address of this local object is handed over, so it is cleared at the end of the
    // test.
    CodePatchUpdater::setInstance(&updater);
    CheckUpdateController controller;

    // An empty std::function throws when called, so the install step gets a body before the first
    // check.
    updater.install = [] {};
    updater.status = CodePatchUpdater::Status::upToDate;
    test_tasks::await(controller.checkPatch());
    EXPECT_EQ(updater.updates, 0);
    updater.status = CodePatchUpdater::Status::outdated;
    test_tasks::await(controller.checkPatch());
    EXPECT_EQ(updater.updates, 1);
    // The updater's own error type is swallowed by the check. The logic_error below must still
    // come through, so the check may not catch more broadly than that type.
    updater.install = [] { throw CodePatchUpdater::UpdateError("download failed"); };
    EXPECT_NO_THROW(test_tasks::await(controller.checkPatch()));
    updater.install = [] { throw std::logic_error("broken patch store"); };
    EXPECT_THROW(test_tasks::await(controller.checkPatch()), std::logic_error);
    CodePatchUpdater::setInstance(nullptr);
}

// Each build asks for its own flavour's version; a test-flight build asks as the enterprise one.
TEST_F(NavTest, TheVersionCheckAsksForTheFlavoursOwnClient)
{
    // Does nothing, so that an offer from the server's answer shows no dialog during these checks.
    CheckUpdateController::setPresenter([](const AppVersionInfo&) {});
    const struct
    {
        std::optional<Flavor> flavor;
        const char* client;
    } cases[] = {{Flavor::prod, "ios"}, {Flavor::prodOfficialLine2, "ios-test-flight-line2"}, {Flavor::qa, "ios-enterprise"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        // The flavour is global to the process, so it is set before the controller is built and
        // reset after the loop.
        F::currentFlavor = c.flavor;
        // The sandbox's record keeps growing over the rows. Remembering its size lets the loop
        // below read only the requests of this row.
        const qsizetype before = sandbox().received().size();
        CheckUpdateController controller;
        test_tasks::await(controller.checkVersionUpdate());
        QStringList clients;
        const QList<SandboxRecord> received = sandbox().received();
        for (qsizetype i = before; i < received.size(); ++i)
            if (received.at(i).path == AppRepository::versionPath)
                clients << received.at(i).query.queryItemValue(QStringLiteral("client"));
        // Comparing the whole list also fixes the number of version requests at one for each
        // check.
        EXPECT_EQ(clients, QStringList{QString::fromLatin1(c.client)});
    }
    F::resetForTest();
    CheckUpdateController::setPresenter({});
}

// The store address comes with the update answer: a file or script named there is never handed to
// the desktop, from the update dialog or from the about page.
TEST_F(NavTest, AnUpdateAnswersStoreAddressOpensOnlyOverHttps)
{
    RecordingUrlLauncher launcher;
    ScopedVendor<UrlLauncher> useLauncher(launcher);
    // A local file, a script, plain http and https: only the last may reach the launcher.
    for (const char* url : {"file:///home/u/Downloads/run.desktop", "javascript:alert(1)", "http://store.example/app",
                            "https://store.example/app"}) {
        SCOPED_TRACE(url);
        CheckUpdateController::setVersionFetcher([url]() -> QCoro::Task<std::optional<AppVersionInfo>> {
            AppVersionInfo info;
            info.build = 120;
            info.currentBuild = 100;
            info.url = QString::fromUtf8(url);
            co_return info;
        });
        CheckUpdateController controller;
        // The check must run first, as it brings the address that openStore() uses. The offer
        // itself is still made for a refused address.
        ASSERT_TRUE(test_tasks::await(controller.checkVersionUpdate()));
        controller.openStore();
        PreferenceAboutController about;
        about.launchAppStore(QString::fromUtf8(url), false);
        pump();
    }
    // Four addresses through two openers make eight attempts, and only the https one gets through,
    // once from each opener. Comparing the full list shows that the other six launched nothing.
    EXPECT_EQ(launcher.launched(), (QList<QUrl>{QUrl("https://store.example/app"), QUrl("https://store.example/app")}));
    CheckUpdateController::setVersionFetcher({});
}

#include "nav_test.moc"
