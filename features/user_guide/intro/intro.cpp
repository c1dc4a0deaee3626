/*
 * Runs a guided tour as a walk over steps kept per group, where the current step's order alone
 * decides what comes next or before. Starting, advancing and resizing all pass through _render,
 * which picks a step, measures its target, derives the card position and then the arrow from it,
 * and only then notifies the bound properties. When no step is left the tour goes through a timed
 * closing phase before its state is cleared. Resizes measure the current step again at a limited
 * rate.
 */
#include "features/user_guide/intro/intro.h"

#include "common/utils/put_if.h"
#include "platform/core/property_update.h"

#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcIntro, "ravu.intro")

QVariantMap OverlayPosition::toMap() const
{
    QVariantMap m{{QStringLiteral("width"), width}};
    putIf(m, QStringLiteral("left"), left);
    putIf(m, QStringLiteral("right"), right);
    putIf(m, QStringLiteral("top"), top);
    putIf(m, QStringLiteral("bottom"), bottom);
    return m;
}

QString IntroStepBuilder::toString() const
{
    return QStringLiteral("IntroStepBuilder(group: %1, order: %2)").arg(group).arg(order);
}

Intro::Intro(QObject* parent) : QObject(parent)
{
    // _group already holds "default" from its member initializer, so that group exists, empty,
    // before the first registration.
    _groups.insert(_group, {});
}

void Intro::registerStep(IntroStepBuilder step)
{
    // operator[] creates the group on its first step, and the reference lets the edits below work
    // on the stored list.
    QList<IntroStepBuilder>& list = _groups[step.group];
    const int order = step.order;
    list.removeIf([order](const IntroStepBuilder& s) { return s.order == order; });
    // Copied before the move, since the step's members are unspecified afterwards. The callback
    // runs last, when the step can already be found, and nothing here touches the list after it,
    // so it may register further steps.
    const auto callback = step.onRegistered;
    list.append(std::move(step));
    if (callback)
        callback();
}

QList<IntroStepBuilder> Intro::_steps() const
{
    // A sorted copy: steps registered as 3, 1, 2 come out as 1, 2, 3 while the stored list keeps
    // its order. value() yields an empty list for an unknown group without creating it.
    QList<IntroStepBuilder> out = _groups.value(_group);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    return out;
}

bool Intro::hasNextStep() const
{
    if (!_current)
        return true;
    const auto all = _steps();
    return std::any_of(all.begin(), all.end(), [this](const auto& s) { return s.order > _current->order; });
}

bool Intro::hasPrevStep() const
{
    if (!_current)
        return false;
    const auto all = _steps();
    return std::any_of(all.begin(), all.end(), [this](const auto& s) { return s.order < _current->order; });
}

std::optional<IntroStepBuilder> Intro::_getNextStep(bool isUpdate) const
{
    // An update stays on the step already current, so the walk does not move; with no current step
    // the result is empty.
    if (isUpdate)
        return _current;
    const auto all = _steps();
    for (const auto& s : all) {
        // The first step in ascending order that lies beyond the current one, so gaps are fine:
        // among 1, 3 and 7, the step after 3 is 7, and after 7 there is none.
        if (!_current || s.order > _current->order)
            return s;
    }
    return std::nullopt;
}

std::optional<IntroStepBuilder> Intro::_getPrevStep(bool isUpdate) const
{
    if (isUpdate)
        return _current;
    if (!_current)
        return std::nullopt;
    const auto all = _steps();
    // Walked from the highest order down so the nearest lower step wins: among 1, 3 and 7, going
    // back from 7 finds 3, not 1.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->order < _current->order)
            return *it;
    }
    return std::nullopt;
}

void Intro::start(const QString& group)
{
    _group = group;
    _render();
}

