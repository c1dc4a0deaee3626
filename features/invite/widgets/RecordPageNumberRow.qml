import QtQuick
import App

// The page-number row under a record table: arrows and one button per page. Up to 8 pages it is
// one centred row; from 9 the arrows stay at both ends and the buttons scroll between them.
// Nothing shows for a single page. pageTapped(page) asks for a page; the owner decides.
Item {
    id: root
    property int currentPage: 1
    property int pageCount: 1
    signal pageTapped(int page)

    objectName: "recordPageNumberRow"
    visible: root.pageCount > 1
    height: visible ? ScreenUtil.h(40) : 0
    readonly property bool scrolls: root.pageCount >= 9

    component Arrow: CustomInkWell {
        id: arrowRoot
        property bool enabledArrow
        property string icon
        width: ScreenUtil.w(28); height: ScreenUtil.w(28)
        opacity: enabledArrow ? 1 : 0.3
        enabled: enabledArrow
        ExImage { name: arrowRoot.icon; width: ScreenUtil.w(16); height: ScreenUtil.w(16); anchors.centerIn: parent }
    }
    component PageButton: Rectangle {
        id: button
        property int page
        property int currentPage
        signal picked(int page)
        readonly property bool current: page === currentPage
        objectName: "recordPage_" + page
        width: ScreenUtil.w(28); height: ScreenUtil.w(28)
        radius: ScreenUtil.r(4)
        color: current ? AppTheme.colors.btnPrimary : "transparent"
        border.width: 1
        border.color: current ? AppTheme.colors.btnPrimary : AppTheme.colors.borderDefault
        StyledText { anchors.centerIn: parent; text: String(parent.page); pixelSize: ScreenUtil.sp(12); color: parent.current ? AppTheme.colors.textOnBtn : AppTheme.colors.textPrimary }
        CustomInkWell { anchors.fill: parent; onTap: button.picked(button.page) }
    }

    Row {
        objectName: "recordPagesCentred"
        visible: !root.scrolls
        anchors.centerIn: parent
        spacing: ScreenUtil.w(6)
        Arrow { objectName: "recordPrev"; icon: "icon_contract_left"; enabledArrow: root.currentPage > 1; onTap: root.pageTapped(root.currentPage - 1) }
        Repeater { model: root.scrolls ? 0 : root.pageCount; delegate: PageButton { required property int index; page: index + 1; currentPage: root.currentPage; onPicked: (p) => root.pageTapped(p) } }
        Arrow { objectName: "recordNext"; icon: "icon_contract_right"; enabledArrow: root.currentPage < root.pageCount; onTap: root.pageTapped(root.currentPage + 1) }
    }
    Item {
        objectName: "recordPagesScrolling"
        visible: root.scrolls
        anchors.fill: parent
        Arrow { objectName: "recordPrevPinned"; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; icon: "icon_contract_left"; enabledArrow: root.currentPage > 1; onTap: root.pageTapped(root.currentPage - 1) }
        ListView {
            id: strip
            objectName: "recordPageStrip"
            anchors.left: parent.left; anchors.leftMargin: ScreenUtil.w(34)
            anchors.right: parent.right; anchors.rightMargin: ScreenUtil.w(34)
            anchors.verticalCenter: parent.verticalCenter
            height: ScreenUtil.h(28)
            clip: true
            orientation: ListView.Horizontal
            spacing: ScreenUtil.w(6)
            model: root.scrolls ? root.pageCount : 0
            delegate: PageButton { required property int index; page: index + 1; currentPage: root.currentPage; onPicked: (p) => root.pageTapped(p) }
            currentIndex: root.currentPage - 1
            highlightRangeMode: ListView.ApplyRange
            preferredHighlightBegin: width / 2 - ScreenUtil.w(14)
            preferredHighlightEnd: width / 2 + ScreenUtil.w(14)
            highlightMoveDuration: 0
        }
        Arrow { objectName: "recordNextPinned"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; icon: "icon_contract_right"; enabledArrow: root.currentPage < root.pageCount; onTap: root.pageTapped(root.currentPage + 1) }
    }
}
