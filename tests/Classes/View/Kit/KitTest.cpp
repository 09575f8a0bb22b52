/*
 * Pushes a sample layout as a dialog and passes it to the gallery, with one tap handler that
 * closes it.
 */
#include <gtest/gtest.h>

#include "engine/layout/LayoutReader.h"
#include "tests/support/Gallery.h"

namespace {

class Sample : public VQCCBDialog {
    void Bind(VQBindings& bind) override { bind.Tap("onAny", &Sample::Close); }
};

TEST(Kit, Gallery) {
    test::Game game;
    engine::LayoutReader::registerClass("Sample", [] { return engine::make<Sample>(); });
    test::gallery(game, [] { VQCCBDialog::Push(test::sourceDir() / "tests/Classes/View/Kit/Sample.ccbi"); });
}

}  // namespace
