/*
 * Turns a CLI11 exception into a French sentence. parseErrorText picks a branch by the exception's
 * class, and the helpers cut option names and values out of the English message. They depend on
 * CLI11's wording, so a message they don't recognise gets a vaguer sentence instead.
 */
#include "cli/parse_error_text.hpp"

#include <optional>
#include <string_view>

namespace daruvel::cli {
namespace {

// The two parts of `text` around the first `separator`; absent when it has none.
std::optional<std::pair<std::string, std::string>> split(std::string_view text,
                                                         std::string_view separator)
{
    // "--x = abc" split at " = " gives "--x" and "abc"; a second separator would stay in the
    // second part.
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    return std::pair{std::string(text.substr(0, at)),
                     std::string(text.substr(at + separator.size()))};
}

std::optional<std::string> after(std::string_view text, std::string_view prefix)
{
    if (!text.starts_with(prefix)) return std::nullopt;
    return std::string(text.substr(prefix.size()));
}

std::string required(std::string_view message, const std::vector<std::string>& unparsed)
{
    // Subcommands are tested first, since "A subcommand is required" would also match the option
    // test below and give "A subcommand est requis".
    if (message.starts_with("A subcommand") || message.find("subcommands") != message.npos) {
        if (!unparsed.empty()) return "commande inconnue « " + unparsed.front() + " »";
        return "une sous-commande est requise";
    }
    if (const auto option = split(message, " is required")) return option->first + " est requis";
    return "un argument requis manque";
}

std::string conversion(std::string_view message)
{
    // "Could not convert: --x = abc" becomes "--x : valeur illisible « abc »".
    if (const auto rest = after(message, "Could not convert: ")) {
        if (const auto parts = split(*rest, " = "))
            return parts->first + " : valeur illisible « " + parts->second + " »";
    }
    // Without that prefix, the part before the colon is taken as a flag that was given a value.
    if (const auto flag = split(message, ": ")) return flag->first + " ne prend pas de valeur";
    return "valeur illisible";
}

std::string mismatch(std::string_view message)
{
    // "Expected exactly 1 arguments to --x, got 2" loses its prefix, then its count, then its
    // tail, which leaves "--x".
    if (const auto rest = after(message, "Expected ")) {
        if (const auto parts = split(*rest, " arguments to ")) {
            if (const auto name = split(parts->second, ", got"))
                return name->first + " : nombre de valeurs incorrect";
        }
    }
    if (const auto parts = split(message, ": ")) return parts->first + " : valeur manquante";
    return "nombre de valeurs incorrect";
}

}  // namespace

std::string parseErrorText(const CLI::ParseError& error, const std::vector<std::string>& unparsed)
{
    // The view borrows the exception's own text, so it is valid only while the exception lives.
    const std::string_view message = error.what();
    // The program's own checks speak French already.
    if (dynamic_cast<const CLI::ValidationError*>(&error)) return std::string(message);
    if (dynamic_cast<const CLI::RequiredError*>(&error)) return required(message, unparsed);
    if (dynamic_cast<const CLI::ConversionError*>(&error)) return conversion(message);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) return mismatch(message);
    // From here on, a message that doesn't split as expected falls through to the generic sentence
    // at the end.
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        if (const auto extras = split(message, "expected: "))
            return "argument inattendu : " + extras->second;
    }
    if (dynamic_cast<const CLI::RequiresError*>(&error)) {
        if (const auto pair = split(message, " requires "))
            return pair->first + " ne va qu'avec " + pair->second;
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&error)) {
        if (const auto pair = split(message, " excludes "))
            return pair->first + " et " + pair->second + " ne vont pas ensemble";
    }
    return "arguments illisibles";
}

}  // namespace daruvel::cli
