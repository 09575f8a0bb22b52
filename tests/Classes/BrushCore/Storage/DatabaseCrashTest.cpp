// Whatever interrupts a write, the database afterwards holds the value from before it or the one from after it.
#include <csignal>
#include <cstring>
#include <random>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <unistd.h>

#include "Classes/BrushCore/Storage/CipherVfs.h"
#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/SqlStatement.h"
#include "Classes/BrushCore/Storage/VQDBBatch.h"
#include "Classes/Logic/VQRewardedVideoLogic.h"
#include "tests/Classes/BrushCore/Storage/DatabaseFixture.h"
#include "tests/support/Game.h"

namespace {

// Looks at the fixture's file through plain SQLite connections beside the game's `VQDBHandler`.
// That lets a test see the state on disk, or change the key, without the handler's own treatment
// of a file it cannot read.
class DatabaseCrash : public test::DatabaseFixture {
protected:
    // Opens the file directly, so that nothing is set aside, and runs `work` if the key is taken.
    int WithKey(const std::string& key, const std::function<int(sqlite3*)>& work) const {
        sqlite3* db = nullptr;
        // Without SQLITE_OPEN_CREATE a missing file is an error and is not quietly made anew.
        sqlite3_open_v2(Path().c_str(), &db, SQLITE_OPEN_READWRITE, CipherVfs());
        // A careless caller would go on after a refused key, too.
        if (!key.empty()) sqlite3_key(db, key.data(), static_cast<int>(key.size()));
        // `work` must leave no statement open, because `sqlite3_close` refuses to close a
        // connection that still has one.
        const int code = work(db);
        sqlite3_close(db);
        return code;
    }

    // SQLite's code for reading the whole file; SQLITE_ABORT when it finds damage.
    int Check(const std::string& key) const {
        const auto isDamage = [](void*, int, char** row, char**) -> int { return std::string(row[0]) != "ok"; };
        return WithKey(key, [&](sqlite3* db) { return sqlite3_exec(db, "PRAGMA integrity_check", isDamage, {}, {}); });
    }

    // The row as a connection of its own reads it.
    std::string Stored(const std::string& key) const {
        std::string text;
        WithKey(key, [&](sqlite3* db) {
            // Lives inside the callback so that it is gone before the connection closes.
            SqlStatement select;
            const int code = select.Prepare(db, "SELECT CONTENT FROM GAMEDATA WHERE KEY = " + std::to_string(kRow));
            // A missing row and an empty one both come out as "".
            text = select.Run().content.value_or("");
            return code;
        });
        return text;
    }

    // An empty `to` takes the cipher off, and an empty `from` opens a file that has none.
    int Rekey(const std::string& from, const std::string& to) const {
        return WithKey(from, [&](sqlite3* db) { return sqlite3_rekey(db, to.data(), static_cast<int>(to.size())); });
    }

