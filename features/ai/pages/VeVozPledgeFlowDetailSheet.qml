import QtQuick
import App

// One flow record in full: the card's line, its time and result, then the rows of its type; a fee
// record with hourly details expands into the fee table.
Rectangle {
    id: root
    property var record: ({})
    property bool expanded: false
    objectName: "pledgeFlowDetailSheet"

    component Cells: Row {
        id: cells
        property var texts: ["", "", ""]
        property bool bold: false
        width: parent ? parent.width : 0
        Repeater {
            model: 3
            delegate: Text {
                required property int index
                width: cells.width / 3
                horizontalAlignment: index === 0 ? Text.AlignLeft : index === 1 ? Text.AlignHCenter : Text.AlignRight
                textFormat: Text.PlainText
                text: cells.texts[index]
                color: index === 0 && !cells.bold ? AppTheme.colors.textSecondary : AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(11)
                wrapMode: Text.Wrap
            }
        }
    }

    width: parent ? parent.width : ScreenUtil.screenWidth
    height: Math.min(ScreenUtil.screenHeight - 80, flick.contentHeight + 40 + ScreenUtil.bottomSafeInset)
    color: AppTheme.colors.bgCommonPrimary
    radius: 12

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 36
        height: 4
        radius: 2
        color: AppTheme.colors.dividerColor
    }

    Flickable {
        id: flick
        y: 24
        width: parent.width
        height: parent.height - 24
        contentHeight: column.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            x: 16
            width: parent.width - 32
            spacing: 12
            Item {
                width: parent.width
                height: title.implicitHeight
                Text {
                    id: title
                    width: parent.width * 0.6
                    textFormat: Text.PlainText
                    text: root.record.title || ""
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.DemiBold
                    wrapMode: Text.Wrap
                }
                Row {
                    anchors.right: parent.right
                    spacing: 4
                    Text {
                        objectName: "flowDetailAmount"
                        textFormat: Text.PlainText
                        text: (root.record.sign || "") + (root.record.amount || "")
                        color: root.record.positive ? "#00BDDE" : AppTheme.colors.negative // fixed side colour
                        font.pointSize: ScreenUtil.spFont(16)
                        font.weight: Font.DemiBold
                    }
                    Text { textFormat: Text.PlainText; text: "USDT"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16) }
                }
            }
            Item {
                width: parent.width
                height: time.implicitHeight
                Text { id: time; textFormat: Text.PlainText; text: root.record.time || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                Text {
                    objectName: "flowDetailResult"
                    anchors.right: parent.right
                    textFormat: Text.PlainText
                    text: root.record.result || ""
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
            Repeater {
                model: root.record.rows || []
                delegate: Item {
                    id: row
                    required property var modelData
                    required property int index
                    objectName: "flowDetailRow_" + index
                    width: column.width
                    height: Math.max(label.implicitHeight, values.implicitHeight)
                    Text {
                        id: label
                        width: parent.width * 0.45
                        textFormat: Text.PlainText
                        text: row.modelData.label
                        color: AppTheme.colors.textSecondary
                        font.pointSize: ScreenUtil.spFont(13)
                        wrapMode: Text.Wrap
                    }
                    Column {
                        id: values
                        anchors.right: parent.right
                        width: parent.width * 0.53
                        spacing: 4
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignRight
                            textFormat: Text.PlainText
                            text: row.modelData.value
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(13)
                            wrapMode: Text.WrapAnywhere
                        }
                        Row {
                            objectName: "flowFeeToggle"
                            visible: row.modelData.toggle === true
                            anchors.right: parent.right
                            spacing: 2
                            Text {
                                objectName: "flowFeeToggleText"
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: root.expanded ? Lt.text("ai_stake_text_051") : Lt.text("ai_stake_text_035")
                                color: AppTheme.colors.brand
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                            ExImage {
                                objectName: "flowFeeToggleArrow"
                                anchors.verticalCenter: parent.verticalCenter
                                width: 12; height: 12
                                name: "icon_down_arrow"
                                rotation: root.expanded ? 180 : 0
                            }
                            TapHandler { onTapped: root.expanded = !root.expanded }
                        }
                    }
                }
            }
            Rectangle {
                objectName: "flowFeeTable"
                visible: root.expanded && root.record.hasFees === true
                width: parent.width
                height: visible ? table.implicitHeight + 24 : 0
                radius: 8
                color: AppTheme.colors.bg2
                Column {
                    id: table
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 8
                    Cells { texts: [Lt.text("ai_stake_text_052"), Lt.text("ai_stake_text_063"), Lt.text("ai_stake_text_065")]; bold: true }
                    Repeater {
                        model: root.record.feeRows || []
                        delegate: Cells {
                            required property var modelData
                            texts: [modelData.slot, modelData.base, modelData.fee]
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
                    Item {
                        width: parent.width
                        height: 18
                        Text { textFormat: Text.PlainText; text: Lt.text("ai_stake_text_034"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
                        Text { anchors.right: parent.right; textFormat: Text.PlainText; text: root.record.hourlyRate || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
                    }
                    Item {
                        width: parent.width
                        height: 18
                        Text { textFormat: Text.PlainText; text: Lt.text("ai_stake_text_047"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Bold }
                        Text {
                            anchors.right: parent.right
                            textFormat: Text.PlainText
                            text: (root.record.amount || "") + " USDT"
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(12)
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }
}
