import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantel

// The settings card below the header's gear: the lengths of the sessions, how one leads to the
// next, and the bell's volume. Opened and closed like the information card; every change is
// kept at once.
PanelCard {
    id: card

    // Built at the first opening: a panel whose settings are never opened pays nothing for them.
    property bool built: false

    signal dismiss()

    // Hangs down to the left of the anchor: right edges in line, 6 pixels below it.
    x: parent ? parent.width - width : 0
    y: parent ? parent.height + 6 : 0
    width: 264
    // Takes the keyboard while open, so Tab walks its controls.
    focus: true
    // As the information card; Escape in a typed length reaches the card itself.
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnEscape
    onAboutToShow: built = true

    contentItem: Loader {
        active: card.built

        sourceComponent: ColumnLayout {
            spacing: 6

            T.Label {
                text: qsTr("Settings")
                font.pixelSize: 13
                font.weight: Font.Bold
                color: card.colours.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            NumberField {
                objectName: "focusLength"
                label: qsTr("Focus length")
                //: Minutes, short, after a session length field.
                unit: qsTr("min")
                from: 1
                to: 180
                chosen: SettingsNotifier.focusMinutes
                colours: card.colours
                onChoose: value => SettingsNotifier.focusMinutes = value
            }

            NumberField {
                objectName: "shortBreakLength"
                label: qsTr("Short break length")
                //: Minutes, short, after a session length field.
                unit: qsTr("min")
                from: 1
                to: 180
                chosen: SettingsNotifier.shortBreakMinutes
                colours: card.colours
                onChoose: value => SettingsNotifier.shortBreakMinutes = value
            }

            NumberField {
                objectName: "longBreakLength"
                label: qsTr("Long break length")
                //: Minutes, short, after a session length field.
                unit: qsTr("min")
                from: 1
                to: 180
                chosen: SettingsNotifier.longBreakMinutes
                colours: card.colours
                onChoose: value => SettingsNotifier.longBreakMinutes = value
            }

            SwitchRow {
                objectName: "moveToNext"
                text: qsTr("Move to the next session")
                chosen: SettingsNotifier.moveToNext
                colours: card.colours
                onChoose: on => SettingsNotifier.moveToNext = on
            }

            NumberField {
                objectName: "longBreakAfter"
                label: qsTr("Long break after")
                //: After the field "Long break after": a number of focus sessions, short.
                unit: qsTr("focus")
                from: 2
                to: 12
                enabled: SettingsNotifier.moveToNext
                chosen: SettingsNotifier.longBreakAfter
                colours: card.colours
                onChoose: value => SettingsNotifier.longBreakAfter = value
            }

            SwitchRow {
                objectName: "startByItself"
                text: qsTr("Start the next session by itself")
                enabled: SettingsNotifier.moveToNext
                chosen: SettingsNotifier.startByItself
                colours: card.colours
                onChoose: on => SettingsNotifier.startByItself = on
            }

            VolumeRow { colours: card.colours }

            Text {
                objectName: "dismissSettings"
                textFormat: Text.PlainText
                text: qsTr("Dismiss")
                font.pixelSize: 11
                color: card.colours.muted
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: card.dismiss()

                HoverHandler { cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: card.dismiss() }
            }
        }
    }

    // The bell's level, 0 to 100 %.
    component VolumeRow: RowLayout {
        id: row

        required property themeColours colours

        Layout.fillWidth: true
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: qsTr("Bell volume")
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: row.colours.softText
            Accessible.ignored: true
        }

        T.Slider {
            id: volume

            // What a screen reader reads and sets, beside the value.
            readonly property real minimumValue: from
            readonly property real maximumValue: to

            function commit() {
                const percent = Math.round(value)
                if (percent !== SettingsNotifier.bellVolume)
                    SettingsNotifier.bellVolume = percent
            }

            objectName: "bellVolume"
            Layout.preferredWidth: 96
            implicitHeight: 24
            from: 0
            to: 100
            stepSize: 5
            value: SettingsNotifier.bellVolume
            wheelEnabled: true
            focusPolicy: Qt.TabFocus
            Accessible.role: Accessible.Slider
            Accessible.name: qsTr("Bell volume")
            // A drag is heard once, where it ends; a key or a screen reader at each step.
            onValueChanged: if (!pressed) commit()
            onPressedChanged: if (!pressed) commit()

            background: Rectangle {
                x: volume.leftPadding
                y: (volume.height - height) / 2
                width: volume.availableWidth
                height: 4
                radius: 2
                color: row.colours.outline

                Rectangle {
                    width: volume.visualPosition * parent.width
                    height: parent.height
                    radius: 2
                    color: row.colours.accent
                }
            }

            handle: Rectangle {
                x: volume.leftPadding + volume.visualPosition * (volume.availableWidth - width)
                y: (volume.height - height) / 2
                width: 14
                height: 14
                radius: 7
                color: row.colours.raised
                border.width: 1.5
                border.color: row.colours.accent
            }

            HoverHandler { cursorShape: Qt.PointingHandCursor }

            FocusFrame { visible: volume.visualFocus }
        }

        Text {
            objectName: "bellVolumeText"
            Layout.preferredWidth: 34
            horizontalAlignment: Text.AlignRight
            text: `${Math.round(volume.value)} %`
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: row.colours.softText
            Accessible.ignored: true
        }
    }

    // A whole number with its name: stepped by the arrow keys and the mouse wheel, or typed.
    component NumberField: RowLayout {
        id: field

        required property string label
        required property string unit
        required property int from
        required property int to
        // The stored value; the box shows it and reports the user's own choices.
        required property int chosen
        required property themeColours colours

        signal choose(int value)

        Layout.fillWidth: true
        spacing: 8
        opacity: enabled ? 1 : 0.45

        Text {
            Layout.fillWidth: true
            text: field.label
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: field.colours.softText
            Accessible.ignored: true
        }

        T.SpinBox {
            id: box

            // What a screen reader reads and sets, beside the value.
            readonly property int minimumValue: from
            readonly property int maximumValue: to

            objectName: "box"
            from: field.from
            to: field.to
            value: field.chosen
            editable: true
            wheelEnabled: true
            implicitWidth: 84
            implicitHeight: 26
            leftPadding: 22
            rightPadding: 22
            validator: IntValidator { bottom: box.from; top: box.to }
            Accessible.role: Accessible.SpinBox
            Accessible.name: field.label
            Accessible.description: field.unit
            onValueChanged: {
                if (value !== field.chosen)
                    field.choose(value)
            }

            contentItem: TextInput {
                text: box.displayText
                font.pixelSize: 12
                color: field.colours.text
                selectionColor: field.colours.accent
                selectedTextColor: field.colours.onAccent
                horizontalAlignment: Qt.AlignHCenter
                verticalAlignment: Qt.AlignVCenter
                readOnly: !box.editable
                validator: box.validator
                inputMethodHints: Qt.ImhDigitsOnly
                selectByMouse: true
                Accessible.ignored: true
            }

            up.indicator: Text {
                x: box.width - width
                height: box.height
                width: 22
                text: "+"
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: box.up.pressed ? field.colours.accent : field.colours.muted
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }

            down.indicator: Text {
                height: box.height
                width: 22
                text: "−"
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: box.down.pressed ? field.colours.accent : field.colours.muted
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }

            background: Rectangle {
                radius: 6
                color: field.colours.fieldFill
                border.width: 1
                border.color: box.activeFocus ? field.colours.accent : field.colours.fieldBorder
            }
        }
    }

    // An on/off choice with its name, the switch at the right end.
    component SwitchRow: T.Switch {
        id: toggle

        // The stored choice; the switch shows it and reports the user's own.
        required property bool chosen
        required property themeColours colours

        signal choose(bool on)

        Layout.fillWidth: true
        // A label that wraps (a long translation) makes its row taller.
        implicitHeight: Math.max(26, implicitContentHeight + 4)
        checked: chosen
        focusPolicy: Qt.TabFocus
        opacity: enabled ? 1 : 0.45
        Accessible.role: Accessible.CheckBox
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked
        // A click, a key or a screen reader's action: each flips the switch.
        onCheckedChanged: {
            if (checked !== chosen)
                choose(checked)
        }

        indicator: Rectangle {
            x: toggle.width - width
            y: (toggle.height - height) / 2
            width: 34
            height: 18
            radius: 9
            color: toggle.checked ? toggle.colours.accent : toggle.colours.outline

            Rectangle {
                x: toggle.checked ? parent.width - width - 2 : 2
                y: 2
                width: 14
                height: 14
                radius: 7
                color: toggle.colours.onAccent

                Behavior on x { NumberAnimation { duration: 120 } }
            }
        }

        contentItem: Text {
            rightPadding: toggle.indicator.width + 8
            text: toggle.text
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: toggle.colours.softText
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }

        HoverHandler { cursorShape: Qt.PointingHandCursor }

        FocusFrame { visible: toggle.visualFocus }
    }
}
