import QtQuick
import App
import App.features.trade

// The two ways to more available balance: deposit or transfer into the spot account.
Column {
    id: root
    objectName: "increaseBalanceDialog"
    property int currencyId: 0
    property string coin: ""

    width: parent ? parent.width : 375
    topPadding: ScreenUtil.w(8)
    bottomPadding: ScreenUtil.w(24)
    spacing: ScreenUtil.w(12)

    IncreaseBalanceDialogState {
        id: actions
        currencyId: root.currencyId
        coin: root.coin
    }

    component Choice: Rectangle {
        id: choice
        property string icon
        property string title
        signal tapped()
        x: ScreenUtil.w(16)
        width: root.width - 2 * x
        height: ScreenUtil.w(56)
        radius: ScreenUtil.w(8)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.dividerPrimary
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: ScreenUtil.w(16)
            spacing: ScreenUtil.w(12)
            SafeSvgAsset {
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(16)
                height: ScreenUtil.w(16)
                path: choice.icon
                colorFilter: AppTheme.colors.textPrimary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: choice.title
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(16)
            }
        }
        MouseArea { anchors.fill: parent; onClicked: choice.tapped() }
    }

    Repeater {
        model: actions.choices
        delegate: Choice {
            required property var modelData
            objectName: modelData.name
            icon: modelData.icon
            title: modelData.title
            onTapped: actions.choose(modelData.kind)
        }
    }
}
