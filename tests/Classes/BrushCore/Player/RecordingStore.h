// A store in memory that counts its writes and can refuse them.
#pragma once

#include "Classes/BrushCore/Storage/IStore.h"
#include "Classes/BrushCore/Storage/JsonStreaming.h"

namespace test {

struct RecordingStore : IStore {
    bool StoreText(const std::string& written) override {
        ++writes;
        if (works) text = written;
        return works;
    }
    std::string Retrive() override { return text; }

    std::string text;
    int writes = 0;
    bool works = true;
};

}  // namespace test
