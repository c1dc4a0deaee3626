/*
 * Holds the selected tab and acts on the app-wide message events that need a dialog, a sheet or a
 * route. onInit subscribes to the login state and the event bus, then starts the whitelist check
 * and the app-info log line; onClose cancels both subscriptions. Each event goes through the
 * switch in onMessageEvent, which starts a coroutine where user input or a request has to be
 * awaited. Codes 231 and 232 just set _physicalCardFlow, which the later card and identity sheets
 * read, so they must come before the event that opens the sheet.
 */
#include "features/main/nav/nav_controller.h"

#include "common/service/user_session.h"
#include "features/ai/repository/ai_repository.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/widgets/visa_apply_virtual_card_sheet.h"
#include "features/visa/widgets/visa_sheet_entries.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/log_service.h"
#include "common/log/logger.h"
#include "common/log/log_zip_uploader.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/common_util.h"
#include "common/utils/device_utils.h"
#include "common/utils/media_picker.h"
#include "common/utils/network_monitor.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/constant/router_name.h"
#include "common/widgets/alert.h"
#include "features/message/controller/add_group_person_sheet.h"
#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "common/service/event_bus.h"
#include "l10n/locale_controller.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/core/ordered_json.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"
#include "platform/vendors/chat/chat_sdk.h"

#include <QDateTime>
#include <QPointer>

namespace {

const bool kNavControllerRegistered = PageControllerRegistry::add<NavController>();

const QString kMessageListener = QStringLiteral("NavController::msgListen");

// A payload that is not a map, or has no groupID, gives an empty string.
QString groupIdOf(const QVariant& payload)
{
    return payload.toMap().value(QStringLiteral("groupID")).toString();
}

} // namespace

NavController* NavController::find()
{
    return Get::tryFind<NavController>();
}

void NavController::switchTab(int index)
{
    // Positions run from 0 to 4. Anything else, and the tab already selected, is ignored without
    // touching the bar.
    if (index < 0 || index > 4 || index == _currentIndex)
        return;
    // Tab 4 needs a signed-in user. Signed out on tab 2, switchTab(4) pushes the login route and
    // leaves tab 0 selected beneath it, so going back does not land on tab 4.
    if (index == 4 && !UserSession::signedIn()) {
        Router::instance().push(kLoginRoute);
        index = 0;
    }
    // The bar may have moved without this controller (a tap), so the position is shown even when the
    // index stays.
    updateProperty(this, _currentIndex, index, &NavController::currentIndexChanged);
    if (RavuBottomNavBarController* bar = RavuBottomNavBarController::find())
        bar->showPosition(index);
}

// 232 turns the flag on, 231 turns it off, and any other code keeps its value.
void NavController::onMessageEvent(int code)
{
    const bool physical = code == 232 ? true : code == 231 ? false : _physicalCardFlow;
    updateProperty(this, _physicalCardFlow, physical, &NavController::physicalCardFlowChanged);
}

// The type of event.data depends on the code: the cases read it as a map or pass it on whole, so a
// sender has to match the case it addresses. The handler itself returns at once; awaited work runs
// in the error zone. Unlisted codes are ignored.
void NavController::onMessageEvent(const MessageEvent& event)
{
    const QVariant& data = event.data;
    switch (event.msg_type) {
    case 201:
        Router::instance().toNamed(QStringLiteral("/ravu/im/imAnnouncementListPage"), QVariantMap{{QStringLiteral("groupInfo"), data}});
        break;
    case 203:
        SetGroupNameDialogController::show(data.toMap());
        break;
    // 204 dismisses the group for everyone and 205 leaves it; the coroutine tells them apart by
    // the code.
    case 204:
    case 205:
        AppErrorZone::run(confirmGroupAction(event.msg_type, groupIdOf(data)));
        break;
    case 206:
    case 210: {
        const QVariantMap in = data.toMap();
        const QVariantMap args{{QStringLiteral("groupInfo"), in.value(QStringLiteral("groupInfo"))},
                               {QStringLiteral("memberInfoList"), in.value(QStringLiteral("memberInfoList"))}};
        Router::instance().toNamed(event.msg_type == 206 ? QStringLiteral("/ravu/im/imMembersListPage")
                                                     : QStringLiteral("/ravu/im/imMutedMembersListPage"),
                                   args);
        break;
    }
    case 211:
        AppErrorZone::run(selImGroupFace(data.toMap()));
        break;
    case 216:
    case 217:
        AppErrorZone::run(confirmMessageAction(event.msg_type, data.toMap()));
        break;
    case 218:
        AppErrorZone::run(getKYCCheck());
        break;
    case 220:
        AppErrorZone::run(VisaApplyVirtualCardSheet::show(_physicalCardFlow));
        break;
    case 231:
    case 232:
        onMessageEvent(event.msg_type);
        break;
    default:
        break;
    }
}

