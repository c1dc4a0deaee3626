/*
 * Runs a feature tour from a request to its last card. A request from QML waits for a frame and
 * then goes through showTour, which checks the login and the stored status, loads the profile,
 * saves the status, puts up a layer, waits for the targets and hands the measurable steps to the
 * engine. The step table supplies order, names and text keys, while the key manager maps a step's
 * name to the item now on screen. One layer and one engine are held in file-wide pointers, and
 * clearing these is how a tour still waiting learns that it was cancelled.
 */
#include "features/user_guide/user_intro.h"

#include "common/service/auth_session.h"
#include "common/service/user_service.h"
#include "common/theme/screen_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

Q_DECLARE_LOGGING_CATEGORY(lcIntro)

namespace {

// One step's fixed data. The name is also the key that pages put on the target, and the text keys
// are spelled out because they do not always follow from it: spotPositionTab uses keys ending in
// position_btn.
struct StepRow
{
    IntroStep step;
    IntroStepType type;
    const char* name;
    const char* titleKey;
    const char* textKey;
};

// In tour order within each type.
const StepRow kSteps[] = {
    {IntroStep::futureCoinMap, IntroStepType::future, "futureCoinMap", "intro_title_future_coin_map", "intro_future_coin_map"},
    {IntroStep::futureIsolated, IntroStepType::future, "futureIsolated", "intro_title_future_isolated", "intro_future_isolated"},
    {IntroStep::futureOrderTypeBtn, IntroStepType::future, "futureOrderTypeBtn", "intro_title_future_order_type", "intro_future_order_type"},
    {IntroStep::futureOrderPriceAmount, IntroStepType::future, "futureOrderPriceAmount", "intro_title_future_order_price_amount",
     "intro_future_order_price_amount"},
    {IntroStep::futurePositionTab, IntroStepType::future, "futurePositionTab", "intro_title_future_position_tab", "intro_future_position_tab"},
    {IntroStep::futureFundRate, IntroStepType::future, "futureFundRate", "intro_title_future_fund_rate", "intro_future_fund_rate"},
    {IntroStep::futureMoreBtn, IntroStepType::future, "futureMoreBtn", "intro_title_future_more_btn", "intro_future_more_btn"},
    {IntroStep::spotCoinMap, IntroStepType::spot, "spotCoinMap", "intro_title_spot_coin_map", "intro_spot_coin_map"},
    {IntroStep::spotOrderType, IntroStepType::spot, "spotOrderType", "intro_title_spot_order_type", "intro_spot_order_type"},
    {IntroStep::spotOrderPriceAmount, IntroStepType::spot, "spotOrderPriceAmount", "intro_title_spot_order_price_amount",
     "intro_spot_order_price_amount"},
    {IntroStep::spotPositionTab, IntroStepType::spot, "spotPositionTab", "intro_title_spot_position_btn", "intro_spot_position_btn"},
    {IntroStep::spotAssetsTab, IntroStepType::spot, "spotAssetsTab", "intro_title_spot_assets_btn", "intro_spot_assets_btn"},
    {IntroStep::assetsRateSwitch, IntroStepType::account, "assetsRateSwitch", "intro_title_assets_rate_switch", "intro_assets_rate_switch"},
    {IntroStep::assetsMapBtn, IntroStepType::account, "assetsMapBtn", "intro_title_assets_map_btn", "intro_assets_map_btn"},
    {IntroStep::assetsRechargeBtn, IntroStepType::account, "assetsRechargeBtn", "intro_title_assets_recharge_btn", "intro_assets_recharge_btn"},
    {IntroStep::assetsWithdrawBtn, IntroStepType::account, "assetsWithdrawBtn", "intro_title_assets_withdraw_btn", "intro_assets_withdraw_btn"},
    {IntroStep::assetsTransferBtn, IntroStepType::account, "assetsTransferBtn", "intro_title_assets_transfer_btn", "intro_assets_transfer_btn"},
};

// Every step needs a row in the table, since one without a row would take on the data of the
// first, futureCoinMap.
const StepRow& rowOf(IntroStep step)
{
    for (const auto& r : kSteps) {
        if (r.step == step)
            return r;
    }
    return kSteps[0];
}

// These pointers turn null by themselves when the layer or engine is destroyed, for instance
// together with its window, so a plain null test covers that case too.
QPointer<QQuickItem> g_layer;
QPointer<Intro> g_engine;
IntroStepType g_layerType = IntroStepType::spot;
// While this is empty, showTour falls back to loadUserInfo.
UserIntro::UserInfoLoader g_loader;

// Gives false when no refresh function is set, when the refresh yields nothing and when the
// profile it yields is empty.
QCoro::Task<bool> loadUserInfo()
{
    const AuthSessionServices& session = AuthSession::services();
    if (!session.refreshedUserInfo)
        co_return false;
    const std::optional<UserInfo> info = co_await session.refreshedUserInfo();
    co_return info.has_value() && !info->isEmpty();
}

QCoro::Task<bool> showTour(IntroStepType type, QPointer<QQuickItem> context);

} // namespace

