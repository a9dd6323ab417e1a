#include "screen_checks.hpp"

#include "user_input.hpp"

#include <QAccessible>
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace daruvel::testing {

namespace {

// Rounding of text layout: a pixel either way is no fault.
constexpr double tolerance = 1;

void forEachShown(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    if (!item->isVisible() || item->opacity() <= 0) return;
    visit(item);
    for (QQuickItem* child : item->childItems()) forEachShown(child, visit);
}

bool hasAncestor(const QQuickItem* item, const char* type)
{
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->inherits(type)) return true;
    return false;
}

QString quoted(const QQuickItem* text)
{
    return QStringLiteral("« %1 »").arg(text->property("text").toString());
}

// Where a Text draws its glyphs, in window coordinates.
QRectF paintedRect(const QQuickItem* text)
{
    const double left = text->property("leftPadding").toDouble();
    const double top = text->property("topPadding").toDouble();
    const double availableWidth = text->width() - left - text->property("rightPadding").toDouble();
    const double availableHeight =
        text->height() - top - text->property("bottomPadding").toDouble();
    const double width = text->property("contentWidth").toDouble();
    const double height = text->property("contentHeight").toDouble();
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const double x = left + (horizontal & Qt::AlignRight     ? availableWidth - width
                             : horizontal & Qt::AlignHCenter ? (availableWidth - width) / 2
                                                             : 0);
    const double y = top + (vertical & Qt::AlignBottom    ? availableHeight - height
                            : vertical & Qt::AlignVCenter ? (availableHeight - height) / 2
                                                          : 0);
    return text->mapRectToScene({x, y, width, height});
}

bool contains(const QRectF& outer, const QRectF& inner)
{
    return inner.left() >= outer.left() - tolerance && inner.right() <= outer.right() + tolerance &&
           inner.top() >= outer.top() - tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

bool overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > tolerance && common.height() > tolerance;
}

// A card: a filled or outlined rectangle.
bool isCard(const QQuickItem* item)
{
    if (!item->inherits("QQuickRectangle")) return false;
    return item->property("color").value<QColor>().alpha() > 0;
}

// The cards and controls a text sits in, up to the first item that clips (a scrolled list or
// form moves its texts past its own edges on purpose); whether the window bounds it too.
struct Frames {
    std::vector<const QQuickItem*> boxes;
    bool windowBound = true;
};

Frames framesOf(const QQuickItem* text)
{
    Frames frames;
    for (const QQuickItem* up = text->parentItem(); up; up = up->parentItem()) {
        if (up->clip()) {
            frames.windowBound = false;
            break;
        }
        if (isCard(up) || up->inherits("QQuickAbstractButton") || up->inherits("QQuickComboBox"))
            frames.boxes.push_back(up);
    }
    return frames;
}

// What of a painted rectangle the clipping items above it let through.
QRectF unclipped(const QQuickItem* item, QRectF painted)
{
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (up->clip()) painted = painted.intersected(sceneRect(up));
    return painted;
}

bool isText(const QQuickItem* item)
{
    return item->inherits("QQuickText") && !item->property("text").toString().isEmpty() &&
           item->property("color").value<QColor>().alpha() > 0;
}

// A field that shows a fixed text (a menu's current choice) but cuts it.
bool cutsItsText(const QQuickItem* item)
{
    if (!item->inherits("QQuickTextInput") || !item->property("readOnly").toBool()) return false;
    const double room = item->width() - item->property("leftPadding").toDouble() -
                        item->property("rightPadding").toDouble();
    return item->property("contentWidth").toDouble() > room + tolerance;
}

bool isInteractive(const QQuickItem* item)
{
    // A menu's field is the menu's own.
    if (item->inherits("QQuickTextInput"))
        return !item->property("readOnly").toBool() && !item->parentItem()->inherits("QQuickComboBox");
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") ||
           item->inherits("QQuickSlider") ||
           (item->inherits("QQuickMouseArea") && item->isEnabled() &&
            item->property("acceptedButtons").toInt() != Qt::NoButton);
}

// A control reads as its kind, is pressed as a control is and, once a screen reader starts,
// takes its text (a field: its placeholder) as its name; a bare touch area has none of these.
bool isControl(const QQuickItem* item)
{
    return item->inherits("QQuickControl") || item->inherits("QQuickTextInput");
}

QString nameOf(QQuickItem* item, QAccessibleInterface* accessible)
{
    const QString name = accessible->text(QAccessible::Name).trimmed();
    if (!name.isEmpty() || !isControl(item)) return name;
    return item->property(item->inherits("QQuickTextInput") ? "placeholderText" : "text")
        .toString()
        .trimmed();
}

QString describe(const QQuickItem* item)
{
    const QString name = item->objectName().isEmpty() ? QString() : " " + item->objectName();
    const QRectF at = sceneRect(item);
    return QStringLiteral("%1%2 at (%3, %4)")
        .arg(QString::fromLatin1(item->metaObject()->className()), name)
        .arg(at.x())
        .arg(at.y());
}

QRectF shownPart(const QQuickItem* item)
{
    return unclipped(item, sceneRect(item))
        .intersected(QRectF(QPointF(), item->window()->size()));
}

bool isDescendant(const QQuickItem* item, const QQuickItem* of)
{
    for (const QQuickItem* up = item; up; up = up->parentItem())
        if (up == of) return true;
    return false;
}

// What a keyboard user must be able to reach: the controls, the fields a text is typed in.
bool takesTheKeyboard(const QQuickItem* item)
{
    if (!item->isEnabled() || hasAncestor(item, "QDeclarativeGeoMap") ||
        hasAncestor(item, "QQuickComboBox"))
        return false;
    if (item->inherits("QQuickTextInput")) return !item->property("readOnly").toBool();
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox") ||
           item->inherits("QQuickSlider");
}

// The window as drawn once what the last key changed has come to rest.
QImage restedFrame(QQuickWindow* window)
{
    QImage frame;
    QImage last;
    [[maybe_unused]] const bool rested = QTest::qWaitFor(
        [&] {
            // Each grab draws the window as it stands.
            frame = drawnFrame(window);
            return !frame.isNull() && std::exchange(last, frame) == frame;
        },
        1000);
    return frame;
}

// A rectangle of the window in the pixels of its frame.
QRect inPixels(const QRectF& rect, const QImage& frame, const QQuickWindow* window)
{
    const double ratio = frame.width() / static_cast<double>(window->width());
    return QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect().intersected(frame.rect());
}

// The list whose rows hold the item, not its header or footer: Tab stands at the list then,
// whichever row the arrows reached.
const QQuickItem* listOfRow(const QQuickItem* item)
{
    for (const QQuickItem* up = item; up && up->parentItem(); up = up->parentItem()) {
        const QQuickItem* list = up->parentItem()->parentItem();
        if (!list || !list->inherits("QQuickListView") ||
            up->parentItem() != list->property("contentItem").value<QQuickItem*>())
            continue;
        const bool ofTheList = up != list->property("headerItem").value<QQuickItem*>() &&
                               up != list->property("footerItem").value<QQuickItem*>();
        return ofTheList ? list : nullptr;
    }
    return nullptr;
}

// Where Tab stands when the item has the focus.
QRectF stopRect(const QQuickItem* item)
{
    const QQuickItem* list = listOfRow(item);
    return sceneRect(list ? list : item);
}

}  // namespace

