#include <algorithm>

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "libKelSDK/core/file/KelFileReader.h"
#include "libKelSDK/core/file/KelFileWriter.h"
#include "libKelSDK/core/file/KelJsonFile.h"
#include "libKelSDK/core/file/KelMemFile.h"
#include "libKelSDK/core/file/KelNativeFile.h"
#include "tests/support/Sandbox.h"

using namespace std::string_literals;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

struct Source : KelIMemFileSource {
    explicit Source(std::string contents) : bytes(std::move(contents)) { file.Open("memory", "rb"); }

    std::unique_ptr<unsigned char[]> GetFileData(const char*, const char*, unsigned* length) override {
        auto buffer = std::make_unique<unsigned char[]>(*length = bytes.size());
        std::copy(bytes.begin(), bytes.end(), buffer.get());
        return buffer;
    }

    // Notes the largest read asked for, which shows what a reader set aside room for.
    struct WatchedFile : KelMemFile {
        using KelMemFile::KelMemFile;
        unsigned Read(void* buffer, unsigned size, unsigned count) override {
            largestRead = std::max(largestRead, count);
            return KelMemFile::Read(buffer, size, count);
        }

        unsigned largestRead = 0;
    };

    std::string bytes;
    WatchedFile file{this};
};

struct Saved : KelJsonSavedData {
    std::string GetFilePath() const override { return GetWritablePath() + "saved.json"; }
    Json::Value toJSON() const override { return score; }
    void Parse(const Json::Value& json) override { score = json.asInt(); }

    int score = 1;
};

TEST(KelFile, ReadsBackWhatWasWritten) {
    const test::Sandbox sandbox;
    const std::string path = sandbox.path() / "values";
    KelNativeFile file;
    ASSERT_FALSE(file.Open(path.c_str(), "rb"));
    ASSERT_TRUE(file.Open(path.c_str(), "wb"));
    KelFileWriter writer(&file);
    EXPECT_TRUE(writer.WriteShort(258) && writer.WriteBool(true) && writer.WriteInt(3) && writer.WriteString("abc", 3));
    ASSERT_TRUE(file.Open(path.c_str(), "rb"));
    EXPECT_EQ(engine::Files::read(path), "\2\1\1\3\0\0\0abc"s);

    KelFileReader reader(&file);
    EXPECT_EQ(reader.ReadShort(), 258);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_EQ(reader.ReadString(), "abc");
    EXPECT_THROW(reader.ReadChar(), KelFileError);
    EXPECT_FALSE(writer.WriteInt(1));
}

TEST(KelFile, RefusesStringsThatTheFileCannotHold) {
    const std::pair<std::string, const char*> cases[] = {
        {"\xFF\xFF\xFF\x7F"
         "abc",
         "Failed to read string from file!"},
        {"\4\0\0\0abc"s, "Failed to read string from file!"},
        {"\0\0\0\0"s, "Failed to read from file"},
        {"\3\0"s, "File read length must be equal: memory"},
    };
    for (const auto& [bytes, message] : cases) {
        Source source(bytes);
        EXPECT_THAT([&] { KelFileReader(&source.file).ReadString(); }, ThrowsMessage<KelFileError>(StrEq(message)));
        EXPECT_EQ(source.file.largestRead, 4u) << "only the length may be read";
    }
}

TEST(KelFile, ReadsJsonFromMemoryButNeverWritesThere) {
    Source source("// a comment\n{\"a\": 2}");
    Json::Value value;
    EXPECT_TRUE(KelJsonReader(&source.file).Parse(value));
    EXPECT_EQ(value["a"], 2);
    EXPECT_THROW(KelJsonWriter(&source.file).Write(value), KelFileError);
    Source tooDeep(std::string(5000, '['));
    EXPECT_FALSE(KelJsonReader(&tooDeep.file).Parse(value));
    EXPECT_FALSE(WriteJsonToFile("/dev/full", value));
}

TEST(KelFile, LoadsSavedDataOnlyWhenThereIsSome) {
    const test::Sandbox sandbox;
    Saved saved, loaded;
    EXPECT_FALSE(loaded.Load());
    EXPECT_EQ(loaded.score, 1);
    saved.score = 9;
    EXPECT_TRUE(saved.Save());
    EXPECT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.score, 9);
}

}  // namespace