// ---- steps -------------------------------------------------------------------------------------------

QString intro_steps::name(IntroStepType type)
{
    switch (type) {
    case IntroStepType::future: return QStringLiteral("future");
    case IntroStepType::spot: return QStringLiteral("spot");
    case IntroStepType::account: return QStringLiteral("account");
    }
    return {};
}

// Compares against name(), so the spelling lives in one place; a new type must be added to this
// list as well as to that switch.
std::optional<IntroStepType> intro_steps::typeFromName(const QString& n)
{
    for (IntroStepType t : {IntroStepType::future, IntroStepType::spot, IntroStepType::account}) {
        if (name(t) == n)
            return t;
    }
    return std::nullopt;
}

QList<IntroStep> intro_steps::getStepEnums(IntroStepType type)
{
    QList<IntroStep> out;
    for (const auto& r : kSteps) {
        if (r.type == type)
            out.append(r.step);
    }
    return out;
}

IntroStepType intro_steps::typeOf(IntroStep step) { return rowOf(step).type; }
QString intro_steps::name(IntroStep step) { return QString::fromLatin1(rowOf(step).name); }

std::optional<IntroStep> intro_steps::stepFromName(const QString& n)
{
    for (const auto& r : kSteps) {
        if (n == QLatin1String(r.name))
            return r.step;
    }
    return std::nullopt;
}

// Counts within the step's own type: spotCoinMap is the eighth row of the table but the first spot
// step, so its order is 1, and spotAssetsTab gets 5.
int intro_steps::order(IntroStep step) { return int(getStepEnums(typeOf(step)).indexOf(step)) + 1; }
QString intro_steps::currentKey(IntroStep step) { return name(step); }

IntroInfo intro_steps::info(IntroStep step)
{
    const StepRow& r = rowOf(step);
    return IntroInfo{LtRuntime::textByKey(QString::fromLatin1(r.titleKey)), LtRuntime::textByKey(QString::fromLatin1(r.textKey))};
}

// Shifts and grows the measured rect by amounts chosen for each step. For spotCoinMap a rect at
// (20, 300) of 100 by 40 becomes one at (15, 292) of 110 by 56, which is 5 more at each side and 8
// more above and below.
IntroFrame intro_steps::configFrame(IntroStep step, const IntroFrame& f)
{
    const qreal x = f.rect.x(), y = f.rect.y(), w = f.rect.width(), h = f.rect.height();
    const ScreenUtil& su = ScreenUtil::instance();
    // A frame built here gets radius 8 unless the case passes another; the measured frame's own
    // radius survives only where f is returned as it is.
    auto frame = [&](qreal nx, qreal ny, qreal nw, qreal nh, qreal radius = 8) { return IntroFrame{QRectF(nx, ny, nw, nh), radius}; };
    switch (step) {
    case IntroStep::futureCoinMap: return frame(x + 14, y - 8, w + 10, h + 16);
    case IntroStep::futureIsolated: return frame(x - 8, y, w + 16, h);
    // Leaves out the top 44 of the item and ends 8 below it, because y + 44 + h - 36 is y + h + 8.
    case IntroStep::futureOrderPriceAmount: return frame(x - 8, y + 44, w + 16, h - 36);
    case IntroStep::futureFundRate: return frame(x - 8, y - 8, w + 16, h + 16);
    case IntroStep::futurePositionTab:
    case IntroStep::spotPositionTab:
    case IntroStep::spotAssetsTab: return frame(x - 5, y - 7, w + 10, h + 20);
    case IntroStep::spotCoinMap: return frame(x - 5, y - 8, w + 10, h + 16);
    case IntroStep::spotOrderType: return frame(x - 6, y, w + 19, h);
    case IntroStep::spotOrderPriceAmount: return frame(x - su.r(8), y + 80, w + su.r(16), h - 80 + su.r(8));
    // The left edge is fixed at 9 and the width makes up for it, so the right edge lands 8 past
    // the item: with x 200 and w 80 the frame runs from 9 to 288.
    case IntroStep::assetsRateSwitch: return frame(9, y - 12, x + w - 1, h + 48);
    case IntroStep::assetsMapBtn: return frame(x - 5, y - 5, w + 10, h + 10);
    case IntroStep::assetsRechargeBtn:
    case IntroStep::assetsWithdrawBtn:
    case IntroStep::assetsTransferBtn: return frame(x, y, w, h, su.w(8));
    case IntroStep::futureOrderTypeBtn:
    case IntroStep::futureMoreBtn: return f;
    }
    return f;
}

