import QtQuick
import App

// The skeleton every screen shares: its controller from the service locator, then an app bar above
// the body on the page background. A page names its controller type, puts its content inside and
// reads `controller`:
//
//   BasePage {
//       controllerType: "FooController"
//       appBar: Component { CommonAppBar { title: "Foo" } }
//       Text { text: controller.title }
//   }
//
// Set controllerType and controllerTag as constants (or initial properties): the controller is
// looked up, and registered when missing, as soon as the page is built or first reads it.
StatelessLifecycleWidget {
    id: page
    objectName: "basePage"

    property alias controllerType: binding.typeName
    property alias controllerTag: binding.tag
    /// Create the controller through its type's factory when nothing registered it before.
    property alias createController: binding.createController
    /// Remove the controller from the locator when this page goes.
    property alias deleteOnClose: binding.deleteOnClose
    property alias cachesController: binding.cachesController
    /// The registered controller; reading it when none is registered warns and gives null.
    property alias controller: binding.controller
    /// The registered controller or null, without a warning.
    property alias safeController: binding.safeController

    /// The body alone: no background, app bar, safe area or keyboard inset.
    property bool bodyOnly: false
    /// Keep the body inside the safe-area insets on all four sides.
    property bool safeArea: false
    property bool safeAreaTop: safeArea
    property bool safeAreaBottom: safeArea
    property bool safeAreaLeft: safeArea
    property bool safeAreaRight: safeArea
    /// The insets of the device's unsafe edges; the window sets them where it knows them.
    property var safeAreaInsets: ({ "top": 0, "bottom": 0, "left": 0, "right": 0 })
    /// Lift the body above the on-screen keyboard.
    property bool resizeToAvoidBottomInset: true
    property color backgroundColor: AppTheme.colors.bgCommonPrimary
    /// The app bar above the body; none when null.
    property Component appBar: null
    /// An outer wrapper: the page's scaffold is placed inside the wrapper's item, on top of it.
    property Component pageContainer: null

    // The pieces the scaffold is built from. A page sets the properties above, or redefines these
    // functions where the piece is computed.
    function buildAppBar() { return page.appBar }
    function getBackgroundColor() { return page.backgroundColor }
    function getPageContainer(scaffold) { return page.pageContainer }

    /// BaseState's form: always the scaffold, never the body alone nor inside a wrapper.
    property bool _stateForm: false
    readonly property bool _bodyAlone: page.bodyOnly && !page._stateForm
    readonly property Component _container: (page._bodyAlone || page._stateForm) ? null : page.getPageContainer(frame)
    readonly property Component _appBar: page._bodyAlone ? null : page.buildAppBar()

    default property alias body: bodyHolder.data
    property alias appBarItem: appBarLoader.item
    readonly property Item scaffold: frame

    /// True while the page is on screen: the top route, its tab the current one, the app in the
    /// foreground (PageVisibility). A controller that stops work while hidden takes it through a
    /// binding of its own `pageOnScreen` property.
    readonly property bool pageOnScreen: PageVisibility.shown

    readonly property real keyboardInset: (resizeToAvoidBottomInset && !_bodyAlone && Qt.inputMethod.visible)
                                          ? Qt.inputMethod.keyboardRectangle.height : 0

    PageControllerBinding {
        id: binding
    }

    Loader {
        id: containerLoader
        objectName: "basePageContainer"
        anchors.fill: parent
        active: page._container !== null
        sourceComponent: page._container
        onLoaded: frame.parent = containerLoader.item
        onItemChanged: if (!containerLoader.item) frame.parent = page
    }

    Item {
        id: frame
        objectName: "basePageScaffold"
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0

        Rectangle {
            objectName: "basePageBackground"
            anchors.fill: parent
            visible: !page._bodyAlone
            color: page.getBackgroundColor()
        }

        Loader {
            id: appBarLoader
            objectName: "basePageAppBar"
            width: parent.width
            active: page._appBar !== null
            sourceComponent: page._appBar
        }

        Item {
            id: bodyArea
            objectName: "basePageBody"
            readonly property bool safe: !page._bodyAlone
            x: safe && page.safeAreaLeft ? page.safeAreaInsets.left : 0
            y: (appBarLoader.active && appBarLoader.item ? appBarLoader.height : 0)
               + (safe && page.safeAreaTop ? page.safeAreaInsets.top : 0)
            width: parent.width - x - (safe && page.safeAreaRight ? page.safeAreaInsets.right : 0)
            height: parent.height - y - (safe && page.safeAreaBottom ? page.safeAreaInsets.bottom : 0) - page.keyboardInset

            Item {
                id: bodyHolder
                anchors.fill: parent
            }
        }
    }
}
