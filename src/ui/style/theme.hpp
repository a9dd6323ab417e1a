#pragma once

#include "state/meta_types.hpp"
#include "ui/style/palette.hpp"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QVariant>

namespace daruvel {

// The look the screens share: the platform's text styles at its default sizes, its named
// colours, and the price colour rule. Read by QML as the singleton Theme. The neutral colours
// follow the light or dark scheme of the application palette, which the platform sets from
// the desktop's colour scheme, and change with it.
class Theme : public QObject {
    Q_OBJECT
    Q_PROPERTY(QFont largeTitle MEMBER largeTitle_ CONSTANT)
    Q_PROPERTY(QFont title MEMBER title_ CONSTANT)
    Q_PROPERTY(QFont title2 MEMBER title2_ CONSTANT)
    Q_PROPERTY(QFont title3 MEMBER title3_ CONSTANT)
    Q_PROPERTY(QFont headline MEMBER headline_ CONSTANT)
    Q_PROPERTY(QFont body MEMBER body_ CONSTANT)
    Q_PROPERTY(QFont callout MEMBER callout_ CONSTANT)
    Q_PROPERTY(QFont subheadline MEMBER subheadline_ CONSTANT)
    Q_PROPERTY(QFont footnote MEMBER footnote_ CONSTANT)
    Q_PROPERTY(QFont caption MEMBER caption_ CONSTANT)
    Q_PROPERTY(QFont caption2 MEMBER caption2_ CONSTANT)

    Q_PROPERTY(QColor green MEMBER green_ CONSTANT)
    Q_PROPERTY(QColor orange MEMBER orange_ CONSTANT)
    Q_PROPERTY(QColor red MEMBER red_ CONSTANT)
    Q_PROPERTY(QColor blue MEMBER blue_ CONSTANT)
    Q_PROPERTY(QColor purple MEMBER purple_ CONSTANT)
    Q_PROPERTY(QColor yellow MEMBER yellow_ CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent_ CONSTANT)
    Q_PROPERTY(bool dark READ dark NOTIFY schemeChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY schemeChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY schemeChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY schemeChanged)
    Q_PROPERTY(QColor background READ background NOTIFY schemeChanged)
    Q_PROPERTY(QColor card READ card NOTIFY schemeChanged)
    Q_PROPERTY(QColor material READ material NOTIFY schemeChanged)
    Q_PROPERTY(QColor dim READ dim NOTIFY schemeChanged)

public:
    explicit Theme(QObject* parent = nullptr);

    // priceColor for QML: stats is a PriceStats, or undefined/null when there is none.
    Q_INVOKABLE QColor priceColor(double price, const QVariant& stats) const;

    bool dark() const { return dark_; }
    QColor primary() const { return QColor::fromRgba(neutrals().primary); }
    QColor secondary() const { return QColor::fromRgba(neutrals().secondary); }
    QColor tertiary() const { return QColor::fromRgba(neutrals().tertiary); }
    QColor background() const { return QColor::fromRgba(neutrals().background); }
    QColor card() const { return QColor::fromRgba(neutrals().card); }
    QColor material() const { return QColor::fromRgba(neutrals().material); }
    QColor dim() const { return QColor::fromRgba(neutrals().dim); }

signals:
    void schemeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const palette::Neutrals& neutrals() const
    {
        return dark_ ? palette::darkNeutrals : palette::lightNeutrals;
    }
    void followPalette();

    bool dark_ = false;
    QFont largeTitle_;
    QFont title_;
    QFont title2_;
    QFont title3_;
    QFont headline_;
    QFont body_;
    QFont callout_;
    QFont subheadline_;
    QFont footnote_;
    QFont caption_;
    QFont caption2_;

    QColor green_;
    QColor orange_;
    QColor red_;
    QColor blue_;
    QColor purple_;
    QColor yellow_;
    QColor accent_;
};

// The application palette of a desktop in a dark scheme (Breeze Dark's window colour): what
// --dark and the tests set.
QPalette darkSchemePalette();

}  // namespace daruvel
