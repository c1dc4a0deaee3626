#include "ravu_source_dir.h"
#include "tests/support/page_harness.h"

#include <QFileInfo>
#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

using ::testing::HasSubstr;
using page_audit::Kind;

namespace {

QUrl fixture(const char* name)
{
    return QUrl::fromLocalFile(QStringLiteral(RAVU_SOURCE_DIR "/tests/support/testdata/audit/") + QLatin1String(name));
}

QString listed(const std::vector<page_audit::Finding>& findings)
{
    QStringList lines;
    for (const auto& f : findings)
        lines << QStringLiteral("%1: %2: %3").arg(QLatin1String(page_audit::kindName(f.kind)), f.item, f.measure);
    return lines.join(u"\n");
}

struct FaultCase
{
    const char* file;
    Kind kind;
    const char* item; // what the finding names
};

// Each fixture page has the fault until its "mended" property is set.
const FaultCase kFaults[] = {
    {"Cut.qml", Kind::Cut, "elidedLabel"},
    {"Cut.qml", Kind::Cut, "spillingLabel"},
    {"Cut.qml", Kind::Cut, "droppedLine"},
    {"Overlap.qml", Kind::Overlap, "remark / uid"},
    {"Overlap.qml", Kind::Overlap, "copyCaption / copyIcon"},
    {"Contrast.qml", Kind::TextContrast, "warningText"},
    {"Contrast.qml", Kind::IconContrast, "binIcon"},
    {"Contrast.qml", Kind::TextContrast, "fadedLabel"},
    {"Tour.qml", Kind::TextContrast, "holeText"},
    {"Picture.qml", Kind::Picture, "missingPicture"},
    {"Picture.qml", Kind::Picture, "blownUpPicture"},
    {"Veil.qml", Kind::Veil, "winDim"},
};

class PageAuditFaults : public ::testing::TestWithParam<const char*>
{};

} // namespace