// ---- target markers ----------------------------------------------------------------------------------

GlobalKeysManager& GlobalKeysManager::instance()
{
    static GlobalKeysManager m;
    return m;
}

// Removes dead entries and any earlier entry of the same item before appending, so an item appears
// once per key and mounting it again makes it the latest.
void GlobalKeysManager::mount(const QString& key, QQuickItem* item)
{
    auto& list = _introKeys[key];
    list.removeIf([item](const QPointer<QQuickItem>& p) { return !p || p == item; });
    list.append(item);
}

// A null item is accepted: it matches no live entry, but the dead ones are still dropped. A key
// with no entries left is erased.
void GlobalKeysManager::unmount(const QString& key, QQuickItem* item)
{
    auto it = _introKeys.find(key);
    if (it == _introKeys.end())
        return;
    it->removeIf([item](const QPointer<QQuickItem>& p) { return !p || p == item; });
    if (it->isEmpty())
        _introKeys.erase(it);
}

// Searches from the latest mounted item backwards and passes over those that are destroyed, hidden
// or outside a window, so an older visible page can still supply the target.
QQuickItem* GlobalKeysManager::introTarget(const QString& key) const
{
    const auto list = _introKeys.value(key);
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        QQuickItem* item = *it;
        if (item && item->window() && item->isVisible())
            return item;
    }
    return nullptr;
}

IntroStepWidgetAttached::IntroStepWidgetAttached(QObject* parent) : QObject(parent), _item(qobject_cast<QQuickItem*>(parent))
{
    if (!_item)
        qCWarning(lcIntro) << "IntroStepWidget is attached to something that is not an Item";
}

// When the item itself is being destroyed, _item may already be null; unmount then removes the
// entry because its pointer is dead.
IntroStepWidgetAttached::~IntroStepWidgetAttached()
{
    if (!_key.isEmpty())
        GlobalKeysManager::instance().unmount(_key, _item.data());
}

// The old key is released before the new one is stored, since unmount needs the old name. An
// unknown name is only logged and still mounted, and an empty one just removes the mark.
void IntroStepWidgetAttached::setKey(const QString& key)
{
    if (key == _key)
        return;
    if (!_key.isEmpty())
        GlobalKeysManager::instance().unmount(_key, _item.data());
    _key = key;
    if (!_key.isEmpty() && _item) {
        if (!intro_steps::stepFromName(_key))
            qCWarning(lcIntro).noquote() << "unknown tour step" << _key;
        GlobalKeysManager::instance().mount(_key, _item.data());
    }
    Q_EMIT keyChanged();
}

// ---- the tour ----------------------------------------------------------------------------------------

UserIntro::UserIntro(IntroStepType type, QHash<QString, IntroFrame> frames) : _type(type), _frames(std::move(frames)) {}

void UserIntro::setUserInfoLoader(UserInfoLoader loader) { g_loader = std::move(loader); }

