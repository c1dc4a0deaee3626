import QtQuick
import App

// Every shared component on one page, in the app's current theme, for reviewing the look at a
// glance. Reachable in debug builds; a test renders it in both themes.
Rectangle {
    id: root

    objectName: "widgetGalleryPage"
    color: AppTheme.colors.bgCommonPrimary
    implicitWidth: 375
    implicitHeight: column.implicitHeight

    component SectionTitle: TokenText {
        width: parent ? parent.width : 0
        leftPadding: ScreenUtil.w(16)
        topPadding: ScreenUtil.h(16)
        bottomPadding: ScreenUtil.h(6)
        token: "semiBold14textSecondary"
    }

    Flickable {
        objectName: "widgetGalleryScroll"
        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true

        Column {
            id: column
            width: root.width

            SectionTitle { text: "Rounded pictures, animations and shadows" }

            Row {
                objectName: "galleryPictures"
                x: ScreenUtil.w(16)
                spacing: ScreenUtil.w(12)

                NetWorkImage {
                    objectName: "galleryRoundedNetWorkImage"
                    width: ScreenUtil.w(200)
                    height: ScreenUtil.w(94)
                    radius: ScreenUtil.r(16)
                    url: "qrc:/assets/image/light/icon_fast_card_bg.png"
                    placeholder: Component { ImagePlaceholderWidget { radius: ScreenUtil.r(16) } }
                }
                RoundedImage {
                    objectName: "galleryRoundedImage"
                    width: ScreenUtil.w(94)
                    height: ScreenUtil.w(94)
                    radius: ScreenUtil.w(47)
                    source: "qrc:/assets/image/light/icon_team_user_info_bg.png"
                }
            }

            Item { width: 1; height: ScreenUtil.h(8) }

            Row {
                objectName: "galleryAnimations"
                x: ScreenUtil.w(16)
                spacing: ScreenUtil.w(16)

                LoadingIndicatorWidget { objectName: "galleryLoadingIndicator"; size: 60 }
                RefreshHeadView { objectName: "galleryRefreshHead"; width: ScreenUtil.w(60); height: 60 }
                Item {
                    width: galleryToast.width + 2 * ScreenUtil.w(12)
                    height: galleryToast.height + 2 * ScreenUtil.w(12)
                    BasicSnackBar {
                        id: galleryToast
                        objectName: "galleryToast"
                        x: ScreenUtil.w(8)
                        y: ScreenUtil.w(4)
                        width: implicitWidth
                        height: implicitHeight
                        iconPath: "assets/images/common/icon_toast_success.svg"
                        message: "Copied"
                    }
                }
            }

            SectionTitle { text: "App bars" }

            CommonAppBar {
                objectName: "galleryCommonAppBar"
                width: column.width
                title: "CommonAppBar"
                showBottomLine: true
                action: Component {
                    ExImage { name: "iicon_nav_question" }
                }
            }

            AppToolbar {
                objectName: "galleryAppToolbar"
                width: column.width
                includeStatusBar: false
                title: "AppToolbar"
                showBottomLine: true
                rightIcons: [
                    ToolbarIconData { icon: "assets/image/svg/icon_nav_share.svg"; size: 24 },
                    ToolbarIconData { icon: "assets/image/svg/icon_question.svg"; size: 18 }
                ]
            }

            AppNavBar {
                objectName: "galleryAppNavBar"
                width: column.width
                title: "AppNavBar"
                actions: [
                    Component { ExImage { name: "icon_kline_setting" } }
                ]
            }

            SectionTitle { text: "Buttons and tap areas" }

            Space {
                x: ScreenUtil.w(16)
                gap: ScreenUtil.w(8)

                XTextButton {
                    width: ScreenUtil.w(100)
                    backgroundColor: AppTheme.colors.btnPrimary
                    TokenText { token: "medium14textOnBtn"; text: "Confirm" }
                }
                XTextButton {
                    width: ScreenUtil.w(100)
                    enabled: false
                    TokenText { token: "medium14textOnBtn"; text: "Disabled" }
                }
                XTextButton {
                    width: ScreenUtil.w(100)
                    outlined: true
                    TokenText { token: "medium14textPrimary"; text: "Outlined" }
                }
            }

            Item { width: 1; height: ScreenUtil.h(8) }

            Space {
                x: ScreenUtil.w(16)
                gap: ScreenUtil.w(12)

                XOutlinedButton {
                    radius: 6
                    color: AppTheme.colors.brand
                    TokenText { token: "regular14themeNormal"; text: "XOutlinedButton" }
                }
                NewBackButton { }
                CustomInkWell {
                    TokenText { token: "regular14textSecondary"; text: "CustomInkWell" }
                }
            }

            SectionTitle { text: "Toast and loading" }

            Item {
                x: ScreenUtil.w(16)
                width: column.width - 2 * ScreenUtil.w(16)
                height: snack.height + ScreenUtil.h(8)

                BasicSnackBar {
                    id: snack
                    objectName: "galleryBasicSnackBar"
                    iconPath: "assets/images/common/icon_toast_success.svg"
                    message: "Order Placed Successfully"
                }
            }

            Space {
                x: ScreenUtil.w(16)
                gap: ScreenUtil.w(16)

                LoadingIndicatorWidget { size: 60 }
                CountdownTimerCircularWidget { seconds: 30 }
                LoadingDotsTextWidget { text: Lt.text("options_confirming") }
            }

            SectionTitle { text: "Tips" }

            Column {
                x: ScreenUtil.w(16)
                width: column.width - 2 * ScreenUtil.w(16)
                spacing: ScreenUtil.h(8)

                Repeater {
                    model: ["success", "info", "error", "warn"]

                    delegate: TipsMessage {
                        required property string modelData
                        width: parent.width
                        level: modelData
                        message: "TipsMessage " + modelData + ": a notice that may wrap onto a second line when it is long."
                    }
                }

                RavuTipsMessage {
                    width: parent.width
                    message: "RavuTipsMessage: check the address before you confirm."
                }

                Space {
                    gap: ScreenUtil.w(8)

                    Repeater {
                        model: ["success", "info", "error", "warn"]

                        delegate: TipsText {
                            required property string modelData
                            level: modelData
                            message: modelData
                            fontSize: ScreenUtil.sp(10)
                        }
                    }
                }
            }

            Item { width: 1; height: ScreenUtil.h(8) }

            RavuTipsWidget {
                width: column.width
                message: "RavuTipsWidget: withdrawals to this network take about 10 minutes."
            }

            SectionTitle { text: "Placeholders" }

            Row {
                width: column.width

                EmptyDataWidget {
                    width: column.width / 2
                    topSpace: ScreenUtil.h(10)
                    bottomSpace: ScreenUtil.h(10)
                }
                ErrorDataWidget {
                    width: column.width / 2
                    topSpace: ScreenUtil.h(10)
                    bottomSpace: ScreenUtil.h(10)
                }
            }

            Space {
                x: ScreenUtil.w(16)
                gap: ScreenUtil.w(12)

                ImagePlaceholderWidget { width: 64; height: 64; radius: 8 }
                NetImageWidget { width: 64; height: 64; url: "null" }
                NetWorkImage {
                    width: 64
                    height: 64
                    url: ""
                    placeholder: Component { ImagePlaceholderWidget { } }
                }
                RavuBaseSkeleton {
                    lines: [{ width: 100, height: 14 }, { width: 140, height: 12 }, { width: 80, height: 12 }]
                }
            }

            Item { width: 1; height: ScreenUtil.h(8) }

            Space {
                x: ScreenUtil.w(16)
                gap: ScreenUtil.w(16)

                QrImageWithLogo { size: 96; qrData: "https://app.com/invite?code=RAVU2026" }
                Column {
                    spacing: ScreenUtil.h(8)
                    VipOfficialBadge { type: "vip" }
                    VipOfficialBadge { type: "official" }
                    SafeSvgAsset { path: "assets/image/svg/icon_question.svg"; colorFilter: AppTheme.colors.textPrimary }
                    SafeSvgAsset { path: "  " }
                }
            }

            SectionTitle { text: "Rows and choices" }

            Column {
                x: ScreenUtil.w(16)
                width: column.width - 2 * ScreenUtil.w(16)

                LeftTitleRightValueWidget { width: parent.width; title: "Network fee"; value: "0.0005 BTC" }
                TopTitleBottomValueWidget { title: "24h High"; value: "68,120.50" }
                CopyWidget {
                    width: parent.width
                    title: "Invite link"
                    value: "https://app.com/register?inviteCode=ABCDEFGHIJKL"
                    maxTwoLines: true
                }
            }

            Item { width: 1; height: ScreenUtil.h(8) }

            Space {
                x: ScreenUtil.w(16)
                gap: ScreenUtil.w(8)

                SelectableContainer {
                    width: ScreenUtil.w(80)
                    height: ScreenUtil.h(32)
                    selected: true
                    TokenText { anchors.centerIn: parent; token: "regular12textPrimary"; text: Lt.text("date_last_seven_days") }
                }
                SelectableContainer {
                    width: ScreenUtil.w(80)
                    height: ScreenUtil.h(32)
                    filled: true
                    TokenText { anchors.centerIn: parent; token: "regular12textPrimary"; text: Lt.text("date_last_thirty_days") }
                }
                SelectableContainerTx {
                    width: ScreenUtil.w(80)
                    height: ScreenUtil.h(32)
                    selected: true
                    TokenText { anchors.centerIn: parent; token: "regular12textPrimary"; text: "USDT" }
                }
            }

            SectionTitle { text: "Decorations" }

            Space {
                x: ScreenUtil.w(16)
                gap: ScreenUtil.w(16)

                DashedCirclePainter { width: 64; height: 64 }
                Item {
                    width: 100
                    height: underlineLabel.height + 2
                    TokenText { id: underlineLabel; token: "regular12textSecondary"; text: "Total profit" }
                    DashedUnderlinePainter {
                        anchors.fill: parent
                        color: AppTheme.colors.dividerColor
                        dashWidth: 4
                        dashSpace: 2
                    }
                }
                SpeechBubble {
                    nipLocation: SpeechBubble.NipLocation.BOTTOM
                    nipHeight: 6
                    TokenText { token: "regular12white"; text: "50%" }
                }
            }

            SectionTitle { text: "Layout" }

            ShrinkWrap {
                objectName: "galleryShrinkWrap"
                x: ScreenUtil.w(16)
                width: column.width - 2 * ScreenUtil.w(16)
                maxLines: 2
                spacing: ScreenUtil.w(6)
                runSpacing: ScreenUtil.h(8)

                Repeater {
                    model: ["BTC", "ETH", "SOL", "XRP", "DOGE", "TON", "ADA", "AVAX", "TRX", "DOT", "LINK", "MATIC", "SHIB", "LTC"]

                    delegate: SelectableContainer {
                        required property string modelData
                        implicitWidth: chip.implicitWidth + ScreenUtil.w(24)
                        implicitHeight: ScreenUtil.h(28)
                        filled: true
                        TokenText { id: chip; anchors.centerIn: parent; token: "regular12textPrimary"; text: modelData }
                    }
                }
            }

            Item { width: 1; height: ScreenUtil.h(8) }

            ExpandablePageView {
                objectName: "galleryExpandablePageView"
                width: column.width
                pages: [
                    Component {
                        Rectangle { height: 60; color: AppTheme.colors.bg2
                            TokenText { anchors.centerIn: parent; token: "regular12textSecondary"; text: "ExpandablePageView page 1" } }
                    },
                    Component { Rectangle { height: 120; color: AppTheme.colors.bg3 } }
                ]
            }

            SectionTitle { text: "Images" }

            Flow {
                x: ScreenUtil.w(16)
                width: column.width - 2 * ScreenUtil.w(16)
                spacing: ScreenUtil.w(10)

                Repeater {
                    model: ["icon_question", "icon_close", "icon_eye_show", "icon_ai_copy", "caret_up", "caret_down",
                        "icon_selected", "icon_not_selected", "icon_no_data", "image_placeholder", "icon_tab_home_0",
                        "icon_tab_market_1", "icon_tab_home_1", "share_copy", "coins", "chevronRight", "new_logo",
                        "icon_information_refresh", "keyboard_double_arrow_right", "iconCardThreeLine"]

                    delegate: ExImage {
                        required property string modelData
                        name: modelData
                    }
                }
            }

            SharedComponentsGallerySection { width: column.width }

            // The sections of the modules above common, as the app's start-up gave them.
            Repeater {
                model: WidgetGallery.sections

                delegate: Loader {
                    required property url modelData
                    width: column.width
                    source: modelData
                }
            }

            Item { width: 1; height: ScreenUtil.h(24) }
        }
    }
}
