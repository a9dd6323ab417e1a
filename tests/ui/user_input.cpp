#include "user_input.hpp"

#include <QAccessible>
#include <QElapsedTimer>
#include <QQuickItemGrabResult>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace daruvel::testing {

namespace {

// A steady finger moves this far between two touch updates.
constexpr double gestureStep = 20;
// Its first moves, shorter than any drag threshold.
constexpr double startStep = 5;
constexpr int waitMs = 2000;
// A few frames without a move: the item has come to rest.
constexpr int settleMs = 100;
constexpr int frameMs = 16;

QTouchDevice* touchScreen()
{
    static QTouchDevice* const device = QTest::createTouchDevice();
    return device;
}

double effectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem()) opacity *= item->opacity();
    return opacity;
}

// The part of the item a user sees, in window coordinates: cut by every clipping ancestor and
// by the window; empty when it is hidden.
QRectF shownRect(const QQuickItem* item)
{
    if (!item || !item->isVisible() || !item->window() || effectiveOpacity(item) <= 0) return {};
    // Not boundingRect(): a text field's is its text's.
    const auto bounds = [](const QQuickItem* of) {
        return of->mapRectToScene(QRectF(0, 0, of->width(), of->height()));
    };
    QRectF shown = bounds(item);
    for (const QQuickItem* ancestor = item->parentItem(); ancestor;
         ancestor = ancestor->parentItem()) {
        if (ancestor->clip()) shown = shown.intersected(bounds(ancestor));
    }
    return shown.intersected(QRectF(QPointF(), item->window()->size()));
}

// The items under `root` that pass `wanted`, in the order they are drawn (a parent before its
// children, siblings by z).
void collectInPaintOrder(QQuickItem* root, const std::function<bool(QQuickItem*)>& wanted,
                         std::vector<QQuickItem*>& found)
{
    if (!root->isVisible()) return;
    if (wanted(root)) found.push_back(root);
    QList<QQuickItem*> children = root->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children) collectInPaintOrder(child, wanted, found);
}

QQuickItem* topmostShown(QQuickWindow* window, const std::function<bool(QQuickItem*)>& wanted)
{
    std::vector<QQuickItem*> found;
    collectInPaintOrder(window->contentItem(), wanted, found);
    const auto shown = std::ranges::find_if(
        found.rbegin(), found.rend(), [](QQuickItem* item) { return !shownRect(item).isEmpty(); });
    return shown == found.rend() ? nullptr : *shown;
}

// The found item once it sits still.
QQuickItem* waitUntilStill(const std::function<QQuickItem*()>& find)
{
    QQuickItem* found = nullptr;
    QPointF last(-1, -1);
    QElapsedTimer stillFor;
    [[maybe_unused]] const bool settled = QTest::qWaitFor(
        [&] {
            found = find();
            if (!found) return false;
            const QPointF at = found->mapToScene({0, 0});
            if (at != last) stillFor.restart();
            last = at;
            return stillFor.elapsed() >= settleMs;
        },
        waitMs);
    return found;
}

// Where a gesture on the item starts, when a user can reach it: where it is drawn, once what
// changed before has been laid out and drawn.
std::optional<QPoint> reachablePoint(QQuickItem* item, QPointF at)
{
    if (!item || !waitForFrame(item->window())) return std::nullopt;
    const QPointF point = scenePoint(item, at);
    const QRectF shown = shownRect(item);
    if (shown.contains(point)) return point.toPoint();
    if (at == QPointF(0.5, 0.5) && !shown.isEmpty()) return shown.center().toPoint();
    return std::nullopt;
}

// A press at `from`, moved by `by` in steps at a finger's pace, then released.
void mouseDrag(QQuickWindow* window, QPoint from, QPointF by)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    const double length = std::hypot(by.x(), by.y());
    // A hand sets off slowly: a list or page under it sees its drag begin before a sheet
    // around it does, as with a real mouse (a first leap would hand the drag to the sheet).
    const QPointF direction = length > 0 ? by / length : QPointF();
    QPointF at = from;
    for (double moved = startStep; moved < std::min(length, 4 * startStep); moved += startStep) {
        at = from + direction * moved;
        QTest::mouseMove(window, at.toPoint(), frameMs);
    }
    const QPointF rest = QPointF(from) + by - at;
    const int steps = std::max(1, static_cast<int>(std::hypot(rest.x(), rest.y()) / gestureStep));
    const QPointF start = at;
    for (int step = 1; step <= steps; ++step) {
        at = start + rest * step / steps;
        QTest::mouseMove(window, at.toPoint(), frameMs);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, at.toPoint(), frameMs);
}

}  // namespace

QImage drawnFrame(QQuickWindow* window)
{
    if (QImage grabbed = window->grabWindow(); !grabbed.isNull()) return grabbed;
    const QSharedPointer<QQuickItemGrabResult> drawing = window->contentItem()->grabToImage();
    if (!drawing) return {};
    QSignalSpy ready(drawing.data(), &QQuickItemGrabResult::ready);
    return ready.wait(waitMs) ? drawing->image() : QImage();
}

