#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

// What a user does to the app's window, through input events at the drawn position of items:
// taps, typing, swipes and pulls. Finding an item means finding it as drawn: visible, with the
// text a user reads.
namespace daruvel::testing {

// The centre of the item's part inside the window, in window coordinates: where a user
// taps a chip half off the edge.
QPoint centreOf(const QQuickItem* item);

// The first visible item under `root`, depth first, whose property has that value; the
// window's overlay (sheets, menus) is under its content item.
QQuickItem* findVisibleItem(QQuickItem* root, const char* property, const QVariant& value);
QQuickItem* findVisibleItem(QQuickWindow* window, const QString& objectName);
QQuickItem* findVisibleText(QQuickWindow* window, const QString& text);

// The same, waited for up to two seconds until it sits still inside the window.
QQuickItem* waitForVisibleItem(QQuickWindow* window, const char* property, const QVariant& value);
QQuickItem* waitForVisibleItem(QQuickWindow* window, const QString& objectName);
QQuickItem* waitForVisibleText(QQuickWindow* window, const QString& text);

// A press and release at the item's centre; false when there is no item.
[[nodiscard]] bool tap(QQuickWindow* window, QQuickItem* item);
// Taps the visible item showing that text, once it shows.
[[nodiscard]] bool tapText(QQuickWindow* window, const QString& text);
// Into the item with the keyboard focus, key by key.
void typeText(QQuickWindow* window, const QString& text);
// A horizontal drag across the item's middle, by dx pixels, in small steps as a finger moves.
void swipe(QQuickWindow* window, QQuickItem* item, double dx);
// A drag down from the top of the item, as pull to refresh is done.
void pullDown(QQuickWindow* window, QQuickItem* item, double dy = 200);
// Drags the list or page that holds the item up until the item shows whole in the window;
// false when it never does.
[[nodiscard]] bool scrollIntoView(QQuickWindow* window, QQuickItem* item);

// Whether every sheet and menu has slid out: a closing sheet still takes the taps.
[[nodiscard]] bool waitForPopupsClosed(QQuickWindow* window);

}  // namespace daruvel::testing