// Can be called repeatedly: an active subscription is kept, as a second one would handle each
// event twice and open two dialogs.
void NavController::msgListen()
{
    if (_messageEventSubscription.isActive())
        return;
    _messageEventSubscription = eventBus().on<MessageEvent>([this](const MessageEvent& e) { onMessageEvent(e); });
    InjectionPoints::report(kMessageListener, true);
}

QCoro::Task<> NavController::confirmGroupAction(int code, QString groupId)
{
    const bool dismiss = code == 204;
    AlertOptions options;
    options.title = LtRuntime::textByKey(dismiss ? QStringLiteral("im_dismiss_group") : QStringLiteral("im_delete_and_exit"));
    options.content = LtRuntime::textByKey(dismiss ? QStringLiteral("im_confirm_dismiss_group") : QStringLiteral("im_confirm_delete_and_exit"));
    options.negativeText = LtRuntime::textByKey(QStringLiteral("cancel"));
    // The dialog can outlive this controller, so the button holds a guarded pointer and does
    // nothing once the controller is gone.
    QPointer<NavController> self(this);
    // Confirm closes nothing by itself: a refused dismiss or quit leaves the dialog up.
    options.positiveOnPressed = [self, dismiss, groupId]() {
        // The button handler returns before the request is done. Pointer, choice and group id are
        // therefore parameters, copied into the coroutine frame, and not captures of a lambda that
        // is destroyed straight away.
        if (self)
            AppErrorZone::run([](QPointer<NavController> self, bool dismiss, QString groupId) -> QCoro::Task<> {
                ChatSdk& chat = ChatSdk::instance();
                ChatResult result;
                if (dismiss)
                    result = co_await chat.dismissGroup(groupId);
                else
                    result = co_await chat.quitGroup(groupId);
                if (!result.ok())
                    co_return; // the dialog stays open
                // Leaving a group also removes its conversation. That step comes after the quit
                // has succeeded, and an exception from it is logged and goes no further, so the
                // user still gets out of the closed group's pages.
                if (!dismiss) {
                    try {
                        co_await chat.deleteConversation(QStringLiteral("group_") + groupId);
                    } catch (const std::exception& e) {
                        logger.d(QStringLiteral("删除群聊会话时出错: ") + QString::fromUtf8(e.what()));
                    }
                }
                // Takes down the dialog along with the pages above the first route; the message
                // list then opens on top of that route.
                Router::instance().popUntilFirst();
                if (self)
                    co_await self->openMessageListLater();
            }(self, dismiss, groupId));
    };
    co_await showBasicDialog(LtRuntime::textByKey(QStringLiteral("confirm")), std::move(options));
}

QCoro::Task<> NavController::confirmMessageAction(int code, QVariantMap payload)
{
    const bool recall = code == 217;
    // Null when the payload carries no object under this key; the confirm button then just closes
    // the alert.
    QPointer<QObject> provider = payload.value(QStringLiteral("dataProvider")).value<QObject*>();
    const QString message = payload.value(QStringLiteral("message")).toString();
    AlertOptions options;
    options.title = LtRuntime::textByKey(recall ? QStringLiteral("chat_message_recall_hint") : QStringLiteral("chat_message_delete_hint"));
    options.content = LtRuntime::textByKey(recall ? QStringLiteral("chat_message_recall_confirm") : QStringLiteral("chat_message_delete_confirm"));
    options.negativeText = LtRuntime::textByKey(QStringLiteral("cancel"));
    options.positiveOnPressed = [provider, recall, message]() {
        // The chat page may have closed while the dialog was up; then there is nothing to change.
        if (provider)
            QMetaObject::invokeMethod(provider.data(), recall ? "recallMessage" : "deleteMessage", Q_ARG(QString, message));
        // Closes without waiting for an outcome, unlike the group dialog above.
        closeAlert();
    };
    co_await showBasicDialog(LtRuntime::textByKey(recall ? QStringLiteral("chat_menu_recall") : QStringLiteral("confirm")),
                             std::move(options));
}

