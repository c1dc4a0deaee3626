import QtQuick
import App

// The glass panel over an open card: the card's available USD with the balance breakdown, the
// masked number, placeholders for expiry and CVV, Recharge and Transfer, and the card's actions
// by kind and status. Secrets never show here; the security sheets fetch them.
Item {
    id: panel
    objectName: "visaDetailPanel"
    property string cardKey: ""
    property QtObject tab: null
    readonly property var info: tab ? tab.panel(cardKey) : ({})
    readonly property bool compact: info.compact === true
    readonly property color glass: Qt.rgba(1, 1, 1, 0.15)
    /// The face's artwork and width: the glass shows the artwork behind it.
    property string artSource: ""
    property real faceWidth: width

    // White glass over the blurred face, round on the right like the face and square on the left
    // (the left corners are cut off). The software scene graph has no blur: under so strong a
    // blur the face's tags and texts melt away and its smooth artwork stays, so the glass shows
    // the artwork alone.
    Item {
        anchors.fill: parent
        clip: true
        // The artwork's own dark ground under it, so what it hides stays hidden while it loads.
        Rectangle {
            objectName: "visaDetailBackdrop"
            x: panel.width - panel.faceWidth
            width: panel.faceWidth
            height: parent.height
            color: "#14161A"
            ThemedImage {
                anchors.fill: parent
                fit: "cover"
                source: panel.artSource
            }
        }
        Rectangle {
            objectName: "visaDetailGlass"
            x: -radius
            width: parent.width + radius
            height: parent.height
            radius: ScreenUtil.w(12)
            color: panel.glass
        }
    }

    Connections {
        target: panel.tab ? panel.tab.controller : null
        function onBalancesChanged() { panel.refreshInfo() }
        function onCardsChanged() { panel.refreshInfo() }
    }
    Connections {
        target: panel.tab
        function onTextsChanged() { panel.refreshInfo() }
    }
    property var shown: info
    function refreshInfo() { panel.shown = panel.tab ? panel.tab.panel(panel.cardKey) : ({}) }

    // The blocks spread from the top padding to the bottom one: the room left is shared between them.
    Column {
        id: content
        objectName: "visaPanelContent"
        readonly property var shownBlocks: {
            const out = []
            for (let i = 0; i < children.length; ++i)
                if (children[i].visible)
                    out.push(children[i])
            return out
        }
        readonly property real blocksHeight: {
            let h = 0
            for (let i = 0; i < shownBlocks.length; ++i)
                h += shownBlocks[i].height
            return h
        }
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(16)
        width: parent.width - ScreenUtil.w(32)
        spacing: Math.max(ScreenUtil.w(panel.compact ? 2 : 4),
                          (panel.height - ScreenUtil.w(32) - blocksHeight) / Math.max(1, shownBlocks.length - 1))
        Row {
            spacing: ScreenUtil.w(panel.compact ? 2 : 4)
            Text {
                text: Lt.text("visa_card_available_balance_usd")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pointSize: ScreenUtil.spFont(panel.compact ? 10 : 12)
                font.weight: Font.Medium
            }
            ThemedImage {
                objectName: "visaPanelInfo"
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(panel.compact ? 12 : 14)
                height: width
                source: "assets/image/" + (AppTheme.isDarkMode ? "dark" : "light") + "/icon_visa_physical_tip.png"
                tint: Qt.rgba(1, 1, 1, 0.5)
                TapHandler { onTapped: panel.tab.showBalanceDialog(panel.cardKey) }
            }
        }
        Text {
            objectName: "visaPanelAvailable"
            width: parent.width - (panel.shown.pillReserve || ScreenUtil.w(60))
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: panel.shown.available || "0"
            color: "white"
            font.pointSize: ScreenUtil.spFont(panel.compact ? 16 : 20)
            font.weight: Font.DemiBold
        }
        Column {
            width: parent.width
            spacing: 2
            Text {
                text: Lt.text("ravu_bank_num")
                color: Qt.rgba(1, 1, 1, 0.7)
                font.pointSize: ScreenUtil.spFont(panel.compact ? 10 : 12)
            }
            Row {
                spacing: ScreenUtil.w(panel.compact ? 4 : 8)
                Text {
                    objectName: "visaPanelNumber"
                    width: Math.min(implicitWidth, parent.parent.width - parent.spacing - ScreenUtil.w(panel.compact ? 12 : 16))
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: panel.shown.mask || "*** *** *** ****"
                    color: "white"
                    font.pointSize: ScreenUtil.spFont(panel.compact ? 10 : 12)
                    font.letterSpacing: panel.compact ? 2.0 : 2.4
                }
                ThemedImage {
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(panel.compact ? 12 : 16)
                    height: width
                    objectName: "visaPanelCopy"
                    source: "assets/images/card/icon_copy.svg"
                    tint: "white"
                    TapHandler { onTapped: panel.tab.copyCardNumber(panel.cardKey) }
                }
            }
        }
        Row {
            width: Math.min(parent.width, ScreenUtil.w(210))
            PanelSecret { caption: Lt.text("ravu_card_expiry_date"); masked: "**/**"; compact: panel.compact }
            PanelSecret { caption: "CVV"; masked: "***"; compact: panel.compact }
        }
        // Regular: one row that scrolls sideways; compact: a wrap of 97-wide buttons.
        Flickable {
            objectName: "visaPanelActionRow"
            visible: !panel.compact
            width: parent.width
            height: visible ? actionRow.height : 0
            contentWidth: actionRow.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width
            clip: true
            Row {
                id: actionRow
                spacing: ScreenUtil.w(4)
                Repeater {
                    model: panel.compact ? [] : (panel.shown.actions || [])
                    ActionButton {}
                }
            }
        }
        Flow {
            objectName: "visaPanelActions"
            visible: panel.compact
            width: parent.width
            spacing: ScreenUtil.w(4)
            Repeater {
                model: panel.compact ? (panel.shown.actions || []) : []
                ActionButton {}
            }
        }
    }

    component ActionButton: Rectangle {
        id: button
        required property var modelData
        objectName: "visaPanelAction_" + modelData.name
        enabled: modelData.enabled
        width: panel.compact ? ScreenUtil.w(97) : label.implicitWidth + ScreenUtil.w(24)
        height: label.implicitHeight + ScreenUtil.w(16)
        radius: ScreenUtil.w(6)
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.2)
        Text {
            id: label
            objectName: button.objectName + "Label"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - ScreenUtil.w(24))
            // One line: a long label shrinks down to 8 rather than wrap.
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: ScreenUtil.spFont(8)
            lineHeight: 1.0
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: button.modelData.label
            color: button.modelData.enabled ? "white" : "#33FFFFFF"
            font.pointSize: ScreenUtil.spFont(panel.compact ? 10 : 12)
            font.weight: Font.Medium
        }
        TapHandler { enabled: button.modelData.enabled; onTapped: panel.tab.runAction(panel.cardKey, button.modelData.name) }
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: ScreenUtil.w(16)
        y: ScreenUtil.w(16)
        spacing: ScreenUtil.w(8)
        PanelPill {
            name: "recharge"
            label: Lt.text("ai_text_recharge")
            primary: true
            enabledPill: panel.shown.rechargeEnabled === true
            compact: panel.compact
            onTapped: panel.tab.rechargeCard(panel.cardKey)
        }
        PanelPill {
            name: "transfer"
            label: Lt.text("visa_outbound_transfer_title")
            enabledPill: panel.shown.transferEnabled === true
            compact: panel.compact
            onTapped: panel.tab.transferCard(panel.cardKey)
        }
    }

    // The fixed expiry and CVV pair and the two pills are written out rather than repeated: seven
    // open cards would otherwise build two small lists each for their first frame.
    component PanelSecret: Column {
        id: secret
        property string caption
        property string masked
        property bool compact: false
        width: ScreenUtil.w(105)
        spacing: 2
        StyledText { text: secret.caption; color: Qt.rgba(1, 1, 1, 0.7); font.pointSize: ScreenUtil.spFont(secret.compact ? 10 : 12) }
        StyledText { text: secret.masked; color: "white"; font.pointSize: ScreenUtil.spFont(secret.compact ? 10 : 12); font.letterSpacing: secret.compact ? 2.0 : 2.4 }
    }

    component PanelPill: Rectangle {
        id: pillBox
        property string name
        property alias label: pill.text
        property bool primary: false
        property bool enabledPill: false
        property bool compact: false
        signal tapped()
        objectName: "visaPanelPill_" + name
        // A pill that cannot act is a disabled control (drawn faint), not only one that ignores taps.
        enabled: enabledPill
        width: compact ? pill.implicitWidth + ScreenUtil.w(16) : ScreenUtil.w(52)
        height: ScreenUtil.w(28)
        radius: height / 2
        color: primary ? (enabledPill ? "white" : "#33FFFFFF") : "transparent"
        border.width: primary ? 0 : 1
        border.color: enabledPill ? Qt.rgba(1, 1, 1, 0.5) : "#33FFFFFF"
        StyledText {
            id: pill
            anchors.centerIn: parent
            width: Math.min(implicitWidth, pillBox.compact ? implicitWidth : pillBox.width)
            horizontalAlignment: Text.AlignHCenter
            // One line, shrinking to 8 in the fixed 52 of the regular pill.
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: ScreenUtil.spFont(8)
            color: pillBox.primary ? (pillBox.enabledPill ? "#070808" : "#33FFFFFF") : (pillBox.enabledPill ? "white" : "#33FFFFFF")
            font.pointSize: ScreenUtil.spFont(10)
            font.weight: Font.DemiBold
        }
        TapHandler {
            enabled: pillBox.enabledPill
            onTapped: pillBox.tapped()
        }
    }
}
