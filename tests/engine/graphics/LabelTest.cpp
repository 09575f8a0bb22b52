#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/graphics/BitmapLabel.h"
#include "engine/graphics/ClockLabel.h"
#include "engine/graphics/ColorLayer.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/TextLayout.h"
#include "engine/layout/Property.h"
#include "tests/engine/graphics/Colors.h"
#include "tests/support/Canvas.h"

namespace test {
namespace {

using namespace engine;

constexpr char kSentence[] = "Bring every card home to its foundation";

struct Text : testing::Test, Canvas {
    Handle<Label> centered(const std::string& text, float fontSize) {
        const auto label = add<Label>(text);
        label->setFontSize(fontSize);
        label->setPosition({160, 240});
        return label;
    }

    // The largest difference in any channel of any pixel.
    static int largestDifference(const Picture& one, const Picture& other) {
        int largest = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                const Pixel a = one.at(x, y), b = other.at(x, y);
                largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        return largest;
    }

    static int differing(const Picture& one, const Picture& other) {
        int count = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) count += one.at(x, y) != other.at(x, y);
        }
        return count;
    }

    // The box around all that is not black.
    static Rect inkOf(const Picture& picture) {
        std::optional<Rect> ink;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const Rect pixel{{float(x), float(y)}, {1, 1}};
                if (picture.at(x, y) != Pixel{}) ink = ink.value_or(pixel).united(pixel);
            }
        }
        return ink.value_or(Rect{});
    }
};

TEST(TextSize, WrapsAndShrinksWithoutAContext) {
    const auto label = make<Label>(kSentence);
    const Size line = label->size();
    ASSERT_GT(line.width, 200);

    label->setMaxSize({100, 0});
    EXPECT_NEAR(label->size().width, 100, 0.01);
    EXPECT_NEAR(label->size().height, line.height * 100 / line.width, 0.01);

    label->setMaxSize({});
    label->setWrapWidth(100);
    const float lineDistance = 1.2f * 14;
    EXPECT_NEAR(label->size().height, line.height + 2 * lineDistance, 0.1);

    const float threeLines = label->size().height;
    label->setMaxSize({0, threeLines / 2});
    EXPECT_LE(label->size().height, threeLines / 2);
    EXPECT_GT(label->shrinkFactor(), 0.6);  // wrapped anew, not merely halved
}

TEST(TextSize, WrapsChineseAndJapaneseBetweenAnyTwoLetters) {
    for (const char* text : {"纸牌纸牌纸牌纸牌纸牌", "ソリティアソリティア"}) {
        const auto label = make<Label>(text);
        const float line = label->size().height;
        label->setWrapWidth(60);
        EXPECT_LE(label->size().width, 60) << text;
        EXPECT_NEAR(label->size().height / line, 3, 0.05) << "four letters a line: " << text;
    }
}

// The first texts come while the fonts are still being found on the other thread.
TEST(TextThreaded, IsLaidOutInTheFontsPreparedMeanwhile) {
    TextStyle bold;
    bold.weight = 700;
    TextLayout::prepareFonts({TextStyle(), bold});
    const Size regularLine = make<Label>(kSentence)->size();
    const Size boldLine = make<Label>(kSentence, bold)->size();
    EXPECT_GT(regularLine.width, 200);
    EXPECT_GT(boldLine.width, regularLine.width);
}

TEST(TextSize, KeepsFollowingItsParentWhenTheTextChanges) {
    const auto parent = make<Node>();
    const auto label = make<Label>();
    parent->addChild(label);
    label->setRelativeSize({{1, 0}, {}});
    label->setText(kSentence);
    parent->setSize({90, 90});
    EXPECT_EQ(label->size().width, 90);
}

TEST_F(Text, IsAlignedInItsBox) {
    const auto label = place<Label>(*scene, {{100, 100}, {200, 100}}, "HH");
    label->setProperty("align", Property("right"));
    label->setProperty("valign", Property("top"));
    const Rect ink = inkOf(draw());
    EXPECT_NEAR(ink.right(), 299, 2);
    EXPECT_NEAR(ink.top(), 198, 2);

    // Arabic begins its lines on the right.
    label->setText("سوليتير");
    label->setProperty("align", Property("left"));
    EXPECT_NEAR(inkOf(draw()).right(), 299, 2);
}

TEST_F(Text, HasFillOutlineAndShadow) {
    const auto label = centered("H", 100);
    label->setProperty("fill", Property("#ff0000"));
    label->setProperty("outline", Property("3 #00ff00"));
    label->setProperty("shadow", Property("0 -90 #0000ff"));

    const Picture picture = draw();
    EXPECT_GT(picture.count(seen(kRed)), 1000);
    EXPECT_GT(picture.count(seen(kGreen)), 500);
    EXPECT_GT(picture.count(seen(kBlue)), picture.count(seen(kRed)) + picture.count(seen(kGreen)));
    EXPECT_LT(inkOf(picture).bottom(), 120);
}

