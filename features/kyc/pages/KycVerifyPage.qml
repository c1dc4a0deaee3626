import QtQuick
import App

// "/kyc/verifyPage": the verification centre with the basic and advanced cards.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "kycVerifyPage"
    controllerType: "KycVerifyPageController"

    appBar: Component { CommonAppBar { title: "" } }

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeParameters || {})

    BasicVerifyWidget {
        anchors.fill: parent
        ctl: page.ctl
        fromVisa: (page.routeParameters || {})["fromVisa"] === "true"
        fromOTC: (page.routeParameters || {})["fromOTC"] === "true"
    }
}