QQuickItem* UserIntro::layer() { return g_layer.data(); }
Intro* UserIntro::engine() { return g_engine.data(); }

// Hides and detaches the layer at once but deletes it later, because this can run inside the
// finished signal of the engine, which is a child of that layer.
void UserIntro::hideAll()
{
    if (QQuickItem* layer = g_layer.data()) {
        layer->setVisible(false);
        layer->setParentItem(nullptr);
        layer->deleteLater();
    }
    // Cleared without waiting for the deletion, so that a new tour is not held back by a layer
    // that is on its way out.
    g_layer.clear();
    g_engine.clear();
}

// Appends without looking for an existing entry; showTour asks isContainStatus first, and
// removeStatus takes out all copies.
void UserIntro::saveStatus(const QString& name)
{
    auto& store = KeyValueStorage::instance();
    QStringList list = store.getStringList(statusKey);
    list.append(name);
    store.putStringList(statusKey, list);
}

bool UserIntro::isContainStatus(const QString& name)
{
    return KeyValueStorage::instance().getStringList(statusKey).contains(name);
}

void UserIntro::removeStatus(const QString& name)
{
    auto& store = KeyValueStorage::instance();
    QStringList list = store.getStringList(statusKey);
    list.removeAll(name);
    store.putStringList(statusKey, list);
}

namespace {

// Gives no frame when no visible item carries the key, when the item has no area or when its scene
// position is not finite. Callers treat all three as a missing target.
std::optional<IntroFrame> measure(IntroStep step)
{
    QQuickItem* item = GlobalKeysManager::instance().introTarget(intro_steps::currentKey(step));
    if (!item || item->width() <= 0 || item->height() <= 0)
        return std::nullopt;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!qIsFinite(rect.x()) || !qIsFinite(rect.y()))
        return std::nullopt;
    return intro_steps::configFrame(step, IntroFrame{rect, 8});
}

bool anyMissing(IntroStepType type)
{
    for (IntroStep s : intro_steps::getStepEnums(type)) {
        if (!measure(s))
            return true;
    }
    return false;
}

// Builds the layer with its engine and sets g_engine and g_layerType; g_layer is left to the
// caller. Returns null if the context has no QML engine or window, or if the component does not
// produce an item.
QQuickItem* createLayer(QQuickItem* context, IntroStepType type)
{
    QQmlEngine* qml = qmlEngine(context);
    QQuickWindow* window = context->window();
    if (!qml || !window)
        return nullptr;
    QQmlComponent component(qml, QUrl(QStringLiteral("qrc:/App/features/user_guide/UserIntroLayer.qml")));
    QObject* obj = component.create(qmlContext(context));
    auto* layer = qobject_cast<QQuickItem*>(obj);
    // The cast also gives null for a null object, so this branch handles both a component that
    // failed to load and a root that is not an item.
    if (!layer) {
        qCWarning(lcIntro).noquote() << "tour layer:" << component.errorString();
        delete obj;
        return nullptr;
    }
    // The engine is owned by the layer, so deleting the layer ends both.
    auto* engine = new Intro(layer);
    engine->setObjectName(QStringLiteral("introEngine"));
    // Two parents are needed: the QObject parent owns the layer, and the parent item puts it into
    // the window's scene.
    layer->setParent(window->contentItem());
    layer->setParentItem(window->contentItem());
    layer->setProperty("engine", QVariant::fromValue(engine));
    g_engine = engine;
    g_layerType = type;
    QObject::connect(engine, &Intro::finished, layer, [] { UserIntro::hideAll(); });
    return layer;
}

