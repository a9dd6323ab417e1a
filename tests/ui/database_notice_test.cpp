// A damaged local database found at start: the app sets it aside and says so over the screens
// until the user closes the message.
#include "storage/station_database.hpp"
#include "app_window.hpp"
#include "user_input.hpp"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

namespace daruvel {

using testing::findVisibleItem;
using testing::waitForVisibleItem;

// The set-up lies in the members, not in an init slot: the AppWindow constructor calls the lambda
// before it builds the app, so the damaged file is already there when the app first opens its data
// folder.
class DatabaseNoticeTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder() const { return dataDirectory_.path().toStdString(); }

    // Must stay declared before appWindow_, whose constructor already uses the folder through the
    // lambda. Members are built in this order and destroyed in reverse, so the folder also
    // outlives the app.
    QTemporaryDir dataDirectory_;
    testing::AppWindow appWindow_{std::vector<Station>{}, {390, 844},
                                  [this](DaruvelApp::Services& services) {
                                      // Plain text without SQLite's file header. The temporary
                                      // stream closes at the end of the statement, which puts the
                                      // bytes on disk before the app starts.
                                      std::ofstream(folder() / "daruvel.sqlite") << "pas une base";
                                      services.dataDirectory = folder();
                                  }};

private slots:
    void theSetAsideFileIsSaidUntilClosed()
    {
        QVERIFY(appWindow_.started());
        QQuickWindow* window = appWindow_.window();
        QQuickItem* notice = waitForVisibleItem(window, "databaseNotice");
        QVERIFY(notice);
        const QString text = notice->property("text").toString();
        // Only the start and the end of the text are compared; the new file name stands between
        // them.
        QVERIFY(text.startsWith("La base locale " +
                                QString::fromStdString((folder() / "daruvel.sqlite").string()) +
                                QString::fromUtf8(" était endommagée : elle est mise de côté sous ")));
        QVERIFY(text.endsWith(
            QString::fromUtf8("Les alertes et l'historique des prix repartent de zéro.")));

        QVERIFY(appWindow_.showTab(QStringLiteral("Liste")));
        QVERIFY(findVisibleItem(window, "databaseNotice"));
        QVERIFY(testing::tapText(window, QStringLiteral("Fermer")));
        QTRY_VERIFY(!findVisibleItem(window, "databaseNotice"));
        QVERIFY(appWindow_.app().databaseNotice().isEmpty());
        // Said by the run that set it aside, by no later one.
        QVERIFY(!StationDatabase(folder()).setAside());
    }
};

}  // namespace daruvel

QTEST_MAIN(daruvel::DatabaseNoticeTest)
#include "database_notice_test.moc"
