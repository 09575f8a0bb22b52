// A power cut at any moment of play loses at most the step in progress, and never the database or the save file.
#include <iostream>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Classes/BrushCore/Storage/CipherVfs.h"
#include "Classes/BrushCore/Storage/DiskThread.h"
#include "Classes/BrushCore/Storage/SqlStatement.h"
#include "Classes/BrushCore/Storage/VQDBHandler.h"
#include "Classes/Platform/VQPlatformUtil.h"
#include "engine/platform/Files.h"
#include "tests/Classes/BrushCore/Storage/PowerCut.h"
#include "tests/Classes/BrushCore/Storage/Session.h"

namespace {

namespace fs = std::filesystem;

// The profile's data version, or -1 when a file does not hold a sound copy of it.
using Version = int64_t;

Version VersionOf(const std::string& text) {
    const auto profile = VQUserData::Create();
    return profile->Parse(ParseJson(text)) ? profile->GetDataVersion() : -1;
}

// The database must open under its key, be whole and hold a profile and a round that can be read.
Version StoredVersion(const fs::path& path, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, CipherVfs());
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(db, sqlite3_close);
    SqlStatement check, row;
    if (sqlite3_key(db, key.data(), static_cast<int>(key.size())) != SQLITE_OK ||
        check.Prepare(db, "PRAGMA integrity_check") != SQLITE_OK || check.Run().content != "ok" ||
        row.Prepare(db, "SELECT CONTENT FROM GAMEDATA WHERE KEY = ?") != SQLITE_OK) {
        return -1;
    }
    const std::string round = row.Run(VQ_DBDATA_LAST_LEVEL).content.value_or("");
    if (!round.empty() && !ParseJson(round).isObject()) return -1;
    return VersionOf(row.Run(VQ_DBDATA_USER_DATA).content.value_or(""));
}

TEST(PowerCut, AtEachWriteOfASessionLeavesTheFilesWholeAndAtMostTheStepInProgressLost) {
    const test::TempDir scratch;
    const fs::path folder = scratch.path() / "data";
    const fs::path images = scratch.path() / "cuts";
    fs::create_directory(folder);
    test::Game game(folder);
    VQUserData& profile = game.profile();
    profile.Save();
    VQDBHandler::GetInstance()->Flush();
    const std::string key = VQPlatformUtil::GetDBPassword();

    std::vector<Version> afterStep = {profile.GetDataVersion()};  // as the disk holds it once the step is done
    std::vector<int> cuts;
    {
        test::PowerCut disk(folder, images, 1);
        test::playSession(game, [&] {
            DiskThread::Drain();
            afterStep.push_back(profile.GetDataVersion());
            disk.mark(static_cast<int>(afterStep.size()) - 1);
        });
        cuts = disk.cuts();
    }
    ASSERT_GT(cuts.size(), 100u);

    Version mostLost = 0;
    for (size_t cut = 1; cut <= cuts.size(); ++cut) {
        SCOPED_TRACE("cut " + std::to_string(cut));
        const fs::path image = images / std::to_string(cut);
        const int stepsDone = cuts[cut - 1];
        const Version stored = StoredVersion(image / "data.db", key);
        ASSERT_GE(stored, afterStep[stepsDone]) << "the database lost what was on the disk, or is damaged";
        ASSERT_LE(stored, afterStep[stepsDone + 1]);
        mostLost = std::max(mostLost, afterStep[stepsDone + 1] - stored);
        const Version saved = VersionOf(engine::Files::read(image / "userdata.dat").value_or(""));
        ASSERT_GE(saved, afterStep.front() - 1) << "the save file is lost or damaged";
        ASSERT_LE(saved, afterStep[stepsDone + 1]);
    }
    std::cout << "power cuts: " << cuts.size() << ", in " << afterStep.size() - 1 << " steps\n"
              << "the most that one lost: " << mostLost << " changes of the profile\n";
}

}  // namespace
