// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
#include "install/core/UninstallerStamp.h"
#include "uninstall/UninstallError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using tarnwick::stampUninstallerCopy;
using tarnwick::UninstallError;

namespace {

// Verifies that stampUninstallerCopy writes a copy of a program followed by two encoded fields of
// fixed width, the folder and then the title, and that a call which throws leaves the install
// folder as it was. The fixture supplies a small fake program and an empty install folder; tests
// stamp it, read the copy back and undo the encoding with decodeField. The seed and widths are
// spelled out here as part of the stored format, so a change of format has to be made here too.
constexpr int knownSeed = 73;
constexpr std::size_t folderField = 30;
constexpr std::size_t titleField = 50;

// Decodes one field from the trailer's rule alone: from the right, each stored code minus the
// plain code to its right, the chain starting at the seed; then the carriage returns dropped.
std::string decodeField(const std::string &stored)
{
    std::string plain(stored.size(), '\0');
    // An int, so that a result outside 0 to 255 is noticed instead of wrapping. The codes 97 98
    // are stored as 195 (97 + 98) and 171 (98 + 73); decoding gives 171 - 73 = 98, then 195 - 98 =
    // 97.
    int right = knownSeed;
    // Compares before it decrements, so index 0 is still visited and an empty field runs no round.
    // A condition of i >= 0 would never end with an unsigned type.
    for (std::size_t i = stored.size(); i-- > 0;) {
        // Without the cast, bytes from 128 up would be negative wherever char is signed.
        right = static_cast<unsigned char>(stored[i]) - right;
        EXPECT_TRUE(right >= 0 && right <= 255) << "position " << i;
        plain[i] = static_cast<char>(right);
    }
    std::erase(plain, '\r');
    return plain;
}

std::string readAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UninstallerStamp : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, and dir
        // can be set only after the call.
        std::string pattern = (fs::temp_directory_path() / "tarnwick-stamp-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        source = dir / "built uninstall";
        // Bytes a text copy would mangle: NUL, CR LF, high bytes.
        program = std::string("\x7f"
                              "ELF\0\0\r\n\xff\x80 body",
            15);
        std::ofstream(source, std::ios::binary) << program;
        fs::permissions(source,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                | fs::perms::others_read | fs::perms::others_exec);
        target = dir / "installed" / "uninstall";
        // Only the folder is made. The tests that expect it to stay empty rely on target not
        // existing yet.
        fs::create_directories(target.parent_path());
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir, source, target;
    // Built with an explicit length of 15, because a plain C string would end at the first NUL,
    // after four bytes.
    std::string program;
};

TEST_F(UninstallerStamp, CopiesTheProgramAndAppendsTheTrailer)
{
    stampUninstallerCopy(source, target, "Tarnwick 1.0.0", "install-record");
    const std::string stamped = readAll(target);
    // 15 + 30 + 50 = 95 bytes. Asserted first because the cuts below, at offsets 15 and 45, depend
    // on it.
    ASSERT_EQ(stamped.size(), program.size() + folderField + titleField);
    EXPECT_EQ(stamped.substr(0, program.size()), program);
    EXPECT_EQ(decodeField(stamped.substr(program.size(), folderField)), "install-record");
    EXPECT_EQ(decodeField(stamped.substr(program.size() + folderField)), "Tarnwick 1.0.0");
    EXPECT_NE(fs::status(target).permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(readAll(source), program) << "the built program must stay unstamped";
}

TEST_F(UninstallerStamp, StampingAgainReplacesRatherThanAppends)
{
    // Had the second call appended to this result, the file would be 175 bytes long instead of 95.
    stampUninstallerCopy(source, target, "Tarnwick 0.9.0", "old");
    stampUninstallerCopy(source, target, "Tarnwick 1.0.0", "install-record");
    const std::string stamped = readAll(target);
    ASSERT_EQ(stamped.size(), program.size() + folderField + titleField);
    EXPECT_EQ(decodeField(stamped.substr(program.size() + folderField)), "Tarnwick 1.0.0");
}

TEST_F(UninstallerStamp, FullFieldsFit)
{
    // Uses both fields to their last byte, leaving no room for padding. The sums stay in range: 84
    // + 84 = 168 for 'T' and 102 + 102 = 204 for 'f'.
    const std::string title(titleField, 'T');
    const std::string folder(folderField, 'f');
    stampUninstallerCopy(source, target, title, folder);
    const std::string stamped = readAll(target);
    EXPECT_EQ(decodeField(stamped.substr(program.size(), folderField)), folder);
    EXPECT_EQ(decodeField(stamped.substr(program.size() + folderField)), title);
}

struct Refusal
{
    const char *name;
    std::string title;
    std::string folder;
};

// Each refusal runs through both tests below, once over an existing file and once into an empty
// folder.
class StampRefusal : public UninstallerStamp, public testing::WithParamInterface<Refusal>
{
};

TEST_P(StampRefusal, LeavesTheInstalledFileAsItWas)
{
    std::ofstream(target, std::ios::binary) << "earlier install";
    EXPECT_THROW(
        stampUninstallerCopy(source, target, GetParam().title, GetParam().folder), UninstallError);
    EXPECT_EQ(readAll(target), "earlier install");
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

TEST_P(StampRefusal, WritesNothingWhereNothingWas)
{
    EXPECT_THROW(
        stampUninstallerCopy(source, target, GetParam().title, GetParam().folder), UninstallError);
    // Covers the target as well as any temporary file, whatever its name.
    EXPECT_TRUE(fs::is_empty(target.parent_path()));
}

INSTANTIATE_TEST_SUITE_P(Values, StampRefusal,
    testing::Values(Refusal{"titleOneTooLong", std::string(titleField + 1, 'T'), "install-record"},
        Refusal{"folderOneTooLong", "Tarnwick 1.0.0", std::string(folderField + 1, 'f')},
        // 0xff + 0xff is past 255.
        Refusal{"titleSumTooLarge", "Tarnwick \xff\xff", "install-record"},
        Refusal{"folderSumTooLarge", "Tarnwick 1.0.0", "rec\xc0\xc0"},
        // A full field's last code meets the seed: 0xc0 + 73 is past 255.
        Refusal{"lastCodePlusSeed", std::string(titleField - 1, 'T') + "\xc0", "install-record"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST_F(UninstallerStamp, MissingProgramIsAnErrorAndWritesNothing)
{
    // EXPECT_THROW also accepts types derived from the one named, so this asks only for some kind
    // of runtime error.
    EXPECT_THROW(stampUninstallerCopy(dir / "no such file", target, "Tarnwick 1.0.0", "r"),
        std::runtime_error);
    EXPECT_TRUE(fs::is_empty(target.parent_path()));
}

} // namespace
