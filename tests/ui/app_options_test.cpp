/*
 * Checks how command-line arguments become AppOptions. A helper puts each argument list through
 * addAppOptions, the Qt parser and readAppOptions, and gives back either the options or an error
 * text. Accepted command lines are compared field by field, while refused ones form a table whose
 * rows must each end in a non-empty message.
 */
#include "ui/shell/app_options.hpp"

#include <QtTest>

namespace daruvel {

namespace {

Expected<AppOptions, QString> options(const QStringList& arguments)
{
    QCommandLineParser parser;
    addAppOptions(parser);
    // QCommandLineParser takes the first entry for the program's name and skips it, so without
    // "daruvel" the first real argument would be lost. Errors of syntax stop here with the
    // parser's own text; values are judged by readAppOptions.
    if (!parser.parse(QStringList{"daruvel"} + arguments)) return parser.errorText();
    return readAppOptions(parser);
}

}  // namespace

class AppOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void noArgumentsGiveTheDefaults()
    {
        const auto read = options({});
        QVERIFY(read);
        QCOMPARE(*read, AppOptions{});
        QCOMPARE(read->windowSize, std::nullopt);
        QCOMPARE(read->controls, std::nullopt);
    }

    void everyOptionIsRead()
    {
        const auto read = options({"--position", "47.2184,-1.5536", "--config-dir", "/tmp/conf",
                                   "--size", "800x600", "--screenshot", "out.png", "--tab", "3",
                                   "--feed-url", "http://127.0.0.1:8080/records"});
        QVERIFY(read);
        QCOMPARE(read->position, (Coordinate{47.2184, -1.5536}));
        QCOMPARE(read->configDir, std::filesystem::path("/tmp/conf"));
        QCOMPARE(read->windowSize, QSize(800, 600));
        QCOMPARE(options({"--controls", "desktop"})->controls, ControlsLook::desktop);
        QCOMPARE(options({"--controls", "phone"})->controls, ControlsLook::phone);
        QCOMPARE(read->screenshot, QStringLiteral("out.png"));
        // Tabs count from 1 on the command line and from 0 in the options, so 3 is read as 2.
        QCOMPARE(read->tab, 2);
        QCOMPARE(read->feedUrl, std::string("http://127.0.0.1:8080/records"));
        QVERIFY(!read->demo);
        QVERIFY(options({"--demo"})->demo);
        QVERIFY(!read->dark);
        QVERIFY(options({"--dark"})->dark);
        // Needs a command line of its own, because a report together with the --screenshot of the
        // long one is refused.
        QCOMPARE(options({"--startup-report", "start.json"})->startupReport,
                 QStringLiteral("start.json"));
    }

    void wrongArgumentsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // A latitude ends at 90, so 91 alone makes this pair wrong; the longitude 2 is valid.
        QTest::newRow("position off Earth") << QStringList{"--position", "91,2"};
        QTest::newRow("position not numbers") << QStringList{"--position", "Nantes"};
        QTest::newRow("size without height") << QStringList{"--size", "390"};
        QTest::newRow("size zero") << QStringList{"--size", "0x844"};
        QTest::newRow("tab zero") << QStringList{"--tab", "0"};
        QTest::newRow("tab six") << QStringList{"--tab", "6"};
        QTest::newRow("demo and feed url") << QStringList{"--demo", "--feed-url", "https://x.fr"};
        QTest::newRow("screenshot and report")
            << QStringList{"--screenshot", "a.png", "--startup-report", "a.json"};
        QTest::newRow("unknown controls") << QStringList{"--controls", "breeze"};
        QTest::newRow("unknown option") << QStringList{"--map"};
        QTest::newRow("stray argument") << QStringList{"Nantes"};
    }
    void wrongArgumentsAreRefused()
    {
        QFETCH(QStringList, arguments);
        const auto read = options(arguments);
        QVERIFY(!read);
        QVERIFY(!read.error().isEmpty());
    }
};

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::AppOptionsTest)
#include "app_options_test.moc"
