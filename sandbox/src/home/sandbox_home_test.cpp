// The sandbox's home pictures: every banner, pop-up card and the top advert that its templates name
// is served, as the installed illustrations (light and dark apart) when scripts/install-deps put
// them there, else as drawn pictures.
#include "sandbox/src/home/sandbox_home.h"

#include "sandbox/src/sandbox_http_fixture_test.h"
#include "ravu_source_dir.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QSet>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// The fixture adds fetching and measuring helpers to the HTTP fixture. They report problems with
// EXPECT or an empty result instead of stopping, so each test has to assert that it got something
// before it loops over it.
class SandboxHomePicturesTest : public SandboxHttpTest
{
protected:
    // One file, the advert clip, stands for the whole set of installed illustrations. Without it
    // the checks for warm colours and for the clip's bytes are skipped, and the rest still run.
    static bool installed() { return QFile::exists(QStringLiteral(RAVU_SOURCE_DIR "/third_party/pictures/top_ad.mp4")); }
    QJsonArray templates(const QString& code)
    {
        // An answer without a data array turns into an empty list, over which a loop would pass
        // without checking anything.
        return call("GET", QStringLiteral("/v1/app/public/banner/listNew?templateCode=") + code).value("data").toArray();
    }
    QImage picture(const QString& url)
    {
        const SandboxHttpAnswer a = send("GET", url);
        EXPECT_EQ(a.status, 200) << url.toStdString();
        // A body that is not a PNG gives a null image, which callers notice by isNull or by its
        // size.
        return QImage::fromData(a.body, "PNG");
    }
    /// Share of pixels in the warm tones of the illustrations, which a drawn picture never has.
    static double warmShare(const QImage& image)
    {
        int warm = 0;
        // Every second pixel in each direction is enough for a share and costs a quarter of the
        // reads.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                // The margin over blue keeps white and grey out: (240, 160, 80) counts, while
                // white fails because 255 is not above 255 + 60.
                warm += c.alpha() > 200 && c.red() > 180 && c.green() > 90 && c.red() > c.blue() + 60;
            }
        // Rounding up matches the samples taken: a width of 5 reads x = 0, 2 and 4, and (5 + 1) /
        // 2 is 3. A null image gives 0 / 0, which is not a number and so fails the callers'
        // greater-than check.
        return double(warm) / ((image.width() + 1) / 2 * ((image.height() + 1) / 2));
    }
};

TEST_F(SandboxHomePicturesTest, EveryPictureATemplateNamesIsARealPictureInBothThemes)
{
    const struct
    {
        const char* code;
        QSize size;
    } kinds[] = {{"HOME_BANNER_NEW", {686, 220}}, {"HOME_HELP", {80, 80}}, {"withdraw_success", {620, 900}},
                 {"ASSET_OVERVIEW_GUIDE", {80, 80}}, {"app_aibotlist_banner", {686, 220}}};
    for (const auto& slot : kinds) {
        const QJsonArray list = templates(QString::fromLatin1(slot.code));
        ASSERT_FALSE(list.isEmpty()) << slot.code;
        for (const QJsonValue& v : list) {
            const QJsonObject o = v.toObject();
            // Slots name their pictures either as whiteUrl and blackUrl or as pic and blackPic, so
            // the field is chosen by what the item holds.
            const QString day = o.value(o.contains("whiteUrl") ? "whiteUrl" : "pic").toString();
            const QString night = o.value(o.contains("blackUrl") ? "blackUrl" : "blackPic").toString();
            const QImage light = picture(day), dark = picture(night);
            ASSERT_FALSE(light.isNull() || dark.isNull()) << day.toStdString() << " " << night.toStdString();
            EXPECT_EQ(light.size(), slot.size) << slot.code;
            EXPECT_NE(light, dark) << "each theme has its own";
            if (installed()) {
                EXPECT_GT(warmShare(light), 0.01) << day.toStdString() << ": the illustration is on it";
            }
        }
    }
    // The home carousel's banners too.
    for (const QJsonValue& v : call("GET", "/v1/app/public/banner/listByApp").value("data").toArray()) {
        const QString pic = v.toObject().value("dayBanner").toString();
        if (pic.isEmpty())
            continue; // the hidden pop-up entry
        const QImage image = picture(pic);
        EXPECT_EQ(image.size(), QSize(686, 220));
        if (installed()) {
            EXPECT_GT(warmShare(image), 0.01) << pic.toStdString();
        }
    }
}

// Every Service tile names a picture of its own, one the app's icon table holds, in each theme.
TEST_F(SandboxHomePicturesTest, EveryShortcutHasItsOwnIconInTheAppsIconTable)
{
    QFile table(QStringLiteral(RAVU_SOURCE_DIR "/common/theme/icons/ui_icons.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    QSet<QString> names;
    for (const QByteArray& line : table.readAll().split('\n'))
        if (!line.startsWith('#') && line.contains('\t'))
            names.insert(QString::fromUtf8(line.left(line.indexOf('\t'))));
    // Only the first district is read; if there is none, the chain of lookups ends in an empty
    // list and the assertion below fails.
    const QJsonArray tiles = call("GET", "/v1/app/public/vajra-district/list").value("data").toArray().at(0).toObject()
                                 .value("sonList").toArray();
    ASSERT_FALSE(tiles.isEmpty());
    QSet<QString> seen;
    for (const QJsonValue& t : tiles) {
        const QString id = QString::number(t.toObject().value("id").toInt());
        for (const char* key : {"dayIcon", "nightIcon"}) {
            const QString icon = t.toObject().value(QLatin1String(key)).toString();
            // The table holds bare names, so assets/image/foo.png is looked up as foo.
            const QString name = icon.section('/', -1).section('.', 0, 0);
            EXPECT_TRUE(icon.startsWith(QLatin1String("assets/image/")) && names.contains(name)) << id.toStdString() << " " << key << " " << icon.toStdString();
        }
        const QString day = t.toObject().value("dayIcon").toString();
        // Only day icons have to differ from tile to tile; night icons are just looked up in the
        // table.
        EXPECT_FALSE(seen.contains(day)) << id.toStdString() << " shares " << day.toStdString();
        seen.insert(day);
    }
}

TEST_F(SandboxHomePicturesTest, TheTopAdvertIsAClipWithAPictureBesideIt)
{
    const QJsonArray ad = templates(QStringLiteral("home_topad"));
    ASSERT_EQ(ad.size(), 1);
    const QJsonObject item = ad.first().toObject();
    const SandboxHttpAnswer clip = send("GET", item.value("whiteUrl").toString());
    ASSERT_EQ(clip.status, 200);
    // An MP4 file starts with a four-byte box size, followed by the box type.
    EXPECT_EQ(clip.body.mid(4, 4), "ftyp") << "an MP4 file";
    if (installed()) {
        QFile made(QStringLiteral(RAVU_SOURCE_DIR "/third_party/pictures/top_ad.mp4"));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly));
        EXPECT_EQ(clip.body, made.readAll()) << "the clip made from the illustration";
    }
    // The picture an app shows when the clip cannot play.
    const QImage still = picture(item.value("pic").toString());
    EXPECT_EQ(still.size(), QSize(720, 720));
    if (installed()) {
        EXPECT_GT(warmShare(still), 0.01);
    }
    // An encoded slash must not turn the last piece of the path into a step up to another picture.
    EXPECT_EQ(send("GET", "/sandbox/home/banner/..%2Ftop_ad.png").status, 404);
}

} // namespace
