// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "uninstall/Trailer.h"
#include "tests/uninstall/TestScramble.h"
#include "uninstall/UninstallError.h"

#include <gtest/gtest.h>

using tarnwick::Descramble;
using tarnwick::ErrorNumber;
using tarnwick::UninstallError;

namespace {

// Checks the trailer in both directions: Descramble has to undo what testscramble::scramble made,
// and makeTrailer has to give the same bytes as testscramble::trailer. Decoding runs from the last
// byte to the first, subtracting the seed and then the plain code just found, and a result outside
// 0 to 255 is an error. Descramble writes the plain text into its argument, so the tests look at
// both the returned value and the argument afterwards. The tables hold raw fields built by bytes,
// and errorOf turns an expected exception into its number.
std::string bytes(std::initializer_list<int> codes)
{
    std::string out;
    for (int c : codes)
        out.push_back(static_cast<char>(c));
    return out;
}

// Runs the call for its exception alone. An exception of another type is not caught here and fails
// the test by itself.
ErrorNumber errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const UninstallError &e) {
        return e.number();
    }
    ADD_FAILURE() << "no UninstallError thrown";
    return ErrorNumber{};
}

struct RoundTrip
{
    const char *name;
    std::string value;
    // The padded length: 50 for a title, 30 for a folder.
    std::size_t field;
};

class DescrambleRoundTrip : public testing::TestWithParam<RoundTrip>
{
};

TEST_P(DescrambleRoundTrip, givesBackThePaddedValueAndLeavesItInTheArgument)
{
    const RoundTrip &c = GetParam();
    std::string padded = c.value;
    padded.resize(c.field, '\r');
    std::string text = testscramble::scramble(c.value, c.field);
    EXPECT_EQ(Descramble(text), padded);
    EXPECT_EQ(text, padded);
    // Uses the argument and not the returned value, as a caller may after decoding. None of the
    // values holds a carriage return, so dropping them takes away the padding alone.
    EXPECT_EQ(tarnwick::removeCarriageReturns(text), c.value);
}

