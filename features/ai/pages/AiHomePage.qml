import QtQuick
import App
import App.features.ai

// The AI home: banners, recommended products, the flexible and fixed-term cards and the advantages,
// with a pull-down refresh of the products.
BasePage {
    id: root

    readonly property var ctrl: root.safeController
    readonly property real margin: ScreenUtil.w(16)

    objectName: "aiHomePage"
    controllerType: "AiHomePageController"

    Binding {
        target: root.ctrl
        property: "pageOnScreen"
        value: root.pageOnScreen
        when: root.ctrl !== null
        restoreMode: Binding.RestoreNone
    }
    appBar: Component {
        CommonAppBar {
            title: ""
            action: Component {
                Row {
                    spacing: ScreenUtil.w(16)
                    ExImage {
                        objectName: "aiHomeShare"
                        name: "icon_nav_share"
                        TapHandler { onTapped: root.ctrl.share() }
                    }
                    ExImage {
                        objectName: "aiHomeHelp"
                        name: "iicon_nav_question"
                        TapHandler { onTapped: root.ctrl.openHelp() }
                    }
                }
            }
        }
    }

    LoadStateLayout {
        anchors.fill: parent
        state: root.ctrl ? root.ctrl.loadState : 0
        content: Component {
            // Pull-down only: it reloads the products (banners and advantages load once).
            PullToRefresh {
            objectName: "aiHomeRefresh"
            controller: root.ctrl ? root.ctrl.refreshController : null
            onRefresh: root.ctrl.pullRefresh()
            Flickable {
                id: flick
                objectName: "aiHomeFlick"
                anchors.fill: parent
                contentHeight: body.implicitHeight + ScreenUtil.w(24)
                clip: true
                boundsBehavior: Flickable.DragOverBounds

                // The product cards (flexible, then fixed-term) are built once the page has its width,
                // since a card laid out without one is laid out again: those that start inside the view
                // at once, the others after the first frame.
                property int cardsBuilt: 0
                readonly property bool allCards: cardGate.passed

                FirstFrameGate { id: cardGate }

                // What stands above the slot of the card in place `order`.
                function itemAbove(order) {
                    const flexible = flexibleCards.count
                    if (order < flexible)
                        return order === 0 ? flexibleTitle : flexibleCards.itemAt(order - 1)
                    return order === flexible ? fixedTitle : fixedCards.itemAt(order - flexible - 1)
                }
                // One card more while the next one's slot starts inside the view; the column's new
                // layout asks again.
                function fillView() {
                    if (flick.allCards || body.width <= 0 || flick.cardsBuilt >= flexibleCards.count + fixedCards.count)
                        return
                    body.forceLayout()
                    const above = flick.itemAbove(flick.cardsBuilt)
                    if (above && above.y + above.height + body.spacing < flick.contentY + flick.height)
                        ++flick.cardsBuilt
                }
                onHeightChanged: fillView()
                onContentYChanged: fillView()

                Column {
                    id: body
                    x: root.margin
                    width: flick.width - 2 * root.margin
                    spacing: ScreenUtil.w(16)
                    onPositioningComplete: flick.fillView()

                    // Banners: endless pages, turned every 4 s by the controller's clock with an
                    // 800 ms slide, and swiped by hand.
                    Item {
                        objectName: "aiHomeBanner"
                        visible: root.ctrl && root.ctrl.bannerList.length > 0
                        width: parent.width
                        height: visible ? width / 3.0625 : 0
                        PathView {
                            id: bannerView
                            objectName: "aiHomeBannerView"
                            anchors.fill: parent
                            clip: true
                            model: root.ctrl ? root.ctrl.bannerList : []
                            interactive: count > 1
                            pathItemCount: 3
                            snapMode: PathView.SnapOneItem
                            highlightRangeMode: PathView.StrictlyEnforceRange
                            preferredHighlightBegin: 0.5
                            preferredHighlightEnd: 0.5
                            highlightMoveDuration: 800
                            path: Path {
                                startX: -bannerView.width
                                startY: bannerView.height / 2
                                PathLine { x: 2 * bannerView.width; y: bannerView.height / 2 }
                            }
                            onCurrentIndexChanged: if (root.ctrl && root.ctrl.bannerIndex !== currentIndex) root.ctrl.bannerIndex = currentIndex
                            onDraggingChanged: if (root.ctrl) root.ctrl.bannerHeld = dragging
                            delegate: NetImageWidget {
                                required property var modelData
                                required property int index
                                width: bannerView.width
                                height: bannerView.height
                                radius: ScreenUtil.w(12)
                                url: AppTheme.isDarkMode ? modelData.night : modelData.day
                            }
                            Connections {
                                target: root.ctrl
                                ignoreUnknownSignals: true
                                function onBannerIndexChanged() {
                                    if (bannerView.currentIndex !== root.ctrl.bannerIndex)
                                        bannerView.currentIndex = root.ctrl.bannerIndex
                                }
                            }
                        }
                        Row {
                            x: ScreenUtil.w(12)
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: ScreenUtil.w(8)
                            spacing: ScreenUtil.w(4)
                            Repeater {
                                model: root.ctrl ? root.ctrl.bannerList.length : 0
                                Rectangle {
                                    required property int index
                                    width: ScreenUtil.w(8)
                                    height: ScreenUtil.h(2)
                                    color: index === root.ctrl.bannerIndex ? AppTheme.colors.textTertiary : AppTheme.colors.borderDefault
                                }
                            }
                        }
                        TapHandler {
                            onPressedChanged: root.ctrl.bannerHeld = pressed
                            onTapped: root.ctrl.tapBanner(root.ctrl.bannerIndex)
                        }
                    }

                    // Recommended products.
                    Column {
                        objectName: "aiHomeRecommend"
                        visible: root.ctrl && root.ctrl.recommendCards.length > 0
                        width: parent.width
                        spacing: ScreenUtil.w(8)
                        Item {
                            width: parent.width
                            height: ScreenUtil.w(24)
                            AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_recommend_products"); bold: true; size: 16 }
                            ExImage {
                                objectName: "aiHomeOrderHistory"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                name: "icon_ai_order_his"
                                TapHandler { onTapped: root.ctrl.openOrderHistory() }
                            }
                        }
                        Rectangle {
                            width: parent.width
                            height: recommendColumn.implicitHeight + ScreenUtil.w(16)
                            radius: ScreenUtil.w(8)
                            color: Qt.rgba(0xFE / 255, 0xCA / 255, 0x39 / 255, 0.15)
                            Column {
                                id: recommendColumn
                                x: ScreenUtil.w(8)
                                y: ScreenUtil.w(8)
                                width: parent.width - ScreenUtil.w(16)
                                spacing: ScreenUtil.w(8)
                                Item {
                                    width: parent.width
                                    height: ScreenUtil.h(36)
                                    Row {
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: ScreenUtil.w(4)
                                        ThemedImage { objectName: "aiHomeStar"; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(16); height: ScreenUtil.h(16); source: "assets/image/light/ai_home_star.png" }
                                        AiLabelText { objectName: "aiHomeRecommendTitle"; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_recommend_products"); color: "#D09217"; bold: true; size: 13 }
                                    }
                                    ThemedImage { objectName: "aiHomeBot"; anchors.right: parent.right; height: ScreenUtil.h(36); width: height * 4 / 3; source: "assets/image/light/ai_home_bot.png" }
                                }
                                // One card per page, endless from two cards on: a path as long as the
                                // cards it holds (three at most), the current one in its middle.
                                PathView {
                                    id: carousel
                                    objectName: "aiHomeRecommendList"
                                    readonly property int onPath: Math.max(1, Math.min(count, 3))
                                    width: parent.width
                                    height: root.ctrl ? root.ctrl.recommendHeight : 280
                                    interactive: count > 1
                                    pathItemCount: onPath
                                    snapMode: PathView.SnapOneItem
                                    highlightRangeMode: PathView.StrictlyEnforceRange
                                    preferredHighlightBegin: 0.5
                                    preferredHighlightEnd: 0.5
                                    clip: true
                                    path: Path {
                                        startX: carousel.width * (1 - carousel.onPath) / 2
                                        startY: carousel.height / 2
                                        PathLine { x: carousel.width * (1 + carousel.onPath) / 2; y: carousel.height / 2 }
                                    }
                                    // Not before the carousel has its width: at none, it would build every card.
                                    model: width > 0 && root.ctrl ? root.ctrl.recommendCards : []
                                    onCurrentIndexChanged: if (root.ctrl) root.ctrl.recommendIndex = currentIndex
                                    // Cards stand at the top of their page.
                                    delegate: Item {
                                        id: recommendPage
                                        required property var modelData
                                        required property int index
                                        width: carousel.width
                                        height: carousel.height
                                        AiProductCard {
                                            width: parent.width
                                            card: recommendPage.modelData
                                            recommended: true
                                            showTip: recommendPage.modelData.showTip
                                            onOpen: root.ctrl.openProduct("recommend", recommendPage.index)
                                            onImplicitHeightChanged: if (recommendPage.index === 0) root.ctrl.reportRecommendHeight(implicitHeight)
                                            Component.onCompleted: if (recommendPage.index === 0) root.ctrl.reportRecommendHeight(implicitHeight)
                                        }
                                    }
                                }
                                Row {
                                    visible: carousel.count > 1
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: ScreenUtil.w(4)
                                    Repeater {
                                        model: carousel.count
                                        Rectangle {
                                            required property int index
                                            width: ScreenUtil.w(8)
                                            height: ScreenUtil.h(2)
                                            radius: 1
                                            color: index === (root.ctrl ? root.ctrl.recommendIndex : 0) ? "#D09217" : "#F7E4AD"
                                            Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    AiLabelText { id: flexibleTitle; objectName: "aiHomeFlexibleTitle"; text: Lt.text("ai_flexible"); bold: true; size: 16 }
                    Repeater {
                        id: flexibleCards
                        model: root.ctrl ? root.ctrl.flexibleCards : []
                        Loader {
                            id: flexibleSlot
                            required property var modelData
                            required property int index
                            width: body.width
                            active: width > 0 && (flick.allCards || index < flick.cardsBuilt)
                            sourceComponent: AiProductCard {
                                card: flexibleSlot.modelData
                                onOpen: root.ctrl.openProduct("flexible", flexibleSlot.index)
                            }
                        }
                    }
                    AiLabelText { id: fixedTitle; objectName: "aiHomeFixedTitle"; text: Lt.text("ai_fixed"); bold: true; size: 16 }
                    Repeater {
                        id: fixedCards
                        model: root.ctrl ? root.ctrl.fixedCards : []
                        Loader {
                            id: fixedSlot
                            required property var modelData
                            required property int index
                            width: body.width
                            active: width > 0 && (flick.allCards || flexibleCards.count + index < flick.cardsBuilt)
                            sourceComponent: AiProductCard {
                                card: fixedSlot.modelData
                                onOpen: root.ctrl.openProduct("fixed", fixedSlot.index)
                            }
                        }
                    }

                    Column {
                        objectName: "aiHomeAdvantages"
                        visible: root.ctrl && root.ctrl.advantageList.length > 0
                        width: parent.width
                        spacing: ScreenUtil.w(12)
                        AiLabelText { text: Lt.text("ai_text_product_advantage"); bold: true; size: 16 }
                        Repeater {
                            model: root.ctrl ? root.ctrl.advantageList : []
                            Row {
                                required property var modelData
                                width: body.width
                                spacing: ScreenUtil.w(12)
                                ThemedImage {
                                    objectName: "aiHomeIntro_" + modelData.index
                                    width: ScreenUtil.w(56)
                                    height: ScreenUtil.h(56)
                                    source: "assets/image/light/ai_home_intro_" + modelData.index + ".png"
                                }
                                Column {
                                    width: parent.width - ScreenUtil.w(56) - ScreenUtil.w(12)
                                    spacing: ScreenUtil.w(4)
                                    AiLabelText { width: parent.width; text: modelData.title; bold: true; size: 14 }
                                    AiLabelText { width: parent.width; text: modelData.content; look: "secondary"; size: 12 }
                                }
                            }
                        }
                    }
                }
            }
            }
        }
    }
}
