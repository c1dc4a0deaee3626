/*
 * Maps a fixed list of roles to colours for one brightness and offers each colour to C++ and QML.
 * A ColorRole value is a plain index into the array _c; color(), the typed getters and the lookup
 * by name all end at that array, so they agree at any moment. The constructor fills the array, and
 * after that changeUpDownColors() is the one method that writes to it. The two small subclasses
 * only fix the brightness. A new role has to be added to the enum, the properties, the getters,
 * the name table and a value table together.
 */
#pragma once
// A colour set: one colour per named role. Two sets exist for the life of the process (light and
// dark, see AppThemeData); the rise/fall roles change in place when the user swaps green-up and
// red-up, and QML bindings on any role re-evaluate through changed().
//
// The role list below is written out so that every role is a typed QML property.
#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <optional>

// Each value is a slot in _c and a row in kColorRoleNames at once. The values are implicit and
// count up from 0, so inserting or moving an entry shifts those after it, and the name table must
// change at the same place or names resolve to a neighbour's colour. The value tables carry the
// role in each row, so their rows need not follow this order. A stored number would change its
// meaning after an insertion, while a stored name would not.
enum class ColorRole : int {
    // Slot 0, which is also what a value-initialised ColorRole holds. A role that someone forgot
    // to set therefore shows up as primary and not as an invalid colour.
    primary,
    textWhite,
    brand,
    brandBg,
    textPrimaryWhiteBlack,
    btnPrimary,
    btnPrimaryDisabled,
    btnNormalDisabled,
    btnNormalTextDisabled,
    btnWhite,
    backgroundTertiary,
    inputBackground,
    inputInfoColor,
    splashColor,
    highlightColor,
    dialogBackground,
    bgPopup,
    inputDisabledColor,
    // The word order matters: whiteBlackA20 and blackWhiteA20 are two slots with values of their
    // own. Neither is worked out from the other, nor from whiteBlack or blackWhite.
    whiteBlackA20,
    blackWhiteA80,
    blackWhiteA60,
    blackWhiteA40,
    blackWhiteA20,
    blackWhiteA8,
    backgroundCountDown,
    backgroundButton,
    textIconCommonPrimary,
    textIconCommonSecondary,
    textIconCommonTertiary,
    textIconCommonQuaternary,
    navigationBarBg,
    navigationTabSelectedColor,
    bgCommonPrimary,
    bgCommonSecondary,
    bgCommonTertiary,
    bgButtonGray,
    iconClose,
    bgTagGrey,
    bgIconBg,
    bgStrokePrimaryLine,
    bgStrokeTertiaryLine,
    assetToolbarImageBg,
    textPrimary,
    bgGrey,
    textGrey,
    dividerColor,
    inputBg,
    inputBgDisabled,
    // A role with an opacity in its name holds a finished colour, alpha included. No getter
    // applies the percentage, so a new value for blackWhite leaves this role as it was.
    blackWhite50Opacity,
    whiteBlack,
    blackWhite,
    textHintColor,
    snackBarBg,
    primaryBg,
    greyBorder,
    statusGrey,
    bgBoxGreen,
    bgBoxGreen2,
    borderBoxGreen2,
    borderBoxGreenWhite,
    bgBoxGreenCommon,
    inputGrey,
    orderItemBg,
    iconBgColor,
    boxBgColor,
    boxBorder2,
    sliderBarLine,
    bgInviteContainer,
    couponBorder,
    progressGrey,
    keyboardText,
    white78,
    // This spelling is the property name that QML binds to. Renaming it has to reach the enum, the
    // property, the getter, the name table and the QML users in one step, because a lookup by the
    // old string fails only at run time.
    reversWhite78,
    cardBg1,
    cardBg2,
    avatarBg,
    // A digit in a name is part of the name and not an index or an offset. For example bg0 is slot
    // 76, and text3 (slot 86) comes before text1 (slot 88), so do not compute one role from
    // another by adding to its number.
    bg0,
    bg1,
    bg2,
    bg3,
    bg4,
    bgBlue,
    borderDefault,
    textOnButton,
    // Not part of the rise and fall swap: changeUpDownColors() leaves this role alone, so an item
    // bound to it keeps its colour whichever way the user chooses. Use positive or negative for a
    // colour that has to follow the choice.
    tradeGreenNormal,
    warningSolidBg,
    text3,
    text2,
    text1,
    line2,
    line1,
    // The swap reads this role for the side that is not red: it becomes positive with green up and
    // negative with red up. Those two slots hold copies, so a different value written here would
    // reach them only at the next call of changeUpDownColors().
    themeNormal,
    themeNormalText,
    themeNormalActivity,
    cyan3,
    // Supplies the background for the side that takes themeNormal, which is positiveBg with green
    // up and negativeBg with red up.
    cyan1,
    textOnBtn,
    switchActive,
    switchFill,
    pagePrimary,
    pageSecondary,
    pageTertiary,
    pageGray,
    btnSecondary,
    btnSecondaryHover,
    inputDefault,
    inputHovered,
    dividerPrimary,
    dividerSecondary,
    dividerVeVoz,
    border,
    white,
    black,
    badgeColor,
    textSecondary,
    textTertiary,
    textIconBrandGreen,
    textIconStaticPrimaryWhite,
    bgButtonPrimary,
    assetEmptyBgStart,
    assetEmptyBgEnd,
    assetEmptyHeaderBorder,
    emptyGrey,
    inputBgColor,
    textInputBorder,
    warnBg,
    accentSuccess,
    infoBg,
    accentError,
    warnColor,
    successColor,
    infoColor,
    errorColor,
    borderBoxGreen,
    textWhiteFixed,
    textBlackFixed,
    // Like tradeGreenNormal it stays put during the swap. The red that the swap gives to positive
    // or negative is a constant of its own, so changing this role does not change that one.
    tradeRedNormal,
    warningDefault,
    warningBg,
    errorDefault,
    green3,
    green1,
    red3,
    // Supplies negativeBg, and only with green up. With red up the red background belongs to
    // positiveBg and is a fixed colour with alpha 0x0A, 10 of 255 or about 4%, so a change to this
    // role does not show there.
    red1,
    orange3,
    blue3,
    staticBlack,
    staticWhite,
    textWhiteStatic,
    tooltip,
    theme1,
    // From here to paletteCoralA10, slots 151 to 215, the names tell a hue and not a use. The
    // entries are otherwise ordinary roles, each with its slot, property and getter, and the swap
    // writes to none of them.
    paletteInk,
    paletteInkA40,
    paletteInkA20,
    paletteInkA10,
    paletteTeal,
    // The swap does not read this role or its A20 and A10 neighbours for its own tints; it has
    // constants for them. Retuning the teal tints here therefore leaves positiveA40 and
    // negativeA40 as they are.
    paletteTealA40,
    paletteTealA20,
    paletteTealA10,
    paletteRed,
    paletteRedA40,
    paletteRedA20,
    paletteRedA10,
    paletteBlackA20,
    paletteBlue,
    paletteBlueA10,
    palettePurple,
    paletteOrange,
    paletteAmber,
    paletteAmberA10,
    paletteBlackA80,
    paletteBlackA40,
    paletteSilver,
    paletteBlackA5,
    paletteNavy,
    paletteInkBlack,
    paletteGrey,
    paletteCyan,
    // A trailing 2 or 3 keeps a name distinct where the word is already taken. The strings in the
    // name table need to be distinct too: the lookup by name keeps one role per string, and with a
    // repeated string the later row would win.
    paletteInkBlack2,
    paletteGrey2,
    paletteLightGrey,
    paletteAqua,
    paletteAquaA10,
    paletteAquaA20,
    paletteAquaA40,
    paletteAquaA60,
    paletteAquaA80,
    paletteYellow,
    paletteYellowA40,
    paletteYellowA10,
    paletteCoral,
    palettePaleGrey,
    paletteLeafGreenA40,
    paletteGreen,
    paletteGreenA40,
    paletteSalmonA40,
    paletteVioletA40,
    palettePeriwinkleA40,
    paletteMidGrey,
    paletteLime,
    paletteLightGrey2,
    palettePink,
    palettePinkA10,
    paletteChartreuse,
    paletteChartreuseA10,
    paletteGreyA10,
    paletteMintA10,
    paletteMint,
    paletteSoftGrey,
    paletteSlateGrey,
    paletteYellow2,
    paletteAqua2,
    paletteCoral2,
    paletteLightGrey3,
    paletteYellowA15,
    paletteCoralA10,
    // Slot 216, the first of the ten roles that can change after construction. They come in pairs
    // of a rising and a falling side, and changeUpDownColors() assigns both sides of each pair in
    // either branch. An eleventh role that should follow the choice has to be set in both
    // branches, or it would keep the colour of the earlier choice.
    positive,
    negative,
    // The two backgrounds are not a plain exchange of two colours. With green up the pair is cyan1
    // and red1; with red up it is a fixed faint red and cyan1. The falling red and the rising red
    // can thus differ.
    positiveBg,
    negativeBg,
    // This tint and the ones below come from constants that are the same in the light and the dark
    // set. With green up, positiveA10 is 0x1A00ADCB whatever themeNormal holds, while positive
    // itself is copied from themeNormal. A new themeNormal therefore needs the teal constants in
    // changeUpDownColors() changed as well if the tints are to match it.
    positiveA10,
    negativeA10,
    positiveA20,
    negativeA20,
    positiveA40,
    negativeA40,
    // Not a colour but the number of roles, 226 as the list stands. It sizes _c and bounds the
    // loop that builds the name lookup, so it has to stay last: an entry placed after it would
    // have no slot.
    count
};

