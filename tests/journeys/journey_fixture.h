#pragma once
// A journey: the real Runner, started offscreen against this process's sandbox, walked by objectName
// through its --drive commands (host/journey_driver.h) as a user taps. Any QML warning or error the
// Runner logs on the way fails the journey.
#include "tests/support/sandbox_fixture.h"

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class JourneyTest : public SandboxTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    SandboxServer::Options sandboxOptions() const override;

    /// Starts the Runner; signed in as the sandbox's demo account unless told otherwise.
    void startRunner(bool demo = true);

    /// One command and its answer (an answer with "ok": false when the Runner did not answer in time).
    QJsonObject ask(const QJsonObject& command, int timeoutMs = 20000);
    /// Waits until an item of that name is shown (or, with shown false, until none is).
    bool waitShown(const QString& name, bool shown = true, int timeoutMs = 30000);
    /// Waits for the item, then taps it; the journey fails when it cannot.
    void tap(const QString& name, int index = -1);
    void type(const QString& name, const QString& text);
    QString text(const QString& name);
    /// Opens the AI product card at index and walks its subscription guide to the end, binding code on
    /// the last step; the guide has closed when it returns.
    void walkAiGuidanceBinding(int card, const QString& code);
    /// Skips the tour of the page and closes the maintenance notice when either shows within waitMs.
    void passTourAndNotice(int waitMs = 8000);
    /// The objectNames on screen, for a failure's message.
    QString shownNames();
    /// The texts of the item and everything shown inside it.
    QStringList texts(const QString& name, int index = -1);
    /// How many items of that name are shown.
    int count(const QString& name);
    /// Waits until the sandbox has been asked method path count times.
    bool waitRequests(const QByteArray& method, const QString& path, int count, int timeoutMs = 20000);
    int requests(const QByteArray& method, const QString& path);
    /// The first figure in a shown text ("12,345.6 USDT" reads 12345.6), NaN when it has none.
    static double figure(QString text);
    /// The Assets Overview's total beside the sum of the account rows it shows.
    std::pair<double, double> overviewTotalAndRows();
    /// What the Overview's total counts beyond its rows for the user (the earn and prepaid-card
    /// accounts), as the sandbox books it.
    double overviewUnlisted(qint64 userId);
    /// The Runner's home folder (it keeps its settings and stored files there).
    QString homePath() const { return _dir.filePath(QStringLiteral("home")); }

private:
    std::optional<QJsonObject> takeAnswer();

    QTemporaryDir _dir;
    std::unique_ptr<QProcess> _runner;
    QByteArray _out;
    QByteArray _log;
};
