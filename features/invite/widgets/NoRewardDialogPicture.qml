import QtQuick
import App

// The picture heading the no-reward dialog.
Item {
    id: root
    property bool isDeposit: true
    objectName: "noRewardPicture"
    width: parent ? parent.width : 280
    height: 90
    ThemedImage {
        anchors.centerIn: parent
        width: 120
        height: 90
        source: root.isDeposit ? "assets/images/invite/no_deposit_reward.svg" : "assets/images/invite/no_retention_reward.svg"
    }
}
