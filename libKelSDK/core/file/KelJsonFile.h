// JSON in files: through a KelIFile, by path, and as the saved form of an object.
#pragma once

#include "libKelSDK/core/KelJson.h"
#include "libKelSDK/core/file/KelIFile.h"

class KelJsonWriter {
public:
    explicit KelJsonWriter(KelIFile* file);

    // In styled form. Throws a KelFileError when it does not all fit.
    void Write(const Json::Value& value);

private:
    KelIFile* m_file;
};

class KelJsonReader {
public:
    explicit KelJsonReader(KelIFile* file);

    // Reads the whole file. False, leaving `value` as it was, when that is not JSON.
    bool Parse(Json::Value& value);

private:
    KelIFile* m_file;
};

// Paths are resolved by the engine. False when the file cannot be opened or written.
bool WriteJsonToFile(const char* path, const Json::Value& value);
// Null when the file is missing or is not JSON.
Json::Value ReadJsonFromFile(const char* path);
bool IsFileExist(const char* path);
std::string GetWritablePath();

// An object that is saved as one JSON file.
class KelJsonSavedData : public KelJsonCppSerializable {
public:
    virtual std::string GetFilePath() const = 0;

    bool Save() const;
    // False, leaving the object as it was, when the file is missing or is not JSON.
    bool Load();
};
