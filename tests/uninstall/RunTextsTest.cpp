// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The run's texts: placeholders filled once, and every text the run shows asked of its window.
#include "uninstall/RunTexts.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using tarnwick::RunTexts;

TEST(RunTexts, formatFillsEachPlaceholderOnceInOnePass)
{
    const RunTexts english;
    struct Case
    {
        const char *pattern;
        std::initializer_list<std::string_view> args;
        std::string expected;
    };
    const Case cases[] = {
        {"Finished Removing %1.", {"Tarnwick"}, "Finished Removing Tarnwick."},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // A value holding a placeholder stays as it is.
        {"File %1 of %2", {"%2", "T"}, "File %2 of T"},
        {"100% of %1", {"it"}, "100% of it"},
        // A placeholder with no value, and a lone % at the end, stay.
        {"%1 and %3", {"a"}, "a and %3"},
        {"ends in %", {"x"}, "ends in %"},
        {"no placeholder", {}, "no placeholder"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(english.format(c.pattern, c.args), c.expected) << c.pattern;
}

/// A language of its own: each text its table knows, the English for any other.
class TableTexts : public RunTexts
{
public:
    explicit TableTexts(std::map<std::string, std::string> table) : words(std::move(table)) { }
    std::string translated(const char *english) const override
    {
        const auto found = words.find(english);
        return found == words.end() ? english : found->second;
    }

private:
    std::map<std::string, std::string> words;
};

TEST(RunTexts, formatFillsTheTranslatedPattern)
{
    const TableTexts german(
        std::map<std::string, std::string>{{"Finished Removing %1.", "%1 wurde entfernt."}});
    EXPECT_EQ(german.format("Finished Removing %1.", {"T"}), "T wurde entfernt.");
    EXPECT_EQ(german.format("Now Removing File %1...", {"a"}), "Now Removing File a...");
}

} // namespace
