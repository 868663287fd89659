/*
 * Builds the viewer's objects in code and wires them to their two behaviours. The page itself
 * carries the controller, while the panel carries the list and the editor, which take turns being
 * active. Rows are not made here: the viewer gets a template and instantiates it as entries need
 * rows.
 */
#include "devtools/settings/DebugViewController.h"
#include "devtools/settings/PlayerPrefsController.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "ui/kit/Kit.h"

namespace Lumo::DebugView
{
namespace
{

using Kit::Tone;

const Vec2 ROW_SIZE{880, 120};
const Vec2 FIELD_SIZE{820, 110};

// Runs as the body of the row template. The item is added before the button, because the click
// handler binds to it.
void BuildRow(Object& row)
{
    UiRect::Of(row).SetSize(ROW_SIZE);
    auto& item = row.Add<PlayerPrefs_Item>();
    Object& face = *Kit::BlankButton(row, "Row", {0, 0}, ROW_SIZE).OnClick(item, &PlayerPrefs_Item::Press).face;
    Kit::Inset(face, {0, 0}, ROW_SIZE);
    item.keyText = Kit::Body(face, "", {-150, 0}, {520, 100}, 38).SetAlign(TextAlign::Left);
    item.valueText = Kit::Body(face, "", {270, 0}, {280, 100}, 38).SetAlign(TextAlign::Right);
}

// Names the object after its field as well, so that the three text fields can be told apart in the
// scene.
TextField& NamedField(Object& parent, const std::string& name, float y)
{
    TextField& field = Kit::Field(parent, name, {0, y}, FIELD_SIZE);
    field.Owner().SetName(name);
    return field;
}

// The controls from 490 to 110 edit the chosen setting; those from -150 to -470 convert times and
// leave the setting alone.
void BuildEditor(PlayerPrefsController& viewer)
{
    Object& editor = Kit::Group(viewer.Owner(), "Editor");
    viewer.preferencesEditor = editor;
    viewer.keyText = Kit::Body(editor, "", {0, 490}, {820, 90});
    viewer.valueField = NamedField(editor, "Value", 370);
    viewer.messageText = Kit::Body(editor, "", {0, 250}, {820, 90}, 42);
    Kit::TextButton(editor, Tone::Blue, "List", {-215, 110}).OnClick(viewer, &PlayerPrefsController::BackToPrefsList);
    Kit::TextButton(editor, Tone::Green, "Save", {215, 110}).OnClick(viewer, &PlayerPrefsController::Save);

    viewer.timeInSecondsField = NamedField(editor, "Seconds since 1970", -150);
    Kit::TextButton(editor, Tone::Violet, "To seconds", {-215, -310})
        .OnClick(viewer, &PlayerPrefsController::ConvertToSeconds);
    Kit::TextButton(editor, Tone::Violet, "To date", {215, -310})
        .OnClick(viewer, &PlayerPrefsController::ConvertToFormat);
    viewer.timeInFormatField = NamedField(editor, "YYYY-MM-DD hh:mm:ss", -470);
}

} // namespace

void BuildDebugView(Object& page)
{
    auto& controller = page.Add<DebugViewController>();
    controller.openButton =
        Kit::TextButton(page, Tone::Green, "Open", {0, 0}).OnClick(controller, &DebugViewController::Open).Owner();

    auto& viewer = Kit::Panel(page, "ui/frame", {0, -40}, {1000, 1280}).Owner().Add<PlayerPrefsController>();
    const ScrollView& list = Kit::ScrollList(viewer.Owner(), {0, 0}, {900, 1160}, 14);
    viewer.preferencesList = list.Owner();
    viewer.container = list.content->Owner();
    viewer.rowTemplate = Template("Setting", BuildRow);
    BuildEditor(viewer);

    controller.playerPrefs = viewer;
    controller.closeButton =
        Kit::CloseButton(page, {460, 570}).OnClick(controller, &DebugViewController::Close).Owner();
    // Must come last: closing switches both buttons and the viewer, so all three references have
    // to be set by now. The page thus starts with just the open button.
    controller.Close();
}

} // namespace Lumo::DebugView
