/*
 * Loads a table from a JSON file in the archive or on the engine's search paths. Both loaders get
 * the rows from ReadObjects and pass them to ReadJson, which lets the derived table's Rebuild take
 * or refuse them.
 */
#include "Classes/Tables/VQTableBase.h"

#include "Classes/BrushCore/Storage/JsonFields.h"
#include "Classes/BrushCore/Storage/VQFile.h"
#include "Classes/BrushCore/Storage/VQFileSerializer.h"
#include "libKelSDK/core/KelLog.h"

Json::Value VQTableBase::ReadObjects(VQIMemFileSource& source, const std::string& path, bool forTable) {
    VQMemFile file(&source);
    if (!file.Open(path, "rb")) {
        KelLog(forTable ? "VQTableBase::LoadJson, Failed to open file %s\n" : "Failed to open file %s\n", path.c_str());
        // Null is not an array, so ReadJson refuses it: a table whose file does not open logs
        // twice, here and there.
        return {};
    }
    Json::Value root;
    if (!VQJsonReader(&file).Parse(root)) {
        KelLog(forTable ? "VQTableBase::LoadJson, Failed to parse from json file: %s"
                        : "Failed to parse from json file: %s",
               path.c_str());
        return {};
    }
    return JsonMember(root, "objects");
}

bool VQTableBase::Load(const std::string& path) {
    VQZIPFileMgrSource archive;
    m_path = path;
    return ReadJson(ReadObjects(archive, path));
}

bool VQTableBase::LoadFile(const std::string& path) {
    VQEngineFileSource resources;
    m_path = path;
    return ReadJson(ReadObjects(resources, path));
}

bool VQTableBase::ReadJson(const Json::Value& objects) {
    // The empty array is caught here because Rebuild is promised at least one row; it counts as
    // success.
    if (objects.isArray() && (objects.empty() || Rebuild(objects))) return true;
    KelLog(KEL_LOG_WARNING, "Refused unusable rows for the table %s", m_path.c_str());
    return false;
}
