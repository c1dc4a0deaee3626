#pragma once
// The app's feature tours: the tour types and their steps, the markers pages put on a step's target
// (IntroStepWidget), and UserIntro, which shows a type's tour once on this device to a signed-in
// user whose profile loads.
//
// A page marks a target with the attached property `IntroStepWidget.key: "<step name>"`; UserIntro
// measures the marked items, lays anchors over them (each step's frame adjusted as the step says)
// and lets the engine (intro/intro.h) walk through them in a layer over the window.
#include "features/user_guide/intro/intro.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

enum class IntroStepType { future, spot, account };

enum class IntroStep {
    futureCoinMap, futureIsolated, futureOrderTypeBtn, futureOrderPriceAmount, futurePositionTab, futureFundRate,
    futureMoreBtn,
    spotCoinMap, spotOrderType, spotOrderPriceAmount, spotPositionTab, spotAssetsTab,
    assetsRateSwitch, assetsMapBtn, assetsRechargeBtn, assetsWithdrawBtn, assetsTransferBtn,
};

/// A target's rectangle in window coordinates and its corner radius.
struct IntroFrame
{
    QRectF rect;
    qreal radius = 8;
    bool operator==(const IntroFrame&) const = default;
};

/// A step's title and text, in the current language.
struct IntroInfo
{
    QString title;
    QString text;
};

namespace intro_steps {
/// The type's name: the engine's group and the stored status text.
QString name(IntroStepType type);
std::optional<IntroStepType> typeFromName(const QString& name);
/// The type's steps in tour order.
QList<IntroStep> getStepEnums(IntroStepType type);
IntroStepType typeOf(IntroStep step);
QString name(IntroStep step);
std::optional<IntroStep> stepFromName(const QString& name);
/// Position in its type's list, from 1.
int order(IntroStep step);
/// The global key that marks the step's target (pages give it to IntroStepWidget).
QString currentKey(IntroStep step);
IntroInfo info(IntroStep step);
/// The measured frame adjusted to what the step highlights.
IntroFrame configFrame(IntroStep step, const IntroFrame& measured);
} // namespace intro_steps

/// The items that carry a step's key on screen. The latest visible one wins.
class GlobalKeysManager
{
public:
    static GlobalKeysManager& instance();
    void mount(const QString& key, QQuickItem* item);
    void unmount(const QString& key, QQuickItem* item);
    /// The visible item in a window that carries key, the latest mounted first.
    QQuickItem* introTarget(const QString& key) const;

private:
    QHash<QString, QList<QPointer<QQuickItem>>> _introKeys;
};

class IntroStepWidgetAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)

public:
    explicit IntroStepWidgetAttached(QObject* parent);
    ~IntroStepWidgetAttached() override;
    QString key() const { return _key; }
    void setKey(const QString& key);

Q_SIGNALS:
    void keyChanged();

private:
    QPointer<QQuickItem> _item;
    QString _key;
};

/// `IntroStepWidget.key: "spotCoinMap"` marks the item as that step's target.
class IntroStepWidget : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("attached only")
    QML_ATTACHED(IntroStepWidgetAttached)

public:
    static IntroStepWidgetAttached* qmlAttachedProperties(QObject* object) { return new IntroStepWidgetAttached(object); }
};

class UserIntro
{
public:
    static inline const QString statusKey = QStringLiteral("user.intro.status");
    /// How long a missing target is waited for before the tour goes on without it.
    static constexpr int kPollMs = 50;
    static constexpr int kMaxWaitMs = 1000;

    explicit UserIntro(IntroStepType type, QHash<QString, IntroFrame> frames = {});

    /// Shows the type's tour over context's window unless it was started on this device before, a
    /// tour layer is up, nobody is signed in or the profile does not load. True when it started.
    QCoro::Task<bool> show(QPointer<QQuickItem> context);

    /// Removes the tour layer, if any.
    static void hideAll();
    /// The layer on screen, if any (tests).
    static QQuickItem* layer();
    static Intro* engine();

    static void saveStatus(const QString& name);
    static bool isContainStatus(const QString& name);
    static void removeStatus(const QString& name);

    /// Whether the signed-in user's profile loads (default: refreshed from the server). Tests replace it.
    using UserInfoLoader = std::function<QCoro::Task<bool>()>;
    static void setUserInfoLoader(UserInfoLoader loader);

private:
    IntroStepType _type;
    QHash<QString, IntroFrame> _frames;
};

/// UserIntro for QML: `UserIntro.show("spot", page)`.
class UserIntroQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UserIntro)
    QML_SINGLETON

public:
    using QObject::QObject;
    /// Starts the tour of the type named after the context's next frame.
    Q_INVOKABLE void show(const QString& type, QQuickItem* context);
    Q_INVOKABLE void hideAll() { UserIntro::hideAll(); }
    /// A tap before the tour appeared: the layer goes and the tour is offered again next time.
    Q_INVOKABLE void cancelPending();
};
