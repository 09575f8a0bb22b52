// The base of the JSON tables: a file whose root member "objects" lists the rows.
//
// Tables hand out rows as shared pointers to constants, so a row outlives the replacement of its table.
#pragma once

#include <memory>
#include <string>

#include <json/forwards.h>

class VQIMemFileSource;

class VQTableBase : public std::enable_shared_from_this<VQTableBase> {
public:
    virtual ~VQTableBase() = default;

    // From the resource archive.
    bool Load(const std::string& path);
    // From the engine's search paths.
    bool LoadFile(const std::string& path);

    // Takes all the rows of an array or none: what the game could not run on is logged and refused, and the old rows
    // stay. An empty array changes nothing.
    bool ReadJson(const Json::Value& objects);

    // The member "objects" of a JSON file; null, after a log line, when the file does not parse. A table's line names
    // the table base.
    static Json::Value ReadObjects(VQIMemFileSource& source, const std::string& path, bool forTable = true);

protected:
    // `rows` is an array that is not empty. Changes nothing when it returns false.
    virtual bool Rebuild(const Json::Value& rows) = 0;

private:
    std::string m_path;
};
