import QtQuick
import QtQuick.Templates as T
import Vantel

// A small card over the panel, opened from a control it hangs from (its parent): raised, with a
// soft shadow, its height following its content. A press anywhere outside it closes it at the
// press and still reaches what lies under it; a press on the parent is left to the parent,
// which toggles the card.
T.Popup {
    id: card

    required property themeColours colours

    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)
    padding: 12
    modal: false
    dim: false
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnPressOutsideParent

    background: Item {
        // A soft shadow without shaders (black at 18 %, 4 pixels down, blurred over 14):
        // rounded layers 2 pixels apart, fainter outwards, so that their sum falls off
        // from about half the shadow's strength at the card's edge to nothing.
        Repeater {
            model: 8

            Rectangle {
                required property int index

                readonly property real spread: 2 * (index + 1)

                x: -spread
                y: 4 - spread
                width: parent.width + 2 * spread
                height: parent.height + 2 * spread
                radius: 10 + spread
                color: card.colours.shadow
                opacity: 0.017 - 0.0018 * index
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: card.colours.raised
            border.width: 1
            border.color: card.colours.outline
        }
    }
}
