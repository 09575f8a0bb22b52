// Java classes and methods kept by name. An application that wants push values sent fills it at start-up.
#pragma once

#include <map>
#include <string>

#include <jni.h>

#include "libKelSDK/core/KelImmortal.h"

// Classes must be global references. A method's key is its class's name, a point and its own name.
class KelJniCaches {
public:
    static KelJniCaches* getInstance() { return &KelImmortal<KelJniCaches>(); }

    // Both throw std::out_of_range for a name that was never inserted.
    jclass getClass(const std::string& name) const { return m_classes.at(name); }
    jmethodID getMethod(const std::string& key) const { return m_methods.at(key); }

    void insertClass(const std::string& name, jclass cls) { m_classes[name] = cls; }
    void insertMethod(const std::string& key, jmethodID method) { m_methods[key] = method; }

private:
    std::map<std::string, jclass> m_classes;
    std::map<std::string, jmethodID> m_methods;
};