// Chains source choice, picking, cropping, upload and the group update. Each step needs the one
// before it, and giving up or failing at any point ends the chain before setGroupInfo, so the
// group is changed last or not at all.
QCoro::Task<> NavController::selImGroupFace(QVariantMap groupInfo)
{
    RoutePage sheet;
    sheet.component = QUrl(QStringLiteral("qrc:/App/common/widgets/SelectPickerMedia.qml"));
    sheet.properties = {{QStringLiteral("showCancel"), true}, {QStringLiteral("alignment"), int(Qt::AlignHCenter)}};
    const QVariant chosen = co_await Router::instance().bottomSheet(sheet);
    const QString choice = chosen.toString();
    // A sheet closed without a choice ends up here too, as its result is neither word.
    if (choice != QLatin1String("camera") && choice != QLatin1String("album"))
        co_return;
    // The camera waits for its permission; the album is picked at once.
    const ImageSource source = choice == QLatin1String("camera") ? ImageSource::camera : ImageSource::gallery;
    QCoro::Task<std::optional<QString>> picking = MediaPicker::pickAllowedImage(QPointer<const QObject>(this), source, false);
    const std::optional<QString> picture = co_await picking;
    if (!picture)
        co_return;
    // The cropper only crops: it closes with the cropped file, and the upload runs here.
    RoutePage cropper;
    cropper.component = QUrl(QStringLiteral("qrc:/App/features/message/widgets/SetGroupFaceDialog.qml"));
    cropper.properties = {{QStringLiteral("groupInfo"), groupInfo},
                          {QStringLiteral("picturePath"), *picture},
                          {QStringLiteral("cropOnly"), true}};
    DialogOptions options;
    options.name = QStringLiteral("setGroupFaceDialog");
    QCoro::Task<QVariant> cropping = Router::instance().dialog(cropper, options);
    const QString cropped = (co_await cropping).toString();
    if (cropped.isEmpty())
        co_return;
    const QString url = co_await baseUploadImage(cropped, 1);
    if (url.isEmpty())
        co_return; // the group keeps its picture
    ChatGroupUpdate update;
    update.groupID = groupInfo.value(QStringLiteral("groupID")).toString();
    update.groupType = groupInfo.value(QStringLiteral("groupType")).toString();
    update.faceUrl = url;
    QCoro::Task<ChatResult> setting = ChatSdk::instance().setGroupInfo(std::move(update));
    const ChatResult result = co_await setting;
    // Announces the new picture's address once the chat service has accepted it. This controller's
    // own switch has no case for 212, so the event does not come back into this flow.
    if (result.ok())
        eventBus().fire(MessageEvent{212, url});
}

// Uses no member after the wait, so it does not matter if the controller closes during the 300 ms.
// The delay runs on the shared Clock, not on a timer of its own.
QCoro::Task<> NavController::openMessageListLater()
{
    co_await Clock::instance().delay(300);
    Router::instance().toNamed(QStringLiteral("/home/message/messageList"));
}

QCoro::Task<> NavController::getKYCCheck()
{
    QCoro::Task<std::optional<VisaKycCheckEntity>> check = VisaRepository::getKYCCheck();
    const std::optional<VisaKycCheckEntity> result = co_await check;
    if (!result)
        co_return;
    const QString status = result->physicalApplyStatus;
    // The second argument is false just for UNALLOCATED; every other status, an empty one
    // included, gives true.
    VisaConfirmIdentitySheet::show(true, status != QLatin1String("UNALLOCATED"), status, _physicalCardFlow);
}

