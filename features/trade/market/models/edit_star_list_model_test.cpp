// The favourites edit list: ticking, tick-all, deleting, pinning and dragging, checked under the
// model tester so every change is announced as the views expect.
#include "features/trade/market/models/edit_star_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Each name is cut at its first underscore: "a_usdt" gives base "A" and quote "USDT". The symbol
// itself keeps its lower case, which is what names() is compared against.
QList<MarketListRow> rows(const QStringList& names)
{
    QList<MarketListRow> out;
    for (const QString& n : names) {
        MarketListRow r;
        r.symbol = n;
        r.base = n.section('_', 0, 0).toUpper();
        r.quote = n.section('_', 1).toUpper();
        out.append(r);
    }
    return out;
}

// Members are built in declaration order, so the model exists when the tester takes its address,
// and the rows are set only after both, which puts that first filling under the tester too.
// Swapping the two members would hand the tester a model not yet constructed.
struct EditModel
{
    explicit EditModel(const QStringList& names) { model.setRows(rows(names)); }
    EditStarListModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST(EditStarListModel, ReorderAndPinMoveOneRow)
{
    struct Case
    {
        const char* what;
        std::function<void(EditStarListModel&)> act;
        QStringList expected;
    };
    // With three rows, reorder(0, 3) names the gap after the last row and lands at 3 − 1 = 2,
    // while moveRow(0, 2) names that final row directly; both give the same order. By the same
    // count reorder(1, 2) lands at 1 and changes nothing.
    const QStringList abc{"a_usdt", "b_usdt", "c_usdt"};
    const QList<Case> cases{
        {"first dragged below the third", [](auto& m) { m.reorder(0, 3); }, {"b_usdt", "c_usdt", "a_usdt"}},
        {"last dragged to the top", [](auto& m) { m.reorder(2, 0); }, {"c_usdt", "a_usdt", "b_usdt"}},
        {"dropped on itself", [](auto& m) { m.reorder(1, 1); }, abc},
        {"dropped just below itself", [](auto& m) { m.reorder(1, 2); }, abc},
        {"pin the third", [](auto& m) { m.pinToTop(2); }, {"c_usdt", "a_usdt", "b_usdt"}},
        {"pin the first", [](auto& m) { m.pinToTop(0); }, abc},
        {"pin out of range", [](auto& m) { m.pinToTop(7); }, abc},
        {"live drag moves straight to the row under the finger", [](auto& m) { m.moveRow(0, 2); }, {"b_usdt", "c_usdt", "a_usdt"}},
    };
    for (const Case& c : cases) {
        // A fresh model for each case, so no case starts from the order the previous one left.
        EditModel e(abc);
        c.act(e.model);
        EXPECT_EQ(e.model.names(), c.expected) << c.what;
    }
}

TEST(EditStarListModel, SelectAllTogglesAndDeleteRemovesOnlyTickedRows)
{
    EditModel e({"a_usdt", "b_usdt", "c_usdt", "d_usdt"});
    EditStarListModel& m = e.model;
    QSignalSpy edited(&m, &EditStarListModel::edited);

    // Deleting with no ticks must also stay silent: the spy expects no edited() at all.
    m.deleteChecked();
    EXPECT_EQ(m.count(), 4) << "nothing ticked, nothing removed";
    EXPECT_EQ(edited.count(), 0);
    EXPECT_FALSE(m.anyChecked());

    m.toggleChecked(1);
    EXPECT_FALSE(m.allChecked());
    m.toggleCheckAll();
    EXPECT_TRUE(m.allChecked()) << "one unticked row: all get ticked";
    m.toggleCheckAll();
    EXPECT_FALSE(m.anyChecked()) << "all ticked: all get unticked";

    // Two separate runs of ticked rows.
    m.toggleChecked(0);
    // Rows 0, 2 and 3 are ticked, leaving row 1 between the runs. Removing one run shifts the rows
    // after it, so stale indexes would delete the wrong row.
    m.toggleChecked(2);
    m.toggleChecked(3);
    m.deleteChecked();
    EXPECT_EQ(m.names(), QStringList{"b_usdt"});
    EXPECT_FALSE(m.anyChecked());

    EditModel empty({});
    empty.model.toggleCheckAll();
    EXPECT_FALSE(empty.model.allChecked()) << "an empty list never shows Select All ticked";
}