// Chooses the column of each theme-dependent row: dark takes the dark value and anything else
// takes the light one. A third value added here would be filled as light until the constructor
// learns about it.
enum class Brightness { light, dark };

// Holds the colours of one brightness for its whole life. QML can name the type and bind to its
// properties but cannot create one. ColorRole is not exposed to QML through this class, so QML
// reaches a role either by its property or by its name through byName(). As a QObject the set
// cannot be copied, so pass a pointer. The properties and getters repeat the enum by hand, and the
// compiler does not check that a property, its getter and its role belong together.
class AppColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A colour set belongs to AppThemeData")
    Q_PROPERTY(bool isGreenUp READ isGreenUp NOTIFY changed)
    Q_PROPERTY(bool isDark READ isDark CONSTANT)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor textWhite READ textWhite NOTIFY changed)
    Q_PROPERTY(QColor brand READ brand NOTIFY changed)
    Q_PROPERTY(QColor brandBg READ brandBg NOTIFY changed)
    Q_PROPERTY(QColor textPrimaryWhiteBlack READ textPrimaryWhiteBlack NOTIFY changed)
    Q_PROPERTY(QColor btnPrimary READ btnPrimary NOTIFY changed)
    Q_PROPERTY(QColor btnPrimaryDisabled READ btnPrimaryDisabled NOTIFY changed)
    Q_PROPERTY(QColor btnNormalDisabled READ btnNormalDisabled NOTIFY changed)
    Q_PROPERTY(QColor btnNormalTextDisabled READ btnNormalTextDisabled NOTIFY changed)
    Q_PROPERTY(QColor btnWhite READ btnWhite NOTIFY changed)
    Q_PROPERTY(QColor backgroundTertiary READ backgroundTertiary NOTIFY changed)
    Q_PROPERTY(QColor inputBackground READ inputBackground NOTIFY changed)
    Q_PROPERTY(QColor inputInfoColor READ inputInfoColor NOTIFY changed)
    Q_PROPERTY(QColor splashColor READ splashColor NOTIFY changed)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY changed)
    Q_PROPERTY(QColor dialogBackground READ dialogBackground NOTIFY changed)
    Q_PROPERTY(QColor bgPopup READ bgPopup NOTIFY changed)
    Q_PROPERTY(QColor inputDisabledColor READ inputDisabledColor NOTIFY changed)
    Q_PROPERTY(QColor whiteBlackA20 READ whiteBlackA20 NOTIFY changed)
    Q_PROPERTY(QColor blackWhiteA80 READ blackWhiteA80 NOTIFY changed)
    Q_PROPERTY(QColor blackWhiteA60 READ blackWhiteA60 NOTIFY changed)
    Q_PROPERTY(QColor blackWhiteA40 READ blackWhiteA40 NOTIFY changed)
    Q_PROPERTY(QColor blackWhiteA20 READ blackWhiteA20 NOTIFY changed)
    Q_PROPERTY(QColor blackWhiteA8 READ blackWhiteA8 NOTIFY changed)
    Q_PROPERTY(QColor backgroundCountDown READ backgroundCountDown NOTIFY changed)
    Q_PROPERTY(QColor backgroundButton READ backgroundButton NOTIFY changed)
    Q_PROPERTY(QColor textIconCommonPrimary READ textIconCommonPrimary NOTIFY changed)
    Q_PROPERTY(QColor textIconCommonSecondary READ textIconCommonSecondary NOTIFY changed)
    Q_PROPERTY(QColor textIconCommonTertiary READ textIconCommonTertiary NOTIFY changed)
    Q_PROPERTY(QColor textIconCommonQuaternary READ textIconCommonQuaternary NOTIFY changed)
    Q_PROPERTY(QColor navigationBarBg READ navigationBarBg NOTIFY changed)
    Q_PROPERTY(QColor navigationTabSelectedColor READ navigationTabSelectedColor NOTIFY changed)
    Q_PROPERTY(QColor bgCommonPrimary READ bgCommonPrimary NOTIFY changed)
    Q_PROPERTY(QColor bgCommonSecondary READ bgCommonSecondary NOTIFY changed)
    Q_PROPERTY(QColor bgCommonTertiary READ bgCommonTertiary NOTIFY changed)
    Q_PROPERTY(QColor bgButtonGray READ bgButtonGray NOTIFY changed)
    Q_PROPERTY(QColor iconClose READ iconClose NOTIFY changed)
    Q_PROPERTY(QColor bgTagGrey READ bgTagGrey NOTIFY changed)
    Q_PROPERTY(QColor bgIconBg READ bgIconBg NOTIFY changed)
    Q_PROPERTY(QColor bgStrokePrimaryLine READ bgStrokePrimaryLine NOTIFY changed)
    Q_PROPERTY(QColor bgStrokeTertiaryLine READ bgStrokeTertiaryLine NOTIFY changed)
    Q_PROPERTY(QColor assetToolbarImageBg READ assetToolbarImageBg NOTIFY changed)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY changed)
    Q_PROPERTY(QColor bgGrey READ bgGrey NOTIFY changed)
    Q_PROPERTY(QColor textGrey READ textGrey NOTIFY changed)
    Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY changed)
    Q_PROPERTY(QColor inputBg READ inputBg NOTIFY changed)
    Q_PROPERTY(QColor inputBgDisabled READ inputBgDisabled NOTIFY changed)
    Q_PROPERTY(QColor blackWhite50Opacity READ blackWhite50Opacity NOTIFY changed)
    Q_PROPERTY(QColor whiteBlack READ whiteBlack NOTIFY changed)
    Q_PROPERTY(QColor blackWhite READ blackWhite NOTIFY changed)
    Q_PROPERTY(QColor textHintColor READ textHintColor NOTIFY changed)
    Q_PROPERTY(QColor snackBarBg READ snackBarBg NOTIFY changed)
    Q_PROPERTY(QColor primaryBg READ primaryBg NOTIFY changed)
    Q_PROPERTY(QColor greyBorder READ greyBorder NOTIFY changed)
    Q_PROPERTY(QColor statusGrey READ statusGrey NOTIFY changed)
    Q_PROPERTY(QColor bgBoxGreen READ bgBoxGreen NOTIFY changed)
    Q_PROPERTY(QColor bgBoxGreen2 READ bgBoxGreen2 NOTIFY changed)
    Q_PROPERTY(QColor borderBoxGreen2 READ borderBoxGreen2 NOTIFY changed)
    Q_PROPERTY(QColor borderBoxGreenWhite READ borderBoxGreenWhite NOTIFY changed)
    Q_PROPERTY(QColor bgBoxGreenCommon READ bgBoxGreenCommon NOTIFY changed)
    Q_PROPERTY(QColor inputGrey READ inputGrey NOTIFY changed)
    Q_PROPERTY(QColor orderItemBg READ orderItemBg NOTIFY changed)
    Q_PROPERTY(QColor iconBgColor READ iconBgColor NOTIFY changed)
    Q_PROPERTY(QColor boxBgColor READ boxBgColor NOTIFY changed)
    Q_PROPERTY(QColor boxBorder2 READ boxBorder2 NOTIFY changed)
    Q_PROPERTY(QColor sliderBarLine READ sliderBarLine NOTIFY changed)
    Q_PROPERTY(QColor bgInviteContainer READ bgInviteContainer NOTIFY changed)
    Q_PROPERTY(QColor couponBorder READ couponBorder NOTIFY changed)
    Q_PROPERTY(QColor progressGrey READ progressGrey NOTIFY changed)
    Q_PROPERTY(QColor keyboardText READ keyboardText NOTIFY changed)
    Q_PROPERTY(QColor white78 READ white78 NOTIFY changed)
    Q_PROPERTY(QColor reversWhite78 READ reversWhite78 NOTIFY changed)
    Q_PROPERTY(QColor cardBg1 READ cardBg1 NOTIFY changed)
    Q_PROPERTY(QColor cardBg2 READ cardBg2 NOTIFY changed)
    Q_PROPERTY(QColor avatarBg READ avatarBg NOTIFY changed)
    Q_PROPERTY(QColor bg0 READ bg0 NOTIFY changed)
    Q_PROPERTY(QColor bg1 READ bg1 NOTIFY changed)
    Q_PROPERTY(QColor bg2 READ bg2 NOTIFY changed)
    Q_PROPERTY(QColor bg3 READ bg3 NOTIFY changed)
    Q_PROPERTY(QColor bg4 READ bg4 NOTIFY changed)
    Q_PROPERTY(QColor bgBlue READ bgBlue NOTIFY changed)
    Q_PROPERTY(QColor borderDefault READ borderDefault NOTIFY changed)
    Q_PROPERTY(QColor textOnButton READ textOnButton NOTIFY changed)
    Q_PROPERTY(QColor tradeGreenNormal READ tradeGreenNormal NOTIFY changed)
    Q_PROPERTY(QColor warningSolidBg READ warningSolidBg NOTIFY changed)
    Q_PROPERTY(QColor text3 READ text3 NOTIFY changed)
    Q_PROPERTY(QColor text2 READ text2 NOTIFY changed)
    Q_PROPERTY(QColor text1 READ text1 NOTIFY changed)
    Q_PROPERTY(QColor line2 READ line2 NOTIFY changed)
    Q_PROPERTY(QColor line1 READ line1 NOTIFY changed)
    Q_PROPERTY(QColor themeNormal READ themeNormal NOTIFY changed)
    Q_PROPERTY(QColor themeNormalText READ themeNormalText NOTIFY changed)
    Q_PROPERTY(QColor themeNormalActivity READ themeNormalActivity NOTIFY changed)
    Q_PROPERTY(QColor cyan3 READ cyan3 NOTIFY changed)
    Q_PROPERTY(QColor cyan1 READ cyan1 NOTIFY changed)
    Q_PROPERTY(QColor textOnBtn READ textOnBtn NOTIFY changed)
    Q_PROPERTY(QColor switchActive READ switchActive NOTIFY changed)
    Q_PROPERTY(QColor switchFill READ switchFill NOTIFY changed)
    Q_PROPERTY(QColor pagePrimary READ pagePrimary NOTIFY changed)
    Q_PROPERTY(QColor pageSecondary READ pageSecondary NOTIFY changed)
    Q_PROPERTY(QColor pageTertiary READ pageTertiary NOTIFY changed)
    Q_PROPERTY(QColor pageGray READ pageGray NOTIFY changed)
    Q_PROPERTY(QColor btnSecondary READ btnSecondary NOTIFY changed)
    Q_PROPERTY(QColor btnSecondaryHover READ btnSecondaryHover NOTIFY changed)
    Q_PROPERTY(QColor inputDefault READ inputDefault NOTIFY changed)
    Q_PROPERTY(QColor inputHovered READ inputHovered NOTIFY changed)
    Q_PROPERTY(QColor dividerPrimary READ dividerPrimary NOTIFY changed)
    Q_PROPERTY(QColor dividerSecondary READ dividerSecondary NOTIFY changed)
    Q_PROPERTY(QColor dividerVeVoz READ dividerVeVoz NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(QColor white READ white NOTIFY changed)
    Q_PROPERTY(QColor black READ black NOTIFY changed)
    Q_PROPERTY(QColor badgeColor READ badgeColor NOTIFY changed)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed)
    Q_PROPERTY(QColor textTertiary READ textTertiary NOTIFY changed)
    Q_PROPERTY(QColor textIconBrandGreen READ textIconBrandGreen NOTIFY changed)
    Q_PROPERTY(QColor textIconStaticPrimaryWhite READ textIconStaticPrimaryWhite NOTIFY changed)
    Q_PROPERTY(QColor bgButtonPrimary READ bgButtonPrimary NOTIFY changed)
    Q_PROPERTY(QColor assetEmptyBgStart READ assetEmptyBgStart NOTIFY changed)
    Q_PROPERTY(QColor assetEmptyBgEnd READ assetEmptyBgEnd NOTIFY changed)
    Q_PROPERTY(QColor assetEmptyHeaderBorder READ assetEmptyHeaderBorder NOTIFY changed)
    Q_PROPERTY(QColor emptyGrey READ emptyGrey NOTIFY changed)
    Q_PROPERTY(QColor inputBgColor READ inputBgColor NOTIFY changed)
    Q_PROPERTY(QColor textInputBorder READ textInputBorder NOTIFY changed)
    Q_PROPERTY(QColor warnBg READ warnBg NOTIFY changed)
    Q_PROPERTY(QColor accentSuccess READ accentSuccess NOTIFY changed)
    Q_PROPERTY(QColor infoBg READ infoBg NOTIFY changed)
    Q_PROPERTY(QColor accentError READ accentError NOTIFY changed)
    Q_PROPERTY(QColor warnColor READ warnColor NOTIFY changed)
    Q_PROPERTY(QColor successColor READ successColor NOTIFY changed)
    Q_PROPERTY(QColor infoColor READ infoColor NOTIFY changed)
    Q_PROPERTY(QColor errorColor READ errorColor NOTIFY changed)
    Q_PROPERTY(QColor borderBoxGreen READ borderBoxGreen NOTIFY changed)
    Q_PROPERTY(QColor textWhiteFixed READ textWhiteFixed NOTIFY changed)
    Q_PROPERTY(QColor textBlackFixed READ textBlackFixed NOTIFY changed)
    Q_PROPERTY(QColor tradeRedNormal READ tradeRedNormal NOTIFY changed)
    Q_PROPERTY(QColor warningDefault READ warningDefault NOTIFY changed)
    Q_PROPERTY(QColor warningBg READ warningBg NOTIFY changed)
    Q_PROPERTY(QColor errorDefault READ errorDefault NOTIFY changed)
    Q_PROPERTY(QColor green3 READ green3 NOTIFY changed)
    Q_PROPERTY(QColor green1 READ green1 NOTIFY changed)
    Q_PROPERTY(QColor red3 READ red3 NOTIFY changed)
    Q_PROPERTY(QColor red1 READ red1 NOTIFY changed)
    Q_PROPERTY(QColor orange3 READ orange3 NOTIFY changed)
    Q_PROPERTY(QColor blue3 READ blue3 NOTIFY changed)
    Q_PROPERTY(QColor staticBlack READ staticBlack NOTIFY changed)
    Q_PROPERTY(QColor staticWhite READ staticWhite NOTIFY changed)
    Q_PROPERTY(QColor textWhiteStatic READ textWhiteStatic NOTIFY changed)
    Q_PROPERTY(QColor tooltip READ tooltip NOTIFY changed)
    Q_PROPERTY(QColor theme1 READ theme1 NOTIFY changed)
    Q_PROPERTY(QColor paletteInk READ paletteInk NOTIFY changed)
    Q_PROPERTY(QColor paletteInkA40 READ paletteInkA40 NOTIFY changed)
    Q_PROPERTY(QColor paletteInkA20 READ paletteInkA20 NOTIFY changed)
    Q_PROPERTY(QColor paletteInkA10 READ paletteInkA10 NOTIFY changed)
    Q_PROPERTY(QColor paletteTeal READ paletteTeal NOTIFY changed)
    Q_PROPERTY(QColor paletteTealA40 READ paletteTealA40 NOTIFY changed)
    Q_PROPERTY(QColor paletteTealA20 READ paletteTealA20 NOTIFY changed)
    Q_PROPERTY(QColor paletteTealA10 READ paletteTealA10 NOTIFY changed)
    Q_PROPERTY(QColor paletteRed READ paletteRed NOTIFY changed)
    Q_PROPERTY(QColor paletteRedA40 READ paletteRedA40 NOTIFY changed)
    Q_PROPERTY(QColor paletteRedA20 READ paletteRedA20 NOTIFY changed)
    Q_PROPERTY(QColor paletteRedA10 READ paletteRedA10 NOTIFY changed)
    Q_PROPERTY(QColor paletteBlackA20 READ paletteBlackA20 NOTIFY changed)
    Q_PROPERTY(QColor paletteBlue READ paletteBlue NOTIFY changed)
    Q_PROPERTY(QColor paletteBlueA10 READ paletteBlueA10 NOTIFY changed)
    Q_PROPERTY(QColor palettePurple READ palettePurple NOTIFY changed)
    Q_PROPERTY(QColor paletteOrange READ paletteOrange NOTIFY changed)
    Q_PROPERTY(QColor paletteAmber READ paletteAmber NOTIFY changed)
    Q_PROPERTY(QColor paletteAmberA10 READ paletteAmberA10 NOTIFY changed)
    Q_PROPERTY(QColor paletteBlackA80 READ paletteBlackA80 NOTIFY changed)
    Q_PROPERTY(QColor paletteBlackA40 READ paletteBlackA40 NOTIFY changed)
    Q_PROPERTY(QColor paletteSilver READ paletteSilver NOTIFY changed)
    Q_PROPERTY(QColor paletteBlackA5 READ paletteBlackA5 NOTIFY changed)
    Q_PROPERTY(QColor paletteNavy READ paletteNavy NOTIFY changed)
    Q_PROPERTY(QColor paletteInkBlack READ paletteInkBlack NOTIFY changed)
    Q_PROPERTY(QColor paletteGrey READ paletteGrey NOTIFY changed)
    Q_PROPERTY(QColor paletteCyan READ paletteCyan NOTIFY changed)
    Q_PROPERTY(QColor paletteInkBlack2 READ paletteInkBlack2 NOTIFY changed)
    Q_PROPERTY(QColor paletteGrey2 READ paletteGrey2 NOTIFY changed)
    Q_PROPERTY(QColor paletteLightGrey READ paletteLightGrey NOTIFY changed)
    Q_PROPERTY(QColor paletteAqua READ paletteAqua NOTIFY changed)
    Q_PROPERTY(QColor paletteAquaA10 READ paletteAquaA10 NOTIFY changed)
    Q_PROPERTY(QColor paletteAquaA20 READ paletteAquaA20 NOTIFY changed)
    Q_PROPERTY(QColor paletteAquaA40 READ paletteAquaA40 NOTIFY changed)
    Q_PROPERTY(QColor paletteAquaA60 READ paletteAquaA60 NOTIFY changed)
    Q_PROPERTY(QColor paletteAquaA80 READ paletteAquaA80 NOTIFY changed)
    Q_PROPERTY(QColor paletteYellow READ paletteYellow NOTIFY changed)
    Q_PROPERTY(QColor paletteYellowA40 READ paletteYellowA40 NOTIFY changed)
    Q_PROPERTY(QColor paletteYellowA10 READ paletteYellowA10 NOTIFY changed)
    Q_PROPERTY(QColor paletteCoral READ paletteCoral NOTIFY changed)
    Q_PROPERTY(QColor palettePaleGrey READ palettePaleGrey NOTIFY changed)
    Q_PROPERTY(QColor paletteLeafGreenA40 READ paletteLeafGreenA40 NOTIFY changed)
    Q_PROPERTY(QColor paletteGreen READ paletteGreen NOTIFY changed)
    Q_PROPERTY(QColor paletteGreenA40 READ paletteGreenA40 NOTIFY changed)
    Q_PROPERTY(QColor paletteSalmonA40 READ paletteSalmonA40 NOTIFY changed)
    Q_PROPERTY(QColor paletteVioletA40 READ paletteVioletA40 NOTIFY changed)
    Q_PROPERTY(QColor palettePeriwinkleA40 READ palettePeriwinkleA40 NOTIFY changed)
    Q_PROPERTY(QColor paletteMidGrey READ paletteMidGrey NOTIFY changed)
    Q_PROPERTY(QColor paletteLime READ paletteLime NOTIFY changed)
    Q_PROPERTY(QColor paletteLightGrey2 READ paletteLightGrey2 NOTIFY changed)
    Q_PROPERTY(QColor palettePink READ palettePink NOTIFY changed)
    Q_PROPERTY(QColor palettePinkA10 READ palettePinkA10 NOTIFY changed)
    Q_PROPERTY(QColor paletteChartreuse READ paletteChartreuse NOTIFY changed)
    Q_PROPERTY(QColor paletteChartreuseA10 READ paletteChartreuseA10 NOTIFY changed)
    Q_PROPERTY(QColor paletteGreyA10 READ paletteGreyA10 NOTIFY changed)
    Q_PROPERTY(QColor paletteMintA10 READ paletteMintA10 NOTIFY changed)
    Q_PROPERTY(QColor paletteMint READ paletteMint NOTIFY changed)
    Q_PROPERTY(QColor paletteSoftGrey READ paletteSoftGrey NOTIFY changed)
    Q_PROPERTY(QColor paletteSlateGrey READ paletteSlateGrey NOTIFY changed)
    Q_PROPERTY(QColor paletteYellow2 READ paletteYellow2 NOTIFY changed)
    Q_PROPERTY(QColor paletteAqua2 READ paletteAqua2 NOTIFY changed)
    Q_PROPERTY(QColor paletteCoral2 READ paletteCoral2 NOTIFY changed)
    Q_PROPERTY(QColor paletteLightGrey3 READ paletteLightGrey3 NOTIFY changed)
    Q_PROPERTY(QColor paletteYellowA15 READ paletteYellowA15 NOTIFY changed)
    Q_PROPERTY(QColor paletteCoralA10 READ paletteCoralA10 NOTIFY changed)
    Q_PROPERTY(QColor positive READ positive NOTIFY changed)
    Q_PROPERTY(QColor negative READ negative NOTIFY changed)
    Q_PROPERTY(QColor positiveBg READ positiveBg NOTIFY changed)
    Q_PROPERTY(QColor negativeBg READ negativeBg NOTIFY changed)
    Q_PROPERTY(QColor positiveA10 READ positiveA10 NOTIFY changed)
    Q_PROPERTY(QColor negativeA10 READ negativeA10 NOTIFY changed)
    Q_PROPERTY(QColor positiveA20 READ positiveA20 NOTIFY changed)
    Q_PROPERTY(QColor negativeA20 READ negativeA20 NOTIFY changed)
    Q_PROPERTY(QColor positiveA40 READ positiveA40 NOTIFY changed)
    Q_PROPERTY(QColor negativeA40 READ negativeA40 NOTIFY changed)

