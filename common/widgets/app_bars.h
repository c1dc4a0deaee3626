#pragma once
// The rules of the app bars that are worth a test: the standard bar's height on whole physical
// pixels and the toolbar icons' padding.
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>

class AppBars : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AppBars* create(QQmlEngine*, QJSEngine*);

    /// round((status bar + toolbar + line) × dpr) ÷ dpr, so the bar ends on a whole physical pixel.
    Q_INVOKABLE static double commonAppBarHeight(double statusBarHeight, double toolbarHeight, bool showBottomLine,
                                                 double bottomLineWidth, double devicePixelRatio);
    /// The vertical padding of a toolbar icon of that size, in design units of the height factor.
    Q_INVOKABLE static double toolbarIconVerticalPadding(double size) { return (48 - size) / 2; }

private:
    explicit AppBars(QObject* parent = nullptr) : QObject(parent) {}
};
