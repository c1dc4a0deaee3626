// The image-asset table: paths by theme, sizes, tints, and a real file behind every entry.
#include "common/theme/asset_gen_image.h"
#include <QFile>
#include "common/theme/context_theme_extension.h"
#include "common/theme/ex_images.h"
#include "common/theme/theme_fixture_test.h"
#include "common/theme/theme_raster_asset.h"
#include "common/theme/themed_image.h"

#include <QSet>
#include <cmath>
#include <vector>

namespace {

// The expected paths show how each builder treats a name that already has an ending, and which
// argument beats the app's brightness.
TEST_F(ThemeTest, PathBuilders)
{
    EXPECT_EQ(ExImages::themeSvgImage("icon_close"), "assets/image/svg/icon_close.svg");
    EXPECT_EQ(ExImages::themeSvgImage("icon_close.svg"), "assets/image/svg/icon_close.svg");
    // The ".svg" is taken out wherever it stands, not just at the end, before the ending is added:
    // "a.svgb" becomes "ab", then "ab.svg".
    EXPECT_EQ(ExImages::themeSvgImage("a.svgb"), "assets/image/svg/ab.svg");

    updateTheme(Brightness::light);
    EXPECT_EQ(ExImages::themeImage("review_ing"), "assets/image/light/review_ing.png");
    // Raster names are used as given, so a caller that passes the ending gets it twice. Pass the
    // bare name here.
    EXPECT_EQ(ExImages::themeImage("a.png"), "assets/image/light/a.png.png");
    updateTheme(Brightness::dark);
    EXPECT_EQ(ExImages::themeImage("review_ing"), "assets/image/dark/review_ing.png");
    // Under dark, a true third argument gives the light folder whether the second is false or
    // true. Under light, a true second argument on its own gives the dark folder.
    EXPECT_EQ(ExImages::themeImage("review_ing", false, true), "assets/image/light/review_ing.png");
    EXPECT_EQ(ExImages::themeImage("review_ing", true, true), "assets/image/light/review_ing.png");
    updateTheme(Brightness::light);
    EXPECT_EQ(ExImages::themeImage("review_ing", true, false), "assets/image/dark/review_ing.png");

    // Card pictures sit under "assets/images", with an s, and have no theme folder in their path.
    EXPECT_EQ(ExImages::cardImagePath("visa"), "assets/images/card/visa.svg");
    EXPECT_EQ(ExImages::cardImageBg("visa"), "assets/images/card/visa_virtual_card_bg.svg");
}

// The table is walked once per brightness because pathOf can give another file after updateTheme.
// A path that does not vary is simply checked twice.
TEST_F(ThemeTest, EveryEntryIsBackedByAFileInBothThemes)
{
    // The count is pinned here and again for the distinct names below, so adding or removing an
    // entry means changing both numbers. Two entries with one name would pass here and fail there.
    EXPECT_EQ(ExImages::entries().size(), 282u);
    QSet<QString> names;
    QStringList missing;
    for (Brightness b : {Brightness::light, Brightness::dark}) {
        updateTheme(b);
        for (const ExImageEntry& e : ExImages::entries()) {
            // The name goes in before the skip below, so entries without a fixed file still count
            // towards the 282. The second pass inserts the same names again, which leaves the set
            // as it was.
            names.insert(QString::fromLatin1(e.name));
            if (e.picture == ExPicture::path || QString::fromLatin1(e.asset).isEmpty())
                continue; // path builders and the caller-named poster background
            const QString path = ExImages::pathOf(e);
            if (!ThemedImage::assetExists(path))
                missing.append(path);
        }
    }
    EXPECT_EQ(names.size(), 282);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();

    // The components' own pictures and the generated table.
    QStringList own = {"assets/images/common/icon_nav_back_new.svg", "assets/images/common/ic_selected_rb.svg",
                       "assets/ravu_images/common/icon-tips-warn.svg", "assets/ravu_images/common/icon-tips-warn-black.svg",
                       "assets/ravu_images/common/copy.svg", "assets/image/svg/badge_vip.svg",
                       "assets/image/svg/badge_official.svg"};
    // Each kind adds a toast and a tips picture, eight paths in all, on top of the seven above and
    // the 25 from the generated table.
    for (const char* kind : {"error", "warn", "success", "info"}) {
        own << QStringLiteral("assets/images/common/icon_toast_%1.svg").arg(kind)
            << QStringLiteral("assets/images/common/ic_tips_%1.svg").arg(kind);
    }
    for (const AssetGenImage& a : Assets::all())
        own << a.path;
    EXPECT_EQ(Assets::all().size(), 25);
    for (const QString& path : own)
        EXPECT_TRUE(ThemedImage::assetExists(path)) << path.toStdString();
}

// Each share row (X, Telegram, WhatsApp or Instagram, Save, More) draws five pictures, not one under
// five names.
TEST_F(ThemeTest, TheShareButtonsEachHaveTheirOwnPicture)
{
    const std::vector<std::vector<const char*>> rows = {
        {"share_x_btn_new", "share_telegram_btn_new", "share_instagram_btn_new", "share_download_btn_new", "share_more_btn_new"},
        {"share_x_btn", "share_telegram_btn", "share_whatsapp_btn", "share_download_btn", "share_more_btn"},
    };
    for (Brightness b : {Brightness::light, Brightness::dark}) {
        updateTheme(b);
        for (const auto& row : rows) {
            // The set holds file contents, so two names with byte-identical files collapse into
            // one and a row of five yields four. It starts empty for each row and brightness,
            // which lets the two rows share pictures.
            QSet<QByteArray> pictures;
            for (const char* name : row) {
                const ExImageEntry* entry = ExImages::entry(QString::fromLatin1(name));
                // ASSERT rather than EXPECT, because the pointer is dereferenced on the next line.
                ASSERT_NE(entry, nullptr) << name;
                QFile file(ThemedImage::resourcePath(ExImages::pathOf(*entry)));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
                pictures.insert(file.readAll());
            }
            EXPECT_EQ(pictures.size(), qsizetype(row.size())) << row.front();
        }
    }
}

TEST_F(ThemeTest, EntriesCarryTheirSizeAndTint)
{
    ScreenUtil::instance().configure(450, 600); // width factor 1.2, height factor 700 / 600
    AppThemeWidget light;

    const ExImage question = ExImages::icon_question(&light);
    EXPECT_EQ(question.path, "assets/image/svg/icon_question.svg");
    // The width stays 24 although the width factor is 1.2, so this entry is not scaled, and its
    // height keeps the unset mark.
    EXPECT_DOUBLE_EQ(question.width, 24);
    EXPECT_DOUBLE_EQ(question.height, ExImage::unset);
    EXPECT_EQ(question.tint, AppThemeData::lightColors().textPrimary());
    EXPECT_TRUE(question.isSvg);

    const ExImage menu = ExImages::ic_help_center(&light);
    // This entry is scaled per axis: 32 * 1.2 = 38.4 wide but 32 * 700 / 600 = 37.33 high, so
    // equal design sides come out unequal.
    EXPECT_DOUBLE_EQ(menu.width, 32 * 1.2);
    EXPECT_DOUBLE_EQ(menu.height, 32 * 700.0 / 600);

    const ExImage noData = ExImages::icon_no_data(&light);
    // The entry's name and its file's name differ, so a path cannot be derived from the entry name
    // alone.
    EXPECT_EQ(noData.path, "assets/image/svg/no_order.svg");
    EXPECT_EQ(noData.tint, AppThemeData::lightColors().textSecondary());

    // An invalid QColor is how an entry says it has no tint.
    EXPECT_FALSE(ExImages::icon_ai_copy_12().tint.isValid());
    EXPECT_DOUBLE_EQ(ExImages::icon_ai_copy_12().width, 12);
    EXPECT_DOUBLE_EQ(ExImages::icon_ai_right_arrow(&light).width, 24);
    // The order of the size arguments differs between entries: height comes second here, first in
    // iconApplePay(20, 50), and trade_left(30, 10) takes the width first.
    EXPECT_DOUBLE_EQ(ExImages::icon_ai_ok(30, 40).height, 40);
    const ExImage apple = ExImages::iconApplePay(20, 50);
    EXPECT_DOUBLE_EQ(apple.height, 20);
    EXPECT_DOUBLE_EQ(apple.width, 50);
    EXPECT_DOUBLE_EQ(ExImages::trade_left(30, 10).width, 30);
    EXPECT_EQ(ExImages::arrow_right_small(Qt::red).tint, QColor(Qt::red));
    EXPECT_TRUE(std::isinf(ExImages::ic_splash_def().width));
    EXPECT_EQ(ExImages::ic_splash_def().fit, ExFit::cover);
    EXPECT_EQ(ExImages::ai_team_share_bg("poster_3").path, "assets/image/light/poster_3.png");

    // Rise and fall marks swap with the user's choice.
    AppThemeData::changeKlineTypeColor(false);
    // The choice is set by a static call, not on the widget, so the same widget gives another tint
    // after the next call without being rebuilt.
    EXPECT_EQ(ExImages::caret_up(&light).tint, QColor::fromRgba(0xFFEF454A));
    EXPECT_EQ(ExImages::caret_down(&light).tint, AppThemeData::lightColors().brand());
    AppThemeData::changeKlineTypeColor(true);
    EXPECT_EQ(ExImages::caret_up(&light).tint, AppThemeData::lightColors().brand());
}

// No widget is passed to these entries, so updateTheme alone decides the result. The theme can
// show in the folder, in a file name suffix, or in the tint, and tab_market_1 stays in the light
// folder even under dark.
TEST_F(ThemeTest, FolderRulesFollowTheAppBrightness)
{
    updateTheme(Brightness::dark);
    EXPECT_EQ(ExImages::icon_tab_home_1().path, "assets/image/dark/tab_home_1.png");
    EXPECT_EQ(ExImages::icon_tab_market_1().path, "assets/image/light/tab_market_1.png");
    EXPECT_EQ(ExImages::chevronRight().path, "assets/image/dark/chevron_right.png");
    EXPECT_EQ(ExImages::image_placeholder().path, "assets/image/svg/image_placeholder_dark.svg");
    EXPECT_EQ(ExImages::trade_left(10, 10).path, "assets/image/dark/trade_left.svg");
    EXPECT_EQ(ExImages::iconCardThreeLine().tint, QColor(Qt::white));
    updateTheme(Brightness::light);
    EXPECT_EQ(ExImages::icon_tab_home_1().path, "assets/image/light/tab_home_1.png");
    EXPECT_EQ(ExImages::image_placeholder().path, "assets/image/svg/image_placeholder_light.svg");
    EXPECT_FALSE(ExImages::iconCardThreeLine().tint.isValid());
}

// Here the theme comes from the widget handed in, and updateTheme is not called.
TEST_F(ThemeTest, ThemedRasterVariants)
{
    AppThemeWidget dark;
    dark.setDark(true);
    struct Case
    {
        QString in;
        QString out;
    };
    // A bare name gets the dark folder in front, a leading light folder is swapped, and a leading
    // dark folder is kept, even with a light one further in. "assets/images/x.png" is not under
    // "assets/image/", so it is treated like a bare name.
    const Case cases[] = {
        {"caret_right.png", "assets/image/dark/caret_right.png"},
        {"assets/image/light/caret_right.png", "assets/image/dark/caret_right.png"},
        {"assets/image/dark/caret_right.png", "assets/image/dark/caret_right.png"},
        {"assets/image/dark/assets/image/light/x.png", "assets/image/dark/assets/image/light/x.png"},
        {"assets/images/x.png", "assets/image/dark/assets/images/x.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(themeRasterAutoPath(&dark, c.in), c.out) << c.in.toStdString();

    // Height comes before width in this call: 16 is the height and 8 the width.
    const ExImage raster = themeRasterAutoImage(&dark, "caret_right.png", 16, 8, Qt::red);
    EXPECT_EQ(raster.path, "assets/image/dark/caret_right.png");
    EXPECT_EQ(raster.fallbackPath, "assets/image/light/caret_right.png");
    EXPECT_DOUBLE_EQ(raster.height, 16);
    EXPECT_DOUBLE_EQ(raster.width, 8);
    EXPECT_EQ(themeRasterAutoSvg(&dark, "trade_left.svg").path, "assets/image/dark/trade_left.svg");
}

TEST_F(ThemeTest, ThemedImageFallsBackThenShowsNothing)
{
    ThemedImage image;
    ExImage asset;
    asset.path = "assets/image/dark/only_in_light.png";
    asset.fallbackPath = "assets/image/light/caret_right.png";
    asset.width = 8;
    asset.height = 16;
    image.setImage(asset);
    // The status is read straight after setImage with no event loop in between, so loading has to
    // be finished when setImage returns.
    EXPECT_EQ(image.status(), ThemedImage::Ready);
    EXPECT_EQ(image.loadedPath(), "assets/image/light/caret_right.png");
    EXPECT_DOUBLE_EQ(image.implicitWidth(), 8);

    asset.fallbackPath = "assets/image/light/also_missing.png";
    // The same object is reused on purpose: the path loaded the first time must be cleared when
    // neither file can be found.
    image.setImage(asset);
    EXPECT_EQ(image.status(), ThemedImage::Error);
    EXPECT_TRUE(image.loadedPath().isEmpty());
}

TEST(SafeSvg, ValidAssetPaths)
{
    EXPECT_FALSE(isValidAssetPath(std::nullopt));
    EXPECT_FALSE(isValidAssetPath(QString()));
    EXPECT_FALSE(isValidAssetPath(QStringLiteral("   ")));
    // Spaces around a path are tolerated, while a text of spaces alone counts as no path.
    EXPECT_TRUE(isValidAssetPath(QStringLiteral(" assets/image/svg/icon_close.svg ")));
}

} // namespace