public:
    // Follows the enum, so it needs no edit when a role is added. It is a signed int, which lets
    // roleName() compare a negative role number with it without a conversion to unsigned.
    static constexpr int roleCount = int(ColorRole::count);

    /// Applies the base values and then the set's own ones.
    explicit AppColors(Brightness brightness, QObject* parent = nullptr);

    // Set at construction and changed by no member, which is why isDark can be a CONSTANT property
    // without a signal. Going from light to dark means binding to the other object, not altering
    // this one.
    Brightness brightness() const { return _brightness; }
    bool isDark() const { return _brightness == Brightness::dark; }
    // Reports the choice last passed to changeUpDownColors(). It shares changed() with the
    // colours, so its bindings are evaluated again after each call, even when the same choice is
    // passed twice.
    bool isGreenUp() const { return _isGreenUp; }

    // The index is not checked, as operator[] of std::array does no range test. The role must be a
    // real entry: count, or a number cast from elsewhere, would read past the array. For a name
    // that comes from data use byName(), which indexes only with a role it has found. The result
    // is a copy, so altering it does not alter the set.
    QColor color(ColorRole role) const { return _c[size_t(role)]; }
    /// The role's colour by its name; an invalid colour for an unknown name.
    Q_INVOKABLE QColor byName(const QString& role) const;
    // The match is exact and case-sensitive, and an unknown or misspelt name gives an empty
    // optional. That tells an unknown name apart from a known role whose stored colour is invalid,
    // which byName() cannot do, since it returns an invalid colour for both. It is static because
    // the names do not depend on the set.
    static std::optional<ColorRole> roleByName(const QString& name);
    // Goes from number to name by indexing the table directly, without the hash. A number outside
    // 0 to 225 gives a null string, so a caller that prints the name should expect it to be empty.
    static QString roleName(ColorRole role);

    /// Stores the choice and assigns the rise and fall family (green up when true).
    void changeUpDownColors(bool isGreenUp);

    // From here the getters follow the enum one for one, from primary at slot 0 to negativeA40 at
    // slot 225. Each is the READ side of the property with the same name. Their indexes are
    // constants below roleCount, so they need no range check. A getter that names the wrong role
    // still compiles, so compare the method name with the role when adding one.
    QColor primary() const { return _c[size_t(ColorRole::primary)]; }
    QColor textWhite() const { return _c[size_t(ColorRole::textWhite)]; }
    QColor brand() const { return _c[size_t(ColorRole::brand)]; }
    QColor brandBg() const { return _c[size_t(ColorRole::brandBg)]; }
    QColor textPrimaryWhiteBlack() const { return _c[size_t(ColorRole::textPrimaryWhiteBlack)]; }
    QColor btnPrimary() const { return _c[size_t(ColorRole::btnPrimary)]; }
    // The disabled look is a role of its own and is not dimmed from btnPrimary. A control has to
    // switch from one property to the other when its state changes.
    QColor btnPrimaryDisabled() const { return _c[size_t(ColorRole::btnPrimaryDisabled)]; }
    QColor btnNormalDisabled() const { return _c[size_t(ColorRole::btnNormalDisabled)]; }
    QColor btnNormalTextDisabled() const { return _c[size_t(ColorRole::btnNormalTextDisabled)]; }
    QColor btnWhite() const { return _c[size_t(ColorRole::btnWhite)]; }
    // One of three similar names with separate slots: backgroundTertiary is 10, bgCommonTertiary
    // is 34 and pageTertiary is 101. Changing the value of one leaves the other two alone.
    QColor backgroundTertiary() const { return _c[size_t(ColorRole::backgroundTertiary)]; }
    // Easily mixed up with inputBg (slot 46) and inputBgColor (slot 123); this one is slot 11. All
    // three compile in C++ and resolve in QML, so a wrong pick shows only as a wrong colour.
    QColor inputBackground() const { return _c[size_t(ColorRole::inputBackground)]; }
    QColor inputInfoColor() const { return _c[size_t(ColorRole::inputInfoColor)]; }
    QColor splashColor() const { return _c[size_t(ColorRole::splashColor)]; }
    QColor highlightColor() const { return _c[size_t(ColorRole::highlightColor)]; }
    QColor dialogBackground() const { return _c[size_t(ColorRole::dialogBackground)]; }
    QColor bgPopup() const { return _c[size_t(ColorRole::bgPopup)]; }
    QColor inputDisabledColor() const { return _c[size_t(ColorRole::inputDisabledColor)]; }
    QColor whiteBlackA20() const { return _c[size_t(ColorRole::whiteBlackA20)]; }
    QColor blackWhiteA80() const { return _c[size_t(ColorRole::blackWhiteA80)]; }
    QColor blackWhiteA60() const { return _c[size_t(ColorRole::blackWhiteA60)]; }
    QColor blackWhiteA40() const { return _c[size_t(ColorRole::blackWhiteA40)]; }
    QColor blackWhiteA20() const { return _c[size_t(ColorRole::blackWhiteA20)]; }
    QColor blackWhiteA8() const { return _c[size_t(ColorRole::blackWhiteA8)]; }
    QColor backgroundCountDown() const { return _c[size_t(ColorRole::backgroundCountDown)]; }
    QColor backgroundButton() const { return _c[size_t(ColorRole::backgroundButton)]; }
    QColor textIconCommonPrimary() const { return _c[size_t(ColorRole::textIconCommonPrimary)]; }
    QColor textIconCommonSecondary() const { return _c[size_t(ColorRole::textIconCommonSecondary)]; }
    QColor textIconCommonTertiary() const { return _c[size_t(ColorRole::textIconCommonTertiary)]; }
    QColor textIconCommonQuaternary() const { return _c[size_t(ColorRole::textIconCommonQuaternary)]; }
    QColor navigationBarBg() const { return _c[size_t(ColorRole::navigationBarBg)]; }
    QColor navigationTabSelectedColor() const { return _c[size_t(ColorRole::navigationTabSelectedColor)]; }
    QColor bgCommonPrimary() const { return _c[size_t(ColorRole::bgCommonPrimary)]; }
    QColor bgCommonSecondary() const { return _c[size_t(ColorRole::bgCommonSecondary)]; }
    QColor bgCommonTertiary() const { return _c[size_t(ColorRole::bgCommonTertiary)]; }
    QColor bgButtonGray() const { return _c[size_t(ColorRole::bgButtonGray)]; }
    QColor iconClose() const { return _c[size_t(ColorRole::iconClose)]; }
    QColor bgTagGrey() const { return _c[size_t(ColorRole::bgTagGrey)]; }
    QColor bgIconBg() const { return _c[size_t(ColorRole::bgIconBg)]; }
    QColor bgStrokePrimaryLine() const { return _c[size_t(ColorRole::bgStrokePrimaryLine)]; }
    QColor bgStrokeTertiaryLine() const { return _c[size_t(ColorRole::bgStrokeTertiaryLine)]; }
    QColor assetToolbarImageBg() const { return _c[size_t(ColorRole::assetToolbarImageBg)]; }
    // Separate from textIconCommonPrimary and text1, even where their values happen to agree. Do
    // not merge such roles because two colours match in one set, as they may still differ in the
    // other.
    QColor textPrimary() const { return _c[size_t(ColorRole::textPrimary)]; }
    QColor bgGrey() const { return _c[size_t(ColorRole::bgGrey)]; }
    QColor textGrey() const { return _c[size_t(ColorRole::textGrey)]; }
    QColor dividerColor() const { return _c[size_t(ColorRole::dividerColor)]; }
    QColor inputBg() const { return _c[size_t(ColorRole::inputBg)]; }
    QColor inputBgDisabled() const { return _c[size_t(ColorRole::inputBgDisabled)]; }
    QColor blackWhite50Opacity() const { return _c[size_t(ColorRole::blackWhite50Opacity)]; }
    QColor whiteBlack() const { return _c[size_t(ColorRole::whiteBlack)]; }
    QColor blackWhite() const { return _c[size_t(ColorRole::blackWhite)]; }
    QColor textHintColor() const { return _c[size_t(ColorRole::textHintColor)]; }
    QColor snackBarBg() const { return _c[size_t(ColorRole::snackBarBg)]; }
    QColor primaryBg() const { return _c[size_t(ColorRole::primaryBg)]; }
    QColor greyBorder() const { return _c[size_t(ColorRole::greyBorder)]; }
    QColor statusGrey() const { return _c[size_t(ColorRole::statusGrey)]; }
    // The word Green in a name does not tie a role to the green-up choice. The box, border, trade
    // and palette greens keep their colour during the swap; only the positive and negative
    // families follow it.
    QColor bgBoxGreen() const { return _c[size_t(ColorRole::bgBoxGreen)]; }
    QColor bgBoxGreen2() const { return _c[size_t(ColorRole::bgBoxGreen2)]; }
    QColor borderBoxGreen2() const { return _c[size_t(ColorRole::borderBoxGreen2)]; }
    QColor borderBoxGreenWhite() const { return _c[size_t(ColorRole::borderBoxGreenWhite)]; }
    QColor bgBoxGreenCommon() const { return _c[size_t(ColorRole::bgBoxGreenCommon)]; }
    QColor inputGrey() const { return _c[size_t(ColorRole::inputGrey)]; }
    QColor orderItemBg() const { return _c[size_t(ColorRole::orderItemBg)]; }
    QColor iconBgColor() const { return _c[size_t(ColorRole::iconBgColor)]; }
    QColor boxBgColor() const { return _c[size_t(ColorRole::boxBgColor)]; }
    QColor boxBorder2() const { return _c[size_t(ColorRole::boxBorder2)]; }
    QColor sliderBarLine() const { return _c[size_t(ColorRole::sliderBarLine)]; }
    QColor bgInviteContainer() const { return _c[size_t(ColorRole::bgInviteContainer)]; }
    QColor couponBorder() const { return _c[size_t(ColorRole::couponBorder)]; }
    QColor progressGrey() const { return _c[size_t(ColorRole::progressGrey)]; }
    QColor keyboardText() const { return _c[size_t(ColorRole::keyboardText)]; }
    QColor white78() const { return _c[size_t(ColorRole::white78)]; }
    QColor reversWhite78() const { return _c[size_t(ColorRole::reversWhite78)]; }
    QColor cardBg1() const { return _c[size_t(ColorRole::cardBg1)]; }
    QColor cardBg2() const { return _c[size_t(ColorRole::cardBg2)]; }
    QColor avatarBg() const { return _c[size_t(ColorRole::avatarBg)]; }
    QColor bg0() const { return _c[size_t(ColorRole::bg0)]; }
    QColor bg1() const { return _c[size_t(ColorRole::bg1)]; }
    QColor bg2() const { return _c[size_t(ColorRole::bg2)]; }
    QColor bg3() const { return _c[size_t(ColorRole::bg3)]; }
    QColor bg4() const { return _c[size_t(ColorRole::bg4)]; }
    QColor bgBlue() const { return _c[size_t(ColorRole::bgBlue)]; }
    QColor borderDefault() const { return _c[size_t(ColorRole::borderDefault)]; }
    // Has a near twin in textOnBtn. They are slots 83 and 96 and are filled independently, so text
    // on buttons is only consistent if both get a suitable value.
    QColor textOnButton() const { return _c[size_t(ColorRole::textOnButton)]; }
    QColor tradeGreenNormal() const { return _c[size_t(ColorRole::tradeGreenNormal)]; }
    QColor warningSolidBg() const { return _c[size_t(ColorRole::warningSolidBg)]; }
    QColor text3() const { return _c[size_t(ColorRole::text3)]; }
    QColor text2() const { return _c[size_t(ColorRole::text2)]; }
    QColor text1() const { return _c[size_t(ColorRole::text1)]; }
    QColor line2() const { return _c[size_t(ColorRole::line2)]; }
    QColor line1() const { return _c[size_t(ColorRole::line1)]; }
    // Useful as a check on the swap: after changeUpDownColors(true) it equals positive(), and
    // after changeUpDownColors(false) it equals negative(). The swap itself never writes to it.
    QColor themeNormal() const { return _c[size_t(ColorRole::themeNormal)]; }
    QColor themeNormalText() const { return _c[size_t(ColorRole::themeNormalText)]; }
    QColor themeNormalActivity() const { return _c[size_t(ColorRole::themeNormalActivity)]; }
    // The numbered hues have gaps: there is a cyan1 and a cyan3 but no cyan2, and the same holds
    // for green and red. A missing step has to be added as a full role before it can be used.
    QColor cyan3() const { return _c[size_t(ColorRole::cyan3)]; }
    QColor cyan1() const { return _c[size_t(ColorRole::cyan1)]; }
    QColor textOnBtn() const { return _c[size_t(ColorRole::textOnBtn)]; }
    QColor switchActive() const { return _c[size_t(ColorRole::switchActive)]; }
    QColor switchFill() const { return _c[size_t(ColorRole::switchFill)]; }
    QColor pagePrimary() const { return _c[size_t(ColorRole::pagePrimary)]; }
    QColor pageSecondary() const { return _c[size_t(ColorRole::pageSecondary)]; }
    QColor pageTertiary() const { return _c[size_t(ColorRole::pageTertiary)]; }
    QColor pageGray() const { return _c[size_t(ColorRole::pageGray)]; }
    QColor btnSecondary() const { return _c[size_t(ColorRole::btnSecondary)]; }
    QColor btnSecondaryHover() const { return _c[size_t(ColorRole::btnSecondaryHover)]; }
    QColor inputDefault() const { return _c[size_t(ColorRole::inputDefault)]; }
    QColor inputHovered() const { return _c[size_t(ColorRole::inputHovered)]; }
    // Stands beside the older-looking dividerColor without replacing it in the list; the two have
    // separate slots, 45 and 107, and a change to divider lines may need both.
    QColor dividerPrimary() const { return _c[size_t(ColorRole::dividerPrimary)]; }
    QColor dividerSecondary() const { return _c[size_t(ColorRole::dividerSecondary)]; }
    QColor dividerVeVoz() const { return _c[size_t(ColorRole::dividerVeVoz)]; }
    QColor border() const { return _c[size_t(ColorRole::border)]; }
    // The names white, staticWhite, textWhite, textWhiteFixed and textWhiteStatic are five
    // separate roles. A name alone does not make a colour the same in both sets: that depends on
    // whether the role has a row in kThemeDependentRoles with two different values.
    QColor white() const { return _c[size_t(ColorRole::white)]; }
    QColor black() const { return _c[size_t(ColorRole::black)]; }
    QColor badgeColor() const { return _c[size_t(ColorRole::badgeColor)]; }
    QColor textSecondary() const { return _c[size_t(ColorRole::textSecondary)]; }
    QColor textTertiary() const { return _c[size_t(ColorRole::textTertiary)]; }
    QColor textIconBrandGreen() const { return _c[size_t(ColorRole::textIconBrandGreen)]; }
    QColor textIconStaticPrimaryWhite() const { return _c[size_t(ColorRole::textIconStaticPrimaryWhite)]; }
    QColor bgButtonPrimary() const { return _c[size_t(ColorRole::bgButtonPrimary)]; }
    QColor assetEmptyBgStart() const { return _c[size_t(ColorRole::assetEmptyBgStart)]; }
    QColor assetEmptyBgEnd() const { return _c[size_t(ColorRole::assetEmptyBgEnd)]; }
    QColor assetEmptyHeaderBorder() const { return _c[size_t(ColorRole::assetEmptyHeaderBorder)]; }
    QColor emptyGrey() const { return _c[size_t(ColorRole::emptyGrey)]; }
    QColor inputBgColor() const { return _c[size_t(ColorRole::inputBgColor)]; }
    QColor textInputBorder() const { return _c[size_t(ColorRole::textInputBorder)]; }
    // Three warning backgrounds exist side by side: warnBg at slot 125, warningBg at 138 and
    // warningSolidBg at 85. Check which one a component binds to before changing a value.
    QColor warnBg() const { return _c[size_t(ColorRole::warnBg)]; }
    QColor accentSuccess() const { return _c[size_t(ColorRole::accentSuccess)]; }
    QColor infoBg() const { return _c[size_t(ColorRole::infoBg)]; }
    // Also distinct from errorColor (slot 132) and errorDefault (slot 139). None of these follows
    // the rise and fall choice.
    QColor accentError() const { return _c[size_t(ColorRole::accentError)]; }
    QColor warnColor() const { return _c[size_t(ColorRole::warnColor)]; }
    // A status colour, not a price colour. With red up, positive turns red while this role stays
    // as it was, so success messages should not be bound to positive.
    QColor successColor() const { return _c[size_t(ColorRole::successColor)]; }
    QColor infoColor() const { return _c[size_t(ColorRole::infoColor)]; }
    QColor errorColor() const { return _c[size_t(ColorRole::errorColor)]; }
    QColor borderBoxGreen() const { return _c[size_t(ColorRole::borderBoxGreen)]; }
    QColor textWhiteFixed() const { return _c[size_t(ColorRole::textWhiteFixed)]; }
    QColor textBlackFixed() const { return _c[size_t(ColorRole::textBlackFixed)]; }
    QColor tradeRedNormal() const { return _c[size_t(ColorRole::tradeRedNormal)]; }
    QColor warningDefault() const { return _c[size_t(ColorRole::warningDefault)]; }
    QColor warningBg() const { return _c[size_t(ColorRole::warningBg)]; }
    QColor errorDefault() const { return _c[size_t(ColorRole::errorDefault)]; }
    QColor green3() const { return _c[size_t(ColorRole::green3)]; }
    QColor green1() const { return _c[size_t(ColorRole::green1)]; }
    QColor red3() const { return _c[size_t(ColorRole::red3)]; }
    QColor red1() const { return _c[size_t(ColorRole::red1)]; }
    QColor orange3() const { return _c[size_t(ColorRole::orange3)]; }
    QColor blue3() const { return _c[size_t(ColorRole::blue3)]; }
    QColor staticBlack() const { return _c[size_t(ColorRole::staticBlack)]; }
    QColor staticWhite() const { return _c[size_t(ColorRole::staticWhite)]; }
    QColor textWhiteStatic() const { return _c[size_t(ColorRole::textWhiteStatic)]; }
    QColor tooltip() const { return _c[size_t(ColorRole::tooltip)]; }
    QColor theme1() const { return _c[size_t(ColorRole::theme1)]; }
    QColor paletteInk() const { return _c[size_t(ColorRole::paletteInk)]; }
    QColor paletteInkA40() const { return _c[size_t(ColorRole::paletteInkA40)]; }
    QColor paletteInkA20() const { return _c[size_t(ColorRole::paletteInkA20)]; }
    QColor paletteInkA10() const { return _c[size_t(ColorRole::paletteInkA10)]; }
    QColor paletteTeal() const { return _c[size_t(ColorRole::paletteTeal)]; }
    QColor paletteTealA40() const { return _c[size_t(ColorRole::paletteTealA40)]; }
    QColor paletteTealA20() const { return _c[size_t(ColorRole::paletteTealA20)]; }
    QColor paletteTealA10() const { return _c[size_t(ColorRole::paletteTealA10)]; }
    // The swap does not use this role; its red is the constant kRiseRed. Changing the palette red
    // therefore leaves the rise and fall colours untouched, and the reverse holds too.
    QColor paletteRed() const { return _c[size_t(ColorRole::paletteRed)]; }
    QColor paletteRedA40() const { return _c[size_t(ColorRole::paletteRedA40)]; }
    QColor paletteRedA20() const { return _c[size_t(ColorRole::paletteRedA20)]; }
    QColor paletteRedA10() const { return _c[size_t(ColorRole::paletteRedA10)]; }
    QColor paletteBlackA20() const { return _c[size_t(ColorRole::paletteBlackA20)]; }
    QColor paletteBlue() const { return _c[size_t(ColorRole::paletteBlue)]; }
    QColor paletteBlueA10() const { return _c[size_t(ColorRole::paletteBlueA10)]; }
    QColor palettePurple() const { return _c[size_t(ColorRole::palettePurple)]; }
    QColor paletteOrange() const { return _c[size_t(ColorRole::paletteOrange)]; }
    QColor paletteAmber() const { return _c[size_t(ColorRole::paletteAmber)]; }
    QColor paletteAmberA10() const { return _c[size_t(ColorRole::paletteAmberA10)]; }
    QColor paletteBlackA80() const { return _c[size_t(ColorRole::paletteBlackA80)]; }
    QColor paletteBlackA40() const { return _c[size_t(ColorRole::paletteBlackA40)]; }
    QColor paletteSilver() const { return _c[size_t(ColorRole::paletteSilver)]; }
    QColor paletteBlackA5() const { return _c[size_t(ColorRole::paletteBlackA5)]; }
    QColor paletteNavy() const { return _c[size_t(ColorRole::paletteNavy)]; }
    QColor paletteInkBlack() const { return _c[size_t(ColorRole::paletteInkBlack)]; }
    QColor paletteGrey() const { return _c[size_t(ColorRole::paletteGrey)]; }
    QColor paletteCyan() const { return _c[size_t(ColorRole::paletteCyan)]; }
    QColor paletteInkBlack2() const { return _c[size_t(ColorRole::paletteInkBlack2)]; }
    QColor paletteGrey2() const { return _c[size_t(ColorRole::paletteGrey2)]; }
    QColor paletteLightGrey() const { return _c[size_t(ColorRole::paletteLightGrey)]; }
    // Comes with five tints, A10 to A80, each stored as a full colour. Other hues have fewer, such
    // as paletteMint with A10 alone. For a strength that has no role, a caller can set the alpha
    // on the returned copy without affecting the set.
    QColor paletteAqua() const { return _c[size_t(ColorRole::paletteAqua)]; }
    QColor paletteAquaA10() const { return _c[size_t(ColorRole::paletteAquaA10)]; }
    QColor paletteAquaA20() const { return _c[size_t(ColorRole::paletteAquaA20)]; }
    QColor paletteAquaA40() const { return _c[size_t(ColorRole::paletteAquaA40)]; }
    QColor paletteAquaA60() const { return _c[size_t(ColorRole::paletteAquaA60)]; }
    QColor paletteAquaA80() const { return _c[size_t(ColorRole::paletteAquaA80)]; }
    QColor paletteYellow() const { return _c[size_t(ColorRole::paletteYellow)]; }
    QColor paletteYellowA40() const { return _c[size_t(ColorRole::paletteYellowA40)]; }
    QColor paletteYellowA10() const { return _c[size_t(ColorRole::paletteYellowA10)]; }
    QColor paletteCoral() const { return _c[size_t(ColorRole::paletteCoral)]; }
    QColor palettePaleGrey() const { return _c[size_t(ColorRole::palettePaleGrey)]; }
    QColor paletteLeafGreenA40() const { return _c[size_t(ColorRole::paletteLeafGreenA40)]; }
    QColor paletteGreen() const { return _c[size_t(ColorRole::paletteGreen)]; }
    QColor paletteGreenA40() const { return _c[size_t(ColorRole::paletteGreenA40)]; }
    QColor paletteSalmonA40() const { return _c[size_t(ColorRole::paletteSalmonA40)]; }
    QColor paletteVioletA40() const { return _c[size_t(ColorRole::paletteVioletA40)]; }
    QColor palettePeriwinkleA40() const { return _c[size_t(ColorRole::palettePeriwinkleA40)]; }
    QColor paletteMidGrey() const { return _c[size_t(ColorRole::paletteMidGrey)]; }
    QColor paletteLime() const { return _c[size_t(ColorRole::paletteLime)]; }
    QColor paletteLightGrey2() const { return _c[size_t(ColorRole::paletteLightGrey2)]; }
    QColor palettePink() const { return _c[size_t(ColorRole::palettePink)]; }
    QColor palettePinkA10() const { return _c[size_t(ColorRole::palettePinkA10)]; }
    QColor paletteChartreuse() const { return _c[size_t(ColorRole::paletteChartreuse)]; }
    QColor paletteChartreuseA10() const { return _c[size_t(ColorRole::paletteChartreuseA10)]; }
    QColor paletteGreyA10() const { return _c[size_t(ColorRole::paletteGreyA10)]; }
    QColor paletteMintA10() const { return _c[size_t(ColorRole::paletteMintA10)]; }
    QColor paletteMint() const { return _c[size_t(ColorRole::paletteMint)]; }
    QColor paletteSoftGrey() const { return _c[size_t(ColorRole::paletteSoftGrey)]; }
    QColor paletteSlateGrey() const { return _c[size_t(ColorRole::paletteSlateGrey)]; }
    QColor paletteYellow2() const { return _c[size_t(ColorRole::paletteYellow2)]; }
    QColor paletteAqua2() const { return _c[size_t(ColorRole::paletteAqua2)]; }
    QColor paletteCoral2() const { return _c[size_t(ColorRole::paletteCoral2)]; }
    QColor paletteLightGrey3() const { return _c[size_t(ColorRole::paletteLightGrey3)]; }
    // Sits far from paletteYellowA10 and paletteYellowA40 in the list, so a search by position
    // misses it. The place has no effect on the colour as long as the name table uses the same
    // one.
    QColor paletteYellowA15() const { return _c[size_t(ColorRole::paletteYellowA15)]; }
    QColor paletteCoralA10() const { return _c[size_t(ColorRole::paletteCoralA10)]; }
    // The result depends on both the set and the last swap. After changeUpDownColors(true) it is
    // this set's themeNormal; after changeUpDownColors(false) it is the opaque red 0xFFEF454A, the
    // same in both sets. Code that caches it has to read it again on changed().
    QColor positive() const { return _c[size_t(ColorRole::positive)]; }
    QColor negative() const { return _c[size_t(ColorRole::negative)]; }
    // With green up this is a copy of cyan1, with red up the fixed 0x0AEF454A. The latter is
    // mostly transparent, so what is drawn beneath it shows through.
    QColor positiveBg() const { return _c[size_t(ColorRole::positiveBg)]; }
    QColor negativeBg() const { return _c[size_t(ColorRole::negativeBg)]; }
    QColor positiveA10() const { return _c[size_t(ColorRole::positiveA10)]; }
    // Swaps with positiveA10 exactly: the two constants, 0x1A00ADCB and 0x1AEF454A, trade places.
    // The A20 and A40 pairs behave the same way, unlike the backgrounds.
    QColor negativeA10() const { return _c[size_t(ColorRole::negativeA10)]; }
    QColor positiveA20() const { return _c[size_t(ColorRole::positiveA20)]; }
    QColor negativeA20() const { return _c[size_t(ColorRole::negativeA20)]; }
    QColor positiveA40() const { return _c[size_t(ColorRole::positiveA40)]; }
    QColor negativeA40() const { return _c[size_t(ColorRole::negativeA40)]; }

