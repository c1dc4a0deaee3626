import QtQuick
import App
import App.features.asset

// "/asset/fundRecord/depositDetail": the amount, the state and the rows of one record of the list.
BasePage {
    id: page
    objectName: "depositDetailPage"
    property var routeArguments

    FundRecordDetailController { id: detail; kind: "deposit"; record: page.routeArguments || ({}) }

    appBar: Component {
        CommonAppBar {
            title: Lt.text("deposit_detail")
            backCallback: function() { Router.back() }
        }
    }

    Flickable {
        objectName: "depositDetailList"
        anchors.fill: parent
        contentHeight: body.height + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: body
            x: 16
            y: 24
            width: parent.width - 32
            spacing: 8
            Text { textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: Lt.text("quantity")
                color: AppTheme.colors.textTertiary
                font.pointSize: ScreenUtil.spFont(12)
            }
            Text {
                objectName: "depositDetailAmount"
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                text: detail.amountText
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(24)
                font.weight: Font.Bold
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                ThemedImage {
                    objectName: "depositDetailStatusIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    source: detail.done ? "assets/ravu_images/deposit/success.svg" : "assets/ravu_images/deposit/in_progress.svg"
                }
                Text { textFormat: Text.PlainText
                    objectName: "depositDetailStatus"
                    anchors.verticalCenter: parent.verticalCenter
                    text: detail.statusText
                    color: detail.done ? AppTheme.colors.cyan3 : AppTheme.colors.blue3
                    font.pointSize: ScreenUtil.spFont(13)
                }
            }
            Item { width: 1; height: 16 }
            FundRecordDetailRows {
                width: parent.width
                rows: detail.infoRows
                ctl: detail
                copySource: "assets/ravu_images/deposit/copy.svg"
                copySize: 16
                copyTint: AppTheme.colors.textPrimary
                // Each row is followed by 16 of space.
                spacing: 16
                rowMinHeight: 0
            }
        }
    }
}
