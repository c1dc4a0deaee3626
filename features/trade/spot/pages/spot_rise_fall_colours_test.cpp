// The buy and sell looks of the spot screens follow the user's rise/fall choice in both themes: the
// confirmation sheet's side tag takes the rise colour for a buy and the fall colour for a sell, whichever
// of green-up or red-up is chosen; the submit button's pale trading-off look does too.
#include "common/theme/app_theme_data.h"
#include "tests/support/page_harness.h"
#include "tests/support/page_theme.h"

#include <QQuickItem>

namespace {

// One combination to run the tests under: a theme and whether rising prices are green. The list at
// the end of the file names all four.
struct Look
{
    PageTheme theme;
    bool greenUp;
};

class SpotRiseFallColours : public ::testing::TestWithParam<Look>
{
protected:
    void SetUp() override
    {
        // The theme and the colour choice are set before the harness exists, so the first page it
        // loads is already drawn with both.
        usePageTheme(GetParam().theme);
        AppThemeData::changeKlineTypeColor(GetParam().greenUp);
        _page = std::make_unique<PageHarness>();
    }
    void TearDown() override
    {
        // The page goes first, then the choice returns to green-up. It is shared by the whole
        // process, so a red-up run would otherwise colour the tests that follow.
        _page.reset();
        AppThemeData::changeKlineTypeColor(true);
    }
    // The palette of the theme under test, read after SetUp has applied the colour choice, so the
    // roles taken from it already reflect that choice.
    const AppColors& colors() const
    {
        return AppThemeData::colorsFor(GetParam().theme == PageTheme::Dark ? Brightness::dark : Brightness::light);
    }
    // Side, choice and theme are all part of the name, so no run overwrites another's picture: a
    // red-up sell gives "spot_confirmation_tag_sell_red_up_" and then the theme's name.
    QString shot(const QString& name, bool buy) const
    {
        return QStringLiteral("%1_%2_%3_%4.png")
            .arg(name, buy ? "buy" : "sell", GetParam().greenUp ? "green_up" : "red_up", pageThemeName(GetParam().theme));
    }
    PageHarness& page() { return *_page; }

    std::unique_ptr<PageHarness> _page;
};

TEST_P(SpotRiseFallColours, ConfirmationTagAndSubmitButtonTakeTheSideRole)
{
    for (const bool buy : {true, false}) {
        // Taken from the palette's role rather than a fixed colour, so one line covers green-up
        // and red-up alike.
        const QColor expected = buy ? colors().positive() : colors().negative();
        // State 0 is a buy and 1 a sell. The amounts agree with each other: 65000 × 0.01 = 650.
        const QVariantMap properties{{"state", buy ? 0 : 1}, {"orderType", 0}, {"price", "65000"}, {"quantity", "0.01"},
                                     {"total", "650"}, {"baseName", "BTC"}, {"quoteName", "USDT"}};
        ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/OrderConfirmationDialog.qml"),
                                properties, PageLoadOptions{{375, 320}, false}));
        EXPECT_EQ(page().item("tipsTextLabel")->property("color").value<QColor>(), expected) << buy;
        EXPECT_EQ(page().item("confirmSideTag")->property("color").value<QColor>(),
                  buy ? colors().positiveA10() : colors().negativeA10())
            << buy;
        page().screenshot(shot(QStringLiteral("spot_confirmation_tag"), buy));

        // The submit button keeps its own cyan and red whatever the choice; only its trading-off look
        // is the side's pale role.
        for (const bool disabled : {false, true}) {
            ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/widgets/TradeSubmitButton.qml"),
                                    {{"side", buy ? 0 : 1}, {"disabled", disabled}, {"label", buy ? "Buy BTC" : "Sell BTC"},
                                     {"width", 200}},
                                    PageLoadOptions{{220, 60}, false}));
            // The pale role also comes from the palette, while the enabled look below is compared
            // with two constants that ignore the user's choice.
            const QColor pale = buy ? colors().positiveA20() : colors().negativeA20();
            EXPECT_EQ(page().item("submitButton")->property("color").value<QColor>(),
                      disabled ? pale : QColor(buy ? 0xFF00B7D4 : 0xFFFC495C))
                << buy << disabled;
            // The picture's name does not say whether the button is disabled, so a second shot
            // would overwrite the enabled one.
            if (!disabled)
                page().screenshot(shot(QStringLiteral("spot_submit_button"), buy));
        }
    }
}

TEST_P(SpotRiseFallColours, RecordTagsDrawTheCyanOrRedTagShadeOfTheirSide)
{
    const bool dark = GetParam().theme == PageTheme::Dark;
    // The first byte is the alpha: 0x0A is 10 of 255, about 4 %, so the backgrounds are faint
    // tints. Cyan has a shade for each theme, while red is the same in both.
    const QRgb cyanText = dark ? 0xFF2BC1D5 : 0xFF00ADCB, cyanBg = dark ? 0x0A2BC1D5 : 0x0A00ADCB;
    const QRgb redText = 0xFFFC495C, redBg = 0x0AEF454A;
    for (const bool buy : {true, false}) {
        // Cyan marks a buy under green-up and a sell under red-up, the two cases where both flags
        // are equal. A buy under red-up compares true with false and is red.
        const bool cyan = buy == GetParam().greenUp;
        ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/features/trade/spot/widgets/orders/SpotOrderTag.qml"),
                                {{"text", buy ? "Buy" : "Sell"}, {"buy", buy}}, PageLoadOptions{{60, 20}, false}));
        // rgba() keeps the alpha in the comparison, which the faint background checked next
        // depends on.
        EXPECT_EQ(page().item("spotOrderTagText")->property("color").value<QColor>().rgba(), cyan ? cyanText : redText) << buy;
        EXPECT_EQ(page().root()->property("color").value<QColor>().rgba(), cyan ? cyanBg : redBg) << buy;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, SpotRiseFallColours,
                         ::testing::Values(Look{PageTheme::Light, true}, Look{PageTheme::Light, false},
                                           Look{PageTheme::Dark, true}, Look{PageTheme::Dark, false}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so the parts are joined without separators.
                             return (pageThemeName(info.param.theme) + (info.param.greenUp ? "GreenUp" : "RedUp"))
                                 .toStdString();
                         });

} // namespace
