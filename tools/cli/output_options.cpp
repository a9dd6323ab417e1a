/*
 * Adds --json and --limit to a command; CLI11 writes into the caller's struct while parsing, so
 * the struct must still exist then.
 */
#include "cli/output_options.hpp"

#include "cli/option_checks.hpp"

namespace daruvel::cli {

void addOutputOptions(CLI::App& command, OutputOptions& output)
{
    command.add_flag("--json", output.json, "Un document JSON au lieu du tableau");
    command.add_option("--limit", output.rowLimit, "Lignes du tableau (0 : toutes)")
        ->capture_default_str()
        ->check(within(rowLimitRange));
}

}  // namespace daruvel::cli
