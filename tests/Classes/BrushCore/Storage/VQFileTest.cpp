/*
 * Tests of reading and writing through the file sources: the zipped tables, with and without a
 * usable copy on disk, and raw values in a plain file. ReadsAsJson takes a source through opening,
 * parsing and a look at the content, so a failure at any of these steps gives false.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include "Classes/BrushCore/Storage/VQFile.h"
#include "Classes/BrushCore/Storage/VQFileSerializer.h"
#include "tests/support/Sandbox.h"

namespace {

bool ReadsAsJson(VQIMemFileSource& source, const std::string& name) {
    VQMemFile file(&source);
    Json::Value json;
    return file.Open(name, "rb") && VQJsonReader(&file).Parse(json) && json.isMember("objects");
}

TEST(VQFile, ReadsTablesFromACopyOfTheArchive) {
    const test::Sandbox sandbox;
    VQZIPFileMgrSource archive;
    EXPECT_TRUE(ReadsAsJson(archive, "tables/sound.json"));
    EXPECT_FALSE(ReadsAsJson(archive, "missing.json"));

    VQZIPCustomSource guessed;
    // The reads above left this copy in the sandbox, and the second source opens it.
    ASSERT_TRUE(std::filesystem::exists(sandbox.path() / "game_data.zip"));
    guessed.Init(sandbox.path() / "game_data.zip", "wrong password");
    EXPECT_FALSE(ReadsAsJson(guessed, "tables/sound.json"));
}

TEST(VQFile, ReadsTheArchiveItselfWhenTheDiskIsFull) {
    const test::Sandbox sandbox;
    // Each write to /dev/full fails as on a full disk, so the copy can't be finished under its
    // temporary name.
    std::filesystem::create_symlink("/dev/full", sandbox.path() / "game_data.zip.new");
    VQZIPFileMgrSource archive;
    EXPECT_TRUE(ReadsAsJson(archive, "tables/sound.json"));
    EXPECT_FALSE(std::filesystem::exists(sandbox.path() / "game_data.zip"));
}

TEST(VQFileDeathTest, ReadsRawValuesBackAndNoFurther) {
    // In this style the child process runs the test binary anew instead of going on from a fork,
    // which matters once there are threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const test::TempDir folder;
    // Creating a folder that exists counts as success.
    ASSERT_TRUE(VQCreateDirectory(folder.path() / "raw") && VQCreateDirectory(folder.path() / "raw"));
    const std::string path = folder.path() / "raw/values";
    VQNativeFile out;
    ASSERT_TRUE(out.Open(path, "wb"));
    VQFileWriter writer(&out);
    // A string is stored as its length and then its bytes, here 4 with the closing zero. The last
    // number is a length with no bytes behind it.
    ASSERT_TRUE(writer.WriteUShort(0x0102) && writer.WriteInt64(-5) && writer.WriteFloat(1.5) &&
                writer.WriteBool(true) && writer.WriteInt(4) && writer.WriteString("ace", 4) &&
                writer.WriteInt(2000000000));
    out.Close();

    VQEngineFileSource source;
    VQMemFile in(&source);
    in.Open(path, "rb");
    VQFileReader reader(&in);
    // The low byte of 0x0102 comes first in the file.
    EXPECT_EQ(reader.ReadUChar(), 2);
    EXPECT_EQ(reader.ReadChar(), 1);
    EXPECT_EQ(reader.ReadInt64(), -5);
    EXPECT_EQ(reader.ReadFloat(), 1.5);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_EQ(reader.ReadString(), "ace");
    // The length of 2000000000 is used up by this call, so the ReadInt after it finds nothing
    // left.
    EXPECT_THROW(reader.ReadString(), std::runtime_error);
    EXPECT_DEATH(reader.ReadInt(), "File read length must be equal: .*values");
    EXPECT_THROW(VQJsonWriter(&in).Write(1), std::runtime_error);
}

}  // namespace
