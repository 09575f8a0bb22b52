#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/Settings.h"
#include "engine/platform/Files.h"
#include "engine/platform/ZipReader.h"
#include "tests/support/Sandbox.h"

using engine::Files;
using engine::ZipReader;

namespace {

void write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(Files, LooksInEachSearchPathAndThenInTheRoot) {
    const test::TempDir root;
    const std::string binary("a\0\r\n\xff", 5);
    for (const char* name : {"first/a", "second/a", "second/b", "a", "b", "c"}) write(root.path() / name, name);
    write(root.path() / "second/deep/binary", binary);
    write(root.path() / "empty", "");
    Files::setAssetRoot(root.path());
    Files::setSearchPaths({"first", "second/"});

    EXPECT_EQ(Files::read("a"), "first/a");
    EXPECT_EQ(Files::read("b"), "second/b");
    EXPECT_EQ(Files::read("c"), "c");
    EXPECT_EQ(Files::read(root.path() / "a"), "a");
    EXPECT_EQ(Files::read("deep/binary"), binary);
    EXPECT_EQ(Files::read("empty"), "");
    EXPECT_EQ(Files::fullPath("b"), root.path() / "second/b");

    for (const char* absent : {"missing", "", "deep", "/no/such/file"}) {
        EXPECT_FALSE(Files::exists(absent)) << absent;
        EXPECT_EQ(Files::read(absent), std::nullopt) << absent;
        EXPECT_EQ(Files::fullPath(absent), absent);
    }
}

TEST(ZipReader, GivesAnEntryOfTheBuiltArchiveOnlyForItsPassword) {
    const test::Sandbox sandbox;
    const ZipReader archive(Files::fullPath("game_data.zip"));
    const std::string password = engine::setting("ARCHIVE_PASSWORD");
    const auto source = Files::read(test::sourceDir() / "assets/tables/wheel.json");
    ASSERT_TRUE(source);

    EXPECT_EQ(archive.read("wheel.json", password), source);
    EXPECT_FALSE(archive.read("missing.json", password));
    EXPECT_FALSE(archive.read("wheel.json"));
    // Enough of them that some pass the one-byte check at the entry's start.
    for (int guess = 0; guess < 2000; ++guess) EXPECT_FALSE(archive.read("wheel.json", std::to_string(guess)));
}

TEST(ZipReader, WhatIsNoArchiveHasNoEntries) {
    const test::TempDir folder;
    write(folder.path() / "text.zip", "not an archive");
    for (const char* name : {"text.zip", "missing.zip"}) {
        const ZipReader archive(folder.path() / name);
        EXPECT_FALSE(archive.isOpen());
        EXPECT_FALSE(archive.read("entry"));
    }
}

}  // namespace
