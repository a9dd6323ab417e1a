#pragma once

#include "ranking/price_color.hpp"

#include <QRgb>

// The named colours the screens use, as the platform draws them in light mode, so that a
// rule written for "green" or "secondary" looks the same here. The hues read on a light and a
// dark background alike; the neutrals follow the scheme.
namespace daruvel::palette {

inline constexpr QRgb green = qRgb(systemGreen.red, systemGreen.green, systemGreen.blue);
inline constexpr QRgb orange = qRgb(0xFF, 0x95, 0x00);
inline constexpr QRgb red = qRgb(0xFF, 0x3B, 0x30);
inline constexpr QRgb blue = qRgb(0x00, 0x7A, 0xFF);
inline constexpr QRgb purple = qRgb(0xAF, 0x52, 0xDE);
inline constexpr QRgb yellow = qRgb(0xFF, 0xCC, 0x00);
inline constexpr QRgb accent = blue;
inline constexpr QRgb primary = qRgb(0x00, 0x00, 0x00);
inline constexpr QRgb secondary = qRgba(0x3C, 0x3C, 0x43, 0x99);
inline constexpr QRgb tertiary = qRgba(0x3C, 0x3C, 0x43, 0x4C);
inline constexpr QRgb background = qRgb(0xF2, 0xF2, 0xF7);
// The regular translucent material, approximated by a light veil.
inline constexpr QRgb material = qRgba(0xF9, 0xF9, 0xF9, 0xD9);

// Texts, backgrounds, the cards of lists and forms, the material, and the veil that darkens
// the window behind a sheet or a dialog, in one scheme.
struct Neutrals {
    QRgb primary;
    QRgb secondary;
    QRgb tertiary;
    QRgb background;
    QRgb card;
    QRgb material;
    QRgb dim;
};

inline constexpr Neutrals lightNeutrals{primary,    secondary, tertiary,
                                        background, qRgb(0xFF, 0xFF, 0xFF), material,
                                        qRgba(0x00, 0x00, 0x00, 0x59)};
inline constexpr Neutrals darkNeutrals{
    qRgb(0xFF, 0xFF, 0xFF), qRgba(0xEB, 0xEB, 0xF5, 0x99), qRgba(0xEB, 0xEB, 0xF5, 0x4C),
    qRgb(0x00, 0x00, 0x00), qRgb(0x1C, 0x1C, 0x1E),        qRgba(0x2C, 0x2C, 0x2E, 0xD9),
    qRgba(0x00, 0x00, 0x00, 0x99)};

}  // namespace daruvel::palette
