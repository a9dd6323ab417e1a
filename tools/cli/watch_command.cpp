#include "cli/watch_command.hpp"

#include "alerts/alert_database.hpp"
#include "cli/alert_json.hpp"
#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "cli/json_output.hpp"
#include "cli/local_database.hpp"
#include "cli/option_checks.hpp"
#include "cli/terminal_text.hpp"
#include "notify/desktop_notifier.hpp"

#include <iostream>
#include <thread>

namespace daruvel::cli {

WatchCommand::WatchCommand(CLI::App& app)
{
    watch_ = app.add_subcommand("watch", "Vérifier les alertes et dire celles qui se déclenchent");
    watch_->footer(
        "Exemple :\n  daruvel-cli watch --once --notify\n  daruvel-cli watch --interval 60\n\n"
        "Codes de sortie : 0 fait, 1 échec du flux ou de la base, 2 argument invalide.");
    auto* once = watch_->add_flag("--once", once_, "Une seule vérification, tout de suite");
    watch_->add_flag("--json", json_, "Un document JSON par vérification");
    watch_->add_flag("--notify", notify_, "Une notification du bureau par alerte déclenchée");
    watch_
        ->add_option("--interval", intervalMinutes_, "Minutes entre deux vérifications")
        ->capture_default_str()
        ->check(within({minIntervalMinutes, 1440, true, "min"}))
        ->excludes(once);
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
        check(api, *directory, std::chrono::system_clock::now());
        std::this_thread::sleep_for(std::chrono::minutes(intervalMinutes_));
    }
}

int WatchCommand::check(const FuelAPI& api, const std::filesystem::path& directory,
                        Timestamp now) const
{
    try {
        auto database = openLocalDatabase<AlertDatabase>(directory);
        if (!database) return exitFeedFailure;
        FuelApiAlertFeed feed(api, {});
        const auto checked = checkAlerts(database->all(), feed, now);
        if (!checked) {
            std::cerr << checked.error().message() << '\n';
            return exitFeedFailure;
        }
        database->saveStates(checked->alerts);
        report(now, checked->fired);
        if (notify_) return notify(checked->fired);
    } catch (const SqliteError& error) {
        std::cerr << "Base locale inutilisable : " << error.what() << '\n';
        return exitFeedFailure;
    }
    return exitOk;
}

void WatchCommand::report(Timestamp now, std::span<const FiredAlert> fired) const
{
    if (json_) {
        std::cout << dump(checkJson(now, fired)) << '\n' << std::flush;
        return;
    }
    for (const FiredAlert& one : fired) {
        std::cout << "Alerte " << one.alert.id << " : " << firingHeadline(one) << " · "
                  << terminalSafe(stationPlace(one.station)) << " ("
                  << terminalSafe(alertTitle(one.alert.rule)) << ")\n";
    }
    std::cout << std::flush;
}

int WatchCommand::notify(std::span<const FiredAlert> fired) const
{
    std::vector<DesktopNotification> notifications;
    for (const FiredAlert& one : fired) {
        // One line each, so that no outside text adds a line of its own.
        notifications.push_back({firingHeadline(one),
                                 terminalSafe(stationPlace(one.station)) + "\n" +
                                     terminalSafe(alertTitle(one.alert.rule)),
                                 one.station.id});
    }
    if (const auto problem = notifyDesktop(notifications, notificationPatience)) {
        std::cerr << *problem << '\n';
        return exitFeedFailure;
    }
    return exitOk;
}

}  // namespace daruvel::cli