bool Intro::_render(bool isUpdate, bool reverse)
{
    std::optional<IntroStepBuilder> step = reverse ? _getPrevStep(isUpdate) : _getNextStep(isUpdate);
    if (!step) {
        _onFinish();
        return false;
    }
    _current = step;
    // The function is tested before the call because calling an empty std::function throws. A step
    // without one is treated like a target that is not on screen.
    const std::optional<QRectF> rect = step->target ? step->target() : std::nullopt;
    if (!rect) {
        // The step stays current and the screen as it was; the card's actions still work.
        qCWarning(lcIntro).noquote()
            << IntroException(QStringLiteral("The current context is null because there is no widget in the tree that matches this "
                                             "global key. Please check whether the key in ")
                              + step->toString() + QStringLiteral(" has been applied to a widget. If so, this may be a bug. Let us know!"))
                   .toString();
        return false;
    }
    _target = *rect;
    // The order matters: the arrow is computed from the new position, and both are stored before
    // setOpen and renderChanged, so handlers of either signal read the geometry of this step.
    _position = getOverlayPosition(_target.topLeft(), step->padding, _screenSize, _target.size());
    _arrow = arrowFor(_position, _target.topLeft(), _target.size(), step->padding);
    setOpen(true);
    Q_EMIT renderChanged();
    return true;
}

void Intro::_onFinish()
{
    // A second call during the fade-out stops here, so only one close timer runs and
    // closingChanged is not repeated.
    if (!_open || _closing)
        return;
    _closing = true;
    Q_EMIT closingChanged();
    _closeTimer = Timer::singleShot(
        kAnimationMs,
        [this] {
            if (!_open)
                return;
            // The step is cleared before the signals go out, so a handler of finished that starts
            // a tour begins at the group's first step instead of after the old one.
            _current.reset();
            _closing = false;
            Q_EMIT closingChanged();
            setOpen(false);
            Q_EMIT finished();
        },
        this);
}

void Intro::setOpen(bool open)
{
    updateProperty(this, _open, open, &Intro::statusChanged);
}

void Intro::setScreenSize(const QSizeF& size)
{
    if (!updateProperty(this, _screenSize, size, &Intro::screenSizeChanged))
        return;
    // The size is stored even when no measuring follows. The first change opens the window and
    // later ones inside it only update the size: changes at 0, 100 and 400 ms lead to one render
    // at 500 ms, with the last size.
    if (!_open || _throttle.isActive())
        return;
    _throttle = Timer::singleShot(
        kThrottleMs,
        [this] {
            // Dropping the handle first lets the next size change open a new window. A tour that
            // closed or began to fade meanwhile is not rendered again.
            _throttle = Timer();
            if (_open && !_closing)
                _render(true);
        },
        this);
}

qreal Intro::holeRadius() const
{
    return _current && _current->holeRadius ? *_current->holeRadius : 4.0;
}

IntroArrowView Intro::arrow() const
{
    const char* kind = _arrow.kind == IntroArrow::Kind::up ? "up" : _arrow.kind == IntroArrow::Kind::down ? "down" : "";
    IntroArrowView v;
    v.kind = QString::fromLatin1(kind);
    v.x = _arrow.pos.x();
    v.y = _arrow.pos.y();
    return v;
}

std::optional<StepWidgetParams> Intro::stepParams() const
{
    if (!_current)
        return std::nullopt;
    StepWidgetParams p;
    p.group = _current->group;
    p.order = _current->order;
    p.size = _target.size();
    p.screenSize = _screenSize;
    p.offset = _target.topLeft();
    p.hasNextStep = hasNextStep();
    return p;
}

QVariantMap Intro::params() const
{
    const std::optional<StepWidgetParams> p = stepParams();
    if (!p)
        return {};
    // stepParams gives a value only while a step is current, so the dereference holds. The params
    // are inserted over the tooltip and replace equal keys: a tooltip entry named "order" gives
    // way to the step's order.
    QVariantMap m = _current->tooltip;
    m.insert(p->toMap());
    return m;
}