QStringList tabWalkFaults(QQuickWindow* window)
{
    constexpr int mostStops = 200;
    constexpr double margin = 3;  // a frame drawn just round the control counts
    QStringList faults;
    QQuickItem* layer = shownLayer(window);
    std::set<const QQuickItem*> reached;
    QStringList backUp;  // once round, from the last control to the first

    pressKey(window, Qt::Key_Tab);
    QImage shot = restedFrame(window);
    QQuickItem* focused = window->activeFocusItem();
    for (int stop = 0; focused && stop < mostStops; ++stop) {
        reached.insert(focused);
        // Where frames cannot be grabbed they cannot tell when a scroll has come to rest.
        [[maybe_unused]] const bool inView =
            QTest::qWaitFor([focused] { return !shownPart(focused).isEmpty(); }, 500);
        const QRectF shown = shownPart(focused);
        if (!isDescendant(focused, layer))
            faults << describe(focused) + " is reached behind the sheet";
        else if (shown.isEmpty())
            faults << describe(focused) + " takes the focus out of view";
        pressKey(window, Qt::Key_Tab);
        const QImage next = restedFrame(window);
        QQuickItem* const after = window->activeFocusItem();
        const QRect region = inPixels(shown.adjusted(-margin, -margin, margin, margin), next, window);
        if (!shot.isNull() && !shown.isEmpty() && after != focused &&
            shot.copy(region) == next.copy(region))
            faults << describe(focused) + " shows no focus";
        if (after && after != focused) {
            const QRectF from = stopRect(focused);
            const QRectF to = stopRect(after);
            if (to.top() < from.top() - margin && to.left() < from.right() - margin)
                backUp << QStringLiteral("Tab goes back up from %1 to %2")
                              .arg(describe(focused), describe(after));
        }
        if (!after || reached.contains(after)) break;
        focused = after;
        shot = next;
    }
    if (backUp.size() > 1) faults += backUp;
    // A list is one stop: the arrows move in its rows.
    const auto listOf = [](const QQuickItem* item) -> const QQuickItem* {
        for (const QQuickItem* up = item; up; up = up->parentItem())
            if (up->inherits("QQuickListView")) return up;
        return nullptr;
    };
    std::set<const QQuickItem*> reachedLists;
    for (const QQuickItem* item : reached) reachedLists.insert(listOf(item));
    forEachShown(layer, [&](QQuickItem* item) {
        if (item->inherits("QQuickOverlay") && item != layer) return;
        const QQuickItem* list = listOf(item);
        if (list && reachedLists.contains(list)) return;
        if (takesTheKeyboard(item) && !shownPart(item).isEmpty() && !reached.contains(item))
            faults << describe(item) + " is never reached with Tab";
    });
    return faults;
}

