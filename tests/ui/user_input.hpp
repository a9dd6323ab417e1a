#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariant>

// What a user does to the app's window, at the place an item is drawn: taps with a mouse or a
// finger, keys, typed text, swipes and pulls. Each gesture returns false, without sending
// anything, when the item is not shown or its point lies outside the window.
namespace daruvel::testing {

// The visible item drawn on top whose property has that value, in the window and its popups;
// null when none shows (hidden, clipped away or outside the window).
QQuickItem* findVisibleItem(QQuickWindow* window, const char* property, const QVariant& value);
// The same for that object name.
QQuickItem* findVisibleItem(QQuickWindow* window, const QString& objectName);
// The same for a text (a Text, a label of a control, a placeholder) that is exactly `text`.
QQuickItem* findVisibleText(QQuickWindow* window, const QString& text);
// The visible buttons under `root` (itself included), in the order they are drawn.
QList<QQuickItem*> visibleButtonsUnder(QQuickItem* root);
// The item of that object name whose parents are all visible, though it may be scrolled out of
// the window: what scrollIntoView brings in.
QQuickItem* findItem(QQuickWindow* window, const QString& objectName);
// Whether `upper` is drawn after `lower`: over it, where they meet.
bool drawnOver(QQuickWindow* window, const QQuickItem* upper, const QQuickItem* lower);
// Wait up to two seconds for one to show and sit still: sheets slide and pages are pushed in,
// and a tap lands where the item is drawn.
QQuickItem* waitForVisibleItem(QQuickWindow* window, const char* property, const QVariant& value);
QQuickItem* waitForVisibleItem(QQuickWindow* window, const QString& objectName);
QQuickItem* waitForVisibleText(QQuickWindow* window, const QString& text);

// Waits until the window has laid out and drawn what changed; false when it draws nothing.
[[nodiscard]] bool waitForFrame(QQuickWindow* window);

// Where the item is drawn in the window, whole (clipped or not).
QRectF sceneRect(const QQuickItem* item);

// The window as drawn now, in its pixels: grabbed where the platform can, else drawn again from
// its items (the offscreen platform grabs no window); null when neither gives an image.
QImage drawnFrame(QQuickWindow* window);

// The point of the window under `at`, a share of the item's width and height.
QPointF scenePoint(const QQuickItem* item, QPointF at = {0.5, 0.5});

// A mouse click at the item's centre (or at `at`); at the centre of its shown part when its
// centre is hidden, as a user taps a chip half off the edge.
[[nodiscard]] bool tap(QQuickWindow* window, QQuickItem* item, QPointF at = {0.5, 0.5});
// A finger's tap at the item's centre.
[[nodiscard]] bool touchTap(QQuickWindow* window, QQuickItem* item);
// Waits for the text to show, then clicks it.
[[nodiscard]] bool tapText(QQuickWindow* window, const QString& text);
// The item's press action as a screen reader does it, through what the accessibility bridge
// offers (a screen reader must have started: QAccessible::setActive); false when it offers none.
[[nodiscard]] bool pressAsAScreenReader(QQuickItem* item);

// Key presses into the item with the keyboard focus.
void typeText(QQuickWindow* window, const QString& text);
void pressKey(QQuickWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// A finger moved `dx` pixels sideways across the item's middle in small steps, then lifted.
[[nodiscard]] bool swipe(QQuickWindow* window, QQuickItem* item, double dx);
// A finger laid on the upper part of a list, moved `dy` pixels down in small steps, then lifted.
[[nodiscard]] bool pullDown(QQuickWindow* window, QQuickItem* list, double dy = 240);
// Drags the list or page that holds the item up (turns the wheel where a drag does not move
// it) until the item shows whole in the window;
// false when it never does.
[[nodiscard]] bool scrollIntoView(QQuickWindow* window, QQuickItem* item);

// Whether every sheet and menu has slid out: a closing sheet still takes the taps.
[[nodiscard]] bool waitForPopupsClosed(QQuickWindow* window);

}  // namespace daruvel::testing
