// One scrolling frame of the team level page (header, level card, condition cards, level table),
// beside the same frame with the level card drawn as one plain panel, in the same run. The card is
// drawn once as part of the scene, never re-blurred per frame, so the target is the page's frame
// within 1.2 times the plain-card frame. No server answers: the figures are put in place first.
#include "bench/page_frame_bench_support.h"
#include "features/my_team/controller/my_team_user_level_controller.h"
#include "platform/get/get.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlProperty>
#include <benchmark/benchmark.h>

namespace {

using page_frame_bench::fixture;

const char* const kLevelPage = "qrc:/App/features/my_team/pages/MyTeamUserLevel.qml";

QList<team_level::TeamVipConfigEntity> configs()
{
    // Indexed by level, so it needs one rate for each level the loop below visits, 0 to 10.
    static const double rates[] = {0, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.55, 0.6, 0.65, 0.7};
    QList<team_level::TeamVipConfigEntity> out;
    for (int level = 0; level <= 10; ++level)
        out.append(team_level::TeamVipConfigEntity::fromJson(QJsonObject{{"id", level + 1},
                                                                         {"level", level},
                                                                         {"profitRate", rates[level]},
                                                                         {"profitAmount", 0},
                                                                         {"cond1LevelVip", std::max(0, level - 1)},
                                                                         {"cond2DirectUser", level + 4},
                                                                         {"cond3TeamScore", 50'000.0 * level * level},
                                                                         {"cond4SelfAsset", 100 * level},
                                                                         {"tempConditionExpires", 0},
                                                                         {"teamTempCondition", 0}}));
    return out;
}

MyTeamUserMemberInfoData member()
{
    return MyTeamUserMemberInfoData::fromJson(QJsonObject{{"totalNum", 320}, {"directNum", 107}, {"inDirectNum", 107},
                                                          {"teamDirectNum", 107}, {"selfFund", 2500},
                                                          {"totalPerformance", "487440.00"}});
}

team_level::VipLevelNoticeData notice()
{
    return team_level::VipLevelNoticeData::fromJson(QJsonObject{{"currentLevel", 8}, {"futureLevel", 9}, {"isLevelUp", false}});
}

// Builds a fresh page for each call, so the plain card of one bench never reaches the other.
// Loading, the first frame and the card change all come before the loop; only scrolling and
// rendering are timed.
void scrollFrames(benchmark::State& state, bool plainCard)
{
    page_frame_bench::Fixture& f = fixture();
    Get::remove<MyTeamUserLevelState>();
    auto* levelState = new MyTeamUserLevelState();
    Get::put(levelState);
    // Filled before the page is created, so its first bindings already find the figures.
    levelState->setDataForTest(member(), notice(), configs());
    QQmlComponent component(&f.engine, QUrl(QString::fromLatin1(kLevelPage)), QQmlComponent::PreferSynchronous);
    std::unique_ptr<QObject> root(component.create());
    // The cast gives null both when creation failed and when the root is no item. root keeps
    // ownership: setParentItem below sets only the visual parent.
    auto* page = qobject_cast<QQuickItem*>(root.get());
    if (!page) {
        state.SkipWithError("the level page did not load");
        return;
    }
    page->setParentItem(f.window.contentItem());
    page->setSize(QSizeF(375, 812));
    (void)f.window.grabWindow();
    // The frame just grabbed takes the one-time layout and first-render costs out of the timed
    // loop.
    if (plainCard)
        if (auto* card = page->findChild<QQuickItem*>(QStringLiteral("myTeamUserLevelCard"))) {
            // A Rectangle's gradient overrides its color, so it has to go before the flat fill can
            // show.
            QQmlProperty(card, QStringLiteral("gradient")).reset();
            card->setProperty("color", QColor(0xEB, 0xF7, 0xFE));
            // Matched by prefix, since the QML engine may add a suffix to the class name of a type
            // extended in QML. Hiding a child hides what is inside it as well.
            for (QQuickItem* child : card->childItems())
                if (QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("QQuickRectangle")))
                    child->setVisible(false);
        }
    auto* list = page->findChild<QQuickItem*>(QStringLiteral("myTeamUserLevelList"));
    // Never negative: content shorter than the view gives 0, and y then stays at the top.
    const double range = list ? std::max(0.0, list->property("contentHeight").toDouble() - list->height()) : 0;
    double y = 0;
    for (auto _ : state) {
        // Seven units a frame, then back to the top: with a range of 20, y goes 7, 14, 0, 7.
        y += 7;
        if (y > range)
            y = 0;
        if (list)
            list->setProperty("contentY", y);
        // The grab also reads the pixels back into an image, a cost both variants carry.
        const QImage frame = f.window.grabWindow();
        benchmark::DoNotOptimize(frame.constBits());
    }
    // The page goes before the state it reads. No event loop runs here, so deferred deletions have
    // to be sent by hand.
    root.reset();
    Get::remove<MyTeamUserLevelState>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_TeamLevelPageScrollFramePlainCard(benchmark::State& state)
{
    scrollFrames(state, true);
}
// Frames repeat until about two seconds are timed, which steadies the average.
BENCHMARK(BM_TeamLevelPageScrollFramePlainCard)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_TeamLevelPageScrollFrame(benchmark::State& state)
{
    scrollFrames(state, false);
}
BENCHMARK(BM_TeamLevelPageScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

// The window needs a QGuiApplication, which run creates before the benches and which outlives the
// fixture.
int main(int argc, char** argv)
{
    return page_frame_bench::run(argc, argv);
}