// The full values leave no padding, so their last character is stored with the seed. Two "~" side
// by side make 126 + 126 = 252, still within a byte. The zero codes show that a zero byte is
// content and does not end the text.
INSTANTIATE_TEST_SUITE_P(Values, DescrambleRoundTrip,
    testing::Values(RoundTrip{"empty_title", "", 50}, RoundTrip{"empty_folder", "", 30},
        RoundTrip{"full_title", std::string(25, '~') + std::string(25, 'A'), 50},
        RoundTrip{"full_folder", "Tarnwick/support/records-00001", 30},
        RoundTrip{"fifty_plain", "Tarnwick - A Two-Player Tank Duel For The Desktop", 50},
        RoundTrip{"punctuation", "It's \"the\" $game; & `more`", 50},
        RoundTrip{"zero_codes", std::string(10, '\0'), 30}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(Descramble, decodesAHandWorkedField)
{
    // "A" in a field of 3: plain 65 13 13, stored 65+13, 13+13, 13+73.
    std::string text = bytes({78, 26, 86});
    // From the right: 86 - 73 = 13, 26 - 13 = 13, 78 - 13 = 65, which is "A".
    EXPECT_EQ(Descramble(text), "A\r\r");
    std::string empty;
    EXPECT_EQ(Descramble(empty), "");
}

struct OutOfRange
{
    const char *name;
    std::string text;
    std::int16_t seed;
};

class DescrambleOutOfRange : public testing::TestWithParam<OutOfRange>
{
};

TEST_P(DescrambleOutOfRange, failsAndLeavesTheArgumentAsItWas)
{
    const OutOfRange &c = GetParam();
    std::string text = c.text;
    EXPECT_EQ(errorOf([&] { Descramble(text, c.seed); }), ErrorNumber::trailerDamaged);
    // In "after_valid_steps" three bytes decode before 20 - 65 falls below zero, and none of that
    // partial result may show in the argument.
    EXPECT_EQ(text, c.text);
}

// The failing steps are 72 - 73 = -1, then 5 - 17 = -12 after 90 - 73 = 17, and 255 + 1 = 256 with
// the negative seed, which is the only way past the upper end.
INSTANTIATE_TEST_SUITE_P(Steps, DescrambleOutOfRange,
    testing::Values(OutOfRange{"last_below_seed", bytes({72}), 73},
        OutOfRange{"middle_below_zero", bytes({5, 90}), 73},
        OutOfRange{"after_valid_steps", bytes({10, 20, 78, 26, 86}), 73},
        OutOfRange{"above_255", bytes({255}), -1},
        OutOfRange{"all_zero_bytes", std::string(50, '\0'), 73}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(Descramble, takesAtMost32767Characters)
{
    // Plain zeros: every stored code is 0 except the last, which is the seed.
    std::string longest = testscramble::scramble(std::string(32767, '\0'), 32767);
    EXPECT_EQ(Descramble(longest), std::string(32767, '\0'));
    // One character more, and still a field that would decode, so the length alone must cause the
    // error. 32767 is the largest signed 16-bit number.
    std::string tooLong = testscramble::scramble(std::string(32768, '\0'), 32768);
    EXPECT_EQ(errorOf([&] { Descramble(tooLong); }), ErrorNumber::textTooLong);
}

TEST(MakeTrailer, matchesTheTestScrambleFolderFirst)
{
    EXPECT_EQ(
        tarnwick::makeTrailer("Tarnwick", "support"), testscramble::trailer("Tarnwick", "support"));
    EXPECT_EQ(tarnwick::makeTrailer("", ""), testscramble::trailer("", ""));
    const std::string fullTitle(50, 'x');
    const std::string fullFolder(30, 'y');
    EXPECT_EQ(
        tarnwick::makeTrailer(fullTitle, fullFolder), testscramble::trailer(fullTitle, fullFolder));
    // A seed other than the default must reach both fields, since each starts its own sum at its
    // right end.
    EXPECT_EQ(tarnwick::makeTrailer("T", "F", 20), testscramble::trailer("T", "F", 20));
}

struct Rejected
{
    const char *name;
    std::string title;
    std::string folder;
    const char *mentions;
};

class MakeTrailerRejects : public testing::TestWithParam<Rejected>
{
};

TEST_P(MakeTrailerRejects, aValueThatDoesNotFitWithAClearMessage)
{
    const Rejected &c = GetParam();
    try {
        tarnwick::makeTrailer(c.title, c.folder);
        // Needed because without an exception the catch block is skipped, and the test would pass
        // with nothing checked.
        FAIL() << "accepted";
    } catch (const UninstallError &e) {
        EXPECT_EQ(e.number(), ErrorNumber::valueDoesNotFit);
        EXPECT_NE(e.description().find(c.mentions), std::string::npos) << e.description();
    }
}

// The sums that do not fit a byte: 240 + 32 = 272 for two neighbours, 243 + 13 = 256 against the
// padding, 192 + 73 = 265 for the fiftieth character, which has only the seed to its right, and 98
// + 254 = 352 in the folder.
INSTANTIATE_TEST_SUITE_P(Values, MakeTrailerRejects,
    testing::Values(Rejected{"title_51", std::string(51, 'a'), "", "title"},
        Rejected{"folder_31", "", std::string(31, 'a'), "folder"},
        Rejected{"neighbours_over_255", "\xF0 ", "", "characters 1 and 2"},
        Rejected{"before_padding", "\xF3", "", "sum to 256"},
        Rejected{"last_with_seed", std::string(49, '\x01') + "\xC0", "", "seed"},
        Rejected{"folder_sum", "", "ab\xFE", "folder"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(MakeTrailer, acceptsASumOfExactly255)
{
    // 242 beside the carriage-return padding sums to 255, the largest code a byte holds.
    std::string field = tarnwick::makeTrailer("\xF2", "").substr(30);
    // The first byte of the title field, which begins after the 30 folder bytes: 242 + 13 = 255.
    EXPECT_EQ(static_cast<unsigned char>(field[0]), 255);
    EXPECT_EQ(tarnwick::removeCarriageReturns(Descramble(field)), "\xF2");
}

} // namespace
