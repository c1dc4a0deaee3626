/*
 * Checks the row model from the outside, through its roles and the signals a view would receive.
 * One test fills a row with recognisable values and reads each back by role name; the other
 * watches the signals while pages are appended and lists replaced.
 */
#include "features/trade/futures/pages/history/futures_history_row_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
using futures_history::HistoryRow;

// Two rows with the same name but another value compare unequal, which the update test relies on.
HistoryRow row(const char* name, const char* value = "1")
{
    HistoryRow r;
    r.name = QString::fromLatin1(name);
    r.lineTitles = {QStringLiteral("Price")};
    r.lineValues = {QString::fromLatin1(value)};
    r.lineRoles = {QString()};
    return r;
}

TEST(FuturesHistoryRowModel, EveryRoleReadsItsOwnField)
{
    HistoryRow r = row("BTCUSDT Perp", "65,000.5");
    r.status = QStringLiteral("Filled");
    r.time = QStringLiteral("2026/01/01 00:00:00");
    r.coin = QStringLiteral("USDT");
    r.showStatus = true;
    r.tappable = true;
    r.tagTexts = {QStringLiteral("Limit"), QStringLiteral("Buy")};
    r.tagRoles = {QStringLiteral("positive"), QStringLiteral("positive")};
    r.lineRoles = {QStringLiteral("negative")};
    r.current = {{QStringLiteral("name"), r.name}, {QStringLiteral("kindTag"), QStringLiteral("Limit")}};
    FuturesHistoryRowModel model;
    model.append({r});
    // Keyed by role name, so a renamed role and a role that reads another field both fail.
    const QVariantMap expected{{"contractName", r.name},         {"status", r.status},         {"time", r.time},
                               {"coin", r.coin},                 {"showStatus", true},         {"tappable", true},
                               {"tagTexts", r.tagTexts},         {"tagRoles", r.tagRoles},     {"lineTitles", r.lineTitles},
                               {"lineValues", r.lineValues},     {"lineRoles", r.lineRoles},   {"current", r.current}};
    const auto names = model.roleNames();
    // A role added to the model without an entry here stops the test.
    ASSERT_EQ(names.size(), expected.size());
    for (auto it = names.begin(); it != names.end(); ++it)
        EXPECT_EQ(model.data(model.index(0), it.key()), expected.value(QString::fromLatin1(it.value()))) << it.value().constData();
    // The model has one row, so row 1 is just past its end and must give an invalid value.
    EXPECT_FALSE(model.data(model.index(1), FuturesHistoryRowModel::NameRole).isValid()) << "past the end";
}

TEST(FuturesHistoryRowModel, APageAppendsAndANewListTellsOnlyWhatChanged)
{
    FuturesHistoryRowModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy count(&model, &FuturesHistoryRowModel::countChanged);

    model.append({row("a"), row("b")});
    model.append({row("c")});
    model.append({});
    ASSERT_EQ(inserted.size(), 2) << "an empty page inserts nothing";
    // The signal carries parent, first and last: the third row goes in at 2 to 2, behind the two
    // already there.
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 2);
    EXPECT_EQ(inserted.at(1).at(2).toInt(), 2);
    EXPECT_EQ(count.size(), 2);

    // The same count: the rows stay and only those that differ are told.
    model.setRows({row("a"), row("b", "2"), row("c")});
    // Only "b" got another value, so one update for row 1 is expected and no reset.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 1);
    EXPECT_EQ(model.rows().at(1).lineValues, QStringList{QStringLiteral("2")});
    EXPECT_TRUE(reset.isEmpty());

    // Another count starts the list again.
    model.setRows({});
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(model.count(), 0);
    // Two appends and the reset make three; the empty page and the update with an equal count sent
    // nothing.
    EXPECT_EQ(count.size(), 3);
}
} // namespace
