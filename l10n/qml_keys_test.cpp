// Every message key that a QML file of the App module names must exist in the catalogue: a mistyped
// key would silently show the key itself on screen.
#include "l10n/intl/message_table.h"

#include "tests/support/app_qml_sources.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct KeyUse
{
    QString key;
    int line = 0;
};

/// The string literals of a call's arguments, from just after its "(" to the matching ")";
/// firstOnly stops at the first top-level comma.
QList<std::pair<QString, qsizetype>> literalsOfCall(const QString& text, qsizetype from, bool firstOnly)
{
    QList<std::pair<QString, qsizetype>> out;
    int depth = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'' || c == u'`') {
            qsizetype end = i + 1;
            QString literal;
            while (end < text.size() && text.at(end) != c) {
                if (text.at(end) == u'\\' && end + 1 < text.size())
                    ++end;
                literal += text.at(end);
                ++end;
            }
            out.append({literal, i});
            i = end;
        } else if (c == u'(' || c == u'[' || c == u'{') {
            ++depth;
        } else if (c == u')' || c == u']' || c == u'}') {
            if (depth == 0)
                break;
            --depth;
        } else if (c == u',' && depth == 0 && firstOnly) {
            break;
        }
    }
    return out;
}

/// The keys named literally in Lt.text(…), and as first argument of Lt.message(…) and Lt.format(…)
/// (also through LocalizationHost). Keys computed at run time are not seen.
QList<KeyUse> keysIn(const QString& qml)
{
    static const QRegularExpression call(
        QStringLiteral(R"(\b(?:Lt|LocalizationHost)\s*\.\s*(text|message|format)\s*\()"));
    static const QRegularExpression keyShape(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    QList<KeyUse> out;
    auto it = call.globalMatch(qml);
    while (it.hasNext()) {
        const auto m = it.next();
        const bool firstOnly = m.captured(1) != u"text";
        for (const auto& [literal, at] : literalsOfCall(qml, m.capturedEnd(), firstOnly)) {
            // In text(cond ? "a" : "b") every literal is a key; anything else is not a key use.
            if (!keyShape.match(literal).hasMatch())
                continue;
            out.append({literal, int(qml.left(at).count(u'\n')) + 1});
        }
    }
    return out;
}

QStringList unknownKeys(const QString& qml, const QString& fileName)
{
    QStringList unknown;
    for (const KeyUse& use : keysIn(qml)) {
        if (MessageTable::indexOf(use.key) < 0)
            unknown << QStringLiteral("%1:%2: %3").arg(fileName).arg(use.line).arg(use.key);
    }
    return unknown;
}

} // namespace

TEST(QmlKeysTest, TheCheckFindsKeysInEveryFormOfCall)
{
    const QString qml = QStringLiteral(R"(
Text { text: Lt.text("cancel") }
Text { text: Lt.text( 'confirm' ) + Lt.text(ok ? "ok" : "cancel_typo") }
Text { text: Lt.message("vip_team_users", [12, "VIP2", 3]) }
Text { text: Lt.format("k_line_24h_amount", ["USDT"]) }
Text { text: LocalizationHost.text("no_such_key_here") }
Text { text: Lt.text(root.key) }
)");
    QStringList keys;
    for (const KeyUse& use : keysIn(qml))
        keys << use.key;
    EXPECT_EQ(keys, (QStringList{"cancel", "confirm", "ok", "cancel_typo", "vip_team_users", "k_line_24h_amount",
                                 "no_such_key_here"}))
        << "message and format arguments are values, not keys";
    EXPECT_EQ(unknownKeys(qml, "Sample.qml"),
              (QStringList{"Sample.qml:3: cancel_typo", "Sample.qml:6: no_such_key_here"}));
}

TEST(QmlKeysTest, EveryKeyNamedInTheAppModulesQmlIsInTheCatalogue)
{
    QStringList unknown;
    int uses = 0;
    const QList<AppQmlSource> files = appQmlSources();
    for (const AppQmlSource& file : files) {
        uses += int(keysIn(file.text).size());
        unknown << unknownKeys(file.text, file.path.mid(2));
    }
    EXPECT_GT(files.size(), 50) << "the App module's QML was not found in the resources";
    EXPECT_GT(uses, 0);
    EXPECT_TRUE(unknown.isEmpty()) << "keys missing from the catalogue:\n" << unknown.join(u'\n').toStdString();
}