void NavController::onInit()
{
    BaseController::onInit();
    // Without a registered user service there is no login subscription, and onLoginState is not
    // called from here.
    if (UserService* user = Get::tryFind<UserService>()) {
        _login = user->isLoginStream().listen([this](const bool& isLogin) { AppErrorZone::run(onLoginState(isLogin)); });
    }
    msgListen();
    const QVariantMap args = Router::instance().arguments().toMap();
    // Both tests are needed: toBool alone also accepts the number 1 or the text "true", while the
    // type test lets through a real bool alone.
    if (args.value(QStringLiteral("isLogin")).toBool() && args.value(QStringLiteral("isLogin")).metaType().id() == QMetaType::Bool)
        Router::instance().replace(kLoginRoute);
    AppErrorZone::run(checkLogUploadWhite());
    AppErrorZone::run(appInfoLog());
}

void NavController::onClose()
{
    // The callback captures this, so it has to be cancelled before the controller goes away.
    _login.cancel();
    if (_messageEventSubscription.isActive()) {
        _messageEventSubscription.cancel();
        // Reported just when a subscription was really ended, which pairs it with the report in
        // msgListen.
        InjectionPoints::report(kMessageListener, false);
    }
    BaseController::onClose();
}

// Signing out moves the user off tab 4, which needs an account, and clears the stored AI purchase
// flag; a user on another tab stays there. Signing in opens the AI account, and the returned bool
// is not used.
QCoro::Task<> NavController::onLoginState(bool isLogin)
{
    if (!isLogin) {
        if (_currentIndex == 4)
            switchTab(0);
        KeyValueStorage::instance().putBool(QStringLiteral("isBuyAi"), false);
        co_return;
    }
    QCoro::Task<bool> open = AiRepository::openAiAccount();
    co_await open;
}

// Collects the values at call time and does no waiting itself; the version is passed in because
// reading it is asynchronous. Missing values stay in the record as text, so its set of keys is
// constant: a signed-out user gives an empty uid, and an unknown country gives the word null.
OrderedJson NavController::appInfoRecord(const QString& appVersion)
{
    UserService* user = Get::tryFind<UserService>();
    const QString uid = user && user->isLogin() ? QString::number(user->getUserId()) : QString();
    const LocaleController* locale = Get::tryFind<LocaleController>();
    const std::optional<QString> code = locale ? locale->locale().countryCode() : std::nullopt;
    const QString country = code && !code->isEmpty() ? *code : QStringLiteral("null");
    SpeedTestDomainManager& lines = SpeedTestDomainManager::instance();
    // The line is read by people and tools in this key order.
    OrderedJson record = OrderedJson::object();
    const auto put = [&record](const char* key, const QString& value) { record[key] = value.toStdString(); };
    put("eventName", QStringLiteral("AppInfo"));
    put("time", Clock::instance().now().toLocalTime().toString(Qt::ISODateWithMs));
    put("networkType", NetworkMonitor::networkType().value_or(QString()));
    put("uid", uid);
    put("deviceId", DeviceUtils::cachedDeviceId());
    put("deviceInfo", QStringLiteral("ios"));
    put("countryCode", country);
    put("appVersion", appVersion);
    put("apiHost", lines.baseUrl());
    put("featureWsHost", lines.futureWsUrl());
    put("spotWsHost", lines.spotWsUrl());
    return record;
}

QCoro::Task<> NavController::appInfoLog()
{
    const QString name = co_await CommonUtil::getAppVersionName();
    const QString code = co_await CommonUtil::getAppVersionCode();
    // The version is joined as name, plus sign, code: name 1.4.0 with code 52 is logged as
    // 1.4.0+52.
    co_await MvtLog::d(dumpCompactString(appInfoRecord(name + QLatin1Char('+') + code)));
}

QCoro::Task<> NavController::checkLogUploadWhite()
{
    QCoro::Task<std::optional<bool>> check = AIAssetRepository::logWhitelist();
    const std::optional<bool> wanted = co_await check;
    // An empty optional, meaning no answer, compares unequal to true just as false does, so logs
    // are uploaded on an explicit yes alone.
    if (wanted != true)
        co_return;
    // Lives in the coroutine frame, so it lasts until the awaited upload has finished.
    LogZipUploader uploader;
    co_await uploader.upload();
}
