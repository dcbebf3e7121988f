// SPDX-FileCopyrightText: 2026 The Tarnwick developers
// SPDX-License-Identifier: MIT
// The committed art and sounds are exactly what the generators make: no file drifts from
// its generator, and no generated file is missing from the repository.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the two generator programs into temporary folders and compares the results with the
// committed folders, first by sorted file list, then by content. A parameterized test then runs
// them where they cannot write and checks the exit code and the message on standard error.
constexpr int generatorTimeoutMs = 60000;

// The ASSERT macros need a void function; a failed one ends this helper, not the test that calls
// it.
void runGenerator(const QString &program, const QString &outDir)
{
    QProcess p;
    p.start(program, {outDir});
    // Also false when the program could not be started at all.
    ASSERT_TRUE(p.waitForFinished(generatorTimeoutMs)) << qPrintable(program);
    // Checked before the exit code, which means nothing after a crash.
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

QStringList filesUnder(const QString &dir, const QString &pattern)
{
    QStringList out;
    QDirIterator it(dir, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    // The iterator promises no order; sorted relative paths let lists from two different folders
    // compare equal.
    out.sort();
    return out;
}

TEST(Reproduction, committedPicturesMatchTheGeneratorPixelForPixel)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    runGenerator(TARNWICK_ARTGEN, out.path());
    const QStringList made = filesUnder(out.path(), "*.png");
    // Two empty lists would match and the loop below would compare nothing, so a run that made no
    // pictures has to stop here.
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(filesUnder(TARNWICK_ART_DIR, "*.png"), made);
    for (const QString &file : made) {
        const QImage fresh(out.filePath(file));
        const QImage committed(QDir(TARNWICK_ART_DIR).filePath(file));
        ASSERT_FALSE(committed.isNull()) << qPrintable(file);
        // Checked apart because the conversion below gives a picture without alpha a fully opaque
        // one, which would hide the difference.
        EXPECT_EQ(committed.hasAlphaChannel(), fresh.hasAlphaChannel()) << qPrintable(file);
        EXPECT_TRUE(committed.convertToFormat(QImage::Format_ARGB32)
            == fresh.convertToFormat(QImage::Format_ARGB32))
            << qPrintable(file) << " differs; regenerate it (see art/README.md)";
    }
}

TEST(Reproduction, committedSoundsMatchTheGeneratorByteForByte)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    runGenerator(TARNWICK_SNDGEN, out.path());
    EXPECT_EQ(filesUnder(TARNWICK_SND_DIR, "*.wav"), filesUnder(out.path(), "*.wav"));
    for (const char *name : {"Shot.wav", "Hit.wav"}) {
        QFile fresh(out.filePath(name));
        QFile committed(QDir(TARNWICK_SND_DIR).filePath(name));
        ASSERT_TRUE(fresh.open(QIODevice::ReadOnly)) << name;
        ASSERT_TRUE(committed.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(committed.readAll() == fresh.readAll())
            << name << " differs; regenerate it (see art/README.md)";
    }
}

struct BadOutput
{
    const char *generator;
    bool withFolder; // false: no argument at all
    int exitCode;
};

// GoogleTest picks this up by argument type to describe the parameter: the first entry prints as
// "artgen without a folder".
void PrintTo(const BadOutput &b, std::ostream *os)
{
    *os << b.generator << (b.withFolder ? " into a file's path" : " without a folder");
}

class GeneratorErrorTest : public testing::TestWithParam<BadOutput>
{
};

TEST_P(GeneratorErrorTest, failsWithAMessageWhenItCannotWrite)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // A folder inside a plain file cannot be made, whoever runs the test.
    QFile blocker(tmp.filePath("file"));
    // Opening for writing creates the empty file, which then stands where "file/inside" needs a
    // folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString program = QString::fromLatin1(GetParam().generator) == "artgen"
        ? QStringLiteral(TARNWICK_ARTGEN)
        : QStringLiteral(TARNWICK_SNDGEN);
    QStringList args;
    if (GetParam().withFolder)
        args << tmp.filePath("file/inside");
    QProcess p;
    p.start(program, args);
    ASSERT_TRUE(p.waitForFinished(generatorTimeoutMs));
    EXPECT_EQ(p.exitCode(), GetParam().exitCode);
    EXPECT_FALSE(p.readAllStandardError().isEmpty());
}

// A missing argument must give exit code 2 and a folder that cannot be made 1, so a caller can
// tell them apart.
const BadOutput badOutputs[] = {
    {"artgen", false, 2},
    {"artgen", true, 1},
    {"sndgen", false, 2},
    {"sndgen", true, 1},
};
INSTANTIATE_TEST_SUITE_P(Generators, GeneratorErrorTest, testing::ValuesIn(badOutputs));

} // namespace
