/*
 * Drives a FavoritesStore over a temporary settings folder and compares its ids in memory with
 * what a freshly opened DefaultsStore reads from disk. init gives each test, and each data row, an
 * empty folder. The SettingsFile is built only when a test asks for it, from the current
 * DefaultsStore, so saved values have to be in place before that.
 */
#include "state/favorites_store.hpp"

#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace daruvel {
using Ids = std::set<std::int64_t>;
}

// Has to stand at global scope, as the macro specialises a Qt template; it lets the data columns
// and QFETCH carry Ids.
Q_DECLARE_METATYPE(daruvel::Ids)

namespace daruvel {

using SavedArray = std::optional<std::vector<std::int64_t>>;

// With no ids the result is a present but empty array, which differs from nullopt, the answer for
// nothing saved.
SavedArray array(std::initializer_list<std::int64_t> ids)
{
    return std::vector<std::int64_t>(ids);
}

class FavoritesStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void readsTheSavedIds_data();
    void readsTheSavedIds();
    void toggleSavesAtOnce();
    void startsAfreshOverAnUnreadableValue();

private:
    // What a later launch would read.
    SavedArray savedArray() const
    {
        return DefaultsStore(dir_->path().toStdString()).integerArray("favoriteStationIDs");
    }

    // Each call destroys the previous SettingsFile, so a test calls it once, when it builds its
    // store.
    SettingsFile& settingsFile() { return settingsFile_.emplace(*defaults_); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::optional<DefaultsStore> defaults_;
    std::optional<SettingsFile> settingsFile_;
};

void FavoritesStoreTest::init()
{
    // Goes first because it was built over the DefaultsStore replaced below.
    settingsFile_.reset();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    defaults_.emplace(dir_->path().toStdString());
}

void FavoritesStoreTest::readsTheSavedIds_data()
{
    QTest::addColumn<QByteArray>("savedJson");
    QTest::addColumn<Ids>("expected");

    QTest::newRow("nothing saved") << QByteArray() << Ids{};
    QTest::newRow("duplicates collapse") << QByteArray("[12, 12, 40]") << Ids{12, 40};
    // One bad element rejects the whole array: the result is empty, not {12}.
    QTest::newRow("a string among them") << QByteArray(R"([12, "x"])") << Ids{};
    QTest::newRow("a fraction among them") << QByteArray("[12, 4.5]") << Ids{};
    QTest::newRow("not an array") << QByteArray("12") << Ids{};
    QTest::newRow("empty array") << QByteArray("[]") << Ids{};
}

void FavoritesStoreTest::readsTheSavedIds()
{
    QFETCH(QByteArray, savedJson);
    QFETCH(Ids, expected);
    if (!savedJson.isEmpty()) {
        QFile file(dir_->filePath("defaults.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"favoriteStationIDs": )" + savedJson + "}");
        file.close();
        settingsFile_.reset();
        // Opened again after the write, so that the store starts from the file just made.
        defaults_.emplace(dir_->path().toStdString());
    }

    const FavoritesStore favorites{settingsFile()};
    QCOMPARE(favorites.ids(), expected);
    QCOMPARE(favorites.property("ids").toList().size(), int(expected.size()));
    for (const std::int64_t id : expected) QVERIFY(favorites.contains(id));
}

void FavoritesStoreTest::toggleSavesAtOnce()
{
    FavoritesStore favorites{settingsFile()};
    QSignalSpy idsChanged(&favorites, &FavoritesStore::idsChanged);

    favorites.toggle(7);
    favorites.toggle(12);
    QCOMPARE(favorites.ids(), (Ids{7, 12}));
    QCOMPARE(favorites.property("ids").toList(), (QVariantList{qint64(7), qint64(12)}));
    QCOMPARE(savedArray(), array({7, 12}));

    favorites.toggle(12);
    QCOMPARE(favorites.ids(), Ids{7});
    QVERIFY(!favorites.contains(12));
    QCOMPARE(savedArray(), array({7}));

    favorites.toggle(7);
    QVERIFY(favorites.ids().empty());
    QCOMPARE(savedArray(), array({}));
    // Two additions and two removals, one signal for each toggle.
    QCOMPARE(idsChanged.count(), 4);
}

void FavoritesStoreTest::startsAfreshOverAnUnreadableValue()
{
    // A string under the array's key reads as no favorites, and the next toggle replaces it with
    // [7].
    QVERIFY(!defaults_->setString("favoriteStationIDs", "12"));
    FavoritesStore favorites{settingsFile()};
    QVERIFY(favorites.ids().empty());

    favorites.toggle(7);
    QCOMPARE(savedArray(), array({7}));
}

}  // namespace daruvel

QTEST_GUILESS_MAIN(daruvel::FavoritesStoreTest)
#include "favorites_store_test.moc"
