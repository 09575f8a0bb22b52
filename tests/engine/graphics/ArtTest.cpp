// From SVG sources, through the atlas tool, to pixels on the screen.

#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Files.h"
#include "tests/engine/graphics/Colors.h"
#include "tests/support/Canvas.h"
#include "tests/support/Paths.h"

namespace test {
namespace {

using namespace engine;

// Gives each test its own folder as asset root. A test writes sources, builds them and only then
// shows pictures, since the sprites read what the tool has put there.
struct Art : testing::Test, Canvas {
    Art() {
        std::filesystem::create_directories(folder.path() / "kit");
        Files::setAssetRoot(folder.path());
    }

    // Wraps the content in a root element that carries the attributes, so a fill given there is
    // inherited by the shapes inside.
    void write(const std::string& name, const std::string& attributes, const std::string& content) {
        std::ofstream(folder.path() / "kit" / name)
            << "<svg xmlns='http://www.w3.org/2000/svg' " << attributes << ">" << content << "</svg>";
    }

    // Runs in the test's folder because the output paths are relative to it. The index is written
    // only if packing succeeded, and a failure of either step gives false.
    bool build(const std::string& name) {
        const std::string tool = "'" + (buildDir() / "bin/atlas").string() + "'";
        const std::string command = "cd '" + folder.path().string() + "' && " + tool + " pack . kit/" + name +
                                    " art ./list && " + tool + " index art/pictures.index ./list";
        return std::system(command.c_str()) == 0;
    }

    void show(const std::string& name, Vec2 corner) {
        const auto sprite = add<Sprite>(name);
        // With the anchor at zero, the position is the picture's lower left corner.
        sprite->setAnchor({});
        sprite->setPosition(corner);
    }

    TempDir folder;
};

TEST_F(Art, ASheetSharesDefinitionsAndKeepsItsPicturesApart) {
    write("_shapes.svg", "", R"svg(<linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
        <rect id="box" width="10" height="10" fill="url(#paint)"/>)svg");
    // Both files define "paint", and each must keep its own: the borrowed box stays green while
    // the line is blue. The first rectangle is far larger than its 20 by 10 picture and has to be
    // cut to it.
    write("sheet.svg", "data-sheet='' fill='#f00'", R"svg(
        <defs><linearGradient id="paint"><stop stop-color="#00f"/></linearGradient></defs>
        <svg id="spilling" width="20" height="10" data-insets="3 4"><rect x="-50" width="200" height="99"/></svg>
        <svg id="borrowed" width="20" height="20" viewBox="0 0 10 10"><use href="_shapes.svg#box"/></svg>
        <svg id="line" width="10" height="10"><rect width="0.5" height="10" fill="url(#paint)"/></svg>)svg");
    ASSERT_TRUE(build("sheet.svg"));
    show("kit/spilling.png", {0, 0});
    show("kit/borrowed.png", {50, 0});
    show("kit/line.png", {100, 0});
    EXPECT_EQ(Image::named("kit/spilling.png")->insets().top, 4);

    setPixelsPerPoint(2);
    // At two pixels a point, 20 by 10 points fill 40 by 20 pixels, and the box, scaled from 10 to
    // 20 points, fills 40 by 40.
    const Picture picture = draw();
    EXPECT_EQ(picture.count(seen(kRed)), 40 * 20);
    EXPECT_EQ(picture.count(seen(kGreen)), 40 * 40);
    EXPECT_EQ(picture.count(seen(kBlue)), 20);  // half a point wide, which only the denser atlas has in full colour
}

TEST_F(Art, ALoneFileKeepsItsSizeAtALowDensity) {
    write("felt.svg", "width='300' height='400' data-max-density='0.5'",
          "<rect width='100%' height='100%' fill='#0f0'/>");
    ASSERT_TRUE(build("felt.svg"));
    show("kit/felt.png", {});
    // A lower density reduces the stored detail but not the size on the screen.
    EXPECT_EQ(draw().count(seen(kGreen)), 300 * 400);
    EXPECT_FALSE(Files::exists("art/kit/felt@1-0.png"));
}

TEST_F(Art, BadSourcesFailTheBuild) {
    // In turn: a picture without a size, an element left open, a reference to a file that does not
    // exist, and an id used twice.
    for (const char* content : {"<svg id='a'/>", "<g>", "<use href='gone.svg#a'/>",
                                "<svg id='a' width='1' height='1'/><svg id='a' width='1' height='1'/>"}) {
        write("bad.svg", "data-sheet=''", content);
        EXPECT_FALSE(build("bad.svg")) << content;
    }
}

TEST_F(Art, AMissingPictureIsReportedOnceAndDrawsNothing) {
    std::vector<std::string> warnings;
    observeWarnings([&](const std::string& warning) { warnings.push_back(warning); });
    show("kit/gone.png", {});
    show("kit/gone.png", {});
    draw();
    // The observer refers to the local vector, so it is replaced before that goes out of scope.
    observeWarnings({});
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("kit/gone.png")));
    EXPECT_EQ(drawCalls(), 0);
}

}  // namespace
}  // namespace test
