#pragma once
// The one app-wide loading overlay: a spinner over the current screen while a request or a long
// action runs. Callers only say show and dismiss; LoadingOverlay.qml, hosted by the app's overlay
// layer, binds to LoadingState. One dismiss hides it, whatever the number of shows before.
#include "platform/core/clock.h"

#include <QColor>
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <optional>

enum class LoadingMaskType { none, clear, black };

/// What the overlay shows; also the record tests read (shows, dismisses, the last mask).
class LoadingState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(QString maskType READ maskTypeName NOTIFY changed)
    Q_PROPERTY(bool blocksTaps READ blocksTaps NOTIFY changed)
    Q_PROPERTY(QColor maskColor READ maskColor NOTIFY changed)
    Q_PROPERTY(double indicatorSize READ indicatorSize NOTIFY changed)
    Q_PROPERTY(double boxRadius READ boxRadius NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)

public:
    /// How long the closing fade lasts before the overlay leaves the layer.
    static constexpr qint64 closingMs = 200;

    static LoadingState& instance();
    static LoadingState* create(QQmlEngine*, QJSEngine*);

    bool visible() const { return _visible; }
    /// The mask of the last show; nothing when it gave none.
    std::optional<LoadingMaskType> maskType() const { return _mask; }
    QString maskTypeName() const;
    /// Taps reach the screen below only with the mask type none.
    bool blocksTaps() const { return _visible && _mask != LoadingMaskType::none; }
    QColor maskColor() const;
    double indicatorSize() const { return _indicatorSize; }
    double boxRadius() const { return _boxRadius; }
    /// The line under the indicator of the last show; empty when it gave none.
    QString status() const { return _status; }
    bool isConfigured() const { return _configured; }
    /// The overlay entry while the overlay is in the layer; 0 when none.
    int overlayEntry() const { return _entryId; }
    int showCount() const { return _shows; }
    int dismissCount() const { return _dismisses; }

    void configure();
    void show(std::optional<LoadingMaskType> mask, const QString& status = {});
    void dismiss();
    void resetForTest();

Q_SIGNALS:
    void changed();

private:
    LoadingState() = default;
    bool _visible = false;
    std::optional<LoadingMaskType> _mask;
    QString _status;
    bool _configured = false;
    double _indicatorSize = 42;
    double _boxRadius = 10;
    int _entryId = 0;
    int _shows = 0;
    int _dismisses = 0;
    Timer _removal;
};

class Loading
{
public:
    /// Applies the overlay's look once: only the app's indicator shows, taps on the overlay do not
    /// dismiss it, and touches are blocked unless a show says otherwise.
    static void config();
    /// Shows the overlay, with status as a line under the indicator when given; never fails to the caller.
    static void show(std::optional<LoadingMaskType> maskType = std::nullopt, const QString& status = {});
    /// Hides the overlay with its closing animation, whoever showed it.
    static void dismiss();
    static bool isShowing() { return LoadingState::instance().visible(); }
};