QQuickItem* shownLayer(QQuickWindow* window)
{
    QQuickItem* layer = window->contentItem();
    // Open popups are the overlay's children, the last opened drawn on top.
    for (QQuickItem* child : window->contentItem()->childItems()) {
        if (!child->inherits("QQuickOverlay")) continue;
        // A tooltip floats over what is read.
        for (QQuickItem* popup : child->childItems())
            if (popup->isVisible() && popup->inherits("QQuickPopupItem") &&
                !popup->parent()->inherits("QQuickToolTip"))
                layer = popup;
    }
    return layer;
}

QStringList layoutFaults(QQuickItem* layer)
{
    QStringList faults;
    const QRectF window(QPointF(), layer->window()->size());
    std::vector<std::pair<const QQuickItem*, QRectF>> texts;
    forEachShown(layer, [&](QQuickItem* item) {
        // With a sheet open, the screen under it does not count; the map's markers float.
        if (item->inherits("QQuickOverlay") && item != layer) return;
        if (hasAncestor(item, "QDeclarativeGeoMap")) return;
        if (cutsItsText(item))
            faults << QStringLiteral("%1 is cut in its field").arg(quoted(item));
        if (!isText(item)) return;
        const QRectF painted = paintedRect(item);
        const Frames frames = framesOf(item);
        if (frames.windowBound && !contains(window, painted))
            faults << QStringLiteral("%1 runs past the window").arg(quoted(item));
        for (const QQuickItem* box : frames.boxes) {
            if (!contains(sceneRect(box), painted)) {
                faults << QStringLiteral("%1 runs past its %2").arg(quoted(item), describe(box));
                break;
            }
        }
        // Scrolled out of its list or form, it is not drawn there.
        const QRectF shown = unclipped(item, painted);
        if (shown.isEmpty()) return;
        for (const auto& [other, otherRect] : texts) {
            if (overlap(shown, otherRect))
                faults << QStringLiteral("%1 overlaps %2").arg(quoted(item), quoted(other));
        }
        texts.emplace_back(item, shown);
    });
    return faults;
}

