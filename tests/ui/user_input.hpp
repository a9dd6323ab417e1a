#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

// What a user does to the app's window, at the place an item is drawn: taps with a mouse or a
// finger, keys, typed text, swipes and pulls. Each gesture returns false, without sending
// anything, when the item is not shown or its point lies outside the window.
namespace daruvel::testing {

// The visible item drawn on top whose text (a Text, a label of a control, a placeholder) is
// exactly `text`, in the window and its popups; null when none shows.
QQuickItem* findVisibleText(QQuickWindow* window, const QString& text);
// The visible item drawn on top of that object name; null when none shows.
QQuickItem* findVisibleItem(QQuickWindow* window, const QString& objectName);
// Wait up to two seconds for one to show.
QQuickItem* waitForVisibleText(QQuickWindow* window, const QString& text);
QQuickItem* waitForVisibleItem(QQuickWindow* window, const QString& objectName);

// Waits until the window has laid out and drawn what changed; false when it draws nothing.
[[nodiscard]] bool waitForFrame(QQuickWindow* window);

// The point of the window under `at`, a share of the item's width and height.
QPointF scenePoint(const QQuickItem* item, QPointF at = {0.5, 0.5});

// A mouse click at the item's centre (or at `at`).
[[nodiscard]] bool tap(QQuickWindow* window, QQuickItem* item, QPointF at = {0.5, 0.5});
// A finger's tap at the item's centre.
[[nodiscard]] bool touchTap(QQuickWindow* window, QQuickItem* item);
// Waits for the text to show, then clicks it.
[[nodiscard]] bool tapText(QQuickWindow* window, const QString& text);

// Key presses into the item with the keyboard focus.
void typeText(QQuickWindow* window, const QString& text);
void pressKey(QQuickWindow* window, Qt::Key key);

// A finger laid on the item's centre, moved `dx` pixels sideways in small steps, then lifted.
[[nodiscard]] bool swipe(QQuickWindow* window, QQuickItem* item, double dx);
// A finger laid on the upper part of a list, moved `dy` pixels down in small steps, then lifted.
[[nodiscard]] bool pullDown(QQuickWindow* window, QQuickItem* list, double dy = 240);

}  // namespace daruvel::testing
