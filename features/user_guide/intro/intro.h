#pragma once
// The guided-tour engine: step builders registered by group and order, the step walk, the hole
// over the current target and where the tooltip card and its arrow go.
//
// One engine drives one tour layer (UserIntroLayer.qml binds to its properties); only one layer
// exists at a time, so its state is the app's one tour state. Timers run on the app clock.
#include "platform/core/clock.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <stdexcept>

/// Distances of the tooltip card from the screen's edges (absent: not anchored there) and its width.
struct OverlayPosition
{
    std::optional<double> left, right, top, bottom;
    double width = 0;

    QVariantMap toMap() const;
    bool operator==(const OverlayPosition&) const = default;
};

/// The small arrow between card and target.
struct IntroArrow
{
    enum class Kind { none, up, down };
    Kind kind = Kind::none;
    QPointF pos;
};

/// The arrow as the card draws it: kind "up", "down" or "" (none), its tip at x, y.
struct IntroArrowView
{
    Q_GADGET
    QML_VALUE_TYPE(introArrowView)
    Q_PROPERTY(QString kind MEMBER kind)
    Q_PROPERTY(qreal x MEMBER x)
    Q_PROPERTY(qreal y MEMBER y)

public:
    QString kind;
    qreal x = 0, y = 0;
    bool operator==(const IntroArrowView&) const = default;
};

/// A step's key: equal by value, so a key built again for the same group and order names the same target.
struct GlobalStringKey
{
    QString value;
    bool operator==(const GlobalStringKey&) const = default;
    QString toString() const { return QStringLiteral("GlobalStringKey{") + value + u'}'; }
};
inline size_t qHash(const GlobalStringKey& key, size_t seed = 0) { return qHash(key.value, seed); }

/// Whether a tour is on screen.
struct IntroStatus
{
    bool isOpen = false;
    bool operator==(const IntroStatus&) const = default;
    QString toString() const { return QStringLiteral("IntroStatus(isOpen: %1)").arg(isOpen ? QStringLiteral("true") : QStringLiteral("false")); }
};

/// The engine's error. A missing target is reported with it (logged, not thrown: the tour layer
/// is QML and the step simply waits).
class IntroException : public std::runtime_error
{
public:
    explicit IntroException(const QString& message) : std::runtime_error(message.toStdString()), _message(message) {}
    QString message() const { return _message; }
    QString toString() const { return QStringLiteral("IntroException: ") + _message; }

private:
    QString _message;
};

/// What the tooltip card of a step is handed.
struct StepWidgetParams
{
    QString group;
    int order = 0;
    QSizeF size;       ///< the target's
    QSizeF screenSize;
    QPointF offset;    ///< the target's top-left corner on screen
    bool hasNextStep = false; ///< the next action exists only then
    QString toString() const;
    QVariantMap toMap() const;
};

/// One registered tour step.
struct IntroStepBuilder
{
    QString group;
    int order = 0;
    /// Measures the target in screen coordinates; nothing when it is not on screen.
    std::function<std::optional<QRectF>()> target;
    std::optional<qreal> holeRadius; ///< 4 when absent
    QMarginsF padding;
    /// What the tooltip card shows for this step (handed to the card with the step's params).
    QVariantMap tooltip;
    /// Called each time the step has registered itself.
    std::function<void()> onRegistered;

    /// "<group>_<order>", the step's global key.
    QString key() const { return group + u'_' + QString::number(order); }
    GlobalStringKey _key() const { return GlobalStringKey{key()}; }
    QString toString() const;
};

class Intro : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the tour layer")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY statusChanged)
    Q_PROPERTY(bool closing READ closing NOTIFY closingChanged)
    Q_PROPERTY(QRectF holeRect READ holeRect NOTIFY renderChanged)
    Q_PROPERTY(qreal holeRadius READ holeRadius NOTIFY renderChanged)
    Q_PROPERTY(QVariantMap position READ position NOTIFY renderChanged)
    Q_PROPERTY(IntroArrowView arrow READ arrow NOTIFY renderChanged)
    Q_PROPERTY(QVariantMap params READ params NOTIFY renderChanged)
    Q_PROPERTY(QSizeF screenSize READ screenSize WRITE setScreenSize NOTIFY screenSizeChanged)

public:
    static constexpr int kAnimationMs = 200;
    static constexpr int kThrottleMs = 500;

    explicit Intro(QObject* parent = nullptr);

    /// Adds the step to its group, replacing a step of the same order, then calls its callback.
    void registerStep(IntroStepBuilder step);

    /// Makes group current and shows its first step (after the current one, while a tour is open).
    Q_INVOKABLE void start(const QString& group);
    /// The card's next action: shows the following step, or ends the tour after the last.
    Q_INVOKABLE void next() { _render(); }
    /// Ends the tour: fades out, and closes kAnimationMs later.
    Q_INVOKABLE void _onFinish();

    bool hasNextStep() const;
    /// Whether a step before the current one exists (none before the first step).
    bool hasPrevStep() const;
    /// The current group's steps by ascending order.
    QList<IntroStepBuilder> _steps() const;
    std::optional<int> currentOrder() const { return _current ? std::optional<int>(_current->order) : std::nullopt; }

    bool isOpen() const { return _open; }
    IntroStatus status() const { return IntroStatus{_open}; }
    bool closing() const { return _closing; }
    QRectF holeRect() const { return _target; }
    qreal holeRadius() const;
    QVariantMap position() const { return _position.toMap(); }
    IntroArrowView arrow() const;
    QVariantMap params() const;
    /// The current step's card parameters; none before the first step.
    std::optional<StepWidgetParams> stepParams() const;
    QSizeF screenSize() const { return _screenSize; }
    /// A new size re-measures the current step once the throttle window ends.
    void setScreenSize(const QSizeF& size);

    /// Where the card goes for a target at offset with size on a screen.
    static OverlayPosition getOverlayPosition(QPointF offset, const QMarginsF& padding, QSizeF screenSize, QSizeF size);
    /// The arrow for a card at position next to that target.
    static IntroArrow arrowFor(const OverlayPosition& position, QPointF offset, QSizeF size, const QMarginsF& padding);

Q_SIGNALS:
    void statusChanged();
    void closingChanged();
    void renderChanged();
    void screenSizeChanged();
    /// The tour has closed (after the fade-out).
    void finished();

private:
    /// Shows the next (or previous) step; false when its target cannot be found.
    bool _render(bool isUpdate = false, bool reverse = false);
    std::optional<IntroStepBuilder> _getNextStep(bool isUpdate) const;
    std::optional<IntroStepBuilder> _getPrevStep(bool isUpdate) const;
    void setOpen(bool open);

    QHash<QString, QList<IntroStepBuilder>> _groups;
    QString _group = QStringLiteral("default");
    std::optional<IntroStepBuilder> _current;
    bool _open = false;
    bool _closing = false;
    QSizeF _screenSize;
    QRectF _target;
    OverlayPosition _position;
    IntroArrow _arrow;
    Timer _closeTimer;
    Timer _throttle;
};