    void ExpectWrongKeysTouchNothing() const {
        const std::string before = Bytes() + Bytes("-journal");
        EXPECT_EQ(Check(kOtherKey), SQLITE_NOTADB);
        EXPECT_EQ(Check(""), SQLITE_NOTADB);
        // Opening with a wrong key must neither play back the journal nor delete it, or the right
        // key could no longer restore the data. The comparison sits inside EXPECT_TRUE so that a
        // failure does not print two binary files.
        EXPECT_TRUE(Bytes() + Bytes("-journal") == before);
    }
};

TEST_F(DatabaseCrash, KilledAtRandomMomentsInAStreamOfWrites) {
    // A fixed seed repeats the same delays in each run, though not the moments at which they
    // strike the writer.
    std::mt19937 random(1);
    int last = 0;
    ASSERT_TRUE(Write(kKey, Value(last)));
    for (int round = 0; round < 40; ++round) {
        // The writer reports through this pipe which number it has committed last, so the parent
        // knows what the file must hold even though the writer gets no chance to clean up.
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const int writer = Spawn([&] {
            close(reports[0]);
            VQDBHandler database;
            database.Init(kKey);
            // The report goes out before the next value is written. A kill therefore finds either
            // the reported number in the file or the one after it, never anything older.
            while (write(reports[1], &last, sizeof last) > 0 && database.UpdateData(kRow, Value(++last)) &&
                   database.Flush()) {
                continue;
            }
        });
        // The parent has to give up its copy of the writing end, or the loop that drains the pipe
        // below would wait for ever instead of seeing its end.
        close(reports[1]);
        // Waits for the first report, so that the kill does not fall before the database is open.
        ASSERT_GT(read(reports[0], &last, sizeof last), 0);
        usleep(random() % 8000);  // Any moment will do.
        kill(writer, SIGKILL);
        // -1 stands for a death by signal. Any other result would mean that the writer had stopped
        // by itself, after a failed write for example.
        ASSERT_EQ(Wait(writer), -1);
        while (read(reports[0], &last, sizeof last) > 0) continue;
        close(reports[0]);

        ExpectNoPlainText();
        // Every other round tries a wrong key first, which finds no data and sets the file aside.
        // The read with the right key must then bring it back.
        if (round % 2 == 1) {
            ASSERT_EQ(Read(kOtherKey), "");
        }
        const auto found = Read(kKey);
        // If 7 was the last report, 8 may have been committed just before the kill. The count then
        // moves on to 8, as the next writer starts from there.
        if (found == Value(last + 1)) ++last;
        ASSERT_TRUE(found == Value(last)) << "round " << round;
        ASSERT_EQ(Check(kKey), SQLITE_OK);
    }
}

TEST_F(DatabaseCrash, DyingHalfWayThroughEachSuccessiveWrite) {
    ASSERT_TRUE(Write(kKey, Value(1)));
    int nth = 1;
    for (;; ++nth) {
        // The child dies in the middle of its nth write, having stored only part of it. Raising
        // nth moves the death through the whole transaction, until the child finishes without
        // meeting it and the loop ends.
        const int status = Wait(Spawn([&] {
            ArmFault(Fault::TornDeath, nth);
            Write(kKey, Value(3));
        }));
        if (status != kDeathStatus) break;
        SCOPED_TRACE(nth);
        // A death within the transaction must leave a journal, as the old value is restored from
        // it.
        ASSERT_FALSE(Bytes("-journal").empty());
        ExpectNoPlainText();
        // Has to come before the read with the other key, which moves both files away.
        ExpectWrongKeysTouchNothing();
        ASSERT_EQ(Read(kOtherKey), "");  // Sets the database aside with its journal.
        ASSERT_TRUE(Read(kKey) == Value(1));
        ASSERT_EQ(Check(kKey), SQLITE_OK);
    }
    // Makes sure that the loop met real faults; if they never struck, it would end at once and
    // prove nothing.
    EXPECT_GT(nth, 20);
    EXPECT_TRUE(Read(kKey) == Value(3));
}

TEST_F(DatabaseCrash, ABatchIsKeptWholeOrNotAtAll) {
    ASSERT_TRUE(Write(kKey, Value(1)));
    for (const bool dies : {true, false}) {
        Wait(Spawn([&] {
            // `VQDBBatch` is given no database, so the test goes through the shared instance
            // rather than one of its own.
            VQDBHandler& database = *VQDBHandler::GetInstance();
            database.Init(kKey);
            {
                const VQDBBatch outer;
                {
                    const VQDBBatch inner;
                    database.UpdateData(kRow, Value(2));
                }
                // `_exit` runs no destructors, so the outer batch never ends. The inner one has
                // ended, yet its value 2 must not have been committed on its own.
                if (dies) _exit(0);
                database.UpdateData(kRow, Value(3));
            }
            database.Flush();
        }));
        // The first pass leaves the old 1, and the second commits the last value written, 3.
        EXPECT_TRUE(Read(kKey) == Value(dies ? 1 : 3));
    }
}

TEST_F(DatabaseCrash, ABatchThatFailsGoesWithTheNextWrite) {
    VQDBHandler& database = *VQDBHandler::GetInstance();
    ASSERT_TRUE(database.Init(kKey));
    ASSERT_TRUE(database.Flush());  // the new file's tables are committed first
    ArmFault(Fault::Error, 1);
    {
        const VQDBBatch batch;
        database.UpdateData(kRow, Value(2));
    }
    // The end of a batch is a destructor and cannot return an error, so the failure is reported
    // here.
    EXPECT_FALSE(database.Flush());
    ASSERT_TRUE(DisarmFault());
    // Writing a different row starts the next transaction, and the batch's row must be taken along
    // with it.
    ASSERT_TRUE(database.UpdateData(VQ_DBDATA_RESERVED_2, "another row"));
    ASSERT_TRUE(database.QueryData(kRow));
    EXPECT_TRUE(*database.GetData(kRow) == Value(2));
    // The shared instance outlives the test, so its file is closed by hand.
    database.Close();
}

TEST_F(DatabaseCrash, AnErrorAtEachSuccessiveWrite) {
    for (const Fault fault : {Fault::Error, Fault::DiskGone}) {
        ASSERT_TRUE(Write(kKey, Value(1)));
        int nth = 1;
        for (;; ++nth) {
            SCOPED_TRACE(nth);
            VQDBHandler database;
            // Opened before the fault is armed, so that nth counts the writes of the update and
            // not those of opening.
            ASSERT_TRUE(database.Init(kKey));
            ArmFault(fault, nth);
            const bool written = database.UpdateData(kRow, Value(3)) && database.Flush();
            // Exactly one of the two must be true: a write that met the fault has to report
            // failure, and one that did not has to succeed.
            ASSERT_NE(written, DisarmFault());
            if (written) break;
            ExpectNoPlainText();
            ASSERT_EQ(Check(kKey), SQLITE_OK);
            // Asks through a second connection while the handler is still open, since the handler
            // itself may already know the new value.
            ASSERT_TRUE(Stored(kKey) == Value(1));
            // The row that failed goes with the next write.
            ASSERT_TRUE(database.UpdateData(VQ_DBDATA_RESERVED_2, std::to_string(nth)) && database.Flush());
            database.Close();
            ASSERT_TRUE(Read(kKey) == Value(3));
            // Puts the old value back so that the next nth starts from the same state.
            ASSERT_TRUE(Write(kKey, Value(1)));
        }
        EXPECT_GT(nth, 20);
    }
}

// The first write opens the journal of the transaction that makes the tables; the second is its commit's.
TEST_F(DatabaseCrash, ANewFileWhoseTablesFailToCommitMakesThemWithItsFirstRows) {
    ArmFault(Fault::Error, 2);
    VQDBHandler database;
    ASSERT_TRUE(database.Init(kKey));
    // The result is not checked here; what matters is that the write below makes the tables along
    // with its row.
    database.Flush();
    ASSERT_TRUE(DisarmFault());
    ASSERT_TRUE(database.UpdateData(kRow, Value(2)) && database.Flush());
    database.Close();
    EXPECT_TRUE(Read(kKey) == Value(2));
    ExpectNoPlainText();
}

TEST_F(DatabaseCrash, AFirstStartThatCannotWriteFailsAndSetsNothingAside) {
    ArmFault(Fault::DiskGone, 1);
    // No value at all means that the database could not be opened, while the "" further down means
    // that it opened and has no such row.
    EXPECT_FALSE(Read(kKey));
    DisarmFault();
    EXPECT_EQ(Read(kKey), "");
    // A disk that cannot be written says nothing against the file, so it must not be treated as
    // unreadable.
    EXPECT_FALSE(std::filesystem::exists(Path(".unreadable-1")));
}

TEST_F(DatabaseCrash, AnInterruptedRekeyLeavesTheOldKey) {
    ASSERT_TRUE(Write(kKey, Value(0)));
    int nth = 1;
    for (;; ++nth) {
        SCOPED_TRACE(nth);
        // Each write is tried with two faults. After an error SQLite is still running and undoes
        // the change itself; after a death, the next connection has to do so from the journal.
        ArmFault(Fault::Error, nth);
        const int code = Rekey(kKey, kOtherKey);
        ASSERT_EQ(code != SQLITE_OK, DisarmFault());
        // Leaves before the second fault, because the file now has its new key.
        if (code == SQLITE_OK) break;
        ASSERT_EQ(Check(kKey), SQLITE_OK);

        const int status = Wait(Spawn([&] {
            ArmFault(Fault::TornDeath, nth);
            Rekey(kKey, kOtherKey);
        }));
        ASSERT_EQ(status, kDeathStatus);
        // The other key is here the one being changed to, so this also shows that a half-changed
        // file does not yet open with it.
        ExpectWrongKeysTouchNothing();
        ASSERT_EQ(Check(kKey), SQLITE_OK);
    }
    EXPECT_GT(nth, 20);
    EXPECT_EQ(Check(kKey), SQLITE_NOTADB);
    EXPECT_TRUE(Read(kOtherKey) == Value(0));
}

// A transaction that outgrows the page cache writes some pages before it commits, and journals the others after a
// new header; an update of the same length journals the first page only as it commits.
TEST_F(DatabaseCrash, ATransactionLargerThanTheCacheSurvivesAndRekeys) {
    const auto run = [this](const std::string& key, const std::string& sql) {
        return WithKey(key, [&](sqlite3* db) {
            // Two pages of cache force SQLite to write changed pages to the file before the
            // commit.
            sqlite3_exec(db, "PRAGMA cache_size = 2", nullptr, nullptr, nullptr);
            return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        });
    };
    const auto large = [](int number) {
        std::string text;
        for (int i = 0; i < 4; ++i) text += Value(number);
        return text;
    };
    ASSERT_TRUE(Write(kKey, Value(1)));
    ASSERT_EQ(run(kKey, "REPLACE INTO GAMEDATA VALUES (5, '" + large(1) + "')"), SQLITE_OK);
    // The large row comes first and overflows the cache. Row 6, the one that the reads below
    // return, changes after that, so a death can fall before or after the early pages are written.
    const std::string update = "BEGIN; UPDATE GAMEDATA SET CONTENT = '" + large(5) +
                               "' WHERE KEY = 5; UPDATE GAMEDATA SET CONTENT = '" + Value(5) +
                               "' WHERE KEY = 6; COMMIT";
    int nth = 1;
    for (;; ++nth) {
        const int status = Wait(Spawn([&] {
            ArmFault(Fault::TornDeath, nth);
            run(kKey, update);
        }));
        if (status != kDeathStatus) break;
        SCOPED_TRACE(nth);
        ExpectWrongKeysTouchNothing();
        ASSERT_EQ(Check(kKey), SQLITE_OK);
        // Pages already written ahead of the commit must be undone as well.
        ASSERT_TRUE(Read(kKey) == Value(1));
    }
    EXPECT_GT(nth, 20);
    ASSERT_TRUE(Read(kKey) == Value(5));

    ASSERT_EQ(WithKey(kKey,
                      [&](sqlite3* db) {
                          // The small cache makes the change of key, which rewrites every page,
                          // spill in the same way.
                          sqlite3_exec(db, "PRAGMA cache_size = 2", nullptr, nullptr, nullptr);
                          return sqlite3_rekey(db, kOtherKey, static_cast<int>(std::strlen(kOtherKey)));
                      }),
              SQLITE_OK);
    EXPECT_EQ(Check(kOtherKey), SQLITE_OK);
    EXPECT_TRUE(Read(kOtherKey) == Value(5));
}

TEST_F(DatabaseCrash, RekeyAddsAndRemovesTheCipher) {
    ASSERT_TRUE(Write("", Value(3)) && Write("", Value(0)));  // Leaves free pages, which must not stay plain.
    ASSERT_EQ(Rekey("", kKey), SQLITE_OK);
    ExpectNoPlainText();
    ASSERT_EQ(Check(kKey), SQLITE_OK);
    ASSERT_EQ(Rekey(kKey, ""), SQLITE_OK);
    // A plain SQLite file starts with this text, so finding it at 0 shows that the cipher is gone
    // from the first page.
    EXPECT_EQ(Bytes().find("SQLite format 3"), 0);
    EXPECT_TRUE(Read("") == Value(0));
}

// Otherwise a new day could be kept with the day before's count, and the player would see fewer videos.
TEST_F(DatabaseCrash, ANewDayOfVideosIsSavedWithItsCountOfNoughtOrNotAtAll) {
    test::Game game;
    VQUserData& profile = game.profile();
    // Parses the saved row into a profile of its own, so that the values in the game's memory
    // cannot stand in for it.
    const auto stored = [] {
        VQDBHandler& database = *VQDBHandler::GetInstance();
        EXPECT_TRUE(database.QueryData(VQ_DBDATA_USER_DATA));
        const auto saved = VQUserData::Create();
        EXPECT_TRUE(saved->Parse(ParseJson(*database.GetData(VQ_DBDATA_USER_DATA))));
        return std::pair(saved->GetShowRewardedVideoDate(), saved->GetShowRewardedVideoTimes());
    };
    const std::pair<std::string, int> yesterday("2000-01-01", 1);
    int nth = 1;
    for (;; ++nth) {
        SCOPED_TRACE(nth);
        // Restores yesterday's state before each attempt: the count goes to 0 and then up to 1, so
        // that a reset which was lost can be told from one which was kept.
        profile.SetShowRewardedVideoDate(yesterday.first);
        profile.ResetShowRewardedVideoTimes();
        profile.IncreaseShowRewardedVideoTimes();
        ASSERT_EQ(stored(), yesterday);

        ArmFault(Fault::Error, nth);
        game.runtime().GetRewardedVideoLogic()->UpdateTodayShowRewardedVideoTimes();
        VQDBHandler::GetInstance()->Flush();
        const bool struck = DisarmFault();
        const std::pair today(profile.GetShowRewardedVideoDate(), 0);
        // The date and the count must change together. Today's date with a count of 1 would match
        // neither pair.
        EXPECT_THAT(stored(), testing::AnyOf(yesterday, today));
        // No fault struck, so nth has passed the last write and the update went through.
        if (!struck) break;
    }
    // At least one attempt must have met its fault.
    EXPECT_GT(nth, 1);
    EXPECT_EQ(stored(), std::pair(profile.GetShowRewardedVideoDate(), 0));
}

}  // namespace
