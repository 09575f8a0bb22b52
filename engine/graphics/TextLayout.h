// Shapes, measures and paints text. The only part of the engine that knows the font library.
#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/TextStyle.h"

namespace engine {

// Lengths are points, from the lower left corner of size().
class TextLayout {
public:
    // A tag such as "ja" or "zh-cn", for the texts laid out from now on: these languages share characters but not
    // their shapes.
    static void setLanguage(const char* tag);
    struct Loading {
        // Then the thread reads the configuration, while other threads may load libraries without making it wait.
        std::shared_future<void> configurationLoaded;
        std::shared_future<void> libraryLoaded;
    };
    // Has a thread of its own load the font library once `go` is ready, which the first text would otherwise do. It
    // first loads the small library of the configuration. From any thread, before any text.
    static Loading loadLibrary(std::shared_future<void> go);
    // Has that thread then find the fonts of the `usual` styles, while the caller goes on. The first texts wait for it
    // otherwise. Before any text, on the thread that lays texts out.
    static void prepareFonts(std::vector<TextStyle> usual);
    // Has a thread other than the one that lays texts out lay the usual styles out, in a context of its own, which its
    // first text would otherwise do. Painting on such a thread needs that context.
    static void prepareThisThread();
    // Whether its first letter is of a script that runs from right to left.
    static bool isRightToLeft(const std::string& text);

    // A `wrapWidth` of 0 breaks lines only where the text does.
    TextLayout(const std::string& text, const TextStyle& style, float wrapWidth);

    // Whether a text laid out now would have the same shapes, which it has not once the language has changed.
    bool isCurrent() const;
    // The same shapes, painted in the fill, outline and shadow of `style`. Its other fields must be the same.
    TextLayout restyled(const TextStyle& style) const;

    Size size() const { return m_size; }
    // Holds all that paint() touches. Its edges and the first baseline lie on whole pixels at `scale`. A `lead`, in
    // points, paints the text as the part of a line that begins that far before it, on that line's pixels: its letters
    // then fall on the same fractions of a pixel as in the whole line.
    Rect paintedArea(float scale, float lead = 0) const;
    // On any thread: another than the one that laid it out lays the text out again in the same fonts, in its own
    // context, since the library's objects are for one thread at a time.
    void paint(float scale, Bitmap& bitmap, float lead = 0) const;

private:
    // In the library's units, exactly as it places letters, so that a lead measured from a line adds up as in it.
    int leadUnits(float lead) const;

    std::shared_ptr<void> m_layout;
    void* m_context;         // the library's, of the thread that laid it out
    const void* m_language;  // that context's
    std::string m_text;
    float m_wrapWidth;
    TextStyle m_style;
    Size m_size;
    Vec2 m_origin;  // the library's own, from which its y runs down
    Rect m_ink;
    float m_baseline = 0;
    unsigned m_serial = 0;  // the state of the library's settings
};

}  // namespace engine
