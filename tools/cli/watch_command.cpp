/*
 * Checks the saved alerts against the feed, once or at an interval, and reports those that fire.
 * Each check reads the alerts, evaluates them, then saves the new states before anything is
 * reported, so that of several processes watching the same database only the one whose save
 * succeeds reports a firing. A firing that could not be delivered is put back for a later check.
 * Alerts and station names come from the same data directory.
 */
#include "cli/watch_command.hpp"

#include "alerts/alert_database.hpp"
#include "cli/alert_json.hpp"
#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "cli/help_footer.hpp"
#include "cli/json_output.hpp"
#include "cli/local_database.hpp"
#include "cli/option_checks.hpp"
#include "cli/terminal_text.hpp"
#include "notify/desktop_notifier.hpp"
#include "storage/station_name_database.hpp"

#include <algorithm>
#include <iostream>
#include <set>
#include <thread>

namespace daruvel::cli {

WatchCommand::WatchCommand(CLI::App& app)
{
    watch_ = app.add_subcommand("watch", "Vérifier les alertes et dire celles qui se déclenchent");
    watch_->footer(
        helpFooter("  daruvel-cli watch --once --notify\n  daruvel-cli watch --interval 60",
                   "échec du flux ou de la base"));
    auto* once = watch_->add_flag("--once", once_, "Une seule vérification, tout de suite");
    watch_->add_flag("--json", json_, "Un document JSON par vérification");
    watch_->add_flag("--notify", notify_, "Une notification du bureau par alerte déclenchée");
    watch_
        ->add_option("--interval", intervalMinutes_, "Minutes entre deux vérifications")
        ->capture_default_str()
        ->check(within({minIntervalMinutes, 1440, true, "min"}))
        ->excludes(once);
    // A fixed instant goes with a single check only; the repeating loop reads the clock each time.
    watch_->add_option("--now", now_, "Instant de la vérification RFC 3339")->needs(once);
}

int WatchCommand::run(const FuelAPI& api, LocalDatabase& local) const
{
    const auto& directory = local.directory();
    if (!directory)
        return usageError("dossier de données inconnu : --data-dir, DARUVEL_DATA_DIR ou HOME");
    const auto now = commandNow(now_);
    if (!now) return exitUsage;
    if (once_) return check(api, *directory, *now);
    for (;;) {
        // The status is dropped on purpose of the loop: a check that fails prints its error and
        // the next one still runs after the interval.
        check(api, *directory, std::chrono::system_clock::now());
        std::this_thread::sleep_for(std::chrono::minutes(intervalMinutes_));
    }
}

namespace {

// Saves what the check saw of each alert unless another check changed it meanwhile; returns
// the firings this process claimed, which it alone reports.
std::vector<FiredAlert> claimFirings(AlertDatabase& database, std::span<const Alert> read,
                                     AlertCheckResult checked)
{
    // `read` and `checked.alerts` are matched by index, so both must hold the same alerts in the
    // same order. `replaceState` receives the state that was read along with the new one, and its
    // result tells whether this process made the change.
    std::set<std::int64_t> saved;
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (database.replaceState(read[i].id, read[i].state, checked.alerts[i].state))
            saved.insert(read[i].id);
    }
    std::erase_if(checked.fired,
                  [&](const FiredAlert& one) { return !saved.contains(one.alert.id); });
    // The explicit move is needed because a member of a parameter is not moved from implicitly.
    return std::move(checked.fired);
}

// Arms a claimed alert again as it was read, so that the next check reports its firing.
void giveBack(AlertDatabase& database, std::span<const Alert> read, const FiredAlert& fired)
{
    // The id is found because `claimFirings` keeps only firings whose ids came from `read`.
    const auto before = std::ranges::find(read, fired.alert.id, &Alert::id);
    AlertState pending = before->state;
    // Only the check time is kept from the firing; the rest goes back to what it was before. The
    // fired state is passed as the expected one.
    pending.checkedAt = fired.alert.state.checkedAt;
    database.replaceState(fired.alert.id, fired.alert.state, pending);
    std::cerr << "Alerte " << fired.alert.id
              << " non signalée : elle le sera à la prochaine vérification\n";
}

// The stations that fired carry their OpenStreetMap names into the lines and notifications;
// without the names table they read well by their address.
void nameStations(std::vector<FiredAlert>& fired, const std::filesystem::path& directory)
{
    if (fired.empty()) return;
    // Names are an addition to the report, so a failure here must not lose firings that are
    // already claimed.
    try {
        StationNameDatabase names(directory);
        for (FiredAlert& one : fired) names.applyStoredNames({&one.station, 1});
    } catch (const std::exception&) {
    }
}

std::vector<DesktopNotification> notificationsOf(std::span<const FiredAlert> fired)
{
    // Built in the order of `fired`, one for one; `deliver` relies on this to match accepted
    // notifications to alerts.
    std::vector<DesktopNotification> notifications;
    for (const FiredAlert& one : fired) {
        // One line each, so that no outside text adds a line of its own.
        notifications.push_back({firingHeadline(one),
                                 terminalSafe(one.station.placeLine()) + "\n" +
                                     terminalSafe(alertTitle(one.alert.rule)),
                                 one.station.id});
    }
    return notifications;
}

}  // namespace

