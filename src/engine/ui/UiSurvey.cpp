/*
 * Reports what a player could read or tap, from a snapshot taken anew for each query. Texts go by
 * visibility, buttons by the same hit test that real touches use, so a covered button is left out
 * while a covered text is still listed. Locate combines the two, trying buttons first.
 */
#include "engine/ui/UiSurvey.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSnapshot.h"

namespace Lumo::UiSurvey
{
namespace
{

constexpr float FAINTEST_ALPHA = 0.05f;

// Judged by the centre alone: a graphic whose middle is off screen or clipped counts as unseen,
// even if an edge shows. The two alphas multiply, so 0.2 in a group at 0.2 gives 0.04 and is too
// faint.
bool IsSeen(const UiSnapshot::Entry& entry)
{
    const Vec2 center = entry.graphic->WorldBounds().Center();
    return entry.state.alpha * entry.graphic->Alpha() >= FAINTEST_ALPHA &&
           entry.graphic->Owner().ToWorld().Determinant() != 0 && Camera::MainView().Contains(center) &&
           (!entry.state.clip || entry.state.clip->Contains(center));
}

Vec2 CenterOf(const Object& object)
{
    // An object's position is its pivot, which need not be the middle, so the rectangle is
    // preferred.
    const auto* rect = object.Get<UiRect>();
    return rect ? rect->WorldRect().Center() : object.Position();
}

} // namespace

std::vector<std::string> Texts()
{
    std::vector<std::string> texts;
    const UiSnapshot snapshot;
    for (const auto& entry : snapshot.Entries())
        if (const auto* label = dynamic_cast<const Label*>(entry.graphic); label && !label->Text().empty())
            if (IsSeen(entry))
                texts.push_back(label->Text());
    return texts;
}

std::vector<ButtonInfo> Buttons()
{
    std::vector<ButtonInfo> buttons;
    const UiSnapshot snapshot;
    for (const Button* button : Scenes::FindAll<Button>())
    {
        const Vec2 center = CenterOf(button->Owner());
        const Object* hit = Camera::MainView().Contains(center) ? snapshot.Hit(center) : nullptr;
        // The hit is often a child such as the label, so its nearest Selectable is compared, not
        // the object itself.
        if (button->IsUsable() && hit && hit->GetInParents<Selectable>() == button)
            buttons.push_back(
                {button->Owner().Name(), button->label ? button->label->Text() : "", Camera::WorldToScreen(center)});
    }
    return buttons;
}

std::optional<Vec2> Locate(std::string_view nameOrLabel)
{
    // The first match wins, by name or by label, if several buttons share it.
    for (const ButtonInfo& button : Buttons())
        if (button.name == nameOrLabel || button.label == nameOrLabel)
            return button.position;
    const UiSnapshot snapshot;
    // Searches upwards from each visible graphic, so a container without a graphic of its own is
    // found through what it holds. Of several elements with the name, the one reached from the
    // rearmost graphic is returned.
    for (const auto& entry : snapshot.Entries())
        for (const Object* object = &entry.graphic->Owner(); object && IsSeen(entry); object = object->Parent())
            if (object->Name() == nameOrLabel)
                return Camera::WorldToScreen(CenterOf(*object));
    return std::nullopt;
}

} // namespace Lumo::UiSurvey
