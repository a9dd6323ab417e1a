#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

namespace daruvel {

// The rows of the station detail's lists, as QML reads them: one property a field.

// A capsule under the address: distance, 24/24, motorway, open or closed.
struct DetailBadge {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString text;
    QString symbol;
    QColor color;

    friend bool operator==(const DetailBadge&, const DetailBadge&) = default;
};

// One fuel of the six, priced or not.
struct FuelPriceRow {
    Q_GADGET
    Q_PROPERTY(QString fuel MEMBER fuel)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor dotColor MEMBER dotColor)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString updatedText MEMBER updatedText)
    Q_PROPERTY(bool shortage MEMBER shortage)

public:
    QString fuel;  // the feed's name of the fuel
    QString label;
    QColor dotColor;
    bool selected = false;  // the fuel the filters chose
    QString priceText;      // empty without a price
    QString updatedText;    // empty without a price
    bool shortage = false;  // reported out of stock, priced or not

    friend bool operator==(const FuelPriceRow&, const FuelPriceRow&) = default;
};

// One day of the week's opening hours.
struct DayHoursRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString hours MEMBER hours)

public:
    QString name;
    QString hours;

    friend bool operator==(const DayHoursRow&, const DayHoursRow&) = default;
};

// One service of the station, with its icon.
struct ServiceRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString name;
    QString symbol;

    friend bool operator==(const ServiceRow&, const ServiceRow&) = default;
};

// A row of what filling up at a station costs, as its screen words it: a trip's detour.
struct CostRow {
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString label;
    QString value;

    friend bool operator==(const CostRow&, const CostRow&) = default;
};

// One "Y aller" row: an app that gives directions.
struct NavigationRow {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString title;
    QString symbol;

    friend bool operator==(const NavigationRow&, const NavigationRow&) = default;
};

}  // namespace daruvel

Q_DECLARE_METATYPE(daruvel::DetailBadge)
Q_DECLARE_METATYPE(daruvel::FuelPriceRow)
Q_DECLARE_METATYPE(daruvel::DayHoursRow)
Q_DECLARE_METATYPE(daruvel::ServiceRow)
Q_DECLARE_METATYPE(daruvel::CostRow)
Q_DECLARE_METATYPE(daruvel::NavigationRow)
