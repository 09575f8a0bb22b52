/*
 * Checks how Files finds, reads and preloads assets, and how ZipReader opens entries of a
 * password-protected archive. The lookup tests build a temporary asset root in which a file's
 * content tells where it came from. The preload test asks the kernel which pages are in memory, so
 * it first pushes its files out of the page cache and then polls until they are back.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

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
    // The length is given because the bytes include a zero, at which a plain C string would end.
    const std::string binary("a\0\r\n\xff", 5);
    // Each file holds its own path, so the text read back names the folder that won: a is found in
    // first, b in second, and c in the root alone.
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
    // An empty file gives an empty string, unlike an absent one, which gives nullopt.
    EXPECT_EQ(Files::read("empty"), "");
    EXPECT_EQ(Files::fullPath("b"), root.path() / "second/b");

    // The name deep is a folder under second, and a folder does not count as a file.
    for (const char* absent : {"missing", "", "deep", "/no/such/file"}) {
        EXPECT_FALSE(Files::exists(absent)) << absent;
        EXPECT_EQ(Files::read(absent), std::nullopt) << absent;
        EXPECT_EQ(Files::fullPath(absent), absent);
    }
}

// Whether the system holds every page of the file in memory.
bool isCached(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const std::size_t size = std::filesystem::file_size(path);
    // Mapping the file does not read it, so the check does not itself bring pages into memory. The
    // mapping stays valid after the descriptor is closed.
    void* const map = mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0);
    close(file);
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // The size is rounded up to whole pages: with pages of 4096 bytes, 256 KiB gives 64 entries.
    std::vector<unsigned char> pages((size + page - 1) / page);
    const bool known = map != MAP_FAILED && mincore(map, size, pages.data()) == 0;
    if (map != MAP_FAILED) munmap(map, size);
    // The lowest bit of an entry says whether the page is resident; the other bits are reserved.
    return known && std::all_of(pages.begin(), pages.end(), [](unsigned char flags) { return flags & 1; });
}

// False where the file system keeps the pages anyway.
bool dropFromCache(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Pages not yet written to disk cannot be dropped, so they are flushed before the advice is
    // given.
    fdatasync(file);
    posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
    close(file);
    return !isCached(path);
}

TEST(Files, ReadsEveryAssetAheadIntoTheSystemsCache) {
    const test::TempDir root;
    const std::vector<std::filesystem::path> assets{root.path() / "a", root.path() / "deep/er/b"};
    for (const auto& asset : assets) {
        write(asset, std::string(256 * 1024, 'x'));
        if (!dropFromCache(asset)) GTEST_SKIP() << "the system keeps " << asset << " in memory";
    }
    Files::setAssetRoot(root.path());

    Files::readAheadAssets();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto allCached = [&] { return std::all_of(assets.begin(), assets.end(), isCached); };
    // Polling allows for reading that goes on after readAheadAssets() returns; the test gives up
    // after ten seconds.
    while (!allCached() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(allCached());
}

TEST(ZipReader, GivesAnEntryOfTheBuiltArchiveOnlyForItsPassword) {
    const test::Sandbox sandbox;
    const ZipReader archive(Files::fullPath("game_data.zip"));
    const std::string password = engine::setting("ARCHIVE_PASSWORD");
    const auto source = Files::read(test::sourceDir() / "assets/tables/wheel.json");
    // Without this, a missing source and a failed archive read would compare as two equal empty
    // optionals. The guesses at the end matter because about one wrong password in 256 passes the
    // first check, which makes around eight of the 2000.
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