QStringList darkTextFaults(QQuickItem* layer)
{
    // Brightness from the sRGB components: under a tenth of white's, a text reads as a shadow
    // on the dark scheme's black and near-black cards.
    constexpr double darkest = 0.1;
    QStringList faults;
    forEachShown(layer, [&](QQuickItem* item) {
        if (item->inherits("QQuickOverlay") && item != layer) return;
        // Selectable texts (a message's) are text edits.
        const bool drawsText =
            isText(item) || (item->inherits("QQuickTextEdit") &&
                             !item->property("text").toString().isEmpty());
        if (!drawsText || hasAncestor(item, "QDeclarativeGeoMap")) return;
        const QColor color = item->property("color").value<QColor>();
        const double luminance =
            0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF();
        if (luminance < darkest)
            faults << QStringLiteral("%1 is drawn in %2").arg(quoted(item), color.name());
    });
    return faults;
}

double drawnContrast(QQuickWindow* window, const QRectF& area)
{
    const QImage frame = drawnFrame(window);
    const QImage part = frame.copy(inPixels(area, frame, window)).convertToFormat(QImage::Format_RGB32);
    if (part.isNull()) return 1;
    // Relative luminance of an sRGB colour.
    const auto luminance = [](QRgb rgb) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
    };
    std::map<QRgb, int> counts;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) ++counts[part.pixel(x, y)];
    const QRgb background =
        std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
    const double behind = luminance(background);
    double most = 1;
    for (const auto& [colour, count] : counts) {
        const double drawn = luminance(colour);
        most = std::max(most, (std::max(drawn, behind) + 0.05) / (std::min(drawn, behind) + 0.05));
    }
    return most;
}

QStringList wordingFaults(QQuickItem* layer)
{
    // Written with a plain hyphen or space, each could end a line in its middle.
    static const QStringList breakable{QStringLiteral("aller-retour"), QStringLiteral("vs moyenne"),
                                       QStringLiteral("vs moy."),
                                       QStringLiteral("prix-carburants.gouv.fr")};
    QStringList faults;
    forEachShown(layer, [&](QQuickItem* item) {
        if (item->inherits("QQuickOverlay") && item != layer) return;
        const bool drawsText = isText(item) || item->inherits("QQuickTextEdit");
        const QString text = item->property("text").toString();
        if (!drawsText || text.isEmpty()) return;
        for (const QString& phrase : breakable)
            if (text.contains(phrase))
                faults << QStringLiteral("%1 may break inside « %2 »").arg(quoted(item), phrase);
        const QFont font = item->property("font").value<QFont>();
        const QFontMetrics metrics(font);
        for (const QChar character : text) {
            if (!character.isSpace() && !metrics.inFont(character)) {
                faults << QStringLiteral("%1 draws U+%2 without a glyph")
                              .arg(quoted(item))
                              .arg(character.unicode(), 4, 16, QLatin1Char('0'));
                break;
            }
        }
        if (font.capitalization() == QFont::AllUppercase || font.capitalization() == QFont::SmallCaps)
            faults << QStringLiteral("%1 is set in capitals").arg(quoted(item));
        if (text.contains(QStringLiteral("OpenStreetMap contributors")))
            faults << QStringLiteral("%1 credits OpenStreetMap in English").arg(quoted(item));
    });
    return faults;
}

QStringList accessibilityFaults(QQuickItem* layer)
{
    QStringList faults;
    forEachShown(layer, [&](QQuickItem* item) {
        if (item->inherits("QQuickOverlay") && item != layer) return;
        if (!isInteractive(item)) return;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        if (!accessible) {
            faults << describe(item) + " is not reachable";
            return;
        }
        if (nameOf(item, accessible).isEmpty()) faults << describe(item) + " has no name";
        const bool pressable = accessible->actionInterface() &&
                               accessible->actionInterface()->actionNames().contains(
                                   QAccessibleActionInterface::pressAction());
        // A control presses itself as its kind does, but a row of a list is given no press.
        if (isControl(item)) {
            if (accessible->role() == QAccessible::ListItem && !pressable)
                faults << describe(item) + " cannot be pressed";
            return;
        }
        if (accessible->role() == QAccessible::Client || accessible->role() == QAccessible::NoRole)
            faults << describe(item) + " has no role";
        if (!pressable) faults << describe(item) + " cannot be pressed";
    });
    return faults;
}

}  // namespace daruvel::testing
