/*
 * Checks that settings written by a second DefaultsStore reach the running stores and survive
 * their next save, and that failed saves raise one notice while the values stay in memory. Both
 * stores share one SettingsFile over one DefaultsStore, built in dependency order by init and torn
 * down in reverse by cleanup. What is on disk is read through a newly opened DefaultsStore.
 */
#include "state/settings_file.hpp"

#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"
#include "state/favorites_store.hpp"
#include "state/station_store.hpp"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <optional>

namespace daruvel {

// The app's stores over a settings folder that the test, standing for the CLI, also writes.
class SettingsFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theAppAndTheCliKeepBothChanges();
    void aFailedSaveIsToldOnceAndKeptForTheSession();

private:
    std::filesystem::path folder() const { return dir_->path().toStdString(); }

    std::optional<QTemporaryDir> dir_;
    std::optional<DefaultsStore> defaults_;
    std::optional<SettingsFile> settings_;
    std::optional<StationStore> store_;
    std::optional<FavoritesStore> favorites_;
};

void SettingsFileTest::init()
{
    dir_.emplace();
    QVERIFY(dir_->isValid());
    defaults_.emplace(folder());
    settings_.emplace(*defaults_);
    // Neither test starts a load, so this fetch only completes the constructor's arguments.
    store_.emplace(*settings_, [](const StationQuery&, std::stop_token) -> FuelAPI::Result {
        return std::vector<Station>{};
    });
    favorites_.emplace(*settings_);
}

void SettingsFileTest::cleanup()
{
    // The stores go before the settings they were built on, and the folder goes last.
    favorites_.reset();
    store_.reset();
    settings_.reset();
    defaults_.reset();
    dir_.reset();
}

void SettingsFileTest::theAppAndTheCliKeepBothChanges()
{
    favorites_->toggle(7);
    DefaultsStore cliStore(folder());
    UserSettings cli(cliStore);
    QVERIFY(cli.setFavorite(44, true).value());
    QVERIFY(!cli.setConsumption(5.5));
    QVERIFY(!cli.setDefaultFuel(FuelType::e10));

    // Shown without a restart.
    QTRY_VERIFY(favorites_->contains(44));
    QTRY_COMPARE(store_->consumption(), 5.5);
    // All three CLI writes ended before the event loop first ran, so the fuel needs no wait of its
    // own.
    QCOMPARE(store_->filters().fuel, FuelType::e10);

    // The app's next changes keep what the CLI saved.
    store_->setTankLiters(55);
    favorites_->toggle(8);
    DefaultsStore saved(folder());
    const UserSettings savedSettings(saved);
    // 7 was saved before the CLI's 44, and 8 after it: writing back a set read before the CLI ran
    // would lose 44.
    QCOMPARE(savedSettings.favoriteStationIDs(), (std::set<std::int64_t>{7, 8, 44}));
    QCOMPARE(savedSettings.consumption(), 5.5);
    QCOMPARE(savedSettings.tankLiters(), 55.0);
    QCOMPARE(savedSettings.defaultFuel(), FuelType::e10);
    QCOMPARE(settings_->notice(), QString());
}

void SettingsFileTest::aFailedSaveIsToldOnceAndKeptForTheSession()
{
    QSignalSpy told(&*settings_, &SettingsFile::noticeChanged);
    // A lock file that cannot be opened stops every save.
    const auto blocker = folder() / "defaults.json.lock" / "blocker";
    // Puts a directory, with another inside it, where the lock file belongs.
    std::filesystem::create_directories(blocker);

    favorites_->toggle(7);
    store_->setTankLiters(60);
    store_->setConsumption(5);
    // Three saves have failed by now, but only the first one changes the notice.
    QCOMPARE(told.count(), 1);
    QVERIFY2(settings_->notice().startsWith(QStringLiteral("Réglage non enregistré (")),
             qPrintable(settings_->notice()));
    QVERIFY(favorites_->contains(7));
    QCOMPARE(store_->tankLiters(), 60.0);

    // Saving works again: what was kept goes to disk, and a later failure is told again.
    std::filesystem::remove_all(blocker.parent_path());
    favorites_->toggle(8);
    // The successful save emits nothing, yet it ends the run of failures, so the failure at 65
    // litres below counts as the second notice.
    QCOMPARE(told.count(), 1);
    DefaultsStore saved(folder());
    QCOMPARE(UserSettings(saved).tankLiters(), 60.0);
    QCOMPARE(UserSettings(saved).favoriteStationIDs(), (std::set<std::int64_t>{7, 8}));
    // The saves may have left a regular file at the lock path, and create_directories would fail
    // on it.
    std::filesystem::remove(blocker.parent_path());
    std::filesystem::create_directories(blocker);
    store_->setTankLiters(65);
    QCOMPARE(told.count(), 2);
}

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::SettingsFileTest)
#include "settings_file_test.moc"
