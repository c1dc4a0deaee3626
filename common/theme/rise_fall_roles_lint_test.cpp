// Every colour that tells a side or a direction (buy/sell, rise/fall, gainers/losers) comes from the
// theme's rise and fall roles, so the user's rise/fall choice recolours all of them at once. This
// scans the app's QML for colour bindings that name a side or direction and take a fixed colour.
#include "tests/support/app_qml_sources.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Words (identifier parts, lower case) that make a colour about a side or a direction.
const QSet<QString>& sideWords()
{
    static const QSet<QString> words{"side", "sides", "buy", "buying",  "sell",     "selling",  "bid",     "bids",    "ask",
                                     "asks",   "rise",    "rising",   "fall",     "falling", "up",      "down",
                                     "gain",   "gainer",  "gainers",  "loser",    "losers",  "long",    "short",
                                     "positive", "negative", "increase", "decrease", "profit", "loss", "bullish",
                                     "bearish"};
    return words;
}

// Roles with one fixed colour whatever the rise/fall choice.
const QRegularExpression& fixedRole()
{
    static const QRegularExpression re(QStringLiteral(
        R"(\bcolors\.(green3|green1|red3|red1|tradeGreenNormal|tradeRedNormal|accentSuccess|accentError|)"
        R"(successColor|errorColor|errorDefault|textIconBrandGreen|palette(Green|Red|Coral|Mint|Teal|Salmon)\w*)\b)"));
    return re;
}

QStringList identifierParts(const QString& text)
{
    QStringList parts;
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9]*"));
    static const QRegularExpression camel(QStringLiteral("[A-Z]?[a-z0-9]+|[A-Z]+(?![a-z])"));
    for (auto m = word.globalMatch(text); m.hasNext();) {
        const QString w = m.next().captured();
        for (auto c = camel.globalMatch(w); c.hasNext();)
            parts.append(c.next().captured().toLower());
    }
    return parts;
}

