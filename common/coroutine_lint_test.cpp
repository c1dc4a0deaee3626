// g++ 12 destroys the result of a co_await inside a conditional operator twice
// ("x = c ? co_await a() : co_await b();"): with a QString or an optional of one, that is a
// use after free the sanitizer reports. So does a task chosen by one ("co_await (c ? a() : b())"),
// freed while it ends, and at -O2 so is a string or optional that a conditional builds among an
// awaited call's arguments ("co_await f(c ? QString() : s)", or "co_await Repo::shared().f(...)"), or
// that a braced record holds there ("co_await f(RoutePage{QUrl(u)})"), and a braced array of tasks passed
// to an awaited call gets two owners. A task awaited in an if's condition whose call takes pointers to
// members ("if (!co_await pick(&Repo::load, &Self::_field))") resumes a freed frame. The sources write an if/else, or
// name the task or the argument, instead.
#include "ravu_source_dir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QRegularExpression& awaitInConditional()
{
    static const QRegularExpression re(
        QStringLiteral(R"(\?\s*co_await\b|\?[^;?]*[^:]:\s*co_await\b|\bco_await\s*\((?:[^;()]|\([^;()]*\))*\?)"
                       R"(|\bco_await\s+[\w:.>-]+(?:\(\)[\w:.>-]+)*\s*\((?:[^;()]|\((?:[^;()]|\([^;()]*\))*\))*\?[^;]*)"
                       R"((?:\bQString|\blt\(|\bnullopt\b|std::optional|\bQVariant|\bQByteArray|\bQUrl\b))"
                       R"(|\bco_await\s+[\w:.>-]+(?:\(\)[\w:.>-]+)*\s*\((?:[^;()]|\((?:[^;()]|\([^;()]*\))*\))*\b[A-Z]\w*\{[^;{}]*)"
                       R"(\b(?:QUrl|QString|QStringLiteral|lt)\b)"
                       R"(|\bco_await\s+[\w:.>-]+(?:\(\)[\w:.>-]+)*\s*\([^;]*\bstd::(?:array|vector)\s*\{)"
                       R"(|\b(?:if|while)\s*\(\s*!?\s*co_await\s+[\w:.>-]+\s*\([^;{]*&[A-Z]\w*::)"));
    return re;
}

bool faulty(const QString& source)
{
    return awaitInConditional().match(source).hasMatch();
}

TEST(CoroutineLint, RuleFindsAnAwaitInAConditional)
{
    struct Case
    {
        const char* source;
        bool faulty;
    };
    const Case cases[] = {
        {"const QString url = w ? co_await a() : co_await b();", true},
        {"r = tpsl ? co_await repo.cancelAll(s)\n         : co_await repo.cancelEntrust(s);", true},
        {"const auto v = ok ? QString() : co_await load();", true},
        {"QString url;\nif (w)\n    url = co_await a();\nelse\n    url = co_await b();", false},
        {"const auto r = co_await H5Path::helpUrl(w ? kA : kB);", false},
        // The awaited task itself chosen by a conditional: its temporary is freed while it ends.
        {"const auto list = co_await (ai ? src.aiBalances() : src.earnBalances());", true},
        {"const auto list = co_await (ai ? src.aiBalances(a, f(b)) : src.earnBalances());", true},
        // A string or optional built by a conditional among an awaited call's arguments.
        {"co_return co_await cancelEvery(s.isEmpty() ? std::nullopt : std::optional<QString>(s));", true},
        {"co_await Navigation::to(v2 ? QStringLiteral(\"/a\") : QStringLiteral(\"/b\"));", true},
        {"co_return co_await verify(biz, e, mobile() ? m : QString(),\n    g);", true},
        {"r = co_await showBottomDialog(page, daily ? lt(\"type\") : lt(\"x\"), o);", true},
        // The callee reached through an instance call.
        {"const auto r = co_await Repo::shared().verify(\n    item ? item->id.value_or(QString()) : QString(), 0);", true},
        {"const auto r = co_await Repo::shared().verify(id, 0, QString());", false},
        {"co_await loadList(0, refresh ? 1 : _pageIndex[0]);", false},
        {"co_await pickImage(camera ? ImageSource::camera : ImageSource::gallery);", false},
        {"const QString t = v2 ? QStringLiteral(\"/a\") : QString();\nco_await Navigation::to(t);", false},
        {"const QVariant p = co_await showBottomDialog(\n    RoutePage{QUrl(QStringLiteral(\"qrc:/a.qml\")), {}},\n    t, o);", true},
        {"const RoutePage sheet{QUrl(QStringLiteral(\"qrc:/a.qml\")), {}};\nco_await showBottomDialog(sheet, t, o);", false},
        {"co_await repo.load(Page{1, 20});", false},
        // A braced array of tasks handed to an awaited call: g++ 12 gives it two owners.
        {"co_await awaitAll(std::array{loadA(), loadB()});", true},
        {"auto a = loadA();\nauto b = loadB();\nco_await a;\nco_await b;", false},
        // Pointers to members handed to a task awaited in a condition: its caller is resumed after being freed.
        {"if (!co_await requestFigure(&Repo::getTeam, &Logic::_team,\n        &Logic::teamChanged))\n    co_return;", true},
        {"const bool kept = co_await requestFigure(&Repo::getTeam, &Logic::_team, &Logic::teamChanged);\nif (!kept)\n    co_return;", false},
        {"if (!co_await runSheet(dialog.get()))\n    co_return;", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(faulty(QString::fromUtf8(c.source)), c.faulty) << c.source;
}

TEST(CoroutineLint, NoSourceAwaitsInsideAConditional)
{
    QStringList faults;
    int seen = 0;
    for (const char* dir : {"app", "common", "features", "candle_engine", "l10n", "host", "engines", "platform", "sandbox", "tests", "bench"}) {
        QDirIterator it(QStringLiteral(RAVU_SOURCE_DIR "/") + QLatin1String(dir), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("coroutine_lint_test.cpp")))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            ++seen;
            const QString text = QString::fromUtf8(file.readAll());
            if (const auto m = awaitInConditional().match(text); m.hasMatch())
                faults << QDir(QStringLiteral(RAVU_SOURCE_DIR)).relativeFilePath(path) + QStringLiteral(": ")
                              + m.captured().simplified().left(120);
        }
    }
    ASSERT_GT(seen, 1000) << "sources not found under " RAVU_SOURCE_DIR;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
