/*
 * Feeds the list of alerts to the screen and carries out its edits on the alert database. Once the
 * database is open, edits and reloads go through change(), which applies the edit and then rereads
 * the alerts and their watched stations, so the rows shown follow what is stored. Drafts made here
 * save through callbacks that use this object, so it must still exist when they are saved.
 */
#include "ui/alerts/alerts_screen_model.hpp"

#include "alerts/alert_stations.hpp"
#include "ui/shared/to_qstring.hpp"

namespace daruvel {

namespace {

QString kindText(const AlertRule& rule)
{
    // The index follows the order of the alternatives in AlertRule, so reordering them would give
    // wrong texts without a compile error.
    switch (rule.index()) {
        case 0: return QStringLiteral("Prix à une station");
        case 1: return QStringLiteral("Prix autour d'un lieu");
        default: return QStringLiteral("Fin de rupture");
    }
}

const QString unreadable = QStringLiteral("Les alertes sont inaccessibles : ");
const QString unsaved = QStringLiteral("Alerte non enregistrée : ");

QString failureText(const QString& failing, const std::exception& failure)
{
    return failing + toQString(failure.what());
}

bool validRow(int row, std::size_t count)
{
    // A row comes in as a signed int, so a negative one is ruled out before the unsigned
    // comparison. With 3 alerts, rows 0 to 2 pass.
    return row >= 0 && static_cast<std::size_t>(row) < count;
}

}  // namespace

AlertsScreenModel::AlertsScreenModel(const std::optional<std::filesystem::path>& dataDirectory,
                                     const StationStore& store, StationStore::Now now,
                                     QObject* parent)
    : QObject(parent), dataDirectory_(dataDirectory), store_(store), now_(std::move(now))
{
    if (!dataDirectory) return;
    try {
        database_ = std::make_unique<AlertDatabase>(*dataDirectory);
        readAlerts();
    } catch (const std::exception& failure) {
        // A database that opens but cannot be read is dropped too. change() then returns before it
        // clears error_, so the reason stays on screen through later reloads.
        database_.reset();
        error_ = failureText(unreadable, failure);
    }
}

QVariantList AlertsScreenModel::rows() const
{
    // One time is taken for all rows, so that their ages are measured from the same moment.
    const Timestamp now = now_();
    QVariantList rows;
    for (const Alert& alert : alerts_) {
        rows.append(QVariant::fromValue(AlertRow{
            .id = alert.id,
            .kindText = kindText(alert.rule),
            .title = toQString(alertTitle(alert.rule, watched_)),
            .stateText = toQString(alertStateText(alert.state, now)),
            .fired = alert.state.lastFiring.has_value(),
            .editable = thresholdOf(alert.rule).has_value()}));
    }
    return rows;
}

void AlertsScreenModel::reload()
{
    // With an empty edit, change() only rereads the list.
    if (const auto failure = change([] {}, unreadable)) error_ = *failure;
    emit changed();
}

// Returns the failure text rather than storing it, so that each caller decides where it shows: a
// draft puts it in its own form, while reload and remove put it in error_. An earlier error is
// cleared only after both the edit and the reread have worked.
template <class Change>
std::optional<QString> AlertsScreenModel::change(Change&& apply, const QString& failing)
{
    if (!database_) return std::nullopt;
    try {
        apply();
        readAlerts();
        error_.clear();
    } catch (const std::exception& failure) {
        return failureText(failing, failure);
    }
    return std::nullopt;
}

void AlertsScreenModel::readAlerts()
{
    alerts_ = database_->all();
    // Worked out from the alerts just read, so it has to come second.
    watched_ = watchedStations(alerts_, *dataDirectory_);
}

AlertDraft::Save AlertsScreenModel::saveNew()
{
    return [this](const AlertRule& rule) {
        auto failure = change([&] { database_->addUnlessPresent(rule); }, unsaved);
        emit changed();
        return failure;
    };
}

AlertDraft* AlertsScreenModel::draftFor(const QVariant& station)
{
    // The null result covers both a missing database and a QML value that holds no station.
    if (!database_ || !station.canConvert<Station>()) return nullptr;
    return AlertDraft::forStation(station.value<Station>(), store_.filters().fuel, saveNew());
}

AlertDraft* AlertsScreenModel::thresholdDraft(int row)
{
    if (!validRow(row, alerts_.size())) return nullptr;
    const Alert& alert = alerts_[static_cast<std::size_t>(row)];
    const auto below = thresholdOf(alert.rule);
    if (!below) return nullptr;
    // The callback keeps the id, not the row or the reference: change() replaces alerts_, and by
    // the time the form is saved the row may hold another alert.
    const std::int64_t id = alert.id;
    return new AlertDraft(QStringLiteral("Modifier l'alerte"),
                          toQString(alertTitle(alert.rule, watched_)), alert.rule, below,
                          std::nullopt, std::nullopt, [this, id](const AlertRule& rule) {
                              // The draft was given a rule with a threshold and no restock rule,
                              // so the rule it saves has a threshold to read.
                              auto failure = change(
                                  [&] { database_->setBelow(id, *thresholdOf(rule)); }, unsaved);
                              emit changed();
                              return failure;
                          });
}

void AlertsScreenModel::remove(int row)
{
    if (!validRow(row, alerts_.size())) return;
    // Copied out before the edit, since the reread inside change() replaces the list this row
    // points into.
    const std::int64_t id = alerts_[static_cast<std::size_t>(row)].id;
    if (const auto failure = change([&] { database_->remove(id); }, unreadable))
        error_ = *failure;
    emit changed();
}

}  // namespace daruvel
