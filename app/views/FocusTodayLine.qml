import QtQuick
import QtQuick.Templates as T
import Vantel

// Today's completed focus sessions and their time, shown once there is one; pressing it (or
// Space or Return on it) opens the focus record's card below it, and again closes it.
T.AbstractButton {
    id: line

    required property themeColours colours
    readonly property bool cardShowing: card.visible

    function dismissCard() {
        if (card.visible)
            card.close()
    }

    text: FocusRecordNotifier.todayText
    visible: text !== ""
    padding: 4
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true
    // Reached by Tab; a click leaves the focus where it was.
    focusPolicy: Qt.TabFocus

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: line.clicked()
    Keys.onReturnPressed: line.clicked()

    onClicked: {
        if (card.visible)
            card.close()
        else
            card.open()
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Text {
        text: line.text
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: line.hovered ? line.colours.text : line.colours.timerCaption
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }

    FocusFrame { visible: line.visualFocus }

    FocusRecordCard {
        id: card

        objectName: "focusRecordCard"
        colours: line.colours
        onDismiss: line.dismissCard()
    }
}