TEST_P(PageAuditFaults, FindsEachFaultAndNothingOnceMended)
{
    const char* file = GetParam();
    PageHarness page;
    if (qstrcmp(file, "Picture.qml") == 0)
        page.expectWarning("no_such_picture.png"); // the missing picture's own load warning
    ASSERT_TRUE(page.load(fixture(file)));
    const auto found = page.auditFindings();
    int expected = 0;
    for (const FaultCase& c : kFaults) {
        if (qstrcmp(c.file, file) != 0)
            continue;
        ++expected;
        const bool hit = std::any_of(found.begin(), found.end(),
                                     [&](const auto& f) { return f.kind == c.kind && f.item.contains(QLatin1String(c.item)); });
        EXPECT_TRUE(hit) << page_audit::kindName(c.kind) << " of " << c.item << " not found; found:\n"
                         << listed(found).toStdString();
    }
    EXPECT_EQ(int(found.size()), expected) << listed(found).toStdString();
    // Each finding names the QML file that draws it, which an exception may name in place of a shot.
    for (const auto& f : found)
        EXPECT_TRUE(f.files.contains(QFileInfo(QString::fromLatin1(file)).baseName())) << f.item.toStdString();

    ASSERT_TRUE(page.load(fixture(file), {{"mended", true}}));
    EXPECT_TRUE(page.auditFindings().empty()) << listed(page.auditFindings()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PageAuditFaults,
                         ::testing::Values("Cut.qml", "Overlap.qml", "Contrast.qml", "Tour.qml", "Picture.qml", "Veil.qml"),
                         [](const auto& info) { return QFileInfo(QString::fromLatin1(info.param)).baseName().toStdString(); });

TEST(PageAudit, FindsNothingWhereNothingIsShownBroken)
{
    // No texts at all; faults that are hidden or fully transparent; faults scrolled out of a
    // viewport; a clipped list whose last row is cut by the clip; a tag bordered in its own colour, a
    // disabled label, a button faded as a whole, a dialog fading in and the theme's own tertiary colour
    // (an exception).
    for (const char* scene : {"empty", "hidden", "scrolled", "clippedList", "tags"}) {
        PageHarness page;
        ASSERT_TRUE(page.load(fixture("Quiet.qml"), {{"scene", scene}}));
        EXPECT_TRUE(page.auditFindings().empty()) << scene << ":\n" << listed(page.auditFindings()).toStdString();
    }
}

TEST(PageAudit, AScreenshotOrTheEndOfThePageFailsTheTestNamingPageItemAndMeasure)
{
    // Every kind fails here, whatever the switches say while findings are still being mended.
    qputenv("RAVU_PAGE_AUDIT", "fail");
    const auto atShot = [] {
        PageHarness page;
        page.load(fixture("Cut.qml"));
        page.screenshot(QStringLiteral("audit_cut_light.png"));
    };
    EXPECT_NONFATAL_FAILURE(atShot(), "audit_cut_light.png");
    EXPECT_NONFATAL_FAILURE(atShot(), "elidedLabel");
    EXPECT_NONFATAL_FAILURE(atShot(), "box 50x");
    // Without a shot, the end of the page audits it.
    EXPECT_NONFATAL_FAILURE(
        {
            PageHarness page;
            page.load(fixture("Veil.qml"));
        },
        "Veil.qml");

    // The report mode prints and lets the test pass.
    qputenv("RAVU_PAGE_AUDIT", "report");
    {
        PageHarness page;
        page.load(fixture("Veil.qml"));
        page.screenshot(QStringLiteral("audit_veil_light.png"));
    }
    qunsetenv("RAVU_PAGE_AUDIT");
}

TEST(PageAudit, AnExceptionNamingAPageHoldsWhereverThePageIsDrawn)
{
    // The design's grey header of one page passes on that page, shot or not, and nowhere else.
    const page_audit::Finding header{Kind::TextContrast, QStringLiteral("\"Move Up\""),
                                     QStringLiteral("contrast 1.86:1 (#BDBDBD on #FEFEFE)"),
                                     {QStringLiteral("VisaDeductionOrderPage"), QStringLiteral("RouterStackView")}};
    EXPECT_TRUE(page_audit::excepted(header, {QStringLiteral("RouterStackView")}));
    page_audit::Finding elsewhere = header;
    elsewhere.files = {QStringLiteral("SomeOtherPage"), QStringLiteral("RouterStackView")};
    EXPECT_FALSE(page_audit::excepted(elsewhere, {QStringLiteral("RouterStackView")}));
}

TEST(PageAudit, ItemsOnEitherSideOfALayerDoNotOverlapButTheSameFaultOnOneLayerStillDoes)
{
    // A dialog over its dim, a tour's arrow over its mask, a frosted panel over a card, a long input
    // scrolled inside its box, a tip bubble on the overlay; each scene's faulty twin keeps the fault.
    struct Scene
    {
        const char* name;
        Kind kind;       // of the fault in the faulty twin
        const char* item; // what that finding names
    };
    const Scene scenes[] = {
        {"veiled", Kind::Overlap, "dialogTitle / dialogAmount"},
        {"mask", Kind::Overlap, "symbolName / tourArrow"},
        {"panel", Kind::Overlap, "cardStatus / panelBalance"},
        {"input", Kind::Overlap, "quantityInput / unitName"},
        {"bubble", Kind::Veil, "shortDim"},
    };
    // The contrast kinds have their own fixtures: a text under a tour's mask is another question.
    auto mine = [](std::vector<page_audit::Finding> found) {
        std::erase_if(found, [](const auto& f) { return f.kind != Kind::Cut && f.kind != Kind::Overlap && f.kind != Kind::Veil; });
        return found;
    };
    for (const Scene& s : scenes) {
        PageHarness page;
        ASSERT_TRUE(page.load(fixture("Layers.qml"), {{"scene", s.name}}));
        EXPECT_TRUE(mine(page.auditFindings()).empty()) << s.name << ":\n" << listed(mine(page.auditFindings())).toStdString();

        PageHarness faulty;
        ASSERT_TRUE(faulty.load(fixture("Layers.qml"), {{"scene", s.name}, {"faulty", true}}));
        const auto found = mine(faulty.auditFindings());
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [&](const auto& f) { return f.kind == s.kind && f.item == QLatin1String(s.item); }))
            << s.name << ": " << s.item << " not found; found:\n" << listed(found).toStdString();
    }
}

TEST(PageAudit, AnExceptionNamingAComponentHoldsOnEveryScreenThatDrawsIt)
{
    page_audit::Finding f{Kind::Cut, QStringLiteral("ecTicketRightTitle"), QStringLiteral("cut: box 157x19")};
    EXPECT_FALSE(page_audit::excepted(f, {QStringLiteral("ec_reward_win_coupon")}));
    f.files = {QStringLiteral("EventContractCouponTicketStrip"), QStringLiteral("EventContractRewardOverlay")};
    EXPECT_TRUE(page_audit::excepted(f, {QStringLiteral("ec_reward_win_coupon")}));
    // Another item of the same component is not let through.
    f.item = QStringLiteral("ecTicketLine1");
    EXPECT_FALSE(page_audit::excepted(f, {QStringLiteral("ec_reward_win_coupon")}));
}
