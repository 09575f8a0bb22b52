// The code, the layouts and the table of loaders must name each other, with nothing missing and nothing left over.

#include <fstream>
#include <iterator>
#include <set>

#include <gmock/gmock.h>

#include "Classes/View/Framework/VQLoaders.h"
#include "engine/layout/Element.h"
#include "tests/support/Gallery.h"

namespace fs = std::filesystem;
using namespace engine;
using namespace testing;

namespace test {
namespace {

using Names = std::set<std::string>;

const std::string kEnding = ".ccbi";
// No operation of the navigator leads to these two screens; their own tests open them.
const Names kSpareScreens{"WorldMap.ccbi", "BonusCollectAll.ccbi"};

Names shippedLayouts() {
    const fs::path folder = sourceDir() / "assets/layouts";
    Names files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
    }
    files.erase("styles.ccbi");
    return files;
}

// The quoted layout names in the game's code and tables.
Names openedLayouts() {
    Names files = kSpareScreens;
    for (const char* folder : {"Classes", "assets/tables"}) {
        for (const auto& entry : fs::recursive_directory_iterator(sourceDir() / folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path());
            for (std::string piece; std::getline(in, piece, '"');) {
                if (fs::path(piece).extension() == kEnding) files.insert(piece);
            }
        }
    }
    return files;
}

// Everything that can be reached from the layouts that are opened.
struct Reach {
    Reach() {
        for (const std::string& file : openedLayouts()) visitFile(file);
    }

    void visitFile(const std::string& file) {
        if (files.insert(file).second) visit(parseElements(file));
    }

    void visit(const Element& element) {
        if (element.tag.rfind("VQ", 0) == 0) classes.insert(element.tag);
        if (std::string piece = element.tag; piece.find('.') != std::string::npos) {
            std::replace(piece.begin(), piece.end(), '.', '/');
            visitFile(piece + kEnding);
        }
        for (const auto& [name, value] : element.attributes) {
            if (fs::path(value).extension() == kEnding) visitFile(value);
        }
        for (const Element& child : element.children) visit(child);
    }

    Names files;
    Names classes;
};

TEST(ShippedLayouts, EachIsOpenedOrIsPartOfOneThatIs) {
    const Game game;
    EXPECT_THAT(Reach().files, ContainerEq(shippedLayouts()));
}

TEST(ShippedLayouts, TheyUseEveryRegisteredClassAndNoOther) {
    const Game game;
    EXPECT_THAT(GetLoaderNames(), SizeIs(72));
    EXPECT_THAT(Reach().classes, ContainerEq(GetLoaderNames()));
}

TEST(ShippedLayouts, EachThatIsOpenedIsReadWithoutAComplaint) {
    const Game game;
    for (const std::string& file : openedLayouts()) {
        EXPECT_TRUE(LayoutReader::read(file, {320, 480})) << file;
        EXPECT_THAT(takeWarnings(), IsEmpty()) << file;
    }
}

}  // namespace
}  // namespace test
