import QtQuick
import App
import App.features.main

// The five onboarding pages, as both hosts draw them: a Skip pill at the top, the pages side by
// side (swiped horizontally), and the page dots with the "next" arrow on pages 0 to 3.
Rectangle {
    id: root
    objectName: "onboardingView"

    /// The host's controller: currentPage and the pageController this view reports to and follows.
    property QtObject host: null
    /// One player per page.
    property var players: []
    /// Video areas 400 units high on every page (the splash host); else pages 1 to 3 take the clip's own
    /// height at the page's width.
    property bool fixedVideoHeight: true

    signal skip()
    signal login()
    signal experience()
    signal pageChanged(int index)

    readonly property color accent: "#00ADCB"
    readonly property var pages: [
        { "imagePath": 0, "title": Lt.text("guide_ai_investment_title"), "des": Lt.text("guide_ai_investment_subtitle") },
        { "imagePath": 1, "title": Lt.text("guide_top_research_team"), "des": Lt.text("guide_self_research_model") },
        { "imagePath": 2, "title": Lt.text("guide_vevoz_24h_trading"), "des": Lt.text("guide_daily_profit") },
        { "imagePath": 3, "title": Lt.text("guide_fund_pool_protection"), "des": Lt.text("guide_excess_reserve") },
        { "imagePath": 4, "title": Lt.text("guide_fast_order"), "des": Lt.text("guide_min_participation") }
    ]

    color: "black"

    Rectangle {
        id: skipPill
        objectName: "onboardingSkip"
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(16)
        y: ScreenUtil.h(60)
        z: 2
        width: skipText.implicitWidth + ScreenUtil.w(24)
        height: ScreenUtil.h(28)
        radius: height / 2
        color: "#66333333"
        StyledText {
            id: skipText
            anchors.centerIn: parent
            text: Lt.text("intro_skip")
            pixelSize: ScreenUtil.sp(13)
            color: "white"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.skip()
        }
    }

    ListView {
        id: pager
        objectName: "onboardingPager"
        anchors.top: skipPill.bottom
        anchors.topMargin: ScreenUtil.h(16)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.DragAndOvershootBounds
        highlightMoveDuration: 0
        // Only the page in view is built; the next one is made as it slides in, not before the
        // first frame.
        cacheBuffer: 0
        // A page that starts exactly at the view's end counts as shown to the view: one pixel less
        // keeps the second page from being built (and its still decoded) before the first frame.
        displayMarginEnd: -1
        clip: true
        model: root.pages.length
        onContentXChanged: if (root.host && root.host.pageController && width > 0) root.host.pageController.setPage(contentX / width)
        onCurrentIndexChanged: root.pageChanged(currentIndex)

        delegate: Item {
            id: pageItem
            required property int index
            objectName: "onboardingPage" + index
            // The view may already be gone while a leaving page is torn down. Never zero wide:
            // pages without width would all fit into a view not yet laid out, and all be built.
            width: { try { return Math.max(1, pager.width) } catch (e) { return 1 } }
            height: { try { return pager.height } catch (e) { return 0 } }

            Column {
                width: parent.width
                spacing: ScreenUtil.h(24)

                VideoClip {
                    id: clip
                    objectName: "onboardingVideo" + pageItem.index
                    readonly property bool ownHeight: !root.fixedVideoHeight && pageItem.index >= 1
                                                      && pageItem.index <= 3 && clip.aspectRatio > 0
                    width: parent.width
                    height: clip.ownHeight ? width / clip.aspectRatio : ScreenUtil.h(400)
                    player: root.players[pageItem.index] || null
                    // The first page stays empty until its clip is ready; the others show a spinner.
                    busyWhileInitialising: pageItem.index !== 0
                }

                StyledText {
                    objectName: "onboardingTitle" + pageItem.index
                    x: ScreenUtil.w(32)
                    width: parent.width - 2 * ScreenUtil.w(32)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.pages[pageItem.index].title
                    weight: "bold"
                    pixelSize: ScreenUtil.sp(22)
                    color: "white"
                }

                StyledText {
                    objectName: "onboardingText" + pageItem.index
                    x: ScreenUtil.w(32)
                    width: parent.width - 2 * ScreenUtil.w(32)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.pages[pageItem.index].des
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.textSecondary
                }

                Item {
                    visible: pageItem.index === 0
                    width: parent.width
                    height: ScreenUtil.h(24)
                    Row {
                        objectName: "onboardingLogin"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 5
                        StyledText {
                            text: Lt.text("guide_already_have_account")
                            pixelSize: ScreenUtil.sp(14)
                            color: "#A0A3AB"
                        }
                        StyledText {
                            text: Lt.text("guide_go_login")
                            pixelSize: ScreenUtil.sp(14)
                            color: root.accent
                        }
                        TapHandler { onTapped: root.login() }
                    }
                }

                // Built on the last page only: on the first one it would lay out its text in a
                // weight nothing else there uses before the first frame.
                Loader {
                    active: pageItem.index === 4
                    visible: active
                    x: ScreenUtil.w(32)
                    width: parent.width - 2 * ScreenUtil.w(32)
                    height: ScreenUtil.h(48)
                    sourceComponent: Rectangle {
                        objectName: "onboardingExperience"
                        radius: height / 2
                        color: root.accent
                        StyledText {
                            anchors.centerIn: parent
                            text: Lt.text("guide_experience_now")
                            weight: "medium"
                            pixelSize: ScreenUtil.sp(16)
                            color: "white"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.experience()
                        }
                    }
                }
            }
        }
    }

    Row {
        objectName: "onboardingDots"
        visible: root.host !== null && root.host.currentPage < 4
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenUtil.h(50)
        height: 32
        spacing: ScreenUtil.w(8)

        Repeater {
            model: 4
            Rectangle {
                id: dot
                required property int index
                readonly property bool active: root.host !== null && root.host.currentPage === index
                objectName: active ? "onboardingNext" : "onboardingDot" + index
                y: (32 - height) / 2
                width: active ? 32 : 8
                height: width
                radius: width / 2
                color: active ? root.accent : AppTheme.colors.textTertiary
                Behavior on width { NumberAnimation { duration: 300 } }

                Loader {
                    anchors.centerIn: parent
                    active: dot.active
                    sourceComponent: ExImage { name: "icon_next"; width: 22; height: 22 }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: dot.active
                    onClicked: {
                        root.host.currentPage = root.host.currentPage + 1
                        root.host.pageController.jumpToPage(root.host.currentPage)
                    }
                }
            }
        }
    }

    Connections {
        target: root.host ? root.host.pageController : null
        function onJumpRequested(index) { pager.currentIndex = index }
    }

    function goTo(index) { pager.currentIndex = index }
}