Q_SIGNALS:
    // The single notify signal for isGreenUp and the colour properties, so one emission makes QML
    // evaluate the bindings on all of them again, though ten colours at most have changed. It
    // carries no argument; listeners read the values back. A QML binding that only calls byName()
    // is not refreshed by it, since calling a method does not register a dependency on a property.
    void changed();

private:
    // Kept only to answer brightness() and isDark(). The colours were already chosen from it
    // during construction, so writing to it later would not recolour the set.
    Brightness _brightness;
    // Records the choice and does not drive the getters, which read _c directly. Assigning it
    // anywhere but in changeUpDownColors() would leave the flag and the colours out of step.
    bool _isGreenUp = true;
    // Indexed by ColorRole. The braces start each slot as an invalid QColor, and a role that has
    // no row in a value table and no assignment in the code stays that way, so an invalid colour
    // from a getter points to a missing row.
    std::array<QColor, roleCount> _c{};
};

/// The light set: the base values, then the light ones. One instance, AppThemeData::lightColors().
class AppColorsLight : public AppColors
{
public:
    // A parent, if given, deletes the set along with itself; with none, the creator has to. The
    // subclass adds no state and no Q_OBJECT, so the meta-object system and QML see a plain
    // AppColors.
    explicit AppColorsLight(QObject* parent = nullptr) : AppColors(Brightness::light, parent) {}
};

/// The dark set: the base values, then the dark ones. One instance, AppThemeData::darkColors().
class AppColorsDark : public AppColors
{
public:
    // Differs from the light set only in the value handed to the base constructor. Code that needs
    // to tell the two apart should ask isDark() rather than use qobject_cast, which relies on a
    // Q_OBJECT that this class does not declare. The swap is stored per object, so a choice made
    // on the light set has to be applied to this one with a call of its own.
    explicit AppColorsDark(QObject* parent = nullptr) : AppColors(Brightness::dark, parent) {}
};
