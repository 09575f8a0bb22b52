/*
 * Moves JSON between values and files, either through a KelIFile that the caller supplies or by
 * path. The writer class throws on failure, while the path functions and the reader's Parse report
 * it in their result. Saved data builds on the path functions, using its own toJSON, Parse and
 * GetFilePath.
 */
#include "libKelSDK/core/file/KelJsonFile.h"

#include "engine/platform/Files.h"
#include "libKelSDK/core/file/KelFileWriter.h"
#include "libKelSDK/core/file/KelNativeFile.h"

namespace {

// Lets the constructors check the pointer inside their initializer lists, so no reader or writer
// ever exists with a null file.
KelIFile* Required(KelIFile* file) {
    KelFileCheck(file, "File must be valid!");
    return file;
}

bool WriteStyled(KelIFile* file, const Json::Value& value) {
    const std::string text = value.toStyledString();
    return KelFileWriter(file).WriteString(text.data(), text.size());
}

std::optional<Json::Value> ParseFile(const std::string& path) {
    return KelParseJson(engine::Files::read(path).value_or(""));
}

}  // namespace

KelJsonWriter::KelJsonWriter(KelIFile* file) : m_file(Required(file)) {}

void KelJsonWriter::Write(const Json::Value& value) {
    KelFileCheck(WriteStyled(m_file, value), "Write failed!");
}

KelJsonReader::KelJsonReader(KelIFile* file) : m_file(Required(file)) {}

bool KelJsonReader::Parse(Json::Value& value) {
    std::string text(m_file->GetLength(), '\0');
    // Cuts the text to what was really read; otherwise a short read would leave zero bytes after
    // the JSON.
    text.resize(m_file->Read(text.data(), text.size(), text.size()));
    const auto parsed = KelParseJson(text);
    // On a failed parse the caller's value stays as it was.
    if (parsed) value = *parsed;
    return parsed.has_value();
}

bool WriteJsonToFile(const char* path, const Json::Value& value) {
    KelNativeFile file;
    // Each step runs only if the one before succeeded, and the close counts too: an error reported
    // there makes the whole write fail.
    return file.Open(engine::Files::fullPath(path).c_str(), "wb") && WriteStyled(&file, value) && file.Close();
}

Json::Value ReadJsonFromFile(const char* path) {
    // Null stands for a failed parse, but a file that contains just null gives the same result.
    return ParseFile(path).value_or(Json::Value());
}

bool IsFileExist(const char* path) {
    return engine::Files::exists(path);
}

std::string GetWritablePath() {
    return engine::Files::writableFolder();
}

bool KelJsonSavedData::Save() const {
    return WriteJsonToFile(GetFilePath().c_str(), toJSON());
}

bool KelJsonSavedData::Load() {
    const auto saved = ParseFile(GetFilePath());
    // Without a readable document the object keeps its present values, so defaults set beforehand
    // survive a failed load.
    if (saved) Parse(*saved);
    return saved.has_value();
}
