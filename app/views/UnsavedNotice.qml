import QtQuick
import Vantel

// One quiet line while some change the user made is stored nowhere, with the store's reason;
// it goes once the change has been written.
Text {
    id: notice

    readonly property string reason: PendingWrites.reason

    visible: reason !== ""
    leftPadding: 14
    rightPadding: 14
    topPadding: 4
    bottomPadding: 4
    text: qsTr("Not saved: %1").arg(reason)
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.pixelSize: 11
    color: look.colours.softText

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    ThemePalette { id: look }
}