// True only once the engine has been told to start. Both arguments are taken by value, so they
// stay valid across the suspensions whatever happens to the caller.
QCoro::Task<bool> showTour(IntroStepType type, QPointer<QQuickItem> context)
{
    const QString typeName = intro_steps::name(type);
    const auto* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return false;
    // A tour already shown asks nothing of the server: this runs at every visit of its page.
    if (g_layer || UserIntro::isContainStatus(typeName))
        co_return false;
    // A copy kept in the coroutine, so replacing g_loader during the wait does not destroy the
    // function that is still running.
    const UserIntro::UserInfoLoader loader = g_loader ? g_loader : UserIntro::UserInfoLoader(&loadUserInfo);
    const bool loaded = co_await loader();
    // The page may have been closed while the profile was loading, which leaves context null or
    // without a window.
    if (!loaded || !context || !context->window())
        co_return false;
    // Asked again because another request may have got this far during the wait. No suspension
    // follows until g_layer is set, so two requests cannot both pass.
    if (g_layer || UserIntro::isContainStatus(typeName))
        co_return false;
    // Saved before anything shows, so a killed app never shows it twice.
    UserIntro::saveStatus(typeName);
    QPointer<QQuickItem> layer = createLayer(context, type);
    if (!layer)
        co_return false;
    g_layer = layer;

    try {
        // After this first delay the loop polls at most 1000 / 50 = 20 times, so a target that
        // never appears holds the tour up for about 1.1 seconds.
        co_await Clock::instance().delay(100);
        // Targets built a little later (a lazy tab, a list) get a short while to appear.
        for (int waited = 0; layer && g_layer == layer && anyMissing(type) && waited < UserIntro::kMaxWaitMs;
             waited += UserIntro::kPollMs)
            co_await Clock::instance().delay(UserIntro::kPollMs);
    } catch (const ClockGone&) {
        co_return false;
    }
    // A tap on the layer before the tour appeared cancelled it.
    if (!layer || g_layer != layer || !g_engine)
        co_return false;

    QList<IntroStep> present;
    for (IntroStep s : intro_steps::getStepEnums(type)) {
        if (measure(s))
            present.append(s);
    }
    // With no target on screen there is nothing to point at, so the layer is taken down again.
    if (present.isEmpty()) {
        UserIntro::hideAll();
        co_return false;
    }
    Intro* engine = g_engine.data();
    engine->setScreenSize(layer->size());
    for (int i = 0; i < present.size(); ++i) {
        const IntroStep s = present[i];
        const IntroInfo info = intro_steps::info(s);
        IntroStepBuilder b;
        b.group = typeName;
        b.order = intro_steps::order(s);
        // Measures anew at each call instead of keeping the rect found above, so the hole can
        // follow a target that moves, as after a resize.
        b.target = [s]() -> std::optional<QRectF> {
            const auto f = measure(s);
            return f ? std::optional<QRectF>(f->rect) : std::nullopt;
        };
        // The radius is read once here, unlike the rect; if the target has vanished since, the
        // default of 8 is used.
        b.holeRadius = measure(s).value_or(IntroFrame{}).radius;
        b.padding = QMarginsF(6, 6, 6, 6);
        // The counter numbers only the steps present, while the order keeps its place in the full
        // list. If spotOrderType is missing, spotOrderPriceAmount still has order 3 but shows 2/4.
        b.tooltip = QVariantMap{{QStringLiteral("title"), info.title},
                                {QStringLiteral("text"), info.text},
                                {QStringLiteral("counter"), QStringLiteral("%1/%2").arg(i + 1).arg(present.size())},
                                {QStringLiteral("step"), intro_steps::name(s)}};
        engine->registerStep(std::move(b));
    }
    engine->start(typeName);
    co_return true;
}

} // namespace

QCoro::Task<bool> UserIntro::show(QPointer<QQuickItem> context)
{
    return showTour(_type, std::move(context));
}

void UserIntroQml::show(const QString& type, QQuickItem* context)
{
    const auto t = intro_steps::typeFromName(type);
    if (!t || !context) {
        qCWarning(lcIntro).noquote() << "no tour of type" << type;
        return;
    }
    const IntroStepType tourType = *t;
    QPointer<QQuickItem> ctx(context);
    // The temporary UserIntro is gone as soon as show returns, which does no harm because showTour
    // holds its own copies of the type and the context.
    Clock::instance().afterNextFrame([tourType, ctx] { UserIntro(tourType).show(ctx); }, context);
}

// Acts only between the layer's creation and the engine's start. The status was saved before the
// layer went up, so it is taken back here, and clearing g_layer makes the waiting showTour return
// false.
void UserIntroQml::cancelPending()
{
    if (!g_layer || (g_engine && g_engine->isOpen()))
        return;
    UserIntro::removeStatus(intro_steps::name(g_layerType));
    UserIntro::hideAll();
}
