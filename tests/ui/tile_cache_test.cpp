#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace daruvel::testing {

// A map seen once draws again from the tiles' disk cache, its server gone: the app run as a
// user starts it, three times over one cache folder.
class TileCacheTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;

    // The map tab after the demo's first load, drawn from that tile server ("": no tiles).
    QImage mapDrawnFrom(const QString& tileServer, const QString& run)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DARUVEL_TILE_SERVER"), tileServer);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"),
                           work_.filePath(QStringLiteral("cache")));
        // A virtual display with software OpenGL, as the screenshots are taken: the map is
        // drawn as on a user's screen, not by the tests' offscreen software renderer.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        QProcess app;
        app.setProcessEnvironment(environment);
        const QString picture = work_.filePath(run + QStringLiteral(".png"));
        app.start(QStringLiteral("xvfb-run"),
                  {QStringLiteral("-a"), QStringLiteral("-s"),
                   QStringLiteral("-screen 0 1280x1024x24"), QStringLiteral(DARUVEL_APP),
                   QStringLiteral("--demo"), QStringLiteral("--position"),
                   QStringLiteral("47.2184,-1.5536"), QStringLiteral("--config-dir"),
                   work_.filePath(run + QStringLiteral("-config")), QStringLiteral("--data-dir"),
                   work_.filePath(run + QStringLiteral("-data")), QStringLiteral("--size"),
                   QStringLiteral("390x844"), QStringLiteral("--tab"), QStringLiteral("1"),
                   QStringLiteral("--screenshot"), picture});
        if (!app.waitForFinished(60'000) || app.exitCode() != 0) {
            qWarning() << app.readAllStandardError();
            return {};
        }
        return QImage(picture);
    }

    // The share of pixels that differ between two pictures of one size.
    static double differingShare(const QImage& one, const QImage& other)
    {
        if (one.size() != other.size() || one.isNull()) return 1;
        qint64 differing = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x)
                differing += one.pixel(x, y) != other.pixel(x, y);
        }
        return static_cast<double>(differing) / (one.width() * one.height());
    }

private slots:
    void aMapSeenOnceDrawsWithItsServerGone()
    {
        auto server =
            FeedEmulator::start(std::make_shared<const Dataset>(Dataset::fromJson("[]").value()));
        QVERIFY(server);
        const QString tiles = QString::fromStdString((*server)->tileUrlTemplate());
        const QImage online = mapDrawnFrom(tiles, QStringLiteral("online"));
        (*server)->stop();
        const QImage offline = mapDrawnFrom(tiles, QStringLiteral("offline"));
        const QImage plain = mapDrawnFrom(QString(), QStringLiteral("plain"));
        QVERIFY(!online.isNull() && !offline.isNull() && !plain.isNull());
        // The tiles are drawn at all, then drawn the same from the cache.
        QVERIFY2(differingShare(online, plain) > 0.2,
                 qPrintable(QString::number(differingShare(online, plain))));
        QVERIFY2(differingShare(online, offline) < 0.02,
                 qPrintable(QString::number(differingShare(online, offline))));
    }
};

}  // namespace daruvel::testing

QTEST_GUILESS_MAIN(daruvel::testing::TileCacheTest)
#include "tile_cache_test.moc"
