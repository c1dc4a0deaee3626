// Other users choose their own names: a member whose nickname is markup shows that markup as text on the
// leader's screen, and the picture it names is never fetched.
#include "features/ai/widgets/set_nink_name_dialog.h"
#include "features/my_team/controller/my_team_controller.h"
#include "features/my_team/controller/my_team_user_detail_controller.h"
#include "features/my_team/my_team_page_fixture_test.h"
#include "platform/router/router.h"
#include "sandbox/src/my_team/sandbox_my_team.h"
#include "tests/support/picture_server.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace {

// Gives a member a nickname made of a bold tag and an image tag, then checks that the screens read
// the tags back as characters and that the picture server behind the image counts no fetch. A
// count of zero proves nothing until a fetch had time to happen, so each test first lets a rich
// text probe load a picture of its own in the same window and reads its count afterwards. The
// detail test passes the member in as a route argument; the list test sets the name through the
// remark dialog and follows it into the member rows and order cells.
class MyTeamPlainNamesTest : public MyTeamPageTest
{
protected:
    /// Rich text of the same kind of markup on the same screen does fetch its picture: once that fetch
    /// is in, the names on screen have had every chance to fetch theirs.
    void waitForAProbeFetch()
    {
        // The probe has a server of its own, so its fetch cannot be mistaken for one caused by the
        // name under test. Declared first, it also outlives the probe item that loads from it.
        PictureServer control;
        QQmlComponent probe(&page->engine());
        probe.setData("import QtQuick\nText { textFormat: Text.RichText }", QUrl());
        std::unique_ptr<QObject> probeObject(probe.create());
        auto* probeText = qobject_cast<QQuickItem*>(probeObject.get());
        // A fatal assertion leaves only this helper: the calling test goes on to its last check,
        // but is already marked as failed.
        ASSERT_NE(probeText, nullptr) << probe.errorString().toStdString();
        // Set as a property instead of being written into the QML source, so quotes inside the tag
        // need no escaping.
        probeText->setProperty("text", control.imgTag());
        // This makes the item part of the drawn scene only; the unique_ptr still owns it and takes
        // it out of the window when the helper returns.
        probeText->setParentItem(page->window()->contentItem());
        (void)page->grab();
        ASSERT_TRUE(page->waitFor([&] { return control.fetches > 0; })) << "the rich text probe fetched its picture";
        page->settle();
    }
    /// The shown text items that read exactly text.
    QList<QQuickItem*> textsReading(const QString& text)
    {
        QList<QQuickItem*> out;
        // Items are taken from the end of the list, so the walk goes deep first and the result is
        // in no screen order.
        QList<QQuickItem*> todo{page->window()->contentItem()};
        while (!todo.isEmpty()) {
            QQuickItem* i = todo.takeLast();
            // A hidden item hides its children too, so the whole branch can be dropped here.
            if (!i->isVisible())
                continue;
            // An item without a text property reads as an empty string and so cannot match a name.
            if (i->property("text").toString() == text)
                out.append(i);
            todo.append(i->childItems());
        }
        return out;
    }
};

} // namespace

TEST_P(MyTeamPlainNamesTest, AMarkupNicknameShowsAsTextAndFetchesNothing)
{
    PictureServer pixel;
    const QString name = QStringLiteral("<b>x</b>") + pixel.imgTag();
    const QJsonObject member{{"uid", sandbox_my_team::kBusyMemberUid}, {"username", "m@x.com"}, {"nickName", name},
                             {"level", 3}, {"levelName", "VIP3"}, {"referralType", "DIRECT"}, {"vipDiff", "RATING"},
                             {"directContributionProfit", 1}, {"directContributionProfitDiff", 0},
                             {"indirectContributionProfit", "0"}, {"PeerContributionProfit", 0},
                             {"PeerContributionProfitDiff", 0}, {"PeerContributionProfitDiffPercent", 0},
                             {"extremeContributionProfit", 0}, {"directContributionProfitPercent", 0},
                             {"previousLevel", 2}, {"previousLevelName", "VIP2"}, {"teamNum", 0}, {"selfPerformance", "0"}};
    Router::instance().toNamed("/myTeam/main/userDetail", {},
                               {{"userMemberInfo", QString::fromUtf8(QJsonDocument(member).toJson(QJsonDocument::Compact))}});
    ASSERT_TRUE(at("/myTeam/main/userDetail"));
    MyTeamUserDetailController* d = nullptr;
    // The controller pointer is set inside the condition, and the && keeps memberInfo() from being
    // read before there is one.
    ASSERT_TRUE(page->waitFor([&] { return (d = Get::tryFind<MyTeamUserDetailController>()) && d->memberInfo(); }));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("myTeamDetailName") && !page->text("myTeamDetailName").isEmpty(); }));
    EXPECT_EQ(page->text("myTeamDetailName"), name);
    // The text property returns the raw string in whatever format it is drawn, so the equality
    // above would hold for rich text as well. Format 0 is Text.PlainText; the default, AutoText,
    // would detect the tags.
    EXPECT_EQ(page->item("myTeamDetailName")->property("textFormat").toInt(), 0) << "plain text";

    waitForAProbeFetch();
    EXPECT_EQ(pixel.fetches, 0) << "the markup name fetched nothing";
}