QString StepWidgetParams::toString() const
{
    const auto size = [](QSizeF s) { return QStringLiteral("Size(%1, %2)").arg(s.width()).arg(s.height()); };
    // The group is joined with + and never goes through arg, so a %1 inside its name stays as
    // written.
    return QStringLiteral("StepWidgetParams(group: ") + group + QStringLiteral(", order: ") + QString::number(order)
           + QStringLiteral(", size: ") + size(this->size) + QStringLiteral(", screenSize: ") + size(screenSize)
           + QStringLiteral(", offset: Offset(%1, %2))").arg(offset.x()).arg(offset.y());
}

QVariantMap StepWidgetParams::toMap() const
{
    return {{QStringLiteral("order"), order},
            {QStringLiteral("group"), group},
            {QStringLiteral("hasNextStep"), hasNextStep},
            {QStringLiteral("size"), size},
            {QStringLiteral("screenSize"), screenSize},
            {QStringLiteral("offset"), offset}};
}

OverlayPosition Intro::getOverlayPosition(QPointF offset, const QMarginsF& p, QSizeF screen, QSizeF size)
{
    const double x = offset.x(), y = offset.y(), w = size.width(), h = size.height();
    const double W = screen.width(), H = screen.height();
    const double below = H - y - h, above = y, rightSpace = W - x - w, leftSpace = x;
    OverlayPosition pos;
    // The card goes to the roomier side. On a 400 by 800 screen, a 100 by 40 target at (20, 100)
    // without padding has 100 above and 660 below, so top is 100 + 40 + 8 = 148. bottom counts
    // from the screen's lower edge: with the target at y 700 it is 60 + 40 + 8 = 108, which ends
    // the card 8 above the target.
    if (above > below)
        pos.bottom = below + h + 8 + p.top();
    else
        pos.top = y + h + 8 + p.bottom();
    if (leftSpace > rightSpace)
        pos.right = 13;
    else
        pos.left = 13;
    // Full width less 13 on each side, whichever edge was anchored above.
    pos.width = W - 26;
    // Beside the target when that side beats 0.8 of both vertical spaces. On a 1000 by 400 screen,
    // a 100 by 40 target at (20, 150) has 880 to its right, so left is 136, top 146 and width
    // min(974, 704) = 704. The vertical anchor is reset so that only top applies.
    if (rightSpace > 0.8 * above && rightSpace > 0.8 * below) {
        pos.left = x + w + 16;
        pos.top = y - 4;
        pos.bottom.reset();
        pos.right.reset();
        pos.width = std::min(pos.width, 0.8 * rightSpace);
    }
    // Checked second, so the left side wins when both qualify, and the width is then the smaller
    // of the two limits.
    if (leftSpace > 0.8 * above && leftSpace > 0.8 * below) {
        pos.right = rightSpace + w + 16;
        pos.top = y - 4;
        pos.bottom.reset();
        pos.left.reset();
        pos.width = std::min(pos.width, 0.8 * leftSpace);
    }
    return pos;
}

IntroArrow Intro::arrowFor(const OverlayPosition& pos, QPointF offset, QSizeF size, const QMarginsF& p)
{
    const double x = offset.x(), y = offset.y(), w = size.width(), h = size.height();
    IntroArrow a;
    // For the card at top 148 under the target ending at 140, the arrow points up at x 20 + 50 - 6
    // = 64, y 142. A card beside the target has top at y - 4 and no bottom, so it gets no arrow.
    if (pos.top && *pos.top > y + h) {
        a.kind = IntroArrow::Kind::up;
        a.pos = QPointF(x + w / 2 - 6, y + h + p.bottom() + 2);
    } else if (pos.bottom && y > *pos.bottom) {
        a.kind = IntroArrow::Kind::down;
        a.pos = QPointF(x + w / 2 - 6, y - p.top() - 9);
    }
    return a;
}
