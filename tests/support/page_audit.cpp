/*
 * Walks the item tree of a shown window and checks what it paints against a grabbed picture of
 * that window. audit() fills one Walk with texts, images, fills, veils and masks in window
 * coordinates, numbered in paint order, and the check functions read those lists and append
 * findings. Geometry and declared colours come from the items; grounds and ink come from the
 * pixels, so picture and items must show the same moment. The exception table and the mode play no
 * part in audit(): a caller asks excepted() and fails() about the findings it gets back.
 */
#include "tests/support/page_audit.h"
#include "tests/support/label_contrast.h"

#include <QColor>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRectF>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace page_audit {

namespace {

// Which kinds fail the test and which only print ("page-audit:" on stderr). A kind fails once it is
// clean over every screen, and every kind is now: a new finding fails the page test (unless the design
// gives it, in the table below). RAVU_PAGE_AUDIT=report prints findings instead of failing.
constexpr bool kFails[kKindCount] = {
    /* Cut          */ true,
    /* Overlap      */ true,
    /* TextContrast */ true,
    /* IconContrast */ true,
    /* Picture      */ true,
    /* Veil         */ true,
};

// One finding to let pass. Kind, screen and item must match together in excepted(), and the first
// entry that matches is enough. An item that starts with '#' is looked up in the finding's
// measure, other items in the finding's name, so both strings have to follow the formats that
// hex(), describe() and the checks write.
struct Exception
{
    const char* screen; // a screen, or the component file that draws the item wherever it is shown; "*": every screen
    const char* item;   // objectName, the start of the text, or a text colour "#RRGGBB" for a contrast
    Kind kind;
    const char* reason;
};

// The one table of findings the design asks for. Each names its screen (or "*" for a colour of the
// theme itself) and quotes why.
const std::vector<Exception> kExceptions = {
    // The light theme's own accent and secondary text colours read under 3:1 on its light grounds.
    {"*", "#A0A3A7", Kind::TextContrast, "low-contrast colours given by the design: the theme's tertiary text"},
    {"*", "#00BDDE", Kind::TextContrast, "low-contrast colours given by the design: the theme's primary (brand) colour"},
    {"*", "#00ADCB", Kind::TextContrast, "low-contrast colours given by the design: the theme's cyan3 accent"},
    {"*", "#00B7D4", Kind::TextContrast, "low-contrast colours given by the design: the palette's cyan"},
    {"*", "#00D98D", Kind::TextContrast, "low-contrast colours given by the design: the success accent"},
    {"*", "#2AB26C", Kind::TextContrast, "low-contrast colours given by the design: green3"},
    {"*", "#FFA216", Kind::TextContrast, "low-contrast colours given by the design: the palette's amber"},
    {"*", "#FECA39", Kind::TextContrast, "low-contrast colours given by the design: the warning colour"},
    // White labels on the brand fills.
    {"*", "#FFFFFF on #00BDDE", Kind::TextContrast, "low-contrast colours given by the design: white label on the primary fill"},
    {"*", "#FFFFFF on #00ADCB", Kind::TextContrast, "low-contrast colours given by the design: white label on the cyan3 fill"},
    {"*", "exImage_keyboard_double_arrow_right", Kind::IconContrast,
     "low-contrast colours given by the design: the double arrow is tinted borderDefault"},
    {"widget_gallery", "exImage_coins", Kind::IconContrast,
     "the design tints the coins icon textOnBtn, for a button: the gallery shows it on the page"},
    {"widget_gallery_pictures_animations_shadows_full", "exImage_coins", Kind::IconContrast,
     "the design tints the coins icon textOnBtn, for a button: the gallery shows it on the page"},
    {"network_status", "6F1B2C3D", Kind::Cut, "the design cuts the device id with an ellipsis"},
    {"pledge_tab3_data", "Release Remaining Funds", Kind::Cut, "the design ends long flow titles with an ellipsis"},
    {"scan_login_confirm", "scanAuthorizeLabel", Kind::Cut,
     "the design elides the buttons (\"each one line with an ellipsis\"); the test lengthens the label fourfold"},
    {"security_ga_tutorial", "Google Authenticator Setup Instructions", Kind::Cut,
     "the design puts the app bar title \"on one line with an ellipsis\""},
    {"ai_income_overview_calendar", "ThemedImage icon_ai_right_arrow.svg", Kind::IconContrast,
     "the design greys out (borderDefault) the month arrow that has no month to go to"},
    {"AiIncomeAnalyzePage", "ThemedImage icon_ai_right_arrow.svg", Kind::IconContrast,
     "the design greys out (borderDefault) the month arrow that has no month to go to"},
    {"futures_info_tab_token", "Trading Rules", Kind::Cut, "the design's pill is \"one line with ellipsis, at most 88 units wide\""},
    {"futures_info_tab_rules", "Trading Rules", Kind::Cut, "the design's pill is \"one line with ellipsis, at most 88 units wide\""},
    {"futures_info_tab_limits", "Trading Rules", Kind::Cut, "the design's pill is \"one line with ellipsis, at most 88 units wide\""},
    {"kline_futures_info", "Trading Rules", Kind::Cut, "the design's pill is \"one line with ellipsis, at most 88 units wide\""},
    {"kline_futures_info_rules", "Trading Rules", Kind::Cut, "the design's pill is \"one line with ellipsis, at most 88 units wide\""},
    // Contrast and pictures the design gives.
    {"*", "#59000000", Kind::TextContrast, "low-contrast colours given by the design: the theme's hint text, black at 35 %"},
    {"*", "#59FFFFFF", Kind::TextContrast, "low-contrast colours given by the design: the dark theme's hint text, white at 35 %"},
    {"UserIntroLayer", "userIntroArrow", Kind::IconContrast,
     "the tour's arrow is \"the theme's variant (light or dark)\" of its picture, the tip of its card, on the dark mask"},
    {"VisaDeductionOrderPage", "#BDBDBD", Kind::TextContrast, "the design's header row: \"fixed English texts, grey BDBDBD\""},
    {"MyTeamUserLevel", "#7CEBFF", Kind::TextContrast, "the design's finished condition: \"Completed\" in colour 0xFF7CEBFF"},
    {"VipOfficialBadge", "vipOfficialBadgeText", Kind::TextContrast, "the design's badge label \"in 0xFFD78400 on 0x1AFE9722\""},
    {"ChooseCouponsSheet", "#A8B0BA", Kind::TextContrast, "the design's coupon body is white with \"the expiry line in ARGB FFA8B0BA\""},
    {"ChooseCouponsSheet", "couponStub", Kind::TextContrast,
     "the design's coupon stub \"in ARGB FF00C8F6\" with its value and currency \"in the theme's bg0\""},
    {"AiHomePage", "aiHomeRecommendTitle", Kind::TextContrast,
     "the design's recommendation title \"in gold #D09217\" on \"a box tinted #FECA39 at 15% opacity\""},
    {"VeVozPledgeOverviewCard", "pledgeAsset", Kind::TextContrast, "the design's pledged amount \"in large semibold cyan (#00BEE8)\""},
    {"MyTeamRevenue", "#979797", Kind::TextContrast,
     "the design's period buttons: the label \"in FF979797\" when not selected, on \"fill FFF2F3F4\""},
    {"FinanceMyTeamListPage", "financeMyTeamSearchFieldBoxHint", Kind::TextContrast, "the design's search hint: \"hint colour 0xFFAEAEAE\""},
    {"FinanceBonusListTile", "financeBonusHot", Kind::IconContrast,
     "the design's card mark under the status tag is \"tinted with the status colour at 8%\""},
    {"FlashNewsWidget", "#00C853", Kind::TextContrast,
     "the design's coin chip: the change \"in the chip colour, on a background of 0xFF00C853 at 10 % opacity\""},
    {"RedPackageItemRow", "rowValidity", Kind::TextContrast, "the design's validity text: \"green (opaque #05C28C)\""},
    {"RedPackageDetailPage", "#05C28C", Kind::TextContrast, "the design's packet status in \"fixed green 0xFF05C28C\""},
    {"InviteCommissionPage", "commissionTotalEarnings", Kind::TextContrast, "the design's total \"in 20-point semi-bold #05C28C\""},
    {"AiCommissionContractDetailsPage", "#05C28C", Kind::TextContrast,
     "the design's tags: \"each tag shows its text in its own colour\" (fill type 05C28C) on a faint ground of it"},
    {"AiCommissionContractDetailsPage", "#00D9FF", Kind::TextContrast,
     "the design's tags: \"each tag shows its text in its own colour\" (close direction 00D9FF) on a faint ground of it"},
    {"AiContractDayCard", "#05C28C", Kind::TextContrast,
     "the design's tags: \"each tag shows its text in its colour on a faint background of the same colour\""},
    {"AiContractDayCard", "#00D9FF", Kind::TextContrast,
     "the design's tags: \"each tag shows its text in its colour on a faint background of the same colour\""},
    {"FinanceBonusListTile", "financeBonusStatus", Kind::TextContrast, "the design's bonus status colour: \"`used` #01BD8D\" on its faint tint"},
    {"FinanceOrderStateView", "financeOrderStateText", Kind::TextContrast,
     "the design's status badge: \"the title in this colour on the same colour at 8 % opacity\""},
    {"TeamMemberPage", "#A5E100", Kind::TextContrast, "the design's team tags, \"each on a 10 % tint of its colour\""},
    {"TeamMemberPage", "#02D549", Kind::TextContrast, "the design's team tags, \"each on a 10 % tint of its colour\""},
    {"TeamMemberPage", "#FFA4F4", Kind::TextContrast, "the design's team tags, \"each on a 10 % tint of its colour\""},
    {"MyTeamItemsWidget", "#A5E100", Kind::TextContrast, "the design's team tags, \"each on a 10 % tint of its colour\""},
    {"MyTeamItemsWidget", "#02D549", Kind::TextContrast, "the design's team tags, \"each on a 10 % tint of its colour\""},
    {"MyTeamItemsWidget", "#FFA4F4", Kind::TextContrast, "the design's team tags, \"each on a 10 % tint of its colour\""},
    {"GATutorialCard", "gaTutorialSample", Kind::TextContrast,
     "the design's tutorial cards: \"sample values are drawn at 3% opacity, so they read as outlines only\""},
    {"AiReportWidget", "aiReportGoodRated", Kind::IconContrast,
     "the design's rated report: both pictures \"tinted in the light border colour (0xFFEAEBEC), showing that they no longer react\""},
    {"AiReportWidget", "aiReportBadRated", Kind::IconContrast,
     "the design's rated report: both pictures \"tinted in the light border colour (0xFFEAEBEC), showing that they no longer react\""},
    {"TeamDateTimeFilterView", "#070808", Kind::TextContrast,
     "the design's date panel: near-black (0xFF070808), fixed values \"the same in the light and the dark theme\""},
    {"EventContractDateTimePickerSheet", "ecHourItem", Kind::TextContrast,
     "the design's wheel: its rows fade off the centre, and \"an item after the cap is drawn in the dim colour at 45 % opacity\""},
    {"EventContractDateTimePickerSheet", "ecMinuteItem", Kind::TextContrast,
     "the design's wheel: its rows fade off the centre, and \"an item after the cap is drawn in the dim colour at 45 % opacity\""},
    {"*", "#FFFFFF on #CCCCCC", Kind::TextContrast,
     "the disabled look the design gives: a white label on btnPrimaryDisabled (#33000000) over the white page"},
    {"*", "#070808 on #00130E", Kind::TextContrast,
     "the disabled look the design gives: the dark theme's label on btnPrimaryDisabled (#1A01BD8D) over the black page"},
    {"MessageChatPage", "#FFFFFF on #C6C6C6", Kind::TextContrast,
     "the design's Send button before anything is typed: btnPrimaryDisabled (#33000000) over the input bar"},
    {"VisaCardFace", "Status", Kind::TextContrast,
     "the design's card status tag: \"White text at font size 10\" on a gradient from the status colour at full opacity"},
    {"RavuCardLandingPage", "Open for applications", Kind::TextContrast,
     "the design's badge text \"in bold 11 white\" on \"a left-to-right gradient from #F65354 to #FFA216\""},
    {"OpenRedPackageDialog", "Crypto deposited to Funding Account", Kind::TextContrast,
     "the design's line \"in white at 80% opacity\" on the red packet"},
    {"*", "#FFFFFF on #00D9FF", Kind::TextContrast,
     "low-contrast colours given by the design: white label on the dark theme's primary fill (its rise colour)"},
    {"MarketChangeBox", "#FFFFFF on #A0A3A7", Kind::TextContrast,
     "the design's change box, \"filled with the change colour\" (tertiary at zero), \"the change text centred in white\""},
    {"ActivityCenterPage", "#FFFFFF on #A0A3A7", Kind::TextContrast, "the design's grey button: \"background 0xFFA0A3A7 with white text\""},
    {"EventContractCouponTicketStrip", "ecTicketLeftTitle", Kind::TextContrast,
     "the design's ticket: the left title \"semi-bold 16, white\" on \"an accent gradient\""},
    {"MyTeamUserDetail", "myTeamDetailName", Kind::TextContrast,
     "the design's member card: the display name \"(bold, white)\" on its background picture"},
    {"*", "#999999", Kind::TextContrast, "low-contrast colours given by the design: the theme's tertiary text and icon colour"},
    {"FuturesBuySellButtonWidget", "#FFFFFF", Kind::TextContrast,
     "the design's order buttons: label and caption \"in the theme's btnWhite colour\" on ARGB FF00B7D4 or the rise colour at 40 %"},
    {"FuturesBuySellButtonWidget", "#222423", Kind::TextContrast,
     "the design's order buttons: label and caption \"in the theme's btnWhite colour\" on the side colour at 40 % when disabled"},
    {"FinanceBonusListTile", "financeBonusButtonText", Kind::TextContrast,
     "the design's bonus button: for an expired bonus \"the primary button colour at 20% opacity\" under its label"},
    {"HomeAdBannerWidget", "Close", Kind::TextContrast,
     "the design's close pill: \"Close\" in #F2F3F4 \"on a grey (#666666) background at 30 % opacity\" over the advert"},
    {"InviteRebateDetailPage", "#00D9FF", Kind::TextContrast, "the design's sign-in link \"in the link colour 0xFF00D9FF\""},
    {"InviteRebateDetailPage", "Congratulations!", Kind::TextContrast, "the design's top-level note, \"centred, regular 14 in gold\""},
    {"VeVozPledgeInstructionPage", "Note: Loss settlement", Kind::TextContrast, "the design's \"warning note in yellow\""},
    {"CouponsManagePage", "Expires in", Kind::TextContrast, "the design's \"yellow expiring tag\""},
    {"AiWithdrawDialog", "#00D548", Kind::TextContrast, "the design's fee tiers: the applied tier's texts in \"green\" (the palette's)"},
    {"TradeSubmitButton", "submitButtonLabel", Kind::TextContrast,
     "the design's submit button: its label \"in the theme colour btnWhite\" on the side's colour, \"at 20 % opacity\" when disabled"},
    {"FinanceOrderListTile", "Bonus Recalled", Kind::TextContrast,
     "the design's bonus badge: \"Bonus Recalled\" \"in white\" on \"an orange gradient #FF7A2F to #FF9D0A\""},
    {"FinanceOrderDetailPage", "Bonus Recalled", Kind::TextContrast,
     "the design's bonus badge: \"Bonus Recalled\" \"in white on an orange gradient from #FF7A2F to #FF9D0A\""},
    {"VisaApplyVirtualCardSheet", "VISA", Kind::TextContrast, "the design's card face: \"at the bottom right it shows the text VISA in white, bold\""},
    // Cut, overlap and veils the design gives.
    {"FuturesKLineInformationPage", "Trading Rules", Kind::Cut, "the design's pill is \"one line with ellipsis, at most 88 units wide\""},
    {"EventContractRewardFundModule", "ecRewardStatLabel", Kind::Cut,
     "the statistics cell's label: \"at most 2 lines, wrapping\" in \"a box exactly two lines high\", four equal cells to the card"},
    {"EventContractCouponTicketStrip", "ecTicketRightTitle", Kind::Cut,
     "the ticket's right title: \"medium 14, primary text colour, one line, ellipsis\""},
    {"ConversationItem", "conversationLastMessage", Kind::Cut, "the conversation's \"Message line, one line with ellipsis\""},
    {"MessagePage", "noticeKindLatest", Kind::Cut, "the notice kind's latest \"notice title in one line\" beside its time"},
    {"MessageChatPage", "announcementText", Kind::Cut, "the announcement bar's \"announcement text in one line cut with an ellipsis\""},
    {"ChatGroupProfilePage", "groupMemberName", Kind::Cut,
     "the chat kit's member cells are as wide as their avatars (56); a longer name elides visibly"},
    {"MyTeamItemsWidget", "Member Count", Kind::Cut,
     "three columns \"in the width ratio 60 : 120 : 120\", titles \"cut with an ellipsis when too long\""},
    {"MyTeamItemsWidget", "myTeamMemberNamePiece", Kind::Cut,
     "the name takes what the badge, the remark button and the 76-wide \"View\" pill leave, and elides there"},
    {"MyTeamOrderItemsWidget", "myTeamOrderLeft", Kind::Cut,
     "the order's name line elides before \"UID:\" and its copy icon, which keep their room"},
    {"VisaApplyVirtualCardSheet", "visaApplySupport", Kind::Cut,
     "the support text: \"at most 2 lines cut with an ellipsis, in a box exactly two lines high so that all cards keep the same height\""},
    {"visa_outbound_favourite_sheet", "Please enter last name", Kind::Cut,
     "the name boxes are \"two equal columns 8 pixels apart\", each a \"single-line input\" in a 48-pixel box"},
    {"visa_outbound_favourite_sheet", "Please enter first name", Kind::Cut,
     "the name boxes are \"two equal columns 8 pixels apart\", each a \"single-line input\" in a 48-pixel box"},
    {"InviteCommissionPage", "commissionUserName", Kind::Cut,
     "the user row's \"display name (_getDisplayName, one line, ellipsis)\" in the first of columns of 4, 3 and 3 parts"},
    {"InviteTabHeaderBar", "tabHeaderLinkText", Kind::Cut, "the header link: \"at most 80 points wide, one line, ellipsis\""},
    {"CopyWidget", "copyWidgetValue", Kind::Cut, "the value: \"in at most 2 lines with an ellipsis when maxTwoLines\""},
    {"InvitePage", "inviteLinkValue", Kind::Cut, "the link row: \"link right-aligned on one line, cut with an ellipsis\""},
    {"pledge_tab3_failed", "Release Remaining Funds", Kind::Cut,
     "the flow card's \"First line: the title, then the sign ... then USDT\": a title longer than the line leaves elides"},
    {"ravu_card_payee_form_add", "Please enter the address accurately", Kind::Cut,
     "the design's \"standard single-line form field\": \"one line of 14sp text\" in a box 48 tall, so a long hint elides"},
    {"ravu_card_payee_form_add", "Please enter the bank name accurately", Kind::Cut,
     "the design's \"standard single-line form field\": \"one line of 14sp text\" in a box 48 tall, so a long hint elides"},
    {"RavuCardTransactionRecordPage", "ravuRecordsCardChipText", Kind::Cut,
     "the bank-card chip's name is \"cut with an ellipsis beyond 82 logical pixels\""},
    {"RavuCardTransferPayeeCard", "ravuTransferPayeeBank", Kind::Cut, "the payee card's \"second line (one line, cut with an ellipsis)\""},
    {"security_center_home", "bindItemTitle", Kind::Cut,
     "the row title is \"one line\", \"taking the free width\" beside its one-line status text"},
    {"Items", "itemChooseTitle", Kind::Cut, "the sheet's header: \"title ... on one line, cut with an ellipsis\""},
    {"LoginFormPage", "loginHistoryAccount", Kind::Cut, "a remembered account longer than its history row stays on one line and elides"},
    {"futures_detail_rows", "longTitle", Kind::Cut, "the row's title \"shrinks when space is short\" beside its value"},
    {"FuturesActivatePriceView", "dropListViewText", Kind::Cut,
     "the price-kind selector is \"52 × 36\" with \"centred text, no arrow\", inside its 12 of space at each side"},
    {"TextWithTipsWidget", "tipsLabel / ThemedImage popup_arrow_down.svg", Kind::Overlap,
     "the bubble's top is \"y − 38 − 10\" (\"the bubble, taken as 38 high, sits 10 above the label\"): a two-line tip reaches the label"},
    {"EventContractRewardOverlay", "ecRewardPickArea", Kind::Veil,
     "the gift overlay \"covers the screen from\" the marquee's bottom edge \"to the bottom\" over a \"transparent barrier\""},
    {"KChartMainWidget", "klineMoreDim", Kind::Veil,
     "the more-intervals dim runs \"from top to the bottom of the screen\"; \"Above top ... nothing is dimmed\""},
    {"MarketCurrentHeaderWidget", "klineTagText", Kind::TextContrast,
     "the design's sector chips: \"a 10 % opaque near-black fill (ARGB 1A151517) and the text in near-black (ARGB FF151517)\", \"in both themes\""},
    {"FuturesClosePopWidget", "closeSheetTagText", Kind::TextContrast,
     "the design's side tag: \"its text red (0xFFFC495C) when closing a long\", and a second tag \"of the same style\""},
    {"FuturesPositionShareWidget", "|", Kind::TextContrast,
     "the design's poster separator: \"a \"|\" in the poster's light text colour at 20 % opacity\""},
};

// Texts below this ratio on what is under them are hard to read; icons below the icon ratio at
// their strongest pixel are as good as absent.
constexpr double kTextContrast = 3.0;
constexpr double kIconContrast = 1.3;
// The largest picture a text may not overlap: an icon, not a backdrop.
constexpr double kIconSize = 40;

// Something painted, in window units rather than image pixels; the checks multiply by the scale
// when they read the picture. Shown values are copied freely between the lists, and comparing two
// of them relies on their order numbers coming from the same Walk.
struct Shown
{
    // Not owned: the pointer holds good while the window keeps its items, so a Walk must not
    // outlive the audit that made it.
    QQuickItem* item = nullptr;
    QRectF rect;    // painted box in the window
    // Empty when the item lies outside the window or its clipping holders. Comparing it with rect
    // tells fullyShown() whether a part is cut off.
    QRectF visible; // the part of it not clipped away
    // A higher number is painted later, on top. Numbers are shared between the lists, so a text
    // can be compared with a fill or a mask.
    int order = 0;  // paint order
    // The meaning depends on the list. Texts, images, layers and dims hold the product of the item
    // opacities down the tree. Plain fills and veils also multiply in the alpha of their colour:
    // alpha 0.5 in an item at 0.8 gives 0.4. A gradient holds the item opacity alone, as its stops
    // are not read.
    double opacity = 1;
};

// A layer painted across the window, with the hole it leaves clear (in the window).
struct Layer
{
    Shown shown;
    // Stays empty when the item declares no hole. An empty rectangle contains no point, so the
    // layer then counts as covering its whole box.
    QRectF hole;
};

// Compares class names through the meta-object, which needs no private Qt headers and also accepts
// derived types: a Label is a QQuickText, a TextField a QQuickTextInput and a TextArea a
// QQuickTextEdit.
bool isText(QQuickItem* it)
{
    return it->inherits("QQuickText") || it->inherits("QQuickTextInput") || it->inherits("QQuickTextEdit");
}

// Kept apart from QQuickImage because the two are read differently: this one has naturalSize, fit
// and loadedPath, and its error status is 2 where QQuickImage has 3.
bool isThemedImage(QQuickItem* it) { return it->inherits("ThemedImage"); }
bool isImage(QQuickItem* it) { return it->inherits("QQuickImage") || isThemedImage(it); }

// Strict: an item is not its own ancestor, and a null item has none. Callers that must also rule
// out the same item compare the pointers or the paint order themselves.
bool isAncestor(const QQuickItem* maybeAncestor, const QQuickItem* item)
{
    for (const QQuickItem* p = item ? item->parentItem() : nullptr; p; p = p->parentItem())
        if (p == maybeAncestor)
            return true;
    return false;
}

// The control a text belongs to when several texts of one control share its box (a field's
// placeholder and its text, a button's icon and label).
const QQuickItem* owningControl(const QQuickItem* it)
{
    static const char* const kControls[] = {"QQuickTextField", "QQuickTextArea", "QQuickComboBox", "QQuickSpinBox",
                                            "QQuickButton",    "QQuickTabButton", "QQuickCheckBox", "QQuickRadioButton",
                                            "QQuickSwitch"};
    // The search starts at the item itself, because a text field is both the text and the control.
    // Its placeholder, a child, then finds the same field, and the two are not reported as
    // overlapping.
    for (const QQuickItem* p = it; p; p = p->parentItem())
        for (const char* c : kControls)
            if (p->inherits(c))
                return p;
    // Null means a loose text. checkOverlaps() tests for null before comparing owners; otherwise
    // two unrelated loose texts would pass as parts of one control.
    return nullptr;
}

// True when the item or a holder has layer.enabled set. Such an item is drawn through a texture
// that an effect may recolour, so its declared colour need not be what shows, and the contrast
// checks leave it out. Cut texts and failed pictures are still reported, since those tests come
// earlier.
bool layered(const QQuickItem* it)
{
    for (const QQuickItem* p = it; p; p = p->parentItem()) {
        const QObject* layer = p->property("layer").value<QObject*>();
        if (layer && layer->property("enabled").toBool())
            return true;
    }
    return false;
}

// Gives the name a finding goes by. The first that exists wins: objectName, quoted text, class
// with source file, class with the nearest named ancestor, bare class. excepted() matches against
// this string and addFilesOfEveryItem() uses it as a key, so a changed format stops table entries
// from matching. Names need not be unique.
QString describe(const QQuickItem* it)
{
    if (!it->objectName().isEmpty())
        return it->objectName();
    const QString text = it->property("text").toString().simplified();
    // Line breaks and runs of spaces were collapsed above, so the name stays on one line. The cut
    // at 48 characters also limits the table: an entry that quotes more of a text than this finds
    // no match.
    if (!text.isEmpty())
        return QStringLiteral("\"%1\"").arg(text.left(48));
    const QString source = it->property("source").toString();
    // Keeps what follows the last slash: a ThemedImage with source
    // "qrc:/icons/popup_arrow_down.svg" becomes "ThemedImage popup_arrow_down.svg", the form the
    // exception table uses.
    if (!source.isEmpty())
        return QStringLiteral("%1 %2").arg(QString::fromLatin1(it->metaObject()->className()), source.section(u'/', -1));
    // Unnamed: the nearest named ancestor says where it is.
    for (const QQuickItem* p = it->parentItem(); p; p = p->parentItem())
        if (!p->objectName().isEmpty())
            return QStringLiteral("%1 in %2").arg(QString::fromLatin1(it->metaObject()->className()), p->objectName());
    return QString::fromLatin1(it->metaObject()->className());
}

// The QML files that draw the item: its own, then those of the items holding it.
QStringList filesOf(const QQuickItem* it)
{
    QStringList files;
    // An item without a QML context, such as one made in C++, is passed over and the climb goes
    // on. The list runs from the innermost file outwards.
    for (const QQuickItem* p = it; p; p = p->parentItem())
        if (const QQmlContext* context = qmlContext(p)) {
            // The name without folder and suffix, so ".../MyTeamRevenue.qml" gives
            // "MyTeamRevenue". excepted() compares it with an entry's screen, which is how an
            // entry can follow a component onto whichever screen shows it.
            const QString name = QFileInfo(context->baseUrl().path()).completeBaseName();
            if (!name.isEmpty() && !files.contains(name))
                files << name;
        }
    return files;
}

// The name comes in separately from the item because an overlap names two items while the files
// are taken from one. addFilesOfEveryItem() adds those of the other at the end of the audit.
void found(std::vector<Finding>& out, const QQuickItem* it, Kind kind, const QString& item, const QString& measure)
{
    out.push_back({kind, item, measure, filesOf(it)});
}

// The box a text's glyphs take inside its item, by its alignment.
QRectF textBox(QQuickItem* it)
{
    const double cw = it->property("contentWidth").toDouble();
    const double ch = it->property("contentHeight").toDouble();
    // The effective alignment takes right-to-left mirroring into account. A type without that
    // property gives an invalid variant, and the plain alignment is used instead.
    const int h = it->property("effectiveHorizontalAlignment").isValid()
        ? it->property("effectiveHorizontalAlignment").toInt()
        : it->property("horizontalAlignment").toInt();
    const int v = it->property("verticalAlignment").toInt();
    // Paddings keep the glyphs off the item's edges (room for an icon laid inside the box).
    const double l = it->property("leftPadding").toDouble(), r = it->property("rightPadding").toDouble();
    const double t = it->property("topPadding").toDouble(), b = it->property("bottomPadding").toDouble();
    // Alignment works in the room left between the paddings. With width 200, left padding 40 and
    // content 60 wide, that room is 160: right-aligned text starts at 40 + 160 - 60 = 140, centred
    // text at 40 + 50 = 90.
    const double w = it->width() - l - r, hh = it->height() - t - b;
    // Left, top and justified text keep this start, as the tests below change it for right, bottom
    // and centred alignment alone.
    double x = l, y = t;
    if (h & Qt::AlignRight)
        x = l + w - cw;
    else if (h & Qt::AlignHCenter)
        x = l + (w - cw) / 2;
    if (v & Qt::AlignBottom)
        y = t + hh - ch;
    else if (v & Qt::AlignVCenter)
        y = t + (hh - ch) / 2;
    // An input scrolls its text to keep the cursor in view: what it shows stays inside its box.
    if (!it->inherits("QQuickText"))
        return QRectF(x, y, cw, ch).intersected(QRectF(l, t, std::max(0.0, w), std::max(0.0, hh)));
    // Left unclipped on purpose of the checks: a plain text wider than its item paints past it,
    // and the overlap check has to see that part. Centred content 120 wide in a room of 100 starts
    // at -10 and sticks out by 10 on both sides.
    return QRectF(x, y, cw, ch);
}

// The box an image's pixels take inside its item.
QRectF imageBox(QQuickItem* it)
{
    const QRectF box(0, 0, it->width(), it->height());
    // A themed picture's drawn size has to be worked out from its natural size and fit. Take 20x10
    // in a 40x40 box, so sx is 2 and sy is 4: the default gives 40x20, "cover" 80x40, "fitWidth"
    // 40x20, and "scaleDown" keeps 20x10, except for an SVG, which gets the default.
    if (isThemedImage(it)) {
        const QSizeF natural = it->property("naturalSize").toSizeF();
        // A picture that is not loaded has no natural size. Its whole item box stands in for it,
        // and the divisions below are kept from dividing by zero.
        if (natural.isEmpty() || box.isEmpty())
            return box;
        const QString fit = it->property("fit").toString();
        const double sx = box.width() / natural.width(), sy = box.height() / natural.height();
        // The starting size fits the whole picture into the box. A fit word that none of the
        // branches knows keeps it.
        QSizeF size = natural * std::min(sx, sy);
        if (fit == u"fill")
            size = box.size();
        else if (fit == u"cover")
            size = natural * std::max(sx, sy);
        else if (fit == u"fitWidth")
            size = natural * sx;
        else if (fit == u"scaleDown" && !it->property("loadedPath").toString().endsWith(u".svg"))
            size = natural * std::min(1.0, std::min(sx, sy));
        return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    const double pw = it->property("paintedWidth").toDouble(), ph = it->property("paintedHeight").toDouble();
    if (pw <= 0 || ph <= 0)
        return box;
    // With a cropping fill mode Qt reports a painted size larger than the item, so the size is
    // held to the item's box before it is centred there.
    const QSizeF size(std::min(pw, box.width()), std::min(ph, box.height()));
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

// Depth-first walk that fills the lists in paint order. Clip and opacity are passed by value, so
// what one branch narrows does not leak into its siblings; the running order number is the state
// the whole walk shares.
struct Walk
{
    QQuickWindow* window = nullptr;
    std::vector<Shown> texts, images, rects, veils, dims;
    std::vector<Layer> layers;
    int order = 0;

    void visit(QQuickItem* it, QRectF clip, double opacity)
    {
        if (!it->isVisible())
            return;
        // Opacity multiplies down the tree: a child at 0.4 in a holder at 0.5 shows at 0.2. Once
        // the product is practically zero, the whole branch is dropped, as nothing below can raise
        // it again.
        opacity *= it->opacity();
        if (opacity <= 0.001)
            return;
        const QRectF own = it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
        // A Flickable counts as clipping even with clip off, so rows scrolled beyond it are not
        // taken for visible ones. The item's own box is narrowed too, not just its children's.
        if (it->clip() || it->inherits("QQuickFlickable"))
            clip = clip.intersected(own);
        // Reached when a clipping holder lies wholly out of view, and then its branch is skipped.
        // An item that merely sits outside the clip is still recorded, with an empty visible part,
        // so the checks must test for that.
        if (clip.isEmpty())
            return;
        QList<QQuickItem*> children = it->childItems();
        // Siblings paint by z, and those with the same z in child order. The stable sort keeps
        // that second rule; a plain sort could swap equal ones and make the order numbers wrong.
        std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
        auto child = children.begin();
        // Children with negative z are painted under their parent, so they are visited before the
        // parent is recorded and get smaller numbers than it. A control's background at z -1 is
        // the usual case.
        for (; child != children.end() && (*child)->z() < 0; ++child)
            visit(*child, clip, opacity);
        record(it, own, clip, opacity);
        for (; child != children.end(); ++child)
            visit(*child, clip, opacity);
    }

    // Sorts one item into the lists by its type. The type branches exclude one another, while the
    // test for a popup's dim at the end stands apart from them, so a Rectangle held by the overlay
    // can be a fill and a dim at once.
    void record(QQuickItem* it, const QRectF& own, const QRectF& clip, double opacity)
    {
        // The number is used up even when the item enters no list, which keeps the count in step
        // with the walk.
        const int at = order++;
        auto shown = [&](const QRectF& local) {
            const QRectF r = it->mapRectToScene(local);
            return Shown{it, r, r.intersected(clip), at, opacity};
        };
        // Blank or practically invisible text is left out: it would only yield contrasts and
        // overlaps that nobody can see.
        if (isText(it)) {
            const QColor c = it->property("color").value<QColor>();
            if (!it->property("text").toString().trimmed().isEmpty() && c.alphaF() * opacity > 0.02)
                texts.push_back(shown(textBox(it)));
        } else if (isImage(it)) {
            // Recorded whatever the loading status, because checkImages() has to see the pictures
            // that failed. checkOverlaps() filters for loaded ones itself.
            images.push_back(shown(imageBox(it)));
        } else if (it->inherits("QQuickRectangle")) {
            const QColor c = it->property("color").value<QColor>();
            const bool gradient = it->property("gradient").value<QObject*>() != nullptr;
            if (c.alphaF() * opacity > 0.02 || gradient)
                rects.push_back(Shown{it, own, own.intersected(clip), at, gradient ? opacity : c.alphaF() * opacity});
            // A veil: a dark see-through layer across the window's width over much of its height.
            const QColor over = label_contrast::over(c, Qt::white);
            // The lower bound leaves out faint tints, the upper one nearly solid pages, and the
            // luminance test over white leaves out light fills. In a 400x800 window a veil is at
            // least 380 wide and 400 high. Its clipped extent is judged later, in checkVeils().
            const double a = c.alphaF() * opacity;
            const QSizeF win = window->size();
            if (!gradient && a >= 0.25 && a <= 0.97 && label_contrast::luminance(over) < 0.6
                && own.width() >= win.width() * 0.95 && own.height() >= win.height() * 0.5)
                veils.push_back(Shown{it, own, own.intersected(clip), at, a});
        }
        // A layer painted across the window (a tour's mask) dims the page under it on purpose, except
        // through the hole it declares over what it points at.
        else if ((it->flags() & QQuickItem::ItemHasContents) && own.width() >= window->width() * 0.95
                 && own.height() >= window->height() * 0.5) {
            // Reached by items that are neither text, picture nor Rectangle yet paint something
            // themselves, which the ItemHasContents flag tells. Plain containers lack the flag and
            // are passed over, however large they are.
            Layer layer{Shown{it, own, own.intersected(clip), at, opacity}, QRectF()};
            // A property the item does not have reads as 0, so an item that declares no hole gives
            // an empty rectangle here. A real hole is in the item's own coordinates and still has
            // to be mapped to the window.
            const QRectF hole(it->property("holeX").toDouble(), it->property("holeY").toDouble(),
                              it->property("holeWidth").toDouble(), it->property("holeHeight").toDouble());
            if (!hole.isEmpty())
                layer.hole = it->mapRectToScene(hole);
            layers.push_back(layer);
        }
        // A popup's dim: a see-through layer the overlay holds beside its popups (a tip bubble or a
        // menu placed on the overlay is not one).
        if (it->parentItem() && it->parentItem()->inherits("QQuickOverlay") && !it->inherits("QQuickPopupItem")) {
            // An overlay child without a colour property gives an invalid colour, counts as alpha
            // 0 and is left out. A fully opaque one is left out as well, since it hides the page
            // rather than dims it.
            const QColor c = it->property("color").value<QColor>();
            const double a = c.isValid() ? c.alphaF() * opacity : 0;
            if (a > 0.02 && a <= 0.97)
                dims.push_back(Shown{it, own, own.intersected(clip), at, opacity});
        }
    }
};

// One unit of slack absorbs rounding. A text 100 wide still counts with 99.5 visible, but not with
// 98, so half-scrolled rows are not judged.
bool fullyShown(const Shown& s) { return s.visible.width() >= s.rect.width() - 1 && s.visible.height() >= s.rect.height() - 1; }

// Something drawn after s, not one of its ancestors, that covers point p; with opaqueOnly, only a
// fill that hides what is under it.
bool covered(const Walk& w, const Shown& s, QPointF p, bool opaqueOnly)
{
    // Relatives do not count as covers in either direction: a holder may paint after a child with
    // negative z, and what an item holds is part of it. Without opaqueOnly even a faint fill
    // counts, because it already mixes the colours seen at p.
    for (const Shown& r : w.rects) {
        if (r.order <= s.order || isAncestor(r.item, s.item) || isAncestor(s.item, r.item))
            continue;
        if (opaqueOnly && r.opacity < 0.99)
            continue;
        if (r.visible.contains(p))
            return true;
    }
    if (opaqueOnly)
        return false;
    // A mask hides nothing completely, so it matters just for the question whether the colours are
    // changed. Inside its hole the page shows as it is.
    for (const Layer& l : w.layers)
        if (l.shown.order > s.order && !isAncestor(l.shown.item, s.item) && l.shown.visible.contains(p) && !l.hole.contains(p))
            return true;
    return false;
}

// A whole faded together, fill and label at one partial opacity (a control's disabled look, a dialog
// fading in): the nearest ancestor at a partial opacity, and the opaque fill under p inside it, one of
// the label's own holders or a background among the faded item's children.
struct Faded
{
    const QQuickItem* control = nullptr;
    QColor fill;
};

// Looks for a partly transparent holder of the label and the solid fill under p inside it. Without
// such a holder or fill the result is empty, and checkTexts() reads the ground from the picture
// instead.
std::optional<Faded> fadedControl(const QQuickItem* it, QPointF p)
{
    // Starts at the parent: an opacity set on the label itself fades the label against its ground
    // and is not a control's disabled look.
    const QQuickItem* a = it->parentItem();
    while (a && a->opacity() >= 0.99)
        a = a->parentItem();
    if (!a)
        return std::nullopt;
    // Solid here refers to the fill colour's own alpha. The opacity of the faded holder is left
    // out, since label and fill share it.
    auto filled = [&](const QQuickItem* r) {
        if (!r->isVisible() || !r->inherits("QQuickRectangle"))
            return false;
        const QColor c = r->property("color").value<QColor>();
        return c.alphaF() >= 0.99 && r->mapRectToScene(QRectF(0, 0, r->width(), r->height())).contains(p);
    };
    // Climbs from the label and stops after the faded holder itself, so the innermost fill wins
    // and a page behind the control is not taken for its ground.
    for (const QQuickItem* r = it->parentItem(); r; r = r->parentItem()) {
        if (filled(r))
            return Faded{a, r->property("color").value<QColor>()};
        if (r == a)
            break;
    }
    // A control's background is usually a sibling of its content rather than a holder of it. A
    // direct child therefore counts when it holds the label or has z 0 or below; one raised above
    // that would lie over the label.
    for (const QQuickItem* child : a->childItems())
        if (filled(child) && (isAncestor(child, it) || child->z() <= 0))
            return Faded{a, child->property("color").value<QColor>()};
    return std::nullopt;
}


// The colour most pixels of the box r show (inside), or of the ring just outside it.
std::optional<QColor> dominant(const QImage& img, const QRectF& r, double scale, const QRectF& within, bool inside)
{
    // The box is held to the window, with half a unit to spare. For a box from (10, 10) to (30,
    // 20) at scale 1 the ring's outer edge runs from (8, 8) to (32, 22), which gives pixel columns
    // 8 to 31 and rows 8 to 21, both ends included.
    const QRectF ring = (inside ? r : r.adjusted(-2, -2, 2, 2)).intersected(within.adjusted(-0.5, -0.5, 0.5, 0.5));
    const int x0 = int(std::floor(ring.left() * scale)), x1 = int(std::ceil(ring.right() * scale)) - 1;
    const int y0 = int(std::floor(ring.top() * scale)), y1 = int(std::ceil(ring.bottom() * scale)) - 1;
    // An area one pixel wide or high, or one outside the window, has no usable colour. Callers
    // must handle the empty result.
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    // Maps a coarse colour to its pixel count and the sums of the exact channel values; the sums
    // serve for the average at the end.
    std::map<int, std::pair<int, std::array<long, 3>>> buckets;
    auto add = [&](int x, int y) {
        // The half unit to spare above can reach a pixel past the picture, and QImage::pixel()
        // must not be asked for one outside it.
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
            return;
        const QRgb p = img.pixel(x, y);
        // Keeps the top five bits of a channel, so slight shades fall together: 255 and 250 both
        // give 31, while 247 gives 30. #00BDDE has the parts 0, 23 and 27, hence the key 23 * 32 +
        // 27 = 763.
        const int key = (qRed(p) >> 3) << 10 | (qGreen(p) >> 3) << 5 | (qBlue(p) >> 3);
        auto& b = buckets[key];
        ++b.first;
        b.second[0] += qRed(p);
        b.second[1] += qGreen(p);
        b.second[2] += qBlue(p);
    };
    if (inside) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                add(x, y);
    } else {
        for (int x = x0; x <= x1; ++x) {
            add(x, y0);
            add(x, y1);
        }
        // The corners were counted with the two rows above, so the columns leave them out.
        for (int y = y0 + 1; y < y1; ++y) {
            add(x0, y);
            add(x1, y);
        }
    }
    if (buckets.empty())
        return std::nullopt;
    const auto best = std::max_element(buckets.begin(), buckets.end(),
                                       [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
    // Averaging the exact values returns a colour close to the real one instead of the rounded
    // key. The count is at least 1, as a bucket comes into being with its first pixel.
    const int n = best->second.first;
    return QColor(int(best->second.second[0] / n), int(best->second.second[1] / n), int(best->second.second[2] / n));
}

// The ground under an icon: what the ring just outside it shows.
std::optional<QColor> ground(const QImage& img, const QRectF& r, double scale, const QRectF& within)
{
    return dominant(img, r, scale, within, false);
}

// The ground under a text: what most of its box shows between the glyphs; where that is the text's own
// colour (bold glyphs filling the box), the ring around it. A tag's border in the text's colour, drawn
// just around it, leaves the box's inside to tell the ground.
std::optional<QColor> textGround(const QImage& img, const QRectF& r, double scale, const QRectF& within, const QColor& text)
{
    const std::optional<QColor> inside = dominant(img, r, scale, within, true);
    // A ratio near 1 means that the commonest colour is that of the glyphs: white bold letters
    // filling their box would otherwise be measured against white. The caller passes the text
    // colour without its alpha for this comparison.
    if (inside && label_contrast::ratio(*inside, text) >= 1.15)
        return inside;
    const std::optional<QColor> ring = dominant(img, r, scale, within, false);
    // When the ring has no colour either, the inside result is still better than none. The result
    // is empty when both are.
    return ring ? ring : inside;
}

struct PictureSize
{
    QSize pixels;
    double ratio = 1; // the file's own @Nx
};

// The size of a picture file, remembered by path for the life of the process. A file that cannot
// be read gives an invalid size, which is remembered too; checkImages() then skips the blur test
// because that size is empty.
PictureSize rasterSize(const QString& path)
{
    static std::mutex m;
    static QHash<QString, PictureSize> cache;
    // Guards the shared cache for the whole call, so a second thread asking for the same path
    // waits and then finds the entry.
    std::lock_guard lock(m);
    if (auto found = cache.constFind(path); found != cache.constEnd())
        return *found;
    PictureSize size{QImageReader(path).size(), 1};
    static const QRegularExpression at(QStringLiteral("@(\\d)x\\.[a-zA-Z]+$"));
    if (const auto match = at.match(path); match.hasMatch())
        size.ratio = match.captured(1).toDouble();
    cache.insert(path, size);
    return size;
}

// Turns an image's source into a path QImageReader can open. A relative source is resolved against
// the QML file of the item first, "qrc:/img/a.png" becomes ":/img/a.png", and other schemes give
// an empty path, which skips the blur test.
QString localPath(const QQuickItem* it)
{
    QUrl url = it->property("source").toUrl();
    if (const QQmlContext* context = qmlContext(it); context && url.isRelative())
        url = context->resolvedUrl(url);
    if (url.scheme() == u"qrc")
        return u':' + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return {};
}

// The alpha comes first and is written just when the colour is see-through: black with alpha 89 of
// 255, about 35 %, is "#59000000". excepted() compares with upper and lower case kept apart, so
// the capitals here and in the table must agree.
QString hex(const QColor& c) { return c.name(c.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb).toUpper(); }

// Judges the fully shown texts, first for being cut and then for contrast. The order matters: a
// text in a disabled, layered or tinted place can still be reported as cut, while its contrast is
// left alone. One text can give a finding of both kinds.
void checkTexts(const Walk& w, const QImage& img, double scale, std::vector<Finding>& out)
{
    for (const Shown& t : w.texts) {
        // Whether a text is hidden is decided at its centre point alone. A text under a solid
        // panel there is not judged at all.
        if (!fullyShown(t) || covered(w, t, t.visible.center(), true))
            continue;
        QQuickItem* it = t.item;
        // Inputs scroll their text and so are not held to their box; the test is for plain texts.
        if (it->inherits("QQuickText")) {
            const double box = it->width() - it->property("leftPadding").toDouble() - it->property("rightPadding").toDouble();
            const double needs = it->implicitWidth() - it->property("leftPadding").toDouble() - it->property("rightPadding").toDouble();
            // Qt sets truncated when it elides or drops lines. Otherwise the painted width is
            // compared with the room between the paddings, with 1.5 of slack: an item 80 wide with
            // 8 of padding at each side has 64, so 66 is reported and 65 is not.
            if (it->property("truncated").toBool())
                found(out, it, Kind::Cut, describe(it),
                               QStringLiteral("cut: box %1x%2, the whole text needs %3 wide")
                                   .arg(box, 0, 'f', 0)
                                   .arg(it->height(), 0, 'f', 0)
                                   .arg(needs, 0, 'f', 0));
            else if (it->property("contentWidth").toDouble() > box + 1.5)
                found(out, it, Kind::Cut, describe(it),
                               QStringLiteral("runs out of its box: painted %1 wide in a box %2 wide")
                                   .arg(it->property("contentWidth").toDouble(), 0, 'f', 0)
                                   .arg(box, 0, 'f', 0));
        }
        // A disabled control's label may recede, as the accessibility guidelines allow.
        if (!it->isEnabled() || layered(it) || covered(w, t, t.visible.center(), false))
            continue;
        QColor c = it->property("color").value<QColor>();
        // A control faded as a whole is the disabled look: its label is judged on the control's own fill.
        if (const std::optional<Faded> faded = fadedControl(it, t.visible.center())) {
            // The faded control's own opacity is left out, because its fill fades along with the
            // label. A white label in a button at 40 % is thus measured as white on the button's
            // full colour.
            double inside = 1; // the opacities between the label and the faded control
            for (const QQuickItem* p = it; p && p != faded->control; p = p->parentItem())
                inside *= p->opacity();
            c.setAlphaF(c.alphaF() * inside);
            const double r = label_contrast::ratio(label_contrast::over(c, faded->fill), faded->fill);
            if (r < kTextContrast)
                found(out, it, Kind::TextContrast, describe(it),
                               QStringLiteral("contrast %1:1 (%2 on %3, in a control faded to %4 %)")
                                   .arg(r, 0, 'f', 2)
                                   .arg(hex(c), hex(faded->fill))
                                   .arg(int(std::lround(faded->control->opacity() * 100))));
            // Ends the matter for this text: measuring it again on the faded pixels would judge
            // the disabled look after all.
            continue;
        }
        // What reaches the eye is the colour's alpha times the opacities down the tree. The
        // finding prints the colour with this alpha, so a theme colour in a see-through item
        // appears in the eight-digit form and needs a table entry of that form.
        c.setAlphaF(c.alphaF() * t.opacity);
        const std::optional<QColor> under =
            textGround(img, t.rect, scale, QRectF(QPointF(), w.window->size()), QColor(c.rgb()));
        if (!under)
            continue;
        // A see-through label is first laid over its ground: the contrast that counts is the one
        // between the mixed colour and the ground.
        const double r = label_contrast::ratio(label_contrast::over(c, *under), *under);
        if (r < kTextContrast)
            found(out, it, Kind::TextContrast, describe(it),
                           QStringLiteral("contrast %1:1 (%2 on %3)").arg(r, 0, 'f', 2).arg(hex(c), hex(*under)));
    }
}

// Tests a picture for loading, then for sharpness, then for standing out from its ground. A failed
// one stops at the first test, while a blurred one can be reported for its contrast as well.
void checkImages(const Walk& w, const QImage& img, double scale, std::vector<Finding>& out)
{
    for (const Shown& s : w.images) {
        QQuickItem* it = s.item;
        const bool themed = isThemedImage(it);
        const int status = it->property("status").toInt();
        const QString source = it->property("source").toUrl().toString();
        // QQuickImageBase: Null 0, Ready 1, Loading 2, Error 3; ThemedImage: Null 0, Ready 1, Error 2.
        const bool failed = themed ? status == 2 || (status == 0 && !source.isEmpty()) : status == 3 || (status == 0 && !source.isEmpty());
        // A partly clipped picture is enough here, unlike below: a missing picture is wrong
        // however little of its box shows.
        if (failed && !s.visible.isEmpty()) {
            found(out, it, Kind::Picture, describe(it), QStringLiteral("failed to load %1").arg(source));
            continue;
        }
        // Leaves out pictures still loading, slivers under 3 units and partly clipped ones, whose
        // pixels would say little.
        if (status != 1 || s.rect.width() < 3 || s.rect.height() < 3 || !fullyShown(s))
            continue;
        // Blown up past its pixels (vectors scale freely).
        const QString path = themed ? it->property("loadedPath").toString() : localPath(it);
        if (!path.isEmpty() && !path.endsWith(u".svg", Qt::CaseInsensitive)) {
            const QSizeF px = themed ? it->property("naturalSize").toSizeF() : QSizeF(rasterSize(path).pixels);
            // Compares device pixels with file pixels, with a tenth to spare, and one axis is
            // enough. A 24x24 file drawn 24 units wide at scale 2 takes 48 pixels, more than 26.4,
            // and is reported; a 48x48 file may take up to 52.8.
            if (!px.isEmpty() && (s.rect.width() * scale > px.width() * 1.1 || s.rect.height() * scale > px.height() * 1.1))
                found(out, it, Kind::Picture, describe(it),
                               QStringLiteral("blurred: %1x%2 pixels drawn %3x%4")
                                   .arg(px.width())
                                   .arg(px.height())
                                   .arg(s.rect.width() * scale, 0, 'f', 0)
                                   .arg(s.rect.height() * scale, 0, 'f', 0));
        }
        // Even a faint fill or a mask over the icon changes its pixels, and they would no longer
        // tell how the icon stands on its ground.
        if (covered(w, s, s.visible.center(), false) || layered(it))
            continue;
        const std::optional<QColor> under = ground(img, s.rect, scale, QRectF(QPointF(), w.window->size()));
        if (!under)
            continue;
        // Two equal colours have the ratio 1, so this is the value of an icon that does not show
        // at all. One strong pixel is enough to pass, which suits thin outlines with soft edges.
        double strongest = 1;
        const QRect px = QRectF(s.rect.topLeft() * scale, s.rect.size() * scale).toAlignedRect().intersected(img.rect());
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                strongest = std::max(strongest, label_contrast::ratio(QColor(img.pixel(x, y)), *under));
        if (strongest < kIconContrast)
            found(out, it, Kind::IconContrast, describe(it),
                           QStringLiteral("barely differs from the ground: strongest pixel %1:1 on %2")
                               .arg(strongest, 0, 'f', 2)
                               .arg(hex(*under)));
    }
}

// The share of r's pixels that stand out from its commonest colour: glyphs or an icon drawn there.
double inkShare(const QImage& img, const QRectF& r, double scale)
{
    const QRectF within(QPointF(), QSizeF(img.width() / scale, img.height() / scale));
    const std::optional<QColor> ground = dominant(img, r, scale, within, true);
    const QRect px = QRectF(r.topLeft() * scale, r.size() * scale).toAlignedRect().intersected(img.rect());
    // Without a ground or pixels the area counts as bare, and checkOverlaps() then drops the pair.
    if (!ground || px.isEmpty())
        return 0;
    int ink = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (label_contrast::ratio(QColor(img.pixel(x, y)), *ground) >= 1.5)
                ++ink;
    return double(ink) / (px.width() * px.height());
}

// Whether a and b lie on different layers at p: a veil, a tour mask or a nearly opaque fill (a dialog's
// panel, a toast) is drawn between them there, so the later one is read on its own ground and the
// earlier one is dimmed or hidden under it.
bool separated(const Walk& w, const Shown& a, const Shown& b, QPointF p)
{
    // Puts the pair in paint order, since callers may pass it either way round.
    const Shown& lo = a.order < b.order ? a : b;
    const Shown& hi = a.order < b.order ? b : a;
    // A holder of the lower item is not a divider, as it is that item's own ground. Holders of the
    // upper item do count: the panel of a dialog under the dialog's text is just the case meant.
    auto between = [&](const Shown& r) {
        return r.order > lo.order && r.order < hi.order && !isAncestor(r.item, lo.item) && r.visible.contains(p);
    };
    for (const Shown& r : w.veils)
        if (between(r))
            return true;
    for (const Layer& l : w.layers)
        if (between(l.shown) && !l.hole.contains(p))
            return true;
    // Less strict than the 0.99 used for hiding: a fill at 0.75 already dims what is under it
    // enough for the upper text to be read on its own.
    for (const Shown& r : w.rects)
        if (r.opacity >= 0.75 && between(r))
            return true;
    return false;
}

// Compares texts with texts and texts with loaded icons, but not icons with one another. The tests
// run from cheap to costly, and pixels are counted for pairs that passed the others.
void checkOverlaps(const Walk& w, const QImage& img, double scale, std::vector<Finding>& out)
{
    auto hidden = [&](const Shown& s, QPointF p) { return covered(w, s, p, true); };
    auto pair = [&](const Shown& a, const Shown& b, bool image) {
        if (a.item == b.item || isAncestor(a.item, b.item) || isAncestor(b.item, a.item))
            return;
        const QQuickItem* ca = owningControl(a.item);
        if (ca && ca == owningControl(b.item))
            return;
        // Line boxes hold leading above and below the glyphs: stacked lines may share a few pixels.
        const QRectF r = a.visible.intersected(b.visible);
        // The shared height allowed grows with the smaller box: for heights 20 and 16 it is 0.45 *
        // 16 = 7.2, so 7 passes and 8 goes on to the next test. Tiny boxes are allowed 2.
        if (r.width() <= 2 || r.height() <= std::max(2.0, 0.45 * std::min(a.visible.height(), b.visible.height())))
            return;
        // Only icons count: a larger picture under a text is its backdrop or decoration.
        if (image && (b.rect.width() > kIconSize || b.rect.height() > kIconSize))
            return;
        // These tests are made at the centre of the shared area, not at the centres of the items,
        // because that is where the two would print over each other.
        if (hidden(a, r.center()) || hidden(b, r.center()) || separated(w, a, b, r.center()))
            return;
        // Boxes that meet where neither draws (a floating label's leading over its field) do not overprint.
        if (inkShare(img, r, scale) < 0.1)
            return;
        // The " / " between the names is relied on elsewhere: addFilesOfEveryItem() splits there,
        // and the table has an entry that spells out both halves.
        found(out, a.item, Kind::Overlap, describe(a.item) + QStringLiteral(" / ") + describe(b.item),
                       QStringLiteral("boxes overlap by %1x%2 at (%3, %4)")
                           .arg(r.width(), 0, 'f', 0)
                           .arg(r.height(), 0, 'f', 0)
                           .arg(r.x(), 0, 'f', 0)
                           .arg(r.y(), 0, 'f', 0));
    };
    for (size_t i = 0; i < w.texts.size(); ++i) {
        if (w.texts[i].visible.isEmpty())
            continue;
        // Starting after i takes a pair of texts once and spares comparing a text with itself. The
        // text painted earlier is named first.
        for (size_t j = i + 1; j < w.texts.size(); ++j)
            if (!w.texts[j].visible.isEmpty())
                pair(w.texts[i], w.texts[j], false);
        // Status 1 means ready for both picture types. The loop variable hides the QImage of the
        // same name, but pair() still reads the picture through its own capture.
        for (const Shown& img : w.images)
            if (!img.visible.isEmpty() && img.item->property("status").toInt() == 1)
                pair(w.texts[i], img, true);
    }
}

void checkVeils(const Walk& w, std::vector<Finding>& out)
{
    const QRectF window(QPointF(), w.window->size());
    auto check = [&](const Shown& v) {
        // The clipped part has to reach the window's edges to within one unit. In a 400x800 window
        // it must contain (1, 1) to (399, 799), so a veil that starts below an app bar 56 high is
        // reported.
        if (v.visible.contains(window.adjusted(1, 1, -1, -1)))
            return;
        found(out, v.item, Kind::Veil, describe(v.item),
                       QStringLiteral("veil covers (%1, %2)-(%3, %4) of the %5x%6 window")
                           .arg(v.visible.left(), 0, 'f', 0)
                           .arg(v.visible.top(), 0, 'f', 0)
                           .arg(v.visible.right(), 0, 'f', 0)
                           .arg(v.visible.bottom(), 0, 'f', 0)
                           .arg(window.width(), 0, 'f', 0)
                           .arg(window.height(), 0, 'f', 0));
    };
    for (const Shown& v : w.veils)
        check(v);
    for (const Shown& d : w.dims)
        check(d);
}

// Both items of an overlap name their files (found() gave the first item's).
void addFilesOfEveryItem(const Walk& w, std::vector<Finding>& out)
{
    // Items are found again by the name describe() gives them. When several share a name, the one
    // inserted last stands for them, so the added files can be those of a namesake; files already
    // in a finding are kept.
    QHash<QString, const QQuickItem*> byName;
    for (const auto* list : {&w.texts, &w.images, &w.rects, &w.veils, &w.dims})
        for (const Shown& s : *list)
            byName.insert(describe(s.item), s.item);
    for (Finding& f : out)
        for (const QString& name : f.item.split(QStringLiteral(" / ")))
            if (const QQuickItem* it = byName.value(name))
                for (const QString& file : filesOf(it))
                    if (!f.files.contains(file))
                        f.files << file;
}

} // namespace

// There is no default case, so a compiler can warn when a new kind is left out. The last return
// serves values outside the enumeration.
const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Cut: return "cut";
    case Kind::Overlap: return "overlap";
    case Kind::TextContrast: return "text-contrast";
    case Kind::IconContrast: return "icon-contrast";
    case Kind::Picture: return "picture";
    case Kind::Veil: return "veil";
    }
    return "?";
}

// Needs a picture of the whole window, grabbed while the items were in their present state. A null
// window, a window without content or a null picture gives an empty list, which a caller cannot
// tell from a page without findings.
std::vector<Finding> audit(QQuickWindow* window, const QImage& image)
{
    std::vector<Finding> out;
    if (!window || !window->contentItem() || image.isNull())
        return out;
    Walk w;
    w.window = window;
    w.visit(window->contentItem(), QRectF(QPointF(), window->size()), 1.0);
    // Picture pixels per window unit, taken from the width and used for both directions: a picture
    // 800 wide of a window 400 wide gives 2.
    const double scale = window->width() > 0 ? double(image.width()) / window->width() : 1.0;
    checkTexts(w, image, scale, out);
    checkImages(w, image, scale, out);
    checkOverlaps(w, image, scale, out);
    checkVeils(w, out);
    if (!out.empty())
        addFilesOfEveryItem(w, out);
    return out;
}

// Tells whether the table accepts a finding. The screens are names the caller gives for what is
// being shown; an entry also applies when its screen is one of the files that draw the item.
bool excepted(const Finding& finding, const QStringList& screens)
{
    for (const Exception& e : kExceptions) {
        const bool everywhere = qstrcmp(e.screen, "*") == 0;
        const QLatin1String screen(e.screen);
        if (e.kind != finding.kind || !*e.screen
            || (!everywhere && !screens.contains(screen) && !finding.files.contains(screen)))
            continue;
        const QString item = QString::fromUtf8(e.item);
        // A colour of the theme: "(#A0A3A7 on" or "(#FFFFFF on #00ADCB)" in the measure.
        if (item.startsWith(u'#')) {
            // A lone colour must be the text's: "#A0A3A7" looks for "(#A0A3A7 on". A pair looks
            // for "(#FFFFFF on #00ADCB)", closing bracket included, so it does not match the
            // measure of a faded control, where more words follow the ground. Icon measures have
            // no bracket, so an icon needs an entry by name.
            if (finding.measure.contains(QLatin1Char('(') + item + (item.contains(QLatin1Char(' ')) ? QStringLiteral(")") : QStringLiteral(" on"))))
                return true;
            continue;
        }
        // A name also matches inside a longer one, with upper and lower case kept apart. A short
        // entry such as "VISA" or "|" therefore reaches far, and its screen is what keeps it
        // narrow.
        if (finding.item == item || finding.item.startsWith(u'"' + item) || finding.item.contains(item))
            return true;
    }
    return false;
}

// Off and Report give the same answer here; telling them apart is left to callers that ask mode().
// The exception table is not consulted, so a caller asks excepted() separately.
bool fails(Kind kind)
{
    switch (mode()) {
    case Mode::Off:
    case Mode::Report: return false;
    case Mode::Fail: return true;
    case Mode::Switches: break;
    }
    // The kind's number is the index, so the switches must stand in the order in which Kind
    // declares its values.
    return kFails[int(kind)];
}

// Reads the environment afresh at each call, so a change during the run takes effect. The words
// must match exactly, in lower case; an unset variable or another word leaves the decision to the
// switches per kind.
Mode mode()
{
    const QByteArray v = qgetenv("RAVU_PAGE_AUDIT");
    if (v == "off")
        return Mode::Off;
    if (v == "report")
        return Mode::Report;
    if (v == "fail")
        return Mode::Fail;
    return Mode::Switches;
}

} // namespace page_audit