int WatchCommand::check(const FuelAPI& api, const std::filesystem::path& directory,
                        Timestamp now) const
{
    try {
        auto database = openLocalDatabase<AlertDatabase>(directory);
        if (!database) return exitFeedFailure;
        FuelApiAlertFeed feed(api, {});
        const std::vector<Alert> read = database->all();
        // On failure nothing has been saved yet, so the alerts stay as they were read.
        auto checked = checkAlerts(read, feed, now);
        if (!checked) {
            std::cerr << checked.error().message() << '\n';
            return exitFeedFailure;
        }
        auto claimed = claimFirings(*database, read, std::move(checked).value());
        nameStations(claimed, directory);
        // Runs inside the `try`, so a database error while giving alerts back is also reported
        // below.
        return deliver(*database, read, now, claimed);
    } catch (const SqliteError& error) {
        std::cerr << "Base locale inutilisable : " << error.what() << '\n';
        return exitFeedFailure;
    }
}

int WatchCommand::deliver(AlertDatabase& database, std::span<const Alert> read, Timestamp now,
                          std::span<const FiredAlert> claimed) const
{
    // Without notifications the printed output is the delivery, so if writing it fails every
    // claimed alert is given back.
    if (!notify_) {
        if (report(now, claimed)) return exitOk;
        std::cerr << "Sortie impossible à écrire\n";
        for (const FiredAlert& one : claimed) giveBack(database, read, one);
        return exitFeedFailure;
    }
    int status = exitOk;
    notifyDesktop(notificationsOf(claimed), notificationPatience,
                  [&](const NotificationDelivery& delivery) {
                      if (delivery.problem) {
                          std::cerr << *delivery.problem << '\n';
                          status = exitFeedFailure;
                      }
                      // Accepted notifications are counted from the front. With 5 claimed and 3
                      // accepted, the last 2 are given back and the first 3 are printed.
                      for (const FiredAlert& one : claimed.subspan(delivery.accepted))
                          giveBack(database, read, one);
                      // A failed write changes only the status here: these alerts already reached
                      // the desktop, and giving them back would announce them twice.
                      if (!report(now, claimed.first(delivery.accepted))) status = exitFeedFailure;
                  });
    return status;
}

bool WatchCommand::report(Timestamp now, std::span<const FiredAlert> fired) const
{
    // A JSON document is written even when nothing fired, whereas the text form then prints
    // nothing.
    if (json_) {
        std::cout << dump(checkJson(now, fired)) << '\n' << std::flush;
        return !std::cout.fail();
    }
    for (const FiredAlert& one : fired) {
        std::cout << "Alerte " << one.alert.id << " : " << firingHeadline(one) << " · "
                  << terminalSafe(one.station.placeLine()) << " ("
                  << terminalSafe(alertTitle(one.alert.rule)) << ")\n";
    }
    // Flushing before the test brings out write errors that buffering would hide, and lets a
    // reader on a pipe see each check as it happens.
    std::cout << std::flush;
    return !std::cout.fail();
}

}  // namespace daruvel::cli