TEST_F(Text, ShapesOtherScripts) {
    // Joined Arabic letters are much narrower than the same ones standing alone.
    EXPECT_LT(make<Label>("سسس")->size().width, 0.9 * 3 * make<Label>("س")->size().width);
    // These have glyphs one em wide, unlike the box that stands for a missing one.
    for (const char* text : {"纸牌", "ソリ"}) EXPECT_NEAR(make<Label>(text)->size().width, 2 * 14, 0.1) << text;

    const auto label = centered("", 40);
    for (const char* text : {"سوليتير", "纸牌", "솔리테어", "bad \xff byte"}) {
        label->setText(text);
        EXPECT_GT(draw().count(seen(kWhite)), 100) << text;
    }
}

TEST_F(Text, IsPaintedInTheLanguageOfWhenItIsPainted) {
    // Chinese and Japanese draw this character differently.
    TextLayout::setLanguage("zh-cn");
    const auto label = centered("直", 100);
    TextLayout::setLanguage("ja");
    const Picture japanese = draw();

    TextLayout::setLanguage("zh-cn");
    label->setProperty("fill", Property("#fffffe"));  // painted anew, in the same size
    const Picture chinese = draw();
    EXPECT_GT(differing(japanese, chinese), 200);
}

TEST_F(Text, BecomesSharpOnceItsScaleRests) {
    const auto label = centered("Klondike", 40);
    const Picture sharp = draw();

    label->setFontSize(10);
    draw();
    label->setScale(4);
    EXPECT_FALSE(draw() == sharp);
    for (int frame = 0; frame < 5 && director.needsDraw(); ++frame) director.draw();
    EXPECT_FALSE(director.needsDraw());
    EXPECT_NEAR(draw().count(seen(kWhite)), sharp.count(seen(kWhite)), 10);

    label->setText("Klondike");
    EXPECT_FALSE(director.needsDraw());
}

// A thread that only paints lays the text out again in a context of its own: the pixels must not tell.
TEST(TextThreaded, PaintsOnAnotherThreadAsOnTheOneThatLaidItOut) {
    TextStyle outlined;
    outlined.weight = 900;
    outlined.outlineWidth = 1.5f;
    outlined.shadowOffset = {1, -2};
    outlined.shadowColor = {0, 0, 0, 128};
    TextStyle spaced;
    spaced.font = "Roboto Slab";
    spaced.letterSpacing = 2;
    spaced.align = TextAlign::Right;
    const std::tuple<const char*, TextStyle, float> cases[] = {{kSentence, TextStyle(), 0},
                                                               {kSentence, outlined, 120},
                                                               {"12 345 678", spaced, 0},
                                                               {"纸牌 ソリティア", {}, 50}};
    for (const auto& [text, style, wrapWidth] : cases) {
        const TextLayout layout(text, style, wrapWidth);
        Bitmap here, there;
        layout.paint(2.5f, here);
        std::thread([&, &layout = layout] { layout.paint(2.5f, there); }).join();
        EXPECT_GT(here.width, 20) << text;
        ASSERT_EQ(there.pixels.size(), here.pixels.size()) << text;
        EXPECT_EQ(std::memcmp(there.pixels.data(), here.pixels.data(), here.pixels.size() * sizeof(Bitmap::Pixel)), 0)
            << text;
    }
}

TEST_F(Text, BitmapLabelScalesAndWrapsItsPictures) {
    Image::define("test/font_1.png", plainImage(kRed));
    Image::define("test/font_ud7.png", plainImage(kGreen));
    const auto label = place<BitmapLabel>(*scene, {{}, {35, 0}});
    label->setStyle({"test/font", 10, TextAlign::Left});
    label->setText("11 ×1");

    const Picture picture = draw();
    EXPECT_EQ(label->size(), (Size{35, 20}));
    EXPECT_EQ(picture.at(5, 5), seen(kGreen));
    EXPECT_EQ(picture.count(seen(kRed)), 3 * 100);
}

