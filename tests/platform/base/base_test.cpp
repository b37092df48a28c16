#include "platform/base/code_page.h"
#include "platform/base/files.h"
#include "platform/base/rtf.h"
#include "platform/base/text.h"
#include "support/faults.h"
#include "support/printers.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gmock/gmock.h>
#include <numeric>

namespace tiz {
namespace {

TEST(Text, FixedNumbersRoundAsOnPaperAndNeverOutgrowTheirWidth) {
    const std::tuple<double, int, int, const char*> cases[] = {
        {1.005, 5, 2, " 1.01"},   {-2.5, 3, 0, " -3"},  {-0.001, 5, 2, " 0.00"},
        {123.456, 5, 2, "123.5"}, {999.9, 3, 1, "***"}, {1e300, 2, 0, "**"}};
    for (const auto& [value, width, decimals, text] : cases)
        EXPECT_EQ(formatFixed(value, width, decimals), text);
}

TEST(Text, NumbersParseWithEitherSeparator) {
    EXPECT_EQ(parseNumber(" -1,5 "), -1.5);
    EXPECT_EQ(parseNumber(""), 0);
    for (const char* text : {"1.2.3", "12 кВ", "nan", "inf"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
}

TEST(CodePages, EveryByteSurvivesARoundTrip) {
    QByteArray bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    for (CodePage page : {CodePage::Windows1251, CodePage::Dos866})
        EXPECT_EQ(encodeText(decodeText(bytes, page), page), bytes);
    EXPECT_EQ(decodeText("\x98\xA0", CodePage::Dos866), "Ша");
}

TEST(Files, ASetIsReplacedWhollyOrNotAtAll) {
    const TempFolder place;
    replaceFiles({{place.filePath("a.U"), "old a"}, {place.filePath("a.V"), "old v"}});
    const auto old = filesOf(place.path());
    const std::vector<FileContent> set{{place.filePath("a.U"), "new a"}, {place.filePath("a.v"), "new v"}};

    QFile::setPermissions(place.filePath("a.V"), QFile::ReadOwner);
    EXPECT_EQ(faultKindOf([&] { replaceFiles(set); }), Fault::Kind::AccessDenied);
    EXPECT_EQ(filesOf(place.path()), old);

    QFile::setPermissions(place.filePath("a.V"), QFile::ReadOwner | QFile::WriteOwner);
    replaceFiles(set);
    EXPECT_EQ(filesOf(place.path()), (std::map<QString, QByteArray>{{"a.U", "new a"}, {"a.V", "new v"}}));
}

TEST(Rtf, MarkupBecomesFormattingAndTextCannotBreakTheDocument) {
    const std::string rtf = markdownToRtf("## 3.4. Я\r\n\r\n{a}\\ **b\nc**\n\n1. one\n   more\n- two\n\n"
                                          "| h1 | h2 |\n|---|---|\n| x | y |\n")
                                .toStdString();
    for (const char* part : {R"( 3.4. \u1071?\par)", R"( \{a\}\\ {\b b c}\par)", R"( 1.\tab one more\par)",
                             R"( \u8226?\tab two\par)", R"( h1\cell)", R"( y\cell\row)"})
        EXPECT_THAT(rtf, testing::HasSubstr(part));
    EXPECT_THAT(rtf, testing::Not(testing::HasSubstr("---")));
}

} // namespace
} // namespace tiz
