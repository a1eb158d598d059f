/*
 * Covers text handling from encoding up to reading documents: conversion between UTF forms, string
 * helpers, number parsing and formatting, and the line and field reader. Malformed input is given
 * as much room as good input, because these functions answer it in different ways: with a
 * replacement mark, an empty result or an exception.
 */
#include <fstream>

#include "foundation/text/DocumentTextReader.h"
#include "foundation/text/String32.h"
#include "foundation/text/Strings.h"
#include "foundation/text/Utf.h"
#include "support/common/TempFolder.h"

namespace Kandrel {
namespace {

TEST(Utf, ConvertsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(ToUtf16("aé€😀"), u"aé€😀");
    EXPECT_EQ(ToUtf8(u"aé€😀"), "aé€😀");
    // Each broken sequence gives one mark, not one per byte: an encoded surrogate, an overlong
    // form and a cut-off tail.
    EXPECT_EQ(ToCodePoints("\xED\xA0\x80x\xE0\x80\x80\xE2\x82"), U"\uFFFDx\uFFFD\uFFFD");
    EXPECT_EQ(String32(std::string(40, 'a')).Length(), 32);
    // The emoji needs two UTF-16 units but only one is left, so it is dropped whole.
    EXPECT_EQ(String32(std::string(31, 'a') + "😀").ToString(), std::string(31, 'a'));
}

TEST(Strings, SplitTrimAndChangeCase) {
    EXPECT_EQ(Join(Split(",a,,b", ','), "|"), "|a||b");
    EXPECT_EQ(Replace("a--b--", "--", "+"), "a+b+");
    EXPECT_EQ(Trim("\u00A0 a b\n"), "a b");
    EXPECT_EQ(ToUpper("äłÿ ёж ς"), "ÄŁŸ ЁЖ Σ");
    // The multiplication sign lies among the Latin capitals, yet has no lower case and must stay.
    EXPECT_EQ(ToLower("ÄŁŸ ЁЖ ×"), "äłÿ ёж ×");
}

TEST(Strings, ReadAndWriteNumbers) {
    EXPECT_EQ(ParseFloat(" -1.5e3 "), -1500);
    EXPECT_EQ(ParseFloat("+.5"), 0.5f);
    for (const char* text : {"", "1,5", "1 000", "0x10", "+-1", "inf"}) EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_FALSE(ParseInt("2147483648"));
    EXPECT_EQ(Format("{1} {0} {{0}} {2} {x", 0.1f, "b"), "b 0.1 {0} {2} {x");
    // As a float 2.675 is slightly below that value; 2.68 shows that rounding follows its short
    // decimal form. A negative rounded to zero loses its sign.
    EXPECT_EQ(Format("{0:N0}|{1:00}|{2,6:0.##}|{1:X2}|{3:F1}", 1234567, 7, 2.675f, -0.04),
              "1,234,567|07|  2.68|07|0.0");
}

TEST(DocumentReader, WalksLinesAndFields) {
    DocumentReader reader("a,,é\r\ncd\n\ref");
    DocumentTextReader copy(reader);
    DocumentReader::Line line = reader.ReadLine();
    for (const char* field : {"a", "", "é", ""}) EXPECT_EQ(line.ReadUntilSeparator(','), field);
    // "\n\r" is two breaks with an empty line between them, hence 2, 0, 2; the last 0 is the end.
    for (const int length : {2, 0, 2, 0}) EXPECT_EQ(reader.NextLine(), length);
    EXPECT_EQ(reader.Read(), 0);
    reader.Dispose();
    // The copy has its own position and keeps the text after the first reader is disposed.
    EXPECT_EQ(copy.Read(), 'a');
    EXPECT_EQ(copy.ReadToEndAsync().get(), ",,é\r\ncd\n\ref");
    EXPECT_EQ(copy.Peek(), -1);
}

TEST(DocumentReader, ReadsAFileAsItStandsAndRefusesAnEmptyOne) {
    const Testing::TempFolder folder;
    const auto write = [&](const char* name, std::string_view bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is returned.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    };
    DocumentReader reader = DocumentReader::ReadFile(write("marked.txt", "\xEF\xBB\xBF~1/a\r\n"));
    // The byte order mark is kept as one unit: 1 + 4 + 2 = 7.
    EXPECT_EQ(reader.Length(), 7);
    EXPECT_EQ(reader.Peek(), u'\uFEFF');
    EXPECT_EQ(reader.ReadLineString(), "\uFEFF~1/a");
    EXPECT_TRUE(reader.IsEnded());

    try {
        DocumentReader::ReadFile(write("empty.txt", ""));
        ADD_FAILURE() << "an empty file was read";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "NativeMemory length has to be at least 1. Lenght: 0");
    }
    EXPECT_THROW(DocumentReader::ReadFile((folder / "missing.txt").string()), IOError);
}

}  // namespace
}  // namespace Kandrel
