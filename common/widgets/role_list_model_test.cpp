// The row model by field: what a new list tells a view, change by change.
#include "common/widgets/role_list_model.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

using Rows = QList<RoleListModel::Row>;

// What the model told, in order: "changed 1 [b]", "inserted 0-0", "removed 2-2", "reset".
QStringList told(RoleListModel& model, const Rows& held, const Rows& next, bool frontInserts)
{
    // The held rows are set before the connections are made, so their own insertion is not
    // recorded.
    model.setRows(held, frontInserts);
    QStringList out;
    const auto names = model.roleNames();
    // The connections end with this object. It is declared after the list they write to and so is
    // destroyed first, which means no later signal of the model can reach a list that is gone.
    QObject guard;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &guard,
                     [&](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                         QStringList r;
                         for (int role : roles)
                             r << QString::fromUtf8(names.value(role));
                         // The second row number appears when a change covers more than one row; a
                         // change to row 1 alone reads "changed 1 [n]".
                         out << QStringLiteral("changed %1%2 [%3]")
                                    .arg(a.row())
                                    .arg(a.row() == b.row() ? QString() : QStringLiteral("-%1").arg(b.row()))
                                    .arg(r.join(u','));
                     });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &guard,
                     [&](const QModelIndex&, int a, int b) { out << QStringLiteral("inserted %1-%2").arg(a).arg(b); });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &guard,
                     [&](const QModelIndex&, int a, int b) { out << QStringLiteral("removed %1-%2").arg(a).arg(b); });
    // No case expects a reset, so recording it makes any reset fail the comparison.
    QObject::connect(&model, &QAbstractItemModel::modelReset, &guard, [&] { out << QStringLiteral("reset"); });
    model.setRows(next, frontInserts);
    return out;
}

// Each case replaces one list by another and checks two things: the exact signals in their order,
// and that the model ends up equal to the new list. The first shows that nothing needless is told,
// the second that nothing is missed.
TEST(RoleListModel, ANewListTellsOnlyWhatMoved)
{
    const RoleListModel::Row a{"a", 1}, b{"b", 2}, c{"c", 3}, d{"d", 4}, e{"e", 5};
    struct Case
    {
        const char* what;
        Rows held, next;
        bool frontInserts;
        // The expected signals, in the text form that told() builds.
        QStringList told;
    };
    // The cases with front inserts pin down the search for a shift. From a, b to a, a, b one row
    // in front is enough, since the held rows follow it unchanged. From a, b to c, d no shift
    // fits, so both rows change where they are. From a, b to c, a without the flag, the shift is
    // not looked for and both rows count as changed.
    const Case cases[] = {
        {"the same rows", {a, b}, {a, b}, false, {}},
        {"one field of one row", {a, b, c}, {a, RoleListModel::Row{"b", 9}, c}, false, {"changed 1 [n]"}},
        {"both fields of two rows apart", {a, b, c}, {d, b, e}, false, {"changed 0 [t,n]", "changed 2 [t,n]"}},
        {"fewer rows", {a, b, c}, {a, b}, false, {"removed 2-2"}},
        {"more rows", {a}, {a, b}, false, {"inserted 1-1"}},
        {"from none", {}, {a, b}, true, {"inserted 0-1"}},
        {"a short row reads empty fields", {a}, {RoleListModel::Row{"a"}}, false, {"changed 0 [n]"}},
        {"newer rows on top of a full list", {b, c, d}, {e, a, b}, true, {"inserted 0-1", "removed 3-4"}},
        {"a newer row equal to the one below", {a, b}, {a, a, b}, true, {"inserted 0-0"}},
        {"on top, growing", {a, b}, {c, a, b}, true, {"inserted 0-0"}},
        {"no held row follows: changed in place", {a, b}, {c, d}, true, {"changed 0 [t,n]", "changed 1 [t,n]"}},
        {"on top but not asked to insert", {a, b}, {c, a}, false, {"changed 0 [t,n]", "changed 1 [t,n]"}},
    };
    for (const Case& c : cases) {
        RoleListModel model({"t", "n"});
        // Checks the model's general rules, such as matching row counts around insertions and
        // removals, while the signals run. In Fatal mode a broken rule aborts the run.
        QAbstractItemModelTester check(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_EQ(told(model, c.held, c.next, c.frontInserts), c.told) << c.what;
        // This one is an assertion because the loop below uses the model's count to index the
        // expected rows.
        ASSERT_EQ(model.count(), c.next.size()) << c.what;
        for (int i = 0; i < model.count(); ++i) {
            const QVariantMap row = model.get(i);
            // value() gives an empty QVariant past the end of a row, so the short row is compared
            // with the empty field that the model reports for it.
            EXPECT_EQ(row.value("t"), c.next[i].value(0)) << c.what << " " << i;
            EXPECT_EQ(row.value("n"), c.next[i].value(1)) << c.what << " " << i;
        }
    }
}

} // namespace
