import QtQuick
import Vantel

// The face of the header's cards: rounded, outlined, with a soft shadow drawn without shaders
// (black at 18 %, 4 pixels down, blurred over 14): rounded layers 2 pixels apart, fainter
// outwards, so that their sum falls off from about half the shadow's strength at the card's edge
// to nothing.
Item {
    id: face

    required property themeColours colours

    Repeater {
        model: 8

        Rectangle {
            required property int index

            readonly property real spread: 2 * (index + 1)

            x: -spread
            y: 4 - spread
            width: face.width + 2 * spread
            height: face.height + 2 * spread
            radius: 10 + spread
            color: face.colours.shadow
            opacity: 0.017 - 0.0018 * index
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: face.colours.raised
        border.width: 1
        border.color: face.colours.outline
    }
}
