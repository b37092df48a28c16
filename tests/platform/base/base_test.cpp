/*
 * Checks the base layer from pure text functions up to real files: number formatting and parsing,
 * checksums, code pages, file replacement and lookup, shown paths, faults and RTF. The file tests
 * each work in a temporary folder of their own, compare its whole contents before and after a
 * refused write, and catch the refusal as a Fault to check its kind, path or message. Disk
 * failures that are hard to stage are taken from Linux devices, so those tests are built only
 * there.
 */
#include "platform/base/checksum.h"
#include "platform/base/code_page.h"
#include "platform/base/disk.h"
#include "platform/base/files.h"
#include "platform/base/rtf.h"
#include "platform/base/system_files.h"
#include "platform/base/text.h"
#include "support/faults.h"
#include "support/printers.h"
#include "support/temp_folder.h"
#include "support/write_protection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>
#include <numeric>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tiz {
namespace {

TEST(Text, FixedNumbersRoundAsOnPaperAndNeverOutgrowTheirWidth) {
    // 1.005 is stored slightly below its decimal value, so plain binary rounding would give 1.00.
    // A half goes away from zero, and a result of zero loses its minus. 123.46 needs six
    // characters, so at width 5 a decimal is dropped; 999.9 without decimals is 1000, still too
    // wide for 3, so asterisks fill the field.
    const std::tuple<double, int, int, const char*> cases[] = {
        {1.005, 5, 2, " 1.01"},   {-2.5, 3, 0, " -3"},  {-0.001, 5, 2, " 0.00"},
        {123.456, 5, 2, "123.5"}, {999.9, 3, 1, "***"}, {1e300, 2, 0, "**"}};
    for (const auto& [value, width, decimals, text] : cases)
        EXPECT_EQ(formatFixed(value, width, decimals), text);
}

TEST(Text, NumbersParseWithEitherSeparator) {
    EXPECT_EQ(parseNumber(" -1,5 "), -1.5);
    // Empty text counts as zero, unlike unreadable text, which gives no value.
    EXPECT_EQ(parseNumber(""), 0);
    for (const char* text : {"1.2.3", "12 кВ", "nan", "inf"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
}

// Its published check values.
TEST(Checksum, IsTheCrc32OfZipFiles) {
    EXPECT_EQ(crc32(""), 0U);
    EXPECT_EQ(crc32("123456789"), 0xCBF43926U);
    EXPECT_EQ(crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339U);
}

TEST(CodePages, EveryByteSurvivesARoundTrip) {
    QByteArray bytes(256, '\0');
    // Counting on a char passes through all 256 bit patterns, also where char is signed and the
    // upper half is negative.
    std::iota(bytes.begin(), bytes.end(), '\0');
    // Includes byte 0x98, which Windows-1251 leaves unassigned and which a plain conversion could
    // lose.
    for (CodePage page : {CodePage::Windows1251, CodePage::Dos866})
        EXPECT_EQ(encodeText(decodeText(bytes, page), page), bytes);
    EXPECT_EQ(decodeText("\x98\xA0", CodePage::Dos866), "Ша");
}

TEST(Files, ASetIsReplacedWhollyOrNotAtAll) {
    const TempFolder place;
    replaceFiles({{place.filePath("a.U"), "old a"}, {place.filePath("a.V"), "old v"}});
    const auto old = filesOf(place.path());
    // The second name differs in case from a.V on the disk; the replacement must find that file
    // and keep its name rather than add a.v beside it.
    const std::vector<FileContent> set{{place.filePath("a.U"), "new a"}, {place.filePath("a.v"), "new v"}};

    // Only the second member is read-only, so a.U staying old shows that one refusal holds back
    // the whole set.
    QFile::setPermissions(place.filePath("a.V"), QFile::ReadOwner);
    EXPECT_EQ(faultKindOf([&] { replaceFiles(set); }), Fault::Kind::NotWritable);
    EXPECT_EQ(filesOf(place.path()), old);

    QFile::setPermissions(place.filePath("a.V"), QFile::ReadOwner | QFile::WriteOwner);
    replaceFiles(set);
    EXPECT_EQ(filesOf(place.path()), (std::map<QString, QByteArray>{{"a.U", "new a"}, {"a.V", "new v"}}));
}

/// The file's own name comes back, also where the file system opens it by any other, as that of Windows.
TEST(Files, AreFoundInAnyLetterCaseByTheirNameOnTheDisk) {
    const TempFolder place;
    Disk::system().create(place.filePath("Net.U"), "u");
    for (const char* asked : {"Net.U", "NET.u", "net.u"})
        EXPECT_EQ(findFile(place.filePath(asked)), place.filePath("Net.U")) << asked;
    EXPECT_EQ(findFile(place.filePath("net.v")), std::nullopt);
}

/// Qt and the file choosers give forward slashes on every system; the user sees the system's own.
TEST(Files, AreShownWithTheSystemsOwnSeparators) {
    const QString sep = QDir::separator();
    const std::pair<const char*, QString> cases[] = {
        {"C:/Сети/зима.u", "C:" + sep + "Сети" + sep + "зима.u"},
        {"//server/share/a.u", sep + sep + "server" + sep + "share" + sep + "a.u"},
        {"зима.u", "зима.u"},
        {"", ""},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(shownPath(stored), shown) << stored;
}

/// A new file is refused by its folder, an old one by its read-only mark, and the drafts of a replacement
/// are never named.
TEST(Files, ARefusalNamesItsCauseAndWhatTheUserCanMend) {
    const TempFolder place;
    const QString old = place.filePath("Потери.xlsx");
    replaceFile(old, "old");
    struct Case {
        QString protectedPath;
        std::function<void()> write;
        Fault::Kind kind;
        QString named;
    };
    const Case cases[] = {
        {place.path(), [&] { Disk::system().write(place.filePath("new.dbf"), 0, "x"); },
         Fault::Kind::NotWritable, place.path()},
        {place.path(), [&] { replaceFile(old, "new"); }, Fault::Kind::NotWritable, place.path()},
        {place.path(),
         [&] {
             // a.pr would be a new file here; the comparison of the folder's contents shows that
             // it is not left behind when the set is refused.
             replaceFiles({{place.filePath("a.pr"), "a"}, {old, "b"}});
         },
         Fault::Kind::NotWritable, place.path()},
        {old, [&] { replaceFile(old, "new"); }, Fault::Kind::NotWritable, old},
        {old, [&] { Disk::system().resize(old, 0); }, Fault::Kind::NotWritable, old},
        {old, [&] { checkReplaceable(old); }, Fault::Kind::NotWritable, old},
    };
    for (const Case& trouble : cases) {
        // Where write protection does not cover folders, the write would succeed and there would
        // be no fault to check.
        if (trouble.protectedPath == place.path() && !WriteProtection::coversFolders)
            continue;
        const auto before = filesOf(place.path());
        const WriteProtection protection(trouble.protectedPath);
        const std::optional<Fault> fault = faultOf(trouble.write);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->kind(), trouble.kind);
        // Both sides are made absolute, so that only the file meant counts and not how its path is
        // written.
        EXPECT_EQ(QFileInfo(fault->path()).absoluteFilePath(), QFileInfo(trouble.named).absoluteFilePath());
        EXPECT_EQ(filesOf(place.path()), before);
    }
}

#ifdef Q_OS_LINUX
/// The system's own full device, written by a call of ours and by the C library.
TEST(Files, AFullDiskIsToldAsSuch) {
    // Every write to /dev/full fails with the error for a full disk.
    EXPECT_EQ(os::write("/dev/full", 0, "x"), os::Refusal::DiskFull);
    FILE* full = std::fopen("/dev/full", "w");
    ASSERT_TRUE(full);
    // fputs may only fill the library's buffer; it is fflush that makes the system write and meets
    // the error.
    const bool written = std::fputs("x", full) >= 0 && std::fflush(full) == 0;
    // Taken before fclose, which can itself change the library's last error.
    const Fault fault = lastLibraryRefusal("/dev");
    std::fclose(full);
    EXPECT_FALSE(written);
    EXPECT_EQ(fault.kind(), Fault::Kind::DiskFull);
    EXPECT_EQ(fault.message(), "Недостаточно места на диске для записи в папку /dev\n"
                               "Освободите место на диске и повторите попытку");
}

/// A terminal whose other end has gone answers as a failing disk does, with the system's input/output error,
/// which once passed for a file in use.
TEST(Files, ADiskThatFailsIsToldAsSuchOfTheFileItFailed) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_TRUE(grantpt(master) == 0 && unlockpt(master) == 0);
    // The terminal's other end has to be opened while the master still exists; closing the master
    // afterwards is what makes it fail.
    const int held = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(held, 0);
    ::close(master);
    // Gives the held descriptor a path, since the functions under test take file names.
    const QString failing = QString("/proc/self/fd/%1").arg(held);

    EXPECT_EQ(os::write(failing.toStdString(), 0, "x"), os::Refusal::DiskError);
    const std::optional<Fault> fault = faultOf([&] { readFile(failing); });
    ::close(held);
    // Checked only after the descriptor is closed, because a failed ASSERT leaves the test at
    // once.
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind(), Fault::Kind::DiskError);
    EXPECT_EQ(fault->message(), "Диск не смог прочитать или записать файл " + failing +
                                    "\nПроверьте диск или сетевое подключение и повторите попытку");
}
#endif

TEST(Rtf, MarkupBecomesFormattingAndTextCannotBreakTheDocument) {
    const std::string rtf = markdownToRtf("## 3.4. Я\r\n\r\n{a}\\ **b\nc**\n\n1. one\n   more\n- two\n\n"
                                          "| h1 | h2 |\n|---|---|\n| x | y |\n")
                                .toStdString();
    // Я becomes its decimal code 1071, with a question mark for readers that lack Unicode. Braces
    // and backslashes of the text are escaped, and a single line break inside a paragraph, bold
    // run or list item becomes a space.
    for (const char* part : {R"( 3.4. \u1071?\par)", R"( \{a\}\\ {\b b c}\par)", R"( 1.\tab one more\par)",
                             R"( \u8226?\tab two\par)", R"( h1\cell)", R"( y\cell\row)"})
        EXPECT_THAT(rtf, testing::HasSubstr(part));
    // The row of dashes under a table's header is markup and must not appear as text.
    EXPECT_THAT(rtf, testing::Not(testing::HasSubstr("---")));
}

} // namespace
} // namespace tiz
