import QtQuick
import App
import App.features.trade

// The contract header of a contract information tab: the contract chooser and, on the contract
// index tab, the index/mark chooser.
Item {
    id: root
    objectName: "futuresInforsScreenView"
    property QtObject listState
    implicitHeight: 44

    Row {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        AppDropdownButton {
            objectName: "infoContractButton"
            onTap: root.listState.chooseContract()
            customContent: Component {
                Row {
                    spacing: 4
                    Text {
                        objectName: "infoContractName"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.listState.contractName
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.DemiBold
                        color: AppTheme.colors.textPrimary
                    }
                    Text {
                        objectName: "infoContractKind"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.listState.contractKind
                        font.pointSize: ScreenUtil.spFont(12)
                        color: AppTheme.colors.textSecondary
                    }
                    SafeSvgAsset {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10; height: 10
                        path: "assets/images/common/ic_arrow_down_single.svg"
                        colorFilter: AppTheme.colors.textSecondary
                    }
                }
            }
        }
        AppDropdownButton {
            objectName: "infoPriceTypeButton"
            visible: root.listState.showPriceType
            anchors.verticalCenter: parent.verticalCenter
            text: root.listState.priceTypeTitle
            onTap: root.listState.choosePriceType()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.border
    }
}
