// The app wiring test: App started the Runner's way (plug-ins, then appMain) against the sandbox, and
// every injection point of the code base asked whether the running app filled it. The list of
// points lives in app/injection_points.tsv; the scan below keeps it in step with the headers.
#include "ravu_source_dir.h"
#include "app/app_entry.h"
#include "app/app_startup.h"
#include "common/base/error_zone.h"
#include "common/config/flavors.h"
#include "common/jsbridge/ravu_js_api.h"
#include "common/log/log_service.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/network_line_speed_test_service.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/route_history_manager.h"
#include "common/service/user_session.h"
#include "common/service/user_service.h"
#include "common/service/market_data/market_data_source.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/utils/common_util.h"
#include "common/utils/daily_gold_navigation_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/network_monitor.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/account/login/authorize_controller.h"
#include "features/kyc/kyc_status_service.h"
#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "features/main/onboarding/onboarding_controller.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "host/app_delegate.h"
#include "host/deep_link_host.h"
#include "host/demo_run.h"
#include "host/host_web_view.h"
#include "host/host_version.h"
#include "host/plugins/chat_push_plugin.h"
#include "host/plugins/local_notifications_plugin.h"
#include "platform/vendors/share/share_sheet.h"
#include "l10n/intl/intl.h"
#include "platform/core/injection_points.h"
#include "platform/get/get.h"
#include "platform/get/get_type_names.h"
#include "platform/router/router.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "platform/vendors/performance/performance_monitor.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/connectivity/connectivity.h"
#include "platform/vendors/device_info/device_info.h"
#include "platform/vendors/package_info/package_info.h"
#include "platform/vendors/push/chat_push.h"
#include "platform/vendors/push/push_sdk.h"
#include "platform/vendors/url_launcher/url_launcher.h"
#include "platform/webview/web_view_controller.h"
#include "tests/support/demo_session.h"
#include "tests/support/sandbox_clock_fixture.h"
#include "tests/support/started_app.h"
#include "tests/support/virtual_time.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <typeinfo>

