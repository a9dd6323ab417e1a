#pragma once

#include "state/meta_types.hpp"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariant>

namespace daruvel {

// The look the screens share: the platform's text styles at its default sizes, its named
// colours, and the price colour rule. Read by QML as the singleton Theme.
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
    Q_PROPERTY(QColor primary MEMBER primary_ CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary_ CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER tertiary_ CONSTANT)
    Q_PROPERTY(QColor background MEMBER background_ CONSTANT)
    Q_PROPERTY(QColor material MEMBER material_ CONSTANT)

public:
    explicit Theme(QObject* parent = nullptr);

    // priceColor for QML: stats is a PriceStats, or undefined/null when there is none.
    Q_INVOKABLE QColor priceColor(double price, const QVariant& stats) const;

private:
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
    QColor primary_;
    QColor secondary_;
    QColor tertiary_;
    QColor background_;
    QColor material_;
};

}  // namespace daruvel
