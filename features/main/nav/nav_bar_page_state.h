#pragma once
// The tab shell's own state: it registers the controllers the tab pages share when it opens, and
// holds the double-back exit rule (a second back gesture within 2 s ends the process).
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class RavuBottomNavBarController;

class NavBarPageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* bottomNav READ bottomNav NOTIFY registeredChanged)
    Q_PROPERTY(QObject* home READ home NOTIFY registeredChanged)
    Q_PROPERTY(QObject* trade READ trade NOTIFY registeredChanged)

public:
    explicit NavBarPageState(QObject* parent = nullptr);
    ~NavBarPageState() override;

    QObject* bottomNav() const;
    QObject* home() const;
    QObject* trade() const;

    /// Registers the shared controllers (a type already registered keeps its instance) and installs
    /// the shell's navigation for links and trade routes until the shell goes.
    Q_INVOKABLE void initState();
    /// A back gesture the page did not handle. True when it ended the process.
    Q_INVOKABLE bool onBackGesture();

    /// How the process ends (tests replace it).
    static void setExitForTest(std::function<void(int)> exit);

Q_SIGNALS:
    void registeredChanged();

private:
    std::optional<qint64> _lastBack;
};
