import QtQuick 2.15
import QtQuick.Shapes 1.15

// A triangle pointing down: top-left, top-right, middle of the bottom edge.
Shape {
    id: triangle

    property color color

    ShapePath {
        strokeWidth: -1
        fillColor: triangle.color
        // The fill closes the path; an explicit closing line under the odd-even rule
        // leaves it empty.
        fillRule: ShapePath.WindingFill
        startX: 0
        startY: 0

        PathLine { x: triangle.width; y: 0 }
        PathLine { x: triangle.width / 2; y: triangle.height }
    }
}