bool pressAsAScreenReader(QQuickItem* item)
{
    QAccessibleInterface* accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

bool waitForFrame(QQuickWindow* window)
{
    QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
    window->update();
    return drawn.wait(waitMs);
}

QQuickItem* findVisibleItem(QQuickWindow* window, const char* property, const QVariant& value)
{
    return topmostShown(window,
                        [&](QQuickItem* item) { return item->property(property) == value; });
}

QList<QQuickItem*> visibleButtonsUnder(QQuickItem* root)
{
    std::vector<QQuickItem*> found;
    collectInPaintOrder(
        root, [](QQuickItem* item) { return item->inherits("QQuickAbstractButton"); }, found);
    return {found.begin(), found.end()};
}

QQuickItem* findItem(QQuickWindow* window, const QString& objectName)
{
    std::vector<QQuickItem*> found;
    collectInPaintOrder(
        window->contentItem(), [&](QQuickItem* item) { return item->objectName() == objectName; },
        found);
    return found.empty() ? nullptr : found.back();
}

QQuickItem* findVisibleItem(QQuickWindow* window, const QString& objectName)
{
    return topmostShown(window,
                        [&](QQuickItem* item) { return item->objectName() == objectName; });
}

QQuickItem* findVisibleText(QQuickWindow* window, const QString& text)
{
    // A button of the desktop's style draws its label itself.
    return topmostShown(window, [&](QQuickItem* item) {
        return (item->inherits("QQuickText") || item->inherits("QQuickAbstractButton")) &&
               item->property("text").toString() == text;
    });
}

bool drawnOver(QQuickWindow* window, const QQuickItem* upper, const QQuickItem* lower)
{
    std::vector<QQuickItem*> found;
    collectInPaintOrder(
        window->contentItem(), [&](QQuickItem* item) { return item == upper || item == lower; },
        found);
    return found.size() == 2 && found.back() == upper;
}

QQuickItem* waitForVisibleItem(QQuickWindow* window, const char* property, const QVariant& value)
{
    return waitUntilStill([&] { return findVisibleItem(window, property, value); });
}

QQuickItem* waitForVisibleItem(QQuickWindow* window, const QString& objectName)
{
    return waitUntilStill([&] { return findVisibleItem(window, objectName); });
}

QQuickItem* waitForVisibleText(QQuickWindow* window, const QString& text)
{
    return waitUntilStill([&] { return findVisibleText(window, text); });
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QPointF scenePoint(const QQuickItem* item, QPointF at)
{
    return item->mapToScene({item->width() * at.x(), item->height() * at.y()});
}

bool tap(QQuickWindow* window, QQuickItem* item, QPointF at)
{
    const auto point = reachablePoint(item, at);
    if (!point) return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, *point);
    return true;
}

bool touchTap(QQuickWindow* window, QQuickItem* item)
{
    const auto point = reachablePoint(item, {0.5, 0.5});
    if (!point) return false;
    QTest::touchEvent(window, touchScreen()).press(0, *point, window).commit();
    QTest::touchEvent(window, touchScreen()).release(0, *point, window).commit();
    return true;
}

bool tapText(QQuickWindow* window, const QString& text)
{
    return tap(window, waitForVisibleText(window, text));
}

void typeText(QQuickWindow* window, const QString& text)
{
    for (const QChar character : text) {
        // Latin-1 letters have key codes of their own; the rest arrive as text alone.
        const char16_t upper = character.toUpper().unicode();
        const auto key = upper <= 0xff ? static_cast<Qt::Key>(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, window, key, QString(character), Qt::NoModifier);
    }
}

void pressKey(QQuickWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window, key, modifiers);
}

bool swipe(QQuickWindow* window, QQuickItem* item, double dx)
{
    const auto middle = reachablePoint(item, {0.5, 0.5});
    if (!middle) return false;
    // Across the middle, so that a long swipe stays in the window.
    const QPoint from = *middle - QPointF(dx / 2, 0).toPoint();
    if (!QRect(QPoint(), window->size()).contains(from)) return false;
    mouseDrag(window, from, {dx, 0});
    return true;
}

bool pullDown(QQuickWindow* window, QQuickItem* list, double dy)
{
    const auto point = reachablePoint(list, {0.5, 0.3});
    if (!point) return false;
    mouseDrag(window, *point, {0, dy});
    return true;
}

bool scrollIntoView(QQuickWindow* window, QQuickItem* item)
{
    QQuickItem* flickable = item->parentItem();
    while (flickable && !flickable->inherits("QQuickFlickable")) flickable = flickable->parentItem();
    if (!flickable) return false;
    const QRectF view = shownRect(flickable);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (view.contains(drawn)) return true;
        const double up = std::min(drawn.bottom() - view.bottom() + 20, view.height() / 2);
        // At the page's edge, as a thumb scrolls past the controls that would take the drag.
        mouseDrag(window, QPointF(view.left() + 2, view.center().y() + up / 2).toPoint(),
                  {0, -up});
        // Let a fling come to rest before looking again.
        [[maybe_unused]] const bool rested = QTest::qWaitFor(
            [flickable] { return !flickable->property("moving").toBool(); }, waitMs);
    }
    return false;
}

bool waitForPopupsClosed(QQuickWindow* window)
{
    return QTest::qWaitFor(
        [window] {
            const auto objects = window->findChildren<QObject*>();
            // The overlay draws every popup, those of a page the window does not own too.
            const QQuickItem* overlay = window->property("overlay").value<QQuickItem*>();
            const auto popupItems = overlay ? overlay->childItems() : QList<QQuickItem*>();
            // A tooltip under the pointer is neither.
            const auto isOpen = [](const QObject* popup) {
                return popup->inherits("QQuickPopup") && !popup->inherits("QQuickToolTip") &&
                       popup->property("visible").toBool();
            };
            return std::ranges::none_of(objects, isOpen) &&
                   std::ranges::none_of(popupItems, [&](const QQuickItem* item) {
                       return item->inherits("QQuickPopupItem") && isOpen(item->parent());
                   });
        },
        waitMs);
}

}  // namespace daruvel::testing
