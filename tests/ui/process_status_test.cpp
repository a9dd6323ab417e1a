/*
 * Checks the parsers of Linux process figures on fixed text, then the functions that read them for
 * the running test process. The parsers take text and give an empty optional when a needed figure
 * is missing, so each malformed input can be tried without a real process. The live test can only
 * check bounds and how the figures compare.
 */
#include "ui/startup/process_status.hpp"

#include <QtTest>

namespace daruvel {

class ProcessStatusTest : public QObject {
    Q_OBJECT

private slots:
    void memoryComesFromResidentPeakAndAnonymousLines()
    {
        constexpr std::string_view status =
            "Name:\tdaruvel\nVmPeak:\t 1200000 kB\nVmHWM:\t  180500 kB\nVmRSS:\t  150250 kB\n"
            "RssAnon:\t   90000 kB\n";
        constexpr std::string_view rollup =
            "55b5097da000-7ffd8cdd6000 ---p 00000000 00:00 0                          [rollup]\n"
            "Rss:              150250 kB\nPss_Anon:          41000 kB\nAnonymous:         48200 kB\n"
            "AnonHugePages:         0 kB\n";
        // Resident and peak come from VmRSS and VmHWM of the first text, anonymous from the
        // "Anonymous:" line of the second: 48200, not the 90000 of RssAnon or the 41000 of
        // Pss_Anon.
        QCOMPARE(parseProcessMemory(status, rollup), (ProcessMemory{150250, 180500, 48200}));
        // A key must match up to its colon, so VmRSSx does not count as VmRSS; one missing figure
        // voids the whole result.
        QCOMPARE(parseProcessMemory("VmRSSx:\t1 kB\nVmHWM:\t2 kB\n", rollup), std::nullopt);
        QCOMPARE(parseProcessMemory("VmRSS:\t kB\nVmHWM:\t2 kB\n", rollup), std::nullopt);
        QCOMPARE(parseProcessMemory(status, "AnonHugePages:\t0 kB\n"), std::nullopt);
        QCOMPARE(parseProcessMemory("", ""), std::nullopt);
    }

    // Qt Test calls this first, then runs the test of the same name once per row. A row's -1 means
    // that no start time is found.
    void startTimeIsCountedAfterTheCommandName_data()
    {
        QTest::addColumn<QString>("stat");
        QTest::addColumn<qint64>("ticks");
        // The start time is the 20th word after the command name.
        const QString fields = " S 1 42 42 0 -1 4194560 100 0 0 0 1 2 0 0 20 0 1 0 %1 900 25";
        QTest::newRow("plain name") << "42 (daruvel)" + fields.arg(12345) << qint64{12345};
        // The name must end at the last ")": ending it at the first would add three words and
        // shift the count.
        QTest::newRow("spaces and parentheses in the name")
            << "42 (a) b) (c d)" + fields.arg(987654321) << qint64{987654321};
        QTest::newRow("cut short") << QStringLiteral("42 (daruvel) S 1 42") << qint64{-1};
        QTest::newRow("no name") << QStringLiteral("42 daruvel S 1 42") << qint64{-1};
    }
    void startTimeIsCountedAfterTheCommandName()
    {
        QFETCH(QString, stat);
        QFETCH(qint64, ticks);
        QCOMPARE(parseStartTicks(stat.toStdString()).value_or(-1), ticks);
    }

    void thisProcessIsYoungAndResident()
    {
        const auto age = processAge();
        QVERIFY(age && *age >= std::chrono::milliseconds{0} && *age < std::chrono::hours{1});
        const auto memory = processMemory();
        // A peak can never be below the current value.
        QVERIFY(memory && memory->residentKb > 0 && memory->peakResidentKb >= memory->residentKb);
        QVERIFY(memory->anonymousKb > 0 && memory->anonymousKb <= memory->residentKb);
    }
};

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::ProcessStatusTest)
#include "process_status_test.moc"
