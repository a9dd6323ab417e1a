import QtQuick 2.15
import QtQuick.Shapes 1.15

// A triangle pointing down: top-left, top-right, middle of the bottom edge.
Shape {
    id: triangle

    property color color

    ShapePath {
        strokeWidth: -1
        fillColor: triangle.color
        startX: 0
        startY: 0

        PathLine { x: triangle.width; y: 0 }
        PathLine { x: triangle.width / 2; y: triangle.height }
        PathLine { x: 0; y: 0 }
    }
}
