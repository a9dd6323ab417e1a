#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

// Checks of what a window shows, over its whole item tree, so that they hold for every screen
// without knowing it.
namespace daruvel::testing {

// The item tree a user reads now: the sheet drawn on top when one is open, else the window's
// content.
QQuickItem* shownLayer(QQuickWindow* window);

// Every shown text that overlaps another, or runs past the card, control or window it sits in
// without being elided on purpose (texts floating on the map excepted); empty when none.
QStringList layoutFaults(QQuickItem* layer);

// Every shown text drawn in a dark colour, which a dark scheme's backgrounds swallow (the map's
// markers, on their own colours, excepted); empty when none.
QStringList darkTextFaults(QQuickItem* layer);

// Every shown text that a line could break inside a phrase that must stay whole ("aller-retour",
// "vs moyenne", the official site's name), that draws a character its font has no glyph for,
// that its style sets in capitals, or that keeps the map tiles' English credit; empty when none.
QStringList wordingFaults(QQuickItem* layer);

// How far what is drawn over that part of the window stands out from its background: the
// contrast ratio, from 1 (one colour) to 21, between the colour most of its pixels have and the
// one furthest from it in luminance. Text reads from 4.5, a symbol from 3.
double drawnContrast(QQuickWindow* window, const QRectF& area);

// Every shown control a screen reader would announce without a name, with no role, or that it
// could not press (a row of a list included); empty when none.
QStringList accessibilityFaults(QQuickItem* layer);

// Tab pressed round the window's focus chain once, from the control focused now: every shown
// control that Tab does not reach, the steps back against the reading order (up and to the
// left, unless to a column further right) when there is more than the one from the last control
// to the first, every focused control that lies out of view and every one that does not show
// it has the focus (drawn the same once it has moved on). A row of a list stands for the list.
QStringList tabWalkFaults(QQuickWindow* window);

}  // namespace daruvel::testing
