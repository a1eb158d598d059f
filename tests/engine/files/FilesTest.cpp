/*
 * Tests writing, reading and listing files, the check that a path stays within its folder, and
 * resource lookup on top of them. Each test that touches the disk works in a temporary folder of
 * its own. Listings are compared as a whole, so a leftover file of any name makes them fail.
 */
#include "engine/assets/Resources.h"
#include "engine/files/Files.h"
#include "support/common/TempFolder.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

TEST(Files, WriteReplacesTheWholeFileAndCanKeepItPrivate) {
    const Testing::TempFolder folder;
    WriteTextFile(folder / "a/b/token", "a long first text");
    // The second text is shorter, so a write that did not replace the file would leave a tail. The
    // access must also apply to a file that already exists.
    WriteTextFile(folder / "a/b/token", "short", FileAccess::OWNER_ONLY);

    using std::filesystem::perms;
    EXPECT_EQ(ReadTextFile(folder / "a/b/token"), "short");
    EXPECT_EQ(status(folder / "a/b/token").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(ListFiles(folder.Path()), Names{"a/b/token"});
}

TEST(Files, FailuresAreReportedAndLeaveNothingBehind) {
    const Testing::TempFolder folder;
    WriteTextFile(folder / "a/file", "kept");

    EXPECT_THROW(WriteTextFile(folder / "a", "over a folder"), IOError);
    EXPECT_THROW(WriteTextFile(folder / "a/file/x", "below a file"), IOError);
    EXPECT_THROW(ReadFile(folder / "missing"), IOError);
    // Only a missing file counts as not present. A folder in its place is an error.
    EXPECT_THROW(ReadFileIfPresent(folder / "a"), IOError);
    EXPECT_FALSE(ReadFileIfPresent(folder / "missing"));
    EXPECT_EQ(ListFiles(folder.Path()), Names{"a/file"});
}

TEST(Files, OnlyPathsThatStayInTheirFolderAreContained) {
    // Dots matter only when they make up a whole part of the path, so "a..b" and "..a/b.." pass,
    // and so does the empty path.
    for (auto path : {"", "a", "a/b.c", "./a", "a..b", "..a/b.."}) EXPECT_TRUE(IsContainedPath(path)) << path;
    // "a/.." is refused although it leads back to the folder itself. Paths with backslashes are
    // refused just as those with slashes are.
    for (auto path : {"..", "../a", "a/..", "a/../../b", "/a", "\\a", "a\\..\\b"}) {
        EXPECT_FALSE(IsContainedPath(path)) << path;
    }
    // The explicit length keeps the zero byte in the view. Without it the text would end at "a",
    // which is accepted.
    EXPECT_FALSE(IsContainedPath(std::string_view("a\0b", 3)));
}

TEST(Resources, AreFoundByPathInAnyCaseAndOnlyInsideTheirFolder) {
    const Testing::TempFolder content;
    WriteTextFile(content / "resources/tsp/menu/big title.tsp", "style");
    WriteTextFile(content / "resources/tsp/picture.png", "");
    WriteTextFile(content / "outside.tsp", "");
    const Resources resources(content.Path());

    EXPECT_EQ(resources.LoadText("TSP/Menu/Big Title", ".tsp"), "style");
    // The folder comes back as the caller spelled it, the rest as it is on disk, without the
    // extension. The picture is left out.
    EXPECT_EQ(resources.List("TSP", ".tsp"), Names{"TSP/menu/big title"});
    EXPECT_FALSE(resources.Load("tsp/picture", ".tsp"));
    EXPECT_FALSE(resources.Load("tsp"));
    // That file does exist one level up, so it is the path that is refused.
    EXPECT_FALSE(resources.Load("../outside", ".tsp"));
}

}  // namespace
}  // namespace engine
