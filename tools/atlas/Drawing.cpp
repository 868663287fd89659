/*
 * Splits an SVG into the pictures it holds: the whole file as one, or, if its root is marked as a
 * sheet, one picture for each named group directly under the root. The root's canvas and settings
 * are read first and copied into each group's drawing, where the group's own attributes may
 * replace the settings. Each group is then written out as a document of its own, with the pieces
 * it may share with others kept as definitions. Anything unusable ends in an exception whose text
 * says why.
 */
#include "Drawing.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Lumo::AtlasTool
{
namespace
{

constexpr float LARGEST_SIDE = 4094;

// Accepts commas or spaces between the numbers, as in "0,0 32 32". A missing attribute reads as
// empty text and throws like one that is too short; anything after the fourth number is ignored.
std::array<float, 4> FourNumbers(pugi::xml_attribute attribute)
{
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, 4> numbers{};
    for (float& number : numbers)
        if (!(stream >> number))
            throw std::runtime_error(fmt::format("{} needs four numbers", attribute.name()));
    return numbers;
}

void ReadCanvas(pugi::xml_node root, Drawing& drawing)
{
    drawing.width = root.attribute("width").as_float();
    drawing.height = root.attribute("height").as_float();
    // If either side is missing or not above 0, the viewBox replaces both: a width of 64 with no
    // height and a viewBox of "0 0 32 32" gives 32 by 32.
    if (const auto viewBox = root.attribute("viewBox"); viewBox && (drawing.width <= 0 || drawing.height <= 0))
    {
        drawing.width = FourNumbers(viewBox)[2];
        drawing.height = FourNumbers(viewBox)[3];
    }
}

// Runs for the root and again for each group. An absent attribute keeps the value already in the
// drawing, which is how a group inherits from its sheet. The checks run each time, since a group
// may raise the resolution.
void ReadSettings(pugi::xml_node node, Drawing& drawing)
{
    drawing.unit = node.attribute("data-unit").as_float(drawing.unit);
    drawing.resolution = node.attribute("data-resolution").as_float(drawing.resolution);
    if (const auto slices = node.attribute("data-slice"))
        drawing.slices = FourNumbers(slices);

    // Written as a negated test so that a value that is not a number fails too.
    if (!(drawing.width > 0 && drawing.height > 0))
        throw std::runtime_error("the root needs a width and a height, or a viewBox");
    if (!(drawing.unit > 0 && drawing.resolution > 0))
        throw std::runtime_error("data-unit and data-resolution must be above 0");
    // The limit is on the finished pixels: a canvas 1000 wide at resolution 5 would be 5000 and is
    // refused.
    if (std::max(drawing.width, drawing.height) * drawing.resolution > LARGEST_SIDE)
        throw std::runtime_error(fmt::format("over {} pixels long: lower its data-resolution", LARGEST_SIDE));
}

// Looks in the text for "#id" followed by a quote or a closing bracket, as in href="#a" or
// url(#a). The end character keeps "#a" from matching inside "#ab". Ids deeper within the node
// count as well, and a node without an id is never a target by itself.
bool IsReferredTo(pugi::xml_node node, const std::string& svg)
{
    const auto isTarget = [&](pugi::xml_node candidate) {
        const std::string link = std::string("#") + candidate.attribute("id").value();
        return link.size() > 1 && std::ranges::any_of(std::string_view("\"')"), [&](char end) {
                   return svg.find(link + end) != std::string::npos;
               });
    };
    return isTarget(node) || node.find_node(isTarget);
}

/// The sheet with one group alone in sight. Of the others it keeps only the shared ones, so that an edit to one group
/// does not rasterise them all again.
std::string Isolate(pugi::xml_node root, pugi::xml_node group, const std::vector<pugi::xml_node>& shared)
{
    pugi::xml_document document;
    auto copy = document.append_child(root.name());
    for (const auto attribute : root.attributes())
        copy.append_copy(attribute);
    // What stands in defs can be referred to but is not drawn. The group itself is left out there,
    // or its ids would occur twice.
    auto definitions = copy.append_child("defs");
    for (const auto node : shared)
        if (node != group)
            definitions.append_copy(node);
    copy.append_copy(group);

    std::ostringstream text;
    // Raw output adds no indentation, which could show up as spaces in text.
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

} // namespace

std::vector<Drawing> ReadDrawings(const std::string& name, const std::string& svg)
{
    pugi::xml_document document;
    // Whitespace between elements is kept, because in SVG text it can be visible.
    if (const auto result = document.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        !result)
    {
        const auto line = 1 + std::ranges::count(std::string_view(svg).substr(0, result.offset), '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }

    const auto root = document.document_element();
    Drawing whole{.name = name};
    ReadCanvas(root, whole);
    ReadSettings(root, whole);
    if (!root.attribute("data-sheet").as_bool())
    {
        whole.svg = svg;
        return {whole};
    }

    std::vector<pugi::xml_node> shared;
    for (auto node : root.children())
    {
        // A group hidden in the sheet is still drawn in its own picture. This has to come before
        // the nodes are copied by Isolate.
        node.remove_attribute("display");
        if (node.name() == std::string_view("style") || node.child("style") || IsReferredTo(node, svg))
            shared.push_back(node);
    }

    std::vector<Drawing> drawings;
    std::set<std::string> ids;
    for (const auto group : root.children("g"))
    {
        const std::string id = group.attribute("id").value();
        if (id.empty())
            continue;
        // The id becomes part of the drawing's name, so two equal ones would give two pictures the
        // same name.
        if (!ids.insert(id).second)
            throw std::runtime_error(fmt::format("two groups are named \"{}\"", id));
        Drawing& drawing = drawings.emplace_back(whole);
        drawing.name += "/" + id;
        drawing.svg = Isolate(root, group, shared);
        ReadSettings(group, drawing);
    }
    return drawings;
}

} // namespace Lumo::AtlasTool
