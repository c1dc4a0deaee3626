import QtQuick
import App
import App.features.share

// A poster sheet with a carousel: the posters of the controller's banners with page dots, then
// X, Telegram, WhatsApp, Save and More and the code and link rows. Every action captures the
// poster in view. The sheet names its controller type and gives the poster component, which is a
// PosterBoundary with the properties banner, signedIn, inviteCode and inviteLink.
Item {
    id: root

    property string controllerType
    /// Names the sheet's parts: <prefix>Carousel, <prefix>Poster_<n>, <prefix>Dots, ...
    property string namePrefix
    property real carouselHeight: 362
    /// The width of one page; the posters lay themselves out in it.
    property real pageWidth: 218
    property Component poster: null
    /// The system share sends the invite link along with the poster.
    property bool shareWithLink: false
    // The AI sheets' panel stands across the whole bottom edge; the invite sheets keep it inset.
    property bool panelFullWidth: false
    /// Type in plain pixels (the invite sheet); else in design units that grow with the screen.
    property bool fixedType: false
    /// Space between the panel's header and its actions.
    property real actionsGap: 0

    objectName: root.namePrefix + "ShareInviteBottomDialog"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight

    PageControllerBinding {
        id: binding
        typeName: root.controllerType
    }
    readonly property QtObject ctl: binding.safeController
    readonly property var banners: ctl ? ctl.banners : []
    readonly property bool signedIn: ctl ? ctl.signedIn : false
    InviteShareActions { id: actions }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.isDarkMode ? Qt.rgba(0.2, 0.2, 0.2, 238 / 255) : Qt.rgba(0, 0, 0, 153 / 255)
        MouseArea {
            anchors.fill: parent
            onClicked: Router.closeDialog()
        }
    }

    PathView {
        id: carousel
        objectName: root.namePrefix + "Carousel"
        visible: root.banners.length > 0
        y: 100
        width: root.width
        height: root.carouselHeight
        model: root.banners
        pathItemCount: Math.min(3, root.banners.length)
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        snapMode: PathView.SnapOneItem
        path: Path {
            startX: -root.width * 0.12
            startY: carousel.height / 2
            PathAttribute { name: "itemScale"; value: 0.77 }
            PathLine { x: root.width / 2; y: carousel.height / 2 }
            PathAttribute { name: "itemScale"; value: 1.0 }
            PathLine { x: root.width * 1.12; y: carousel.height / 2 }
            PathAttribute { name: "itemScale"; value: 0.77 }
        }
        delegate: Item {
            id: page
            required property var modelData
            required property int index
            objectName: root.namePrefix + "Poster_" + page.index
            width: root.pageWidth
            height: root.carouselHeight
            scale: PathView.itemScale !== undefined ? PathView.itemScale : 1
            z: scale
            Loader {
                id: loader
                anchors.centerIn: parent
                sourceComponent: root.poster
            }
            Binding { target: loader.item; property: "banner"; value: page.modelData; when: loader.item !== null }
            Binding { target: loader.item; property: "posterKey"; value: page.modelData.globalKey; when: loader.item !== null }
            Binding { target: loader.item; property: "signedIn"; value: root.signedIn; when: loader.item !== null }
            Binding { target: loader.item; property: "inviteCode"; value: root.ctl ? root.ctl.inviteCode : ""; when: loader.item !== null }
            Binding { target: loader.item; property: "inviteLink"; value: root.ctl ? root.ctl.inviteLink : ""; when: loader.item !== null }
        }
        onCurrentIndexChanged: if (root.ctl) root.ctl.dotIndex = currentIndex
    }
    Row {
        objectName: root.namePrefix + "Dots"
        visible: root.banners.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: carousel.y + carousel.height + 20
        spacing: 4
        Repeater {
            model: root.banners.length
            IndicatorCustomDotPainter {
                required property int index
                readonly property bool current: root.ctl && root.ctl.dotIndex === index
                width: current ? 20 : 5
                height: 3
                color: current ? AppTheme.colors.staticWhite : AppTheme.colors.textSecondary
                Behavior on width { NumberAnimation { duration: 200 } }
                Behavior on color { ColorAnimation { duration: 200 } }
            }
        }
    }

    component CopyRow: Item {
        id: row
        property string label
        property string value
        property string copyValue
        property bool fixedType: false
        signal copyTapped(string value)
        width: parent ? parent.width : 0
        height: 24 + 24
        StyledText { x: 16; anchors.verticalCenter: parent.verticalCenter; text: row.label; weight: "medium"; pixelSize: row.fixedType ? 12 : ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            StyledText { text: row.value; weight: "medium"; pixelSize: row.fixedType ? 12 : ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
            ThemedImage {
                width: 16
                height: 16
                source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_copy.png"
                tint: AppTheme.colors.textPrimary
            }
        }
        CustomInkWell {
            anchors.right: parent.right
            width: parent.width / 2
            height: parent.height
            onTap: row.copyTapped(row.copyValue)
        }
    }

    ShareSheetPanel {
        anchors.bottom: parent.bottom
        x: root.panelFullWidth ? 0 : 16
        width: root.panelFullWidth ? root.width : root.width - 32
        iconSize: 36
        labelSize: 10
        compact: true
        bottomSpace: 12
        fixedType: root.fixedType
        actionsGap: root.actionsGap
        actions: [
            { "id": "x", "label": "X", "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_x_btn.png" },
            { "id": "telegram", "label": "Telegram", "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_telegram_btn.png" },
            { "id": "whatsapp", "label": "WhatsApp", "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_whatsapp_btn.png" },
            { "id": "save", "label": Lt.text("invite_dialog_share_picture"), "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_download_btn.png" },
            { "id": "more", "label": Lt.text("share_text_5"), "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_more_btn.png" }
        ]
        onCloseRequested: Router.closeDialog()
        onAction: (id, cell) => {
            const key = root.ctl ? root.ctl.posterKey : ""
            if (id === "save") actions.save(key)
            else if (id === "more") actions.saveShare(key, root.shareWithLink && root.ctl ? root.ctl.inviteLink : "", cell)
            else actions.saveShareOther(key, id, root.ctl ? root.ctl.inviteLink : "")
        }
        Item { width: 1; height: 20 }
        CopyRow {
            objectName: root.namePrefix + "CodeRow"
            label: Lt.text("invite_code")
            value: root.ctl ? root.ctl.inviteCode : ""
            copyValue: value
            fixedType: root.fixedType
            onCopyTapped: (v) => actions.copy(v, "copy_success")
        }
        CopyRow {
            objectName: root.namePrefix + "LinkRow"
            label: Lt.text("invite_link")
            value: actions.shortLink(root.ctl ? root.ctl.inviteLink : "")
            copyValue: root.ctl ? root.ctl.inviteLink : ""
            fixedType: root.fixedType
            onCopyTapped: (v) => actions.copy(v, "copy_success")
        }
    }
}
