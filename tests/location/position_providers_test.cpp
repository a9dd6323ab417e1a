#include "location/fixed_position_provider.hpp"
#include "location/qt_position_provider.hpp"
#include "state/meta_types.hpp"

#include <QGeoPositionInfoSource>
#include <QSignalSpy>
#include <QTest>
#include <optional>
#include <string>

namespace daruvel::test {

using Status = PositionProvider::AuthorizationStatus;

// A Qt position source that answers one-shot requests the way the test sets up, at once,
// from inside requestUpdate(), as some backends do.
class ScriptedSource final : public QGeoPositionInfoSource {
    Q_OBJECT

public:
    using QGeoPositionInfoSource::QGeoPositionInfoSource;

    std::optional<QGeoCoordinate> answer;  // else fails with `failure`
    Error failure = AccessError;
    // Counts startUpdates() calls, so that a test can tell a single request from continuous
    // tracking.
    int continuousStarts = 0;

    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override
    {
        return AllPositioningMethods;
    }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override { ++continuousStarts; }
    void stopUpdates() override {}
    void requestUpdate(int) override
    {
        // The fix carries a current time because Qt treats a position without a valid timestamp as
        // invalid. The error signal is named through the base class since the error() override
        // above hides it.
        if (answer)
            emit positionUpdated(QGeoPositionInfo(*answer, QDateTime::currentDateTimeUtc()));
        else
            emit QGeoPositionInfoSource::error(failure);
    }
};

// The positions of the first fix a spy on positionsUpdated saw.
std::vector<Coordinate> firstFix(const QSignalSpy& fixes)
{
    // The first at() picks the emission and the second its first argument. The spy must already
    // hold a signal, so callers wait before calling this.
    return fixes.at(0).at(0).value<std::vector<Coordinate>>();
}

class PositionProvidersTest : public QObject {
    Q_OBJECT

private slots:
    // The spies store signal arguments as QVariant, which needs the vector type known to the
    // meta-type system.
    void initTestCase() { qRegisterMetaType<std::vector<Coordinate>>(); }

    void fixedPositionIsAuthorisedAndAnswersLater()
    {
        FixedPositionProvider provider({45.76, 4.83});
        QCOMPARE(provider.authorizationStatus(), Status::authorizedWhenInUse);
        QSignalSpy fixes(&provider, &PositionProvider::positionsUpdated);

        provider.requestLocation();
        // Checked before the event loop runs, so a provider that emitted from inside
        // requestLocation() would fail here. wait() counts only signals that come after it starts.
        QCOMPARE(fixes.count(), 0);
        QVERIFY(fixes.wait());
        QVERIFY(firstFix(fixes) == (std::vector<Coordinate>{{45.76, 4.83}}));
    }

    void noQtSourceMeansDenied()
    {
        // The cast gives the null a type, so that the constructor taking a source is the one
        // called.
        QtPositionProvider provider(static_cast<QGeoPositionInfoSource*>(nullptr));
        QCOMPARE(provider.authorizationStatus(), Status::denied);
        QSignalSpy failures(&provider, &PositionProvider::failed);
        provider.requestLocation();
        // A request without a source must still end in failed(), or a caller would wait for an
        // answer forever.
        QVERIFY(failures.wait());
    }

    void qtSourceGivesOneFixAfterTheRequestReturns()
    {
        auto* source = new ScriptedSource(nullptr);
        source->answer = QGeoCoordinate(43.6, 1.44);
        QtPositionProvider provider(source);
        QCOMPARE(provider.authorizationStatus(), Status::authorizedWhenInUse);
        QSignalSpy fixes(&provider, &PositionProvider::positionsUpdated);

        provider.requestLocation();
        // The source has already emitted its position by now, inside requestUpdate(), so a count
        // of zero shows that the provider holds the answer back.
        QCOMPARE(fixes.count(), 0);
        QVERIFY(fixes.wait());
        QVERIFY(firstFix(fixes) == (std::vector<Coordinate>{{43.6, 1.44}}));
        QCOMPARE(source->continuousStarts, 0);
    }

    void refusedAccessTurnsToDenied()
    {
        // With no answer set, the source falls back to its default failure, AccessError.
        auto* source = new ScriptedSource(nullptr);
        QtPositionProvider provider(source);
        QSignalSpy authorizationChanges(&provider, &PositionProvider::authorizationChanged);
        QSignalSpy failures(&provider, &PositionProvider::failed);

        provider.requestLocation();
        QVERIFY(failures.wait());
        // There is no second wait, so the change of authorization must have been emitted by the
        // time the failure has been received.
        QCOMPARE(authorizationChanges.count(), 1);
        QCOMPARE(provider.authorizationStatus(), Status::denied);
    }

    void otherErrorsOnlyFail()
    {
        auto* source = new ScriptedSource(nullptr);
        // An error that says nothing about permission: the request fails, but the status stays
        // authorized so that later requests remain possible.
        source->failure = QGeoPositionInfoSource::ClosedError;
        QtPositionProvider provider(source);
        QSignalSpy authorizationChanges(&provider, &PositionProvider::authorizationChanged);
        QSignalSpy failures(&provider, &PositionProvider::failed);

        provider.requestLocation();
        QVERIFY(failures.wait());
        QCOMPARE(authorizationChanges.count(), 0);
        QCOMPARE(provider.authorizationStatus(), Status::authorizedWhenInUse);
    }
};

}  // namespace daruvel::test

QTEST_GUILESS_MAIN(daruvel::test::PositionProvidersTest)
#include "position_providers_test.moc"
