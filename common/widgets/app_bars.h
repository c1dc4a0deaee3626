#pragma once
// The rules of the app bars that are worth a test: the standard bar's height on whole physical
// pixels, the toolbar icons' padding, and whether a web page shows its own app bar.
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>
#include <optional>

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

    /// The "showAppBar" query value of a web address: nothing for an absent or empty value,
    /// false for 0, false and no (any case), true otherwise.
    static std::optional<bool> _parseShowAppBarFromUrl(const std::optional<QString>& value);
    /// Whether the web page shows its app bar: a boolean page argument wins, then the URL's
    /// "showAppBar" query parameter, else true.
    Q_INVOKABLE static bool showAppBarForWebPage(const QVariant& argument, const QString& url);

private:
    explicit AppBars(QObject* parent = nullptr) : QObject(parent) {}
};
