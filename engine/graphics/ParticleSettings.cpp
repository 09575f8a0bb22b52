/*
 * Turns a property given by name into the matching field of the settings. set() runs down a chain
 * of names, and the reader paired with the one that matches, a helper from here or a member
 * function of Property, converts the value. A value that a reader refuses leaves by exception,
 * before the field is assigned.
 */
#include "engine/graphics/ParticleSettings.h"

#include <functional>

#include "engine/layout/Property.h"

namespace engine {
namespace {

using Range = ParticleSettings::Range;

// "80 20" gives a mean of 80 and a spread of 20, "80" a spread of 0; no number or three throw.
Range rangeOf(const Property& value) {
    const std::vector<float> numbers = value.numbers();
    if (numbers.empty() || numbers.size() > 2) {
        throw LayoutError("expected a number and perhaps its spread, not \"" + value.text() + "\"");
    }
    return {numbers[0], numbers.size() == 2 ? numbers[1] : 0};
}

std::vector<Color> colorsOf(const Property& value) {
    std::vector<Color> colors;
    for (const std::string& word : value.words()) colors.push_back(Property(word).color());
    return colors;
}

Handle<Image> imageOf(const Property& value) {
    return Image::named(value.text());
}

Blend blendOf(const Property& value) {
    // The words must stand in the order of Blend's enumerators: "add" comes second, as Additive
    // does.
    return static_cast<Blend>(value.choice({"normal", "add"}));
}

}  // namespace

bool ParticleSettings::set(std::string_view name, const Property& value) {
    // Returns whether the name matched, so that || stops at the first match. std::invoke takes
    // free and member functions alike.
    const auto take = [&](std::string_view attribute, auto& field, auto read) {
        if (name == attribute) field = std::invoke(read, value);
        return name == attribute;
    };
    // clang-format off
    return take("image", image, imageOf)
        || take("blend", blend, blendOf)
        || take("count", count, &Property::integer)
        || take("duration", duration, &Property::number)
        || take("rate", rate, &Property::number)
        || take("free", free, &Property::boolean)
        || take("area", area, &Property::size)
        || take("life", life, rangeOf)
        || take("angle", angle, rangeOf)
        || take("speed", speed, rangeOf)
        || take("radius", radius, rangeOf)
        || take("gravity", gravity, &Property::vec2)
        || take("drag", drag, &Property::number)
        || take("start-size", startSize, rangeOf)
        || take("end-size", endSize, rangeOf)
        || take("start-rotation", startRotation, rangeOf)
        || take("spin", spin, rangeOf)
        || take("colors", colors, colorsOf)
        || take("start-color", startColor, &Property::color)
        || take("end-color", endColor, &Property::color)
        || take("fade-in", fadeIn, &Property::number);
    // clang-format on
}

}  // namespace engine