TEST_P(MyTeamPlainNamesTest, AMarkupRemarkShowsAsTextInTheMemberAndOrderLists)
{
    PictureServer pixel;
    const QString name = QStringLiteral("<b>x</b>") + pixel.imgTag();

    Router::instance().toNamed("/myTeam/main");
    ASSERT_TRUE(at("/myTeam/main"));
    MyTeamMainPageState* s = nullptr;
    ASSERT_TRUE(page->waitFor([&] { return (s = Get::tryFind<MyTeamMainPageState>()) && !s->members().isEmpty(); }));
    // Kept as a copy before the edit, because the list may be replaced by it; the wait below uses
    // the uid to make sure the new name sits on the same member.
    const qint64 uid = *s->members().first().uid;
    s->editRemark(0);
    // Both are awaited: the controller takes the text, and the dialog item shows that it is really
    // open.
    ASSERT_TRUE(page->waitFor([&] { return Get::tryFind<SetNinkNameDialogController>() != nullptr && page->exists("setNinkNameDialog"); }));
    Get::find<SetNinkNameDialogController>()->setText(name);
    Get::find<SetNinkNameDialogController>()->changeUserParentFather();
    ASSERT_TRUE(page->waitFor([&] { return !s->members().isEmpty() && *s->members().first().uid == uid && s->members().first().nickName == name; }));

    // The member row draws the name in pieces (the search hit in bold): together they read the markup.
    ASSERT_TRUE(page->waitFor([&] {
        for (QObject* o : page->findAll("myTeamMemberName")) {
            auto* row = qobject_cast<QQuickItem*>(o);
            QString joined;
            for (QQuickItem* piece : row->childItems())
                joined += piece->property("text").toString();
            if (row->isVisible() && joined == name)
                return true;
        }
        return false;
    }));
    page->screenshot(shot("my_team_member_markup_name"));
    // The long name elides before the "View" button instead of running under it.
    for (QObject* o : page->findAll("myTeamMemberName")) {
        auto* row = qobject_cast<QQuickItem*>(o);
        if (!row->isVisible())
            continue;
        // Climbs from the name to its own list entry, so that the two buttons looked up below
        // belong to the same member and not to a neighbour.
        QQuickItem* entry = row;
        while (entry && entry->objectName() != "myTeamItemsWidget")
            entry = entry->parentItem();
        ASSERT_NE(entry, nullptr);
        QQuickItem* view = entry->findChild<QQuickItem*>("myTeamViewButton");
        QQuickItem* edit = entry->findChild<QQuickItem*>("myTeamEditRemark");
        ASSERT_TRUE(view && edit);
        // The buttons may have different parents, so both edges are compared in scene coordinates.
        // The edit icon may touch the View button but not reach under it.
        EXPECT_LE(edit->mapToScene(QPointF(edit->width(), 0)).x(), view->mapToScene(QPointF(0, 0)).x());
    }

    // The order cell of that member's orders shows the remark the same way.
    s->selectTab(true);
    ASSERT_TRUE(page->waitFor([&] { return !s->orders().isEmpty(); }));
    ASSERT_TRUE(page->waitFor([&] { return !textsReading(name).isEmpty(); })) << "an order of the member shows its remark";
    for (QQuickItem* t : textsReading(name))
        EXPECT_EQ(t->property("textFormat").toInt(), 0) << "plain text";
    page->screenshot(shot("my_team_order_markup_name"));
    // Each row's label ends before its value group ("UID:…" and the copy icon) begins.
    int rows = 0;
    for (QObject* o : page->findAll("myTeamOrderLeft")) {
        auto* left = qobject_cast<QQuickItem*>(o);
        QQuickItem* right = left->parentItem()->findChild<QQuickItem*>("myTeamOrderRight");
        if (!left->isVisible() || !right)
            continue;
        ++rows;
        EXPECT_LT(left->mapToScene(QPointF(left->width(), 0)).x(), right->mapToScene(QPointF(0, 0)).x())
            << left->property("text").toString().toStdString();
    }
    EXPECT_GT(rows, 0);
    waitForAProbeFetch();
    EXPECT_EQ(pixel.fetches, 0) << "the markup name fetched nothing";
}

INSTANTIATE_PAGE_THEMES(MyTeamPlainNamesTest);