// Drawn in pieces, a clock shows the pixels of a label of its text: in the clocks' styles, at whole and fractional
// scales and positions. A text of one or two characters is one piece, and exactly the label's picture. In longer ones
// each piece is painted on the line's own pixels, at the fractions of a pixel where the line has its letters, but the
// rasteriser samples a row of pixels more finely when any letter in it has a corner there, so a letter's edge may
// come out a few levels lighter or darker without the letters of the other piece beside it.
TEST_F(Text, ClockLabelPaintsThePixelsOfALabelOfItsText) {
    // Where the sampling differs: an edge half a pixel off differs by far more, all along it.
    constexpr int kMostLevels = 32, kMostShareOfInk = 10;  // in percent
    TextStyle bar;                                         // the bar's clock in the basic flavour
    bar.font = "Lato";
    bar.fontSize = 13;
    bar.weight = 700;
    TextStyle figure = bar;  // the table's
    figure.fontSize = 14;
    figure.weight = 900;
    figure.shadowOffset = {0, -1};
    figure.shadowColor = {0, 0, 0, 0xb0};
    TextStyle outlined = figure;
    outlined.font = "Roboto Slab";
    outlined.outlineWidth = 1.5f;
    struct View {
        int pixelsPerPoint;
        float scale;
        Vec2 position;
    };
    const View views[] = {{1, 1, {160, 240}},
                          {2, 0.5f, {80.25f, 120.6f}},
                          {1, 0.6875f, {101.3f, 77.7f}},
                          {1, 2.1328125f, {160.2f, 240.3f}},
                          {2, 1.37f, {59.9f, 140.45f}},
                          {1, 2.6f, {40.55f, 200.2f}}};
    const char* const texts[] = {"9:59", "10:00", "12:41", "12:49", "00:00", "1D 02:03:04", "07", "5"};
    add<ColorLayer>(Color{40, 90, 60});  // on which the shadow shows
    for (const View& view : views) {
        setPixelsPerPoint(view.pixelsPerPoint);
        const Picture backdrop = draw();
        for (const TextStyle& style : {bar, figure, outlined}) {
            const auto label = add<Label>("", style);
            const auto clock = add<ClockLabel>();
            clock->setStyle(style);
            for (Node* node : {static_cast<Node*>(label.get()), static_cast<Node*>(clock.get())}) {
                node->setPosition(view.position);
                node->setScale(view.scale);
            }
            for (const char* text : texts) {
                label->setText(text);
                clock->setText(text);
                const auto where = testing::Message() << text << " at " << view.pixelsPerPoint << " x " << view.scale
                                                      << " in " << style.font << " " << style.weight;
                EXPECT_NEAR(clock->size().width, label->size().width, 1e-3) << where;
                EXPECT_EQ(clock->size().height, label->size().height) << where;

                clock->setVisible(false);
                label->setVisible(true);
                const Picture whole = draw();
                label->setVisible(false);
                clock->setVisible(true);
                const Picture pieces = draw();
                const int ink = differing(whole, backdrop);
                EXPECT_GT(ink, 20) << where;
                if (std::strlen(text) <= 2) {
                    EXPECT_TRUE(pieces == whole) << where;
                } else {
                    EXPECT_LE(largestDifference(pieces, whole), kMostLevels) << where;
                    EXPECT_LE(differing(pieces, whole) * 100, ink * kMostShareOfInk) << where;
                }
            }
            label->removeFromParent();
            clock->removeFromParent();
        }
    }
}

// A minute's seconds come round again beside other minutes: a steady clock paints no piece anew for them, and a fresh
// clock draws the same. However many there have been, it keeps a few hundred pieces at most.
TEST_F(Text, ClockLabelReusesItsPiecesAndKeepsFew) {
    const auto clock = add<ClockLabel>();
    clock->setFontSize(30);
    clock->setPosition({160, 240});
    const auto showMinute = [&](ClockLabel& shown, const std::string& minute) {
        for (int second = 0; second < 60; ++second) {
            shown.setText(minute + ":" + char('0' + second / 10) + char('0' + second % 10));
            draw();
        }
    };
    showMinute(*clock, "00");
    const std::size_t aMinute = clock->keptPieces();
    EXPECT_GE(aMinute, 10u);  // the ten last characters, or the sixty pairs where they touch the rest
    for (const char* minute : {"01", "17", "38", "59"}) showMinute(*clock, minute);
    EXPECT_EQ(clock->keptPieces(), aMinute);  // the digits are as wide as each other

    clock->setText("01:20");
    const Picture kept = draw();
    clock->removeFromParent();
    const auto fresh = add<ClockLabel>();
    fresh->setFontSize(30);
    fresh->setPosition({160, 240});
    fresh->setText("01:20");
    EXPECT_TRUE(draw() == kept);

    // Each longer text puts the seconds further along, where they are painted anew.
    fresh->setScale(0.25f);
    for (int length = 1; length < 12; ++length) showMinute(*fresh, std::string(length, '1'));
    EXPECT_LE(fresh->keptPieces(), 300u);
}

}  // namespace
}  // namespace test
