// The illustrations screens draw large: each entry has a picture of its own, drawn at least at the
// size the screen gives it (a small stand-in stretched to fill the slot shows as a blurred glyph).
#include "common/theme/ex_images.h"
#include "common/theme/theme_fixture_test.h"
#include "common/theme/themed_image.h"
#include "common/utils/image_loader.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <vector>

namespace {

struct IllustrationCase
{
    const char* name;
    int width;  ///< the logical size the screen draws it at
    int height;
};

// Grouped by screen: every picture of a group must differ from the others of that group.
const std::vector<std::vector<IllustrationCase>>& illustrationGroups()
{
    static const std::vector<std::vector<IllustrationCase>> groups = {
        // The AI order guidance steps and the invitation-code step.
        {{"order_guidance_step1_en", 343, 206},
         {"order_guidance_step2_en", 343, 206},
         {"order_guidance_step3_en", 343, 206},
         {"order_guidance_step4_en", 343, 206},
         {"order_guidance_step_bind_en", 343, 100}},
        // The Activity Center header, its coming-soon state and a task's rules button.
        {{"img_activity_center", 128, 128}, {"img_default_activity", 80, 80}, {"icon_activity_more", 16, 16}},
        // The referral page's background and hero picture.
        {{"bg_invite_top_background", 375, 440}, {"icon_top_new_invitation", 200, 140}},
        // The signed-out user centre under "Welcome to".
        {{"ic_no_login_tx", 168, 120}},
        // The share posters' logo and the AI order poster's picture.
        {{"icon_invite_logo", 20, 20}, {"icon_ai_share_bg", 287, 230}},
        // The poster sheets' Save, Copy Link and More.
        {{"icon_invite_3", 40, 40}, {"icon_invite_4", 40, 40}, {"icon_share_more", 40, 40}},
        // The guidance video's sound switch.
        {{"sound_open", 24, 24}, {"sound_close", 24, 24}},
        // The home's hot coins: the rising arrow and the one of a falling or unchanged coin.
        {{"icon_arrow_up_up", 20, 20}, {"icon_arrow_up_small", 20, 20}},
        // The home's AI product cards, one picture per position.
        {{"icon_home_ai_image_1", 80, 56},
         {"icon_home_ai_image_2", 80, 56},
         {"icon_home_ai_image_3", 80, 56},
         {"icon_home_ai_image_4", 80, 56}},
    };
    return groups;
}

TEST_F(ThemeTest, IllustrationsAreTheirOwnPicturesAtTheirDrawnSize)
{
    for (Brightness b : {Brightness::light, Brightness::dark}) {
        updateTheme(b);
        for (const auto& group : illustrationGroups()) {
            QSet<QByteArray> pictures;
            for (const IllustrationCase& c : group) {
                const ExImageEntry* e = ExImages::entry(QString::fromLatin1(c.name));
                ASSERT_NE(e, nullptr) << c.name;
                const QString path = ThemedImage::resourcePath(ExImages::pathOf(*e));
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name << " " << path.toStdString();
                const QByteArray bytes = file.readAll();
                pictures.insert(bytes);
                const QImage image = QImage::fromData(bytes);
                ASSERT_FALSE(image.isNull()) << c.name;
                EXPECT_GE(image.width(), c.width) << c.name;
                EXPECT_GE(image.height(), c.height) << c.name;
            }
            EXPECT_EQ(pictures.size(), static_cast<qsizetype>(group.size())) << group.front().name;
        }
    }
}

// A tinted raster keeps its shape in its transparency: one without see-through pixels is tinted into
// a solid block.
TEST_F(ThemeTest, TintedRasterPicturesHaveAShapeToTint)
{
    int checked = 0;
    for (const ExImageEntry& e : ExImages::entries()) {
        if (e.picture != ExPicture::raster || e.tint.kind == ExTintKind::none)
            continue;
        const QString path = ThemedImage::resourcePath(ExImages::pathOf(e));
        const QImage image(path);
        if (image.isNull())
            continue; // a missing file is the asset tests' to report
        ++checked;
        int clear = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                clear += qAlpha(image.pixel(x, y)) < 128;
        EXPECT_GT(clear, image.width() * image.height() / 10) << e.name << " " << path.toStdString();
    }
    EXPECT_GT(checked, 5) << "the pictures were found";
}

// The currency logo's stand-in while it loads is a picture of the app's, not a hole.
TEST_F(ThemeTest, TheLoadingCurrencyPictureExists)
{
    EXPECT_TRUE(ThemedImage::assetExists(ImageLoader::defaultCurrency().source));
}

} // namespace