/// The reason a colour binding breaks the rule; empty when it keeps it.
QString fault(const QString& statement)
{
    static const QRegularExpression binding(
        QStringLiteral(R"(^\s*(?:readonly\s+)?(?:property\s+color\s+)?([\w.]*(?:color|Color|tint|colorFilter|Style))\s*:(.*)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    // Only a switch that shows the choice itself may read it; a look chosen by it bypasses the roles.
    static const QRegularExpression toggle(QStringLiteral(R"(^\s*(checked|selected|isOn|on)\s*:)"));
    // A preview that shows one fixed scheme may name its own flag so: it is set, never read from the choice.
    static const QRegularExpression ownFlag(
        QStringLiteral(R"(\broot\.isGreenUp\b|^\s*property\s+bool\s+isGreenUp\s*:\s*(true|false)\s*$|^\s*isGreenUp\s*:\s*(true|false)\s*$)"));
    QString choice = statement;
    choice.replace(ownFlag, QStringLiteral(" "));
    if (choice.contains(QStringLiteral("isGreenUp")) && !toggle.match(statement).hasMatch())
        return QStringLiteral("picks a look by testing the rise/fall choice");
    // A design that gives one side a colour whatever the choice says so on the line.
    if (statement.contains(QStringLiteral("// fixed side colour")))
        return {};
    const auto m = binding.match(statement);
    // A recolouring map names the picture's own colours on purpose.
    if (!m.hasMatch() || m.captured(1).endsWith(QStringLiteral("recolor")))
        return {};
    const QString value = m.captured(2);
    // Names, not texts: a level called "rise" is not a colour.
    static const QRegularExpression text(QStringLiteral(R"re("[^"]*"|'[^']*')re"));
    QString names = statement;
    names.replace(text, QStringLiteral(" "));
    // Nor the roles themselves: positive and negative are the way to do it.
    static const QRegularExpression role(QStringLiteral(R"(\bcolors\.\w+)"));
    names.replace(role, QStringLiteral(" "));
    bool aboutSide = false;
    for (const QString& part : identifierParts(names))
        aboutSide = aboutSide || sideWords().contains(part);
    if (!aboutSide)
        return {};
    static const QRegularExpression literal(QStringLiteral(R"re("#[0-9A-Fa-f]{3,8}"|"(green|red|lime|darkgreen|darkred|crimson)"|Qt\.rgba\(\s*[0-9.])re"));
    if (const auto l = literal.match(value); l.hasMatch())
        return QStringLiteral("fixed colour ") + l.captured();
    if (const auto r = fixedRole().match(value); r.hasMatch())
        return QStringLiteral("fixed role ") + r.captured(1);
    return {};
}

/// Each property binding with the lines that continue it (ternary branches, open expressions).
QList<QPair<int, QString>> statements(const QString& text)
{
    QList<QPair<int, QString>> out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString statement = lines[i];
        int j = i;
        while (j + 1 < lines.size()) {
            const QString next = lines[j + 1].trimmed();
            const QString last = lines[j].trimmed();
            const bool continues = next.startsWith(QLatin1Char('?')) || next.startsWith(QLatin1Char(':'))
                || last.endsWith(QLatin1Char('?')) || last.endsWith(QLatin1Char(':')) || last.endsWith(QLatin1Char('('))
                || last.endsWith(QStringLiteral("||")) || last.endsWith(QStringLiteral("&&"));
            if (!continues)
                break;
            statement += QLatin1Char(' ') + next;
            ++j;
        }
        out.append({i + 1, statement});
    }
    return out;
}

TEST(RiseFallRolesLint, RuleTellsFixedSideColoursFromRoles)
{
    struct Case
    {
        const char* statement;
        bool faulty;
    };
    const Case cases[] = {
        {R"(color: root.buying ? "#00B7D4" : "#FC495C")", true},
        {R"(color: root.buying ? AppTheme.colors.positive : AppTheme.colors.negative)", false},
        {R"(level: (root.buying === AppThemeData.isGreenUp) ? "success" : "error")", true},
        {R"(checked: AppThemeData.isGreenUp)", false},
        {R"(readonly property color firstChip: root.isGreenUp ? AppTheme.colors.cyan3 : AppTheme.colors.red3)", false},
        {R"(property bool isGreenUp: true)", false},
        {R"(property bool isGreenUp: AppThemeData.isGreenUp)", true},
        {R"(color: root.isGreenUp && AppThemeData.isGreenUp ? "#00B7D4" : "#FC495C")", true},
        {R"(color: (root.buying === AppThemeData.isGreenUp) ? AppTheme.colors.green3 : AppTheme.colors.red3)", true},
        {R"(textColor: side === 0 ? AppTheme.colors.tradeGreenNormal : AppTheme.colors.tradeRedNormal)", true},
        {R"(readonly property color riseColor: "#17C186")", true},
        {R"(lossColor: Qt.rgba(0.9, 0.2, 0.3, 1))", true},
        {R"(color: falling ? AppTheme.colors.negativeBg : AppTheme.colors.positiveBg)", false},
        {R"(color: hasError ? "#FFEF454A" : AppTheme.colors.textPrimary)", false},
        {R"(maskColor: AppTheme.isDarkMode ? "#BB000000" : "#4C000000")", false},
        {R"(readonly property color accent: "#00ADCB")", false},
        {R"(color: root.level === "rise" ? AppTheme.colors.positive : AppTheme.colors.accentSuccess)", false},
        {R"(recolor: ({ "#17C186": AppTheme.colors.positive, "#FD5760": AppTheme.colors.negative }))", false},
        {R"(color: root.isShort ? "#FFFC495C" : AppTheme.colors.themeNormal // fixed side colour)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!fault(QString::fromUtf8(c.statement)).isEmpty(), c.faulty) << c.statement;

    // A ternary split over lines is one binding.
    const auto joined = statements(QStringLiteral("color: root.buying\n    ? \"#00B7D4\"\n    : AppTheme.colors.negative\nwidth: 3"));
    ASSERT_FALSE(joined.isEmpty());
    EXPECT_FALSE(fault(joined.first().second).isEmpty());
}

TEST(RiseFallRolesLint, AppQmlTakesSideAndDirectionColoursFromTheRoles)
{
    QStringList faults;
    const QList<AppQmlSource> files = appQmlSources();
    for (const AppQmlSource& file : files) {
        for (const auto& [line, statement] : statements(file.text)) {
            const QString why = fault(statement);
            if (!why.isEmpty())
                faults.append(QStringLiteral("%1:%2: %3: %4").arg(file.path).arg(line).arg(why, statement.trimmed()));
        }
    }
    EXPECT_GT(files.size(), 100);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
