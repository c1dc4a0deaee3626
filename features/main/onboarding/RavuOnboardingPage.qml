import QtQuick
import App
import App.features.main

// The onboarding pages as a page of their own ("/onboarding"), with their own five clips.
Rectangle {
    id: page
    objectName: "ravuOnboardingPage"

    property string routeName

    readonly property QtObject controller: binding.safeController

    color: "black"

    PageControllerBinding {
        id: binding
        typeName: "OnboardingController"
    }

    OnboardingPlayers {
        id: players
    }

    OnboardingView {
        anchors.fill: parent
        host: page.controller
        players: players.players
        fixedVideoHeight: false
        onSkip: page.controller.onSkip()
        onLogin: page.controller.onJumpToLogin()
        onExperience: page.controller._onJumpToHome()
        onPageChanged: function(index) { players.play(index) }
    }

    // Five seconds after each build the first clip is asked to play again.
    Timer {
        interval: 5000
        running: true
        onTriggered: players.play(0)
    }
}
