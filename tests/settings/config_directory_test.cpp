/*
 * These tests cover how the settings folder is chosen, in two separate steps. configDirectory is
 * given its sources as plain values, so the order of preference is tested from a table without
 * touching the process. ConfigEnvironment::fromProcess reads the real variables, so that test
 * changes them through ScopedVariable, which restores them when the scope ends.
 */
#include "settings/config_directory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace daruvel {
namespace {

using std::filesystem::path;

// Sets or clears a variable for one scope, then puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    // An empty old_ means the variable was not set before, so it is removed again and not left as
    // an empty string.
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used
    // below do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ConfigDirectory, PicksTheFirstUsableSource)
{
    // Sources are tried in the order explicit folder, daruvelFolder, xdgHome, home. The first two
    // are used as they are, even when relative, while xdgHome gains /daruvel and home gains
    // /.config/daruvel. With nothing usable the result is nullopt.
    const struct {
        std::optional<path> explicitDirectory;
        ConfigEnvironment environment;
        std::optional<path> expected;
    } cases[] = {
        {"/opt/profile", {"/env", "/xdg", "/home/ana"}, "/opt/profile"},
        {"", {"/env", "/xdg", "/home/ana"}, "/env"},
        {std::nullopt, {"/env", "/xdg", "/home/ana"}, "/env"},
        {std::nullopt, {"relative/env", "/xdg", "/home/ana"}, "relative/env"},
        {std::nullopt, {std::nullopt, "/xdg", "/home/ana"}, "/xdg/daruvel"},
        {std::nullopt, {"", "/xdg", "/home/ana"}, "/xdg/daruvel"},
        // A relative or empty XDG_CONFIG_HOME is ignored.
        {std::nullopt, {std::nullopt, "xdg", "/home/ana"}, "/home/ana/.config/daruvel"},
        {std::nullopt, {std::nullopt, "", "/home/ana"}, "/home/ana/.config/daruvel"},
        {std::nullopt, {std::nullopt, std::nullopt, "/home/ana"}, "/home/ana/.config/daruvel"},
        {std::nullopt, {std::nullopt, "xdg", std::nullopt}, std::nullopt},
        {std::nullopt, {std::nullopt, std::nullopt, ""}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(configDirectory(c.explicitDirectory, c.environment), c.expected)
            << c.explicitDirectory.value_or("(none)") << " "
            << c.environment.daruvelFolder.value_or("(none)") << " "
            << c.environment.xdgHome.value_or("(none)");
    }
}

TEST(ConfigEnvironment, ReadsTheProcessEnvironmentWithEmptyMeaningUnset)
{
    // Set but empty must read as nullopt, the same as a variable that is not there.
    const ScopedVariable daruvel("DARUVEL_CONFIG_DIR", "");
    const ScopedVariable xdg("XDG_CONFIG_HOME", "/xdg");
    {
        const ScopedVariable home("HOME", "/home/ana");
        EXPECT_EQ(ConfigEnvironment::fromProcess(),
                  (ConfigEnvironment{std::nullopt, "/xdg", "/home/ana"}));
    }
    // With no HOME the password database still knows a home folder.
    const ScopedVariable home("HOME", nullptr);
    EXPECT_TRUE(ConfigEnvironment::fromProcess().home.has_value());
}

}  // namespace
}  // namespace daruvel