namespace {

const QString kSourceDir = QStringLiteral(RAVU_SOURCE_DIR);
const QStringList kProductionDirs{QStringLiteral("app"), QStringLiteral("common"), QStringLiteral("features"), QStringLiteral("engines"),
                                  QStringLiteral("platform"), QStringLiteral("host"), QStringLiteral("candle_engine"),
                                  QStringLiteral("l10n")};

// ---- the checked list ------------------------------------------------------------------------

struct Row
{
    QString point;
    QString kind;
    QString note;
};

QList<Row> checkedList()
{
    QFile file(kSourceDir + QStringLiteral("/app/injection_points.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Row> rows;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        rows.append(Row{cells.value(0), cells.value(1), cells.value(2)});
    }
    return rows;
}

// ---- the scan of the sources -----------------------------------------------------------------

QStringList productionFiles(const QString& suffix)
{
    QStringList files;
    for (const QString& dir : kProductionDirs) {
        QDirIterator it(kSourceDir + QLatin1Char('/') + dir, {QStringLiteral("*") + suffix}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.contains(QLatin1String("_test")))
                files << path;
        }
    }
    files.sort();
    return files;
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

struct Declaration
{
    QString point;  ///< "Class::setX", or "setX" for a free function
    QString header; ///< relative to the source tree
    QString text;   ///< the header's text
    QString parameterType;
};

QString withoutComments(const QString& line)
{
    return line.section(QStringLiteral("//"), 0, 0);
}

// An injection setter: a static member or free function "set..." or "register..." (any return
// type, declared over one line or several) whose name says it installs something, or which takes
// a std::function, a function pointer or a pointer to what it installs. Setters for tests
// ("...ForTest") are not points.
QList<Declaration> scanDeclarations()
{
    static const QRegularExpression injectionName(
        QStringLiteral("(Services|Hooks?|Handlers?|Opener|Switcher|Refresher|Delegate|Provider|Navigation|Presenter|Loader|"
                       "Fetcher|Uploader|Chooser|Source|Factory|Starter|Inviter|Setter|Redactor|Callback|Redirects|Ui|"
                       "Listener|Instance|Current|Screen|Binding|Hosted|Resolver|Transport|Sections)$"));
    static const QRegularExpression setter(QStringLiteral(
        "^(\\s*)((?:(?:static|inline|friend)\\s+)*)(?:[\\w:<>,]+[\\s*&]+)+((?:set|register)[A-Z]\\w*)\\s*\\((.*)$"));
    static const QRegularExpression takesInstallable(
        QStringLiteral("std::function|\\(\\s*\\*|^\\s*(?:const\\s+)?[A-Z]\\w*\\s*\\*\\s*\\w*\\s*$"));
    static const QRegularExpression classHead(
        QStringLiteral("^\\s*(?:class|struct)\\s+([A-Za-z_]\\w*)(?:\\s+final)?\\s*(?::[^;]*)?(\\{[^;]*)?$"));
    QList<Declaration> out;
    for (const QString& path : productionFiles(QStringLiteral(".h"))) {
        const QString text = readText(path);
        const QStringList lines = text.split(QLatin1Char('\n'));
        // Classes by brace depth, so a nested struct does not name the setters after it.
        QList<QPair<QString, int>> classes;
        QString pendingClass;
        int depth = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString code = withoutComments(lines[i]);
            if (const auto m = classHead.match(code); m.hasMatch())
                pendingClass = m.captured(1);
            if (const auto m = setter.match(code); m.hasMatch()) {
                // The parameters, up to their closing parenthesis on a later line.
                QString parameters = m.captured(4);
                for (qsizetype j = i + 1; j < lines.size() && j <= i + 6
                     && parameters.count(QLatin1Char('(')) + 1 > parameters.count(QLatin1Char(')')); ++j)
                    parameters += QLatin1Char(' ') + withoutComments(lines[j]).trimmed();
                int open = 1;
                qsizetype close = 0;
                for (; close < parameters.size() && open > 0; ++close)
                    open += parameters[close] == QLatin1Char('(') ? 1 : parameters[close] == QLatin1Char(')') ? -1 : 0;
                parameters = parameters.left(close - 1).trimmed();
                const QString name = m.captured(3);
                const bool isStatic = m.captured(2).contains(QLatin1String("static"));
                const bool freeFunction = !isStatic && m.captured(1).isEmpty() && classes.isEmpty();
                const bool registers = name.startsWith(QLatin1String("register"));
                const bool takes = !parameters.isEmpty() && takesInstallable.match(parameters).hasMatch();
                const bool injection = registers ? parameters.contains(QLatin1String("std::function")) || parameters.contains(QLatin1String("(*"))
                                                 : injectionName.match(name).hasMatch() || takes;
                if ((isStatic || freeFunction) && injection && !name.endsWith(QLatin1String("ForTest"))) {
                    const QString owner = isStatic && !classes.isEmpty() ? classes.last().first : QString();
                    const QString parameter = parameters.section(QLatin1Char(','), 0, 0).trimmed().section(QLatin1Char(' '), 0, 0);
                    out.append(Declaration{owner.isEmpty() ? name : owner + QStringLiteral("::") + name,
                                           QDir(kSourceDir).relativeFilePath(path), text, parameter});
                }
            }
            for (const QChar c : code) {
                if (c == QLatin1Char('{')) {
                    if (!pendingClass.isEmpty()) {
                        classes.append({pendingClass, depth});
                        pendingClass.clear();
                    }
                    ++depth;
                } else if (c == QLatin1Char('}')) {
                    --depth;
                    if (!classes.isEmpty() && classes.last().second == depth)
                        classes.removeLast();
                } else if (c == QLatin1Char(';') && !pendingClass.isEmpty() && code.trimmed().endsWith(QLatin1Char(';'))) {
                    pendingClass.clear(); // a forward declaration
                }
            }
        }
    }
    return out;
}

// The std::function members of a struct of services: the entries its setter must report one by
// one. The struct is looked for in the setter's header first, then in every header; a member may
// span several lines.
QStringList functionMembers(const QString& headerText, const QString& type)
{
    if (type.isEmpty() || !type.front().isUpper())
        return {};
    const QRegularExpression head(QStringLiteral("\\n(?:struct|class)\\s+%1\\s*(?:final\\s*)?\\n?\\{").arg(QRegularExpression::escape(type)));
    QString text = headerText;
    QRegularExpressionMatch m = head.match(text);
    if (!m.hasMatch()) {
        for (const QString& path : productionFiles(QStringLiteral(".h"))) {
            text = readText(path);
            if ((m = head.match(text)).hasMatch())
                break;
        }
    }
    if (!m.hasMatch())
        return {};
    const qsizetype end = text.indexOf(QStringLiteral("\n};"), m.capturedEnd());
    QString body;
    for (const QString& line : text.mid(m.capturedEnd(), end - m.capturedEnd()).split(QLatin1Char('\n')))
        body += withoutComments(line) + QLatin1Char(' ');
    static const QRegularExpression member(QStringLiteral("std::function<[^;{}]*?>\\s+(\\w+)\\s*[;={]"));
    QStringList names;
    for (auto it = member.globalMatch(body); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// ---- bus listeners -----------------------------------------------------------------------------

struct ListenerFile
{
    QString file;
    int subscriptions = 0;
    QStringList reported; ///< names reported through InjectionPoints in the file
};

// Every production file that subscribes to an event bus (any event type), with the names it
// reports (string literals, or constants of the file holding one).
QList<ListenerFile> busListeners()
{
    static const QRegularExpression subscription(QStringLiteral("\\.(?:on|onSticky)<\\w+>\\s*\\("));
    static const QRegularExpression report(QStringLiteral("InjectionPoints::report\\(\\s*(?:QStringLiteral\\(\"([^\"]+)\"\\)|(\\w+))"));
    QList<ListenerFile> out;
    for (const QString& suffix : {QStringLiteral(".cpp"), QStringLiteral(".h")}) {
        for (const QString& path : productionFiles(suffix)) {
            const QString text = readText(path);
            ListenerFile f{QDir(kSourceDir).relativeFilePath(path), 0, {}};
            for (auto it = subscription.globalMatch(text); it.hasNext(); it.next())
                ++f.subscriptions;
            if (f.subscriptions == 0)
                continue;
            for (auto it = report.globalMatch(text); it.hasNext();) {
                const auto m = it.next();
                QString name = m.captured(1);
                if (name.isEmpty()) {
                    const QRegularExpression constant(
                        QStringLiteral("\\b%1\\s*(?:=|\\{|\\()\\s*QStringLiteral\\(\"([^\"]+)\"\\)").arg(m.captured(2)));
                    name = constant.match(text).captured(1);
                }
                if (!name.isEmpty() && !f.reported.contains(name))
                    f.reported << name;
            }
            out << f;
        }
    }
    return out;
}

// ---- vendor slots and services -----------------------------------------------------------------

QStringList vendorSlots()
{
    static const QRegularExpression slotPattern(QStringLiteral("VendorSlot<\\s*(\\w+)\\s*,\\s*\\w+\\s*>"));
    QStringList points;
    for (const QString& path : productionFiles(QStringLiteral(".cpp")))
        for (auto it = slotPattern.globalMatch(readText(path)); it.hasNext();) {
            const QString point = QStringLiteral("VendorSlot<%1>").arg(it.next().captured(1));
            if (!points.contains(point))
                points << point;
        }
    points.sort();
    return points;
}

// The types production code looks up in Get, whether throwing, lazily or by asking.
QStringList serviceLookups()
{
    static const QRegularExpression find(QStringLiteral("Get::(?:find|tryFind|isRegistered)<(\\w\\w+)>"));
    QStringList types;
    for (const QString& suffix : {QStringLiteral(".cpp"), QStringLiteral(".h")}) {
        for (const QString& path : productionFiles(suffix)) {
            for (auto it = find.globalMatch(readText(path)); it.hasNext();) {
                const QString point = QStringLiteral("Get::find<%1>").arg(it.next().captured(1));
                if (!types.contains(point))
                    types << point;
            }
        }
    }
    types.sort();
    return types;
}

// Whether some production file registers the type in Get: put, put of a new one, a lazy or
// asynchronous put, a page controller, or an object putting itself.
bool isRegisteredSomewhere(const QString& type)
{
    const QString t = QRegularExpression::escape(type);
    const QRegularExpression direct(QStringLiteral("Get::(?:put|putIfAbsent|lazyPut|putAsync|putIn|findOrPut|lazyReplace|replace)\\s*<\\s*%1\\s*>"
                                                   "|PageControllerRegistry::add\\s*<\\s*%1\\s*>"
                                                   "|Get::(?:put|putIfAbsent|putIn)\\s*\\(\\s*new\\s+%1\\b").arg(t));
    const QRegularExpression anyPut(QStringLiteral("Get::(?:put|putIfAbsent|putIn|findOrPut|lazyPut)\\b"));
    const QRegularExpression made(QStringLiteral("\\bnew\\s+%1\\s*[({;]").arg(t));
    const QRegularExpression self(QStringLiteral("\\b%1::\\w+\\(").arg(t));
    const QRegularExpression putsItself(QStringLiteral("Get::put\\s*\\(\\s*this\\b"));
    const QRegularExpression variable(QStringLiteral("\\b%1\\s*\\*\\s*(\\w+)\\s*=").arg(t));
    static QHash<QString, QString> texts;
    if (texts.isEmpty())
        for (const QString& suffix : {QStringLiteral(".cpp"), QStringLiteral(".h")})
            for (const QString& path : productionFiles(suffix))
                texts.insert(path, readText(path));
    for (const QString& text : std::as_const(texts)) {
        if (!text.contains(type))
            continue;
        if (direct.match(text).hasMatch() || (made.match(text).hasMatch() && anyPut.match(text).hasMatch())
            || (self.match(text).hasMatch() && putsItself.match(text).hasMatch()))
            return true;
        for (auto it = variable.globalMatch(text); it.hasNext();)
            if (QRegularExpression(QStringLiteral("Get::put\\s*\\(\\s*%1\\b").arg(it.next().captured(1))).match(text).hasMatch())
                return true;
    }
    return false;
}

// ---- the production start --------------------------------------------------------------------

/// The texts of the shown items at or below from, in the visual tree's order.
QStringList shownTexts(QQuickItem* from)
{
    QStringList texts;
    if (!from->isVisible())
        return texts;
    if (const QString t = from->property("text").toString(); !t.isEmpty())
        texts << t;
    for (QQuickItem* child : from->childItems())
        texts << shownTexts(child);
    return texts;
}

/// Every shown item of that name at or below from, in the visual tree.
QList<QQuickItem*> shownItems(QQuickItem* from, const QString& name)
{
    QList<QQuickItem*> found;
    if (!from->isVisible())
        return found;
    if (from->objectName() == name)
        found << from;
    for (QQuickItem* child : from->childItems())
        found << shownItems(child, name);
    return found;
}

class AppWiringTest : public SandboxClockTest
{
protected:
    void SetUp() override
    {
        SandboxClockTest::SetUp();
        resetSingletons();
        // What an earlier test reported must not stand in for this one's start. The vendor log
        // redaction is installed by a static initialiser, once per process: it reports again
        // what its slot holds now.
        InjectionPoints::resetForTest();
        RecordingVendor::setRedactor(RecordingVendor::redactor());
        engine = std::make_unique<QQmlApplicationEngine>();
    }
    void TearDown() override
    {
        started_app::awaitStartWork();
        drainRequests();
        SpotMarketDataSource::resetForTest();
        FutureMarketDataSource::resetForTest();
        engine.reset();
        deepLinks.reset();
        WebViewController::setFactory({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetSingletons();
        LocalNotificationsPlugin::setPluginRegistrantCallback(nullptr);
        UserNotificationCenter::current().setDelegate(nullptr);
        PushSdk::setNotificationTapHandler({});
        ChatPushPlugin::sharedInstance().resetForTest();
        ravuJsApi::setServices({});
        DailyGoldNavigationUtil::setServices({});
        EventBus::eventBus().resetForTest();
        qunsetenv("RAVU_DEMO_SIGN_IN");
        SandboxClockTest::TearDown();
    }
    static void resetSingletons() { started_app::resetSingletons(); }

    /// The Runner's start: its version, the plug-ins, then App on the engine; then on to the tab
    /// shell (a later run: the onboarding was seen, unless firstLaunch).
    bool startToTabShell(const QStringList& links = {}, bool firstLaunch = false)
    {
        setHostVersion();
        storage().open();
        if (!firstLaunch)
            OnboardingController::saveLocalOnboardingKey();
        storage().reopen();
        KeyValueStorage::resetForTest();
        // What host/main.cpp installs around App: the web view's module, a demo run's marks and the
        // link host.
        installHostWebView();
        prepareDemoRun();
        deepLinks = std::make_unique<DeepLinkHost>(links);
        if (deepLinks->handedToRunningInstance())
            return false;
        std::optional<bool> started;
        AppDelegate delegate(engine.get(), MethodChannelRegistry::instance(), [&](const std::optional<QVariantMap>&) {
            appMain(*engine, [&](bool ok) { started = ok; });
            return true;
        });
        if (!delegate.didFinishLaunching(std::nullopt))
            return false;
        if (!QTest::qWaitFor([&] { return started.has_value(); }, 5000) || !*started)
            return false;
        return reaches([&] { return Router::instance().currentRoute() == QLatin1String("/") && item(QStringLiteral("navBarPage")); });
    }
    QQuickItem* item(const QString& name) const { return started_app::shownIn(*engine, name); }
    bool reaches(const std::function<bool()>& p, int limitMs = 10000) { return started_app::runFramesUntil(time(), p, limitMs); }
    bool routeBecomes(const QString& route)
    {
        return reaches([&] { return Router::instance().currentRoute() == route; });
    }
    /// The top entry (a sheet or dialog included) is named so.
    bool sheetBecomes(const QString& name)
    {
        return reaches([&] {
            const auto top = Router::instance().top();
            return top && top->name == name;
        });
    }

    RecordingAnalyticsSdk analytics;
    ScopedVendor<AnalyticsSdk> useAnalytics{analytics};
    RecordingPerformanceMonitor performance;
    ScopedVendor<PerformanceMonitor> usePerformance{performance};
    RecordingPushSdk push;
    ScopedVendor<PushSdk> usePush{push};
    std::unique_ptr<QQmlApplicationEngine> engine;
    std::unique_ptr<DeepLinkHost> deepLinks;
};

} // namespace

TEST(AppWiringList, EveryInjectionPointOfTheSourcesIsInTheCheckedListAndNoneIsStale)
{
    const QList<Row> rows = checkedList();
    ASSERT_FALSE(rows.isEmpty()) << "app/injection_points.tsv is missing";
    const QStringList kinds{"startup", "entry", "default", "instance", "listener", "session", "page", "service"};
    const QStringList listenerKinds{"listener", "session", "page"};
    QStringList listed;
    for (const Row& r : rows) {
        EXPECT_TRUE(kinds.contains(r.kind)) << r.point.toStdString() << ": unknown kind " << r.kind.toStdString();
        EXPECT_FALSE(r.note.isEmpty()) << r.point.toStdString() << ": say where it is filled";
        listed << r.point;
    }
    EXPECT_EQ(listed.removeDuplicates(), 0);
    const auto kindOf = [&](const QString& point) {
        for (const Row& r : rows)
            if (r.point == point)
                return r.kind;
        return QString();
    };

    // Setters, and the entries of the sets of services they take.
    QStringList declared;
    for (const Declaration& d : scanDeclarations()) {
        declared << d.point;
        // A vendor interface's setInstance is its slot.
        const QString slotName = QStringLiteral("VendorSlot<%1>").arg(d.point.section(QStringLiteral("::"), 0, 0));
        EXPECT_TRUE(listed.contains(d.point) || (d.point.endsWith(QLatin1String("::setInstance")) && listed.contains(slotName)))
            << d.point.toStdString() << " (" << d.header.toStdString() << ") is an injection point missing from app/injection_points.tsv";
        for (const QString& member : functionMembers(d.text, d.parameterType)) {
            const QString entry = d.point + QLatin1Char('.') + member;
            EXPECT_TRUE(!listed.contains(entry) || kindOf(entry) == QLatin1String("entry") || kindOf(entry) == QLatin1String("startup"))
                << entry.toStdString() << " must be of kind entry or startup";
        }
    }

    // Vendor slots: each is the Runner's (startup) or its stand-in with a reason (default).
    const QStringList vendorSlotNames = vendorSlots();
    EXPECT_GE(vendorSlotNames.size(), 23);
    for (const QString& slotName : vendorSlotNames)
        EXPECT_TRUE(kindOf(slotName) == QLatin1String("startup") || kindOf(slotName) == QLatin1String("default"))
            << slotName.toStdString() << " is missing from app/injection_points.tsv as startup or default";

    // Bus listeners: every subscription of a file, any event type, reports under a listed name.
    QStringList listenerNames;
    for (const ListenerFile& f : busListeners()) {
        QStringList names;
        for (const QString& name : f.reported)
            if (!declared.contains(name) && !declared.contains(name.section(QLatin1Char('.'), 0, 0)))
                names << name;
        EXPECT_GE(names.size(), f.subscriptions)
            << f.file.toStdString() << " subscribes " << f.subscriptions << " times on an event bus but reports "
            << names.size() << " listeners (" << names.join(QStringLiteral(", ")).toStdString() << ")";
        for (const QString& name : names) {
            EXPECT_TRUE(listenerKinds.contains(kindOf(name)))
                << f.file.toStdString() << " reports the listener " << name.toStdString() << ", which app/injection_points.tsv lacks";
            listenerNames << name;
        }
    }

    // Services: listed, and registered by some production code.
    const QStringList lookups = serviceLookups();
    for (const QString& lookup : lookups) {
        EXPECT_TRUE(listed.contains(lookup)) << lookup.toStdString() << " is looked up but missing from app/injection_points.tsv";
        const QString type = lookup.section(QLatin1Char('<'), 1).section(QLatin1Char('>'), 0, 0);
        EXPECT_TRUE(isRegisteredSomewhere(type)) << type.toStdString() << " is looked up in Get but nothing registers it";
    }

    for (const Row& r : rows) {
        bool present = false;
        if (listenerKinds.contains(r.kind))
            present = listenerNames.contains(r.point);
        else if (r.kind == QLatin1String("service"))
            present = lookups.contains(r.point);
        else if (r.point.startsWith(QLatin1String("VendorSlot<")))
            present = vendorSlotNames.contains(r.point);
        else
            present = declared.contains(r.point.contains(QLatin1Char('.')) ? r.point.section(QLatin1Char('.'), 0, 0) : r.point);
        EXPECT_TRUE(present) << r.point.toStdString() << " is listed but no longer in the sources";
    }
}

namespace {
// The vendor slots the Runner fills, by their names in the list: whether the slot now holds more
// than its recording stand-in (a test's recorder of the same kind is a stand-in too).
template<class Interface, class Recorder>
std::pair<QString, std::function<bool()>> vendorSlot(const char* name)
{
    return {QStringLiteral("VendorSlot<%1>").arg(QLatin1String(name)), [] {
                Interface& current = Interface::instance();
                return typeid(current) != typeid(Recorder);
            }};
}

const QHash<QString, std::function<bool()>>& runnerVendorSlots()
{
    static const QHash<QString, std::function<bool()>> vendorSlotNames{
        vendorSlot<Clipboard, RecordingClipboard>("Clipboard"),
        vendorSlot<UrlLauncher, RecordingUrlLauncher>("UrlLauncher"),
        vendorSlot<Connectivity, RecordingConnectivity>("Connectivity"),
        vendorSlot<DeviceInfo, RecordingDeviceInfo>("DeviceInfo"),
        vendorSlot<PackageInfo, RecordingPackageInfo>("PackageInfo"),
        vendorSlot<LocalNotifications, RecordingLocalNotifications>("LocalNotifications"),
        vendorSlot<ShareSheet, RecordingShareSheet>("ShareSheet"),
        vendorSlot<ChatSdk, RecordingChatSdk>("ChatSdk"),
        vendorSlot<ChatPush, RecordingChatPush>("ChatPush"),
    };
    return vendorSlotNames;
}

// After a start, each point of these kinds reported itself filled, with every entry that is not
// of kind entry; a startup vendor slot holds more than its recording stand-in.
void expectFilled(const QList<Row>& rows, const QStringList& kindsToCheck)
{
    QStringList entries;
    for (const Row& r : rows)
        if (r.kind == QLatin1String("entry"))
            entries << r.point;
    QHash<QString, QString> headers;
    QHash<QString, QString> types;
    for (const Declaration& d : scanDeclarations()) {
        headers.insert(d.point, d.text);
        types.insert(d.point, d.parameterType);
    }
    const QStringList registered = getRegisteredTypeNames();
    for (const Row& r : rows) {
        const std::string name = r.point.toStdString();
        if (r.kind == QLatin1String("service")) {
            if (kindsToCheck.contains(QStringLiteral("startup")) && r.note == QLatin1String("startup")) {
                const QString type = r.point.section(QLatin1Char('<'), 1).section(QLatin1Char('>'), 0, 0);
                EXPECT_TRUE(registered.contains(type)) << name << ": nothing registered";
            }
            continue;
        }
        if (!kindsToCheck.contains(r.kind) || (r.point.contains(QLatin1Char('.')) && r.kind == QLatin1String("startup")))
            continue;
        if (r.point.startsWith(QLatin1String("VendorSlot<"))) {
            const auto check = runnerVendorSlots().constFind(r.point);
            if (check == runnerVendorSlots().constEnd())
                ADD_FAILURE() << name << " is a startup slot without a check in runnerVendorSlots()";
            else
                EXPECT_TRUE((*check)()) << name << " still holds its recording stand-in (" << r.note.toStdString() << ")";
            continue;
        }
        EXPECT_EQ(InjectionPoints::isFilled(r.point).value_or(false) || InjectionPoints::emptyEntries(r.point).size() > 0, true)
            << name << " was never filled (" << r.note.toStdString() << ")";
        for (const QString& empty : InjectionPoints::emptyEntries(r.point))
            EXPECT_TRUE(entries.contains(r.point + QLatin1Char('.') + empty)) << name << "." << empty.toStdString() << " is empty";
        // Every entry of the set is reported, so a new one cannot be left out.
        const QStringList members = functionMembers(headers.value(r.point), types.value(r.point));
        if (members.isEmpty())
            continue;
        QStringList reported = InjectionPoints::entries(r.point);
        QStringList expected = members;
        reported.sort();
        expected.sort();
        EXPECT_EQ(reported, expected) << name << " reports other entries than its struct declares";
    }
}
} // namespace

TEST_F(AppWiringTest, AProductionStartFillsEveryInjectionPoint)
{
    ASSERT_TRUE(startToTabShell());
    expectFilled(checkedList(), {QStringLiteral("startup"), QStringLiteral("listener")});
}

TEST_F(AppWiringTest, ASignedInStartStartsTheChatAndItsListener)
{
    qputenv("RAVU_DEMO_SIGN_IN", "1");
    ASSERT_TRUE(startToTabShell());
    ASSERT_TRUE(reaches([] { return UserSession::signedIn(); }));
    EXPECT_TRUE(reaches([] { return InjectionPoints::isFilled(QStringLiteral("IMInitService::onMessageEvent")).value_or(false); }))
        << "the chat never started after sign-in";
    expectFilled(checkedList(), {QStringLiteral("session")});
}

TEST_F(AppWiringTest, ADemoRunOpensSignedInOnTheShellEvenOnItsFirstLaunch)
{
    qputenv("RAVU_DEMO_SIGN_IN", "1");
    ASSERT_TRUE(startToTabShell({}, true)) << "the first-launch pages stood in the way: " << Router::instance().currentRoute().toStdString();
    ASSERT_TRUE(reaches([] { return UserSession::signedIn(); }));
    // Nothing leads on to Log In once the user is in.
    EXPECT_FALSE(reaches([] { return Router::instance().currentRoute() == QLatin1String("/login"); }, 1500));
    EXPECT_EQ(Router::instance().currentRoute(), QStringLiteral("/"));
}

TEST_F(AppWiringTest, TheRunnersRequestsCarryTheAppVersion)
{
    ASSERT_TRUE(startToTabShell());
    const QStringList version = QString::fromLatin1(hostVersionText()).split(QLatin1Char('+'));
    int checked = 0;
    for (const SandboxRecord& record : sandbox().received()) {
        if (record.type != SandboxRecord::Type::Http || !record.path.startsWith(QLatin1String("/v1/")))
            continue;
        EXPECT_EQ(sandboxHeader(record.headers, "app-version-name"), version.value(0).toUtf8()) << record.path.toStdString();
        EXPECT_EQ(sandboxHeader(record.headers, "app-version-code"), version.value(1).toUtf8()) << record.path.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(AppWiringTest, TheWebBridgeJumpsWhereItsTargetsSay)
{
    ASSERT_TRUE(startToTabShell());
    RavuBottomNavBarController* bar = RavuBottomNavBarController::find();
    ASSERT_NE(bar, nullptr);
    ravuJsApi api(QStringLiteral("https://www.example.test/h5/activity"), nullptr);

    Router::instance().toNamed(QStringLiteral("/ravu/im/imAnnouncementListPage"));
    ASSERT_TRUE(routeBecomes(QStringLiteral("/ravu/im/imAnnouncementListPage")));
    api.jumpTo(QStringLiteral("/spotTrade"));
    EXPECT_TRUE(routeBecomes(QStringLiteral("/"))) << "the page over the shell closes";
    EXPECT_EQ(bar->currentIndex(), RavuBottomNavBarController::positionOf(BottomTabId::trade));

    api.jumpTo(QStringLiteral("/myMvtCard"));
    EXPECT_TRUE(reaches([&] { return bar->currentIndex() == RavuBottomNavBarController::positionOf(BottomTabId::asset)
                                     || Router::instance().currentRoute() == QLatin1String("/login"); }));

    Router::instance().popUntil(QStringLiteral("/"));
    // A card call needs the opening parameters first, and a guest has none: no identity sheet opens.
    api.jumpTo(QStringLiteral("/getMvtCard"));
    EXPECT_FALSE(sheetBecomes(QStringLiteral("visaConfirmIdentitySheet")));
    Router::instance().popUntil(QStringLiteral("/"));
    api.jumpTo(QStringLiteral("/nodePlanShare"));
    EXPECT_TRUE(reaches([] { return Router::instance().isDialogOpen(); })) << "the node poster sheet";
    Router::instance().popUntil(QStringLiteral("/"));

    api.jumpTo(QStringLiteral("/ShareLogin"));
    EXPECT_TRUE(routeBecomes(QStringLiteral("/login")));
    const auto jump = AuthorizeController::instance().loginJumpPage();
    ASSERT_TRUE(jump.has_value()) << "after sign-in the user returns to the page";
    EXPECT_EQ(jump->arguments.value_or(QVariantMap()).value(QStringLiteral("url")).toString(), api.pageUrl());
}

// A signed-in user without identity verification taps a page's "get a card": the app asks the card
// service for the opening parameters, then says verification comes first; its button leads there.
TEST_F(AppWiringTest, AnUnverifiedUsersCardCallFromAPageShowsTheOpeningReminder)
{
    ASSERT_TRUE(startToTabShell());
    ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
    ASSERT_TRUE(reaches([] { return UserSession::signedIn(); }));
    const QString openParams = QStringLiteral("/v1/spot/account/visa/open/params");
    const auto asked = [&] {
        QStringList types;
        for (const SandboxRecord& r : sandbox().received())
            if (r.type == SandboxRecord::Type::Http && r.path == openParams)
                types << r.query.queryItemValue(QStringLiteral("cardType"));
        return types;
    };
    // The reminder among the dialogs on screen (a home pop-up may stand beside it).
    const auto reminder = [&]() -> QQuickItem* {
        const QList<QObject*> roots = engine->rootObjects();
        auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constLast());
        if (!window)
            return nullptr;
        for (QQuickItem* dialog : shownItems(window->contentItem(), QStringLiteral("alertBasic"))) {
            const QList<QQuickItem*> titles = shownItems(dialog, QStringLiteral("alertTitle"));
            if (!titles.isEmpty() && titles.first()->property("text").toString() == QLatin1String("Card Opening Reminder"))
                return dialog;
        }
        return nullptr;
    };
    ravuJsApi api(SpeedTestDomainManager::instance().h5BaseUrl() + QStringLiteral("/en/activity"), nullptr);
    const qsizetype before = asked().size();
    api.jumpTo(QStringLiteral("/getMvtCard"));
    api.jumpTo(QStringLiteral("/getMvtCard"));
    ASSERT_TRUE(reaches([&] { return reminder() != nullptr; }));
    EXPECT_EQ(asked().mid(before), QStringList{QString()}) << "one request, without a card type";
    QQuickItem* dialog = reminder();
    const QList<QQuickItem*> content = shownItems(dialog, QStringLiteral("alertContent"));
    ASSERT_EQ(content.size(), 1);
    EXPECT_EQ(content.first()->property("text").toString(),
              QStringLiteral("Please complete basic KYC verification before applying for MVT Card."));
    const QList<QQuickItem*> oks = shownItems(dialog, QStringLiteral("alertPositive"));
    ASSERT_EQ(oks.size(), 1);
    EXPECT_TRUE(shownItems(dialog, QStringLiteral("alertNegative")).isEmpty()) << "one button";
    QQuickItem* ok = oks.first();
    const QList<QQuickItem*> label = shownItems(ok, QStringLiteral("alertPositiveLabel"));
    ASSERT_EQ(label.size(), 1);
    EXPECT_EQ(label.first()->property("text").toString(), QStringLiteral("Go to Verification"));
    // The new account's home pop-ups may come up over it, so its button is pressed directly.
    ASSERT_TRUE(QMetaObject::invokeMethod(ok, "pressed"));
    EXPECT_TRUE(routeBecomes(QStringLiteral("/kyc/verifyPage"))) << Router::instance().currentRoute().toStdString();
    EXPECT_EQ(Router::instance().parameters().value(QStringLiteral("fromVisa")), QStringLiteral("true"));
}

TEST_F(AppWiringTest, TheFlashSaleEntryRefreshesTheKycStatusAndCountsIt)
{
    qputenv("RAVU_DEMO_SIGN_IN", "1");
    ASSERT_TRUE(startToTabShell());
    ASSERT_TRUE(reaches([] { return UserSession::signedIn(); }));
    KycStatusService* kyc = Get::find<KycStatusService>();
    // The home page refreshes the status as it starts too: count the entry's own refresh.
    const auto infoRequests = [&] {
        int n = 0;
        for (const SandboxRecord& r : sandbox().received())
            n += r.path == QLatin1String("/v1/user/xkyc/real/auth/info") ? 1 : 0;
        return n;
    };
    const int before = infoRequests();
    AppErrorZone::run(DailyGoldNavigationUtil::navigateToSeckill(QStringLiteral("7"), QStringLiteral("3")));
    // Basic verification counts: on to the inviter check (the demo account has none), not the rules.
    ASSERT_TRUE(reaches([&] { return infoRequests() > before && kyc->kycAuthStatus() == UserKycAuthStatus::basicVerification; }));
    EXPECT_EQ(kyc->kycCountry(), QStringLiteral("VN"));
    EXPECT_TRUE(reaches([&] {
        for (const SandboxRecord& r : sandbox().received())
            if (r.path == QLatin1String("/v1/invite/public/invite/direct/father_v2"))
                return true;
        return false;
    })) << "a verified user goes on to the inviter check";
}

TEST_F(AppWiringTest, ConfirmingAPopUpWithALinkOpensIt)
{
    qputenv("RAVU_DEMO_SIGN_IN", "1");
    ASSERT_TRUE(startToTabShell());
    // The signed-in user on the tab shell gets the home pop-up; its confirming button has a link.
    ASSERT_TRUE(reaches([&] { return item(QStringLiteral("okDialogOk")) != nullptr; }));
    QQuickItem* ok = item(QStringLiteral("okDialogOk"));
    // A dialog takes taps once a double tap's interval has passed since it came up.
    ASSERT_TRUE(reaches([&] {
        QQuickItem* frame = item(QStringLiteral("routeOverlay"));
        return frame && frame->property("settled").toBool();
    }));
    // The sandbox's link is on a site of its own, not the app's: it opens in the browser (a recorder
    // here, so no browser starts).
    RecordingUrlLauncher browser;
    ScopedVendor<UrlLauncher> useBrowser(browser);
    QTest::mouseClick(ok->window(), Qt::LeftButton, {}, ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
    EXPECT_TRUE(reaches([&] {
        return browser.launched().contains(QUrl(QStringLiteral("https://www.example-ravu.com/support/announcement/301")));
    }));
    EXPECT_NE(Router::instance().currentRoute(), QLatin1String("/webView"));
}

TEST_F(AppWiringTest, MessageBusEventsReachTheNavigationController)
{
    ASSERT_TRUE(startToTabShell());
    const QVariantMap group{{QStringLiteral("groupID"), QStringLiteral("g1")}};
    EventBus::eventBus().fire(MessageEvent{201, group});
    EXPECT_TRUE(routeBecomes(QStringLiteral("/ravu/im/imAnnouncementListPage")));
    EXPECT_EQ(Router::instance().arguments().toMap().value(QStringLiteral("groupInfo")).toMap(), group);
    EventBus::eventBus().fire(MessageEvent{210, QVariantMap{{QStringLiteral("groupInfo"), group}}});
    EXPECT_TRUE(routeBecomes(QStringLiteral("/ravu/im/imMutedMembersListPage")));
    EventBus::eventBus().fire(MessageEvent{220, {}});
    EXPECT_TRUE(sheetBecomes(QStringLiteral("visaApplyVirtualCardSheet")));
}

TEST_F(AppWiringTest, ATappedNotificationGoesWhereItSays)
{
    // A chat push opens its chat only once the chat service has signed in.
    qputenv("RAVU_DEMO_SIGN_IN", "1");
    ASSERT_TRUE(startToTabShell());
    ASSERT_TRUE(reaches([] { return !ChatSdk::instance().loginUser().isEmpty(); })) << "the chat never signed in";
    // A link push opens its link through the URL router.
    push.simulateNotificationTap(QStringLiteral(R"({"clickUrl":"/ravu/im/imMembersListPage","messageId":"m-1"})"));
    EXPECT_TRUE(routeBecomes(QStringLiteral("/ravu/im/imMembersListPage")));
    EXPECT_TRUE(reaches([&] {
        for (const VendorCall& call : analytics.callsOf(QStringLiteral("logEvent")))
            if (call.args.value(QStringLiteral("name")) == QLatin1String("push_click")
                && call.args.value(QStringLiteral("parameters")).toObject().value(QStringLiteral("push_id")) == QLatin1String("m-1"))
                return true;
        return false;
    })) << "push_click is logged with the push id";

    // A chat push opens the message centre, then the chat of its conversation.
    push.simulateNotificationTap(QStringLiteral(R"({"conversationID":"group_42"})"));
    EXPECT_TRUE(routeBecomes(QStringLiteral("/home/message/messageChatPage")));
    EXPECT_TRUE(RouteHistoryManager::instance().containsAnyRoute({QStringLiteral("/home/message/messageList")}));

    // A tap the Runner receives reaches the app through the chat push plug-in's channel.
    Router::instance().popUntil(QStringLiteral("/"));
    ChatPushPlugin::sharedInstance().handleNotificationTap(QStringLiteral(R"({"clickUrl":"/ravu/im/imAnnouncementListPage"})"));
    EXPECT_TRUE(routeBecomes(QStringLiteral("/ravu/im/imAnnouncementListPage")));
}

TEST_F(AppWiringTest, AChatPushThatOpenedTheAppGoesWhereItSaysOnceTheAppListens)
{
    // The tap comes before the Runner registered its plug-ins: the plug-in keeps it.
    ChatPushPlugin::sharedInstance().handleNotificationTap(QStringLiteral(R"({"clickUrl":"/ravu/im/imAnnouncementListPage"})"));
    startToTabShell();
    EXPECT_TRUE(routeBecomes(QStringLiteral("/ravu/im/imAnnouncementListPage")));
    EXPECT_TRUE(ChatPushPlugin::sharedInstance().undeliveredTaps().isEmpty());
}

TEST_F(AppWiringTest, ALinkOnTheRunnersCommandLineOpensItsPage)
{
    ASSERT_TRUE(startToTabShell({QStringLiteral("ravuex://app.com/ravu/im/imMembersListPage")}));
    EXPECT_TRUE(routeBecomes(QStringLiteral("/ravu/im/imMembersListPage")));
}
