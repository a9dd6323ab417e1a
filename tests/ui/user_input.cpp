#include "user_input.hpp"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

namespace daruvel::testing {

namespace {

constexpr int waitMs = 2000;
constexpr int dragSteps = 12;
constexpr int settleMs = 100;  // a few frames without a move

// A mouse drag from `from` by `by`, with the moves a finger makes in between.
void drag(QQuickWindow* window, QPointF from, QPointF by)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from.toPoint());
    for (int step = 1; step <= dragSteps; ++step)
        QTest::mouseMove(window, (from + by * step / dragSteps).toPoint(), 16);
    QTest::mouseRelease(window, Qt::LeftButton, {}, (from + by).toPoint(), 16);
}

// The found item once it sits still inside the window: sheets slide and pages are pushed
// in, and a tap lands where the item is drawn.
template <typename Find>
QQuickItem* waitUntilShown(QQuickWindow* window, Find find)
{
    QQuickItem* found = nullptr;
    QPointF last(-1, -1);
    QElapsedTimer stillFor;
    const QRectF shown(QPointF(0, 0), window->size());
    [[maybe_unused]] const bool settled = QTest::qWaitFor(
        [&] {
            found = find();
            if (found == nullptr) return false;
            const QPointF at = found->mapToScene({0, 0});
            if (at != last) stillFor.restart();
            last = at;
            return stillFor.elapsed() >= settleMs && shown.contains(centreOf(found));
        },
        waitMs);
    return found;
}

}  // namespace

QPoint centreOf(const QQuickItem* item)
{
    const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QRectF window(QPointF(0, 0), item->window() ? QSizeF(item->window()->size()) : drawn.size());
    const QRectF shown = drawn.intersected(window);
    return (shown.isEmpty() ? drawn : shown).center().toPoint();
}

QQuickItem* findVisibleItem(QQuickItem* root, const char* property, const QVariant& value)
{
    if (root == nullptr || !root->isVisible()) return nullptr;
    if (root->property(property) == value) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findVisibleItem(child, property, value)) return found;
    return nullptr;
}

QQuickItem* findVisibleItem(QQuickWindow* window, const QString& objectName)
{
    return findVisibleItem(window->contentItem(), "objectName", objectName);
}

QQuickItem* findVisibleText(QQuickWindow* window, const QString& text)
{
    return findVisibleItem(window->contentItem(), "text", text);
}

QQuickItem* waitForVisibleItem(QQuickWindow* window, const char* property, const QVariant& value)
{
    return waitUntilShown(
        window, [&] { return findVisibleItem(window->contentItem(), property, value); });
}

QQuickItem* waitForVisibleItem(QQuickWindow* window, const QString& objectName)
{
    return waitForVisibleItem(window, "objectName", objectName);
}

QQuickItem* waitForVisibleText(QQuickWindow* window, const QString& text)
{
    return waitForVisibleItem(window, "text", text);
}

bool tap(QQuickWindow* window, QQuickItem* item)
{
    if (item == nullptr) return false;
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(item));
    return true;
}

bool tapText(QQuickWindow* window, const QString& text)
{
    return tap(window, waitForVisibleText(window, text));
}

void typeText(QQuickWindow* window, const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(character), {});
}

void swipe(QQuickWindow* window, QQuickItem* item, double dx)
{
    const QPointF middle = item->mapToScene({item->width() / 2, item->height() / 2});
    drag(window, middle - QPointF(dx / 2, 0), {dx, 0});
}

void pullDown(QQuickWindow* window, QQuickItem* item, double dy)
{
    drag(window, item->mapToScene({item->width() / 2, 10}), {0, dy});
}

bool scrollIntoView(QQuickWindow* window, QQuickItem* item)
{
    QQuickItem* flickable = item->parentItem();
    while (flickable != nullptr && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    if (flickable == nullptr) return false;
    const QRectF view = flickable->mapRectToScene(QRectF(0, 0, flickable->width(),
                                                         flickable->height()));
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (view.contains(shown)) return true;
        const double up = std::min(shown.bottom() - view.bottom() + 20, view.height() / 2);
        drag(window, {view.center().x(), view.center().y() + up / 2}, {0, -up});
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
            return std::ranges::none_of(objects, [](QObject* object) {
                return object->inherits("QQuickPopup") && object->property("visible").toBool();
            });
        },
        waitMs);
}

}  // namespace daruvel::testing
