import QtQuick

// The strokes of a small icon through `points` ([x, y] pairs in the item), with round ends and
// joins. Painted once into a small image: lighter than a shape, and unlike turned rectangles,
// which the software renderer blurs, as sharp as a path.
Canvas {
    id: line

    required property var points
    required property real lineWidth
    required property color color

    Accessible.ignored: true

    onColorChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = line.color
        ctx.lineWidth = line.lineWidth
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        ctx.moveTo(line.points[0][0], line.points[0][1])
        for (let i = 1; i < line.points.length; ++i)
            ctx.lineTo(line.points[i][0], line.points[i][1])
        ctx.stroke()
    }
}
