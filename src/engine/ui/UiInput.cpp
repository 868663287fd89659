/*
 * Turns the frame's touch and key presses into calls on interface components. The touch is handled
 * first: a UiSnapshot gives the object under it, and the search for a control or a drag handler
 * goes up from there. What the finger holds stays in static state from the start of the touch to
 * its end, while the selection outlives the touch and decides where the keys go. The flags for the
 * touch and the back key describe one frame, so they mean something only after Dispatch has run in
 * it.
 */
#include "engine/ui/UiInput.h"

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSnapshot.h"

#include <limits>

namespace Lumo::UiInput
{
namespace
{

/// How far a finger moves before it drags, as a fraction of the screen's width.
constexpr float DRAG_THRESHOLD = 0.02f;

/// What the finger that is down has hold of.
struct Grip
{
    Vec2 start;
    // Emptied once the touch turns into a drag, so that lifting the finger then cannot click.
    Ref<Selectable> pressed;
    // Where the touch began. Drag handlers are looked up from here, even after the finger has left
    // the object.
    Ref<Object> hit;
    bool dragging = false;
};

Grip s_Grip;
Ref<Selectable> s_Selection;
bool s_TouchOverInterface = false;
bool s_BackHandled = false;
bool s_UsingKeys = false;

template <class T>
T* Nearest(const Object* object)
{
    return object ? object->GetInParents<T>() : nullptr;
}

void Press(const Touch& touch, Object* hit)
{
    s_UsingKeys = false;
    s_Grip = {.start = touch.position, .hit = hit};
    auto* control = Nearest<Selectable>(hit);
    // Touching the selected control again keeps the selection; touching another control or empty
    // space drops it.
    if (control != s_Selection)
        Select(nullptr);
    if (control && control->IsUsable())
    {
        s_Grip.pressed = control;
        control->OnPress();
    }
}

void Move(const Touch& touch)
{
    // Without a drag handler the press is kept however far the finger moves, and Release alone
    // decides about the click.
    auto* dragged = Nearest<IDragHandler>(s_Grip.hit);
    if (!dragged)
        return;
    const Vec2 point = Camera::ScreenToWorld(touch.position);
    if (s_Grip.dragging)
        return dragged->OnDrag(point);
    // In screen pixels: on a screen 1000 wide, a drag begins at 20.
    if (Distance(touch.position, s_Grip.start) < DRAG_THRESHOLD * Display::Size().x)
        return;

    s_Grip.dragging = true;
    // The control gives up its press before the drag begins, so one touch never both clicks and
    // drags.
    if (Selectable* pressed = std::exchange(s_Grip.pressed, {}))
        pressed->OnRelease(false);
    // The drag begins where the finger went down and is then moved to the present point, so the
    // distance covered before the threshold is not lost.
    dragged->OnDragBegin(Camera::ScreenToWorld(s_Grip.start));
    dragged->OnDrag(point);
}

void Release(const Object* hit)
{
    // The grip is emptied before any handler runs, so code called from here finds no touch in
    // hand.
    const Grip grip = std::exchange(s_Grip, {});
    if (auto* dragged = Nearest<IDragHandler>(grip.hit); dragged && grip.dragging)
        dragged->OnDragEnd();
    // It is a click only if the finger is lifted over the control that it pressed.
    if (grip.pressed)
        grip.pressed->OnRelease(Nearest<Selectable>(hit) == grip.pressed);
}

void DispatchTouch(const Touch& touch)
{
    Object* hit = HitTest(touch.position);
    s_TouchOverInterface = hit != nullptr;
    if (touch.phase == TouchPhase::Began)
        Press(touch, hit);
    else if (touch.phase == TouchPhase::Moved)
        Move(touch);
    else if (touch.phase == TouchPhase::Ended)
        Release(hit);
}

void Cancel()
{
    const Selectable* selection = Selection();
    auto* handler = Nearest<ICancelHandler>(selection ? &selection->Owner() : HitTest(Display::Size() / 2.f));
    // Set before the handler runs, so the handler already sees the key as answered.
    s_BackHandled = handler != nullptr;
    if (handler)
        handler->OnCancel();
}

/// Selects the nearest control that way which a finger could reach too; with no selection, the first of them.
void Navigate(Vec2 direction)
{
    s_UsingKeys = true;
    const UiSnapshot snapshot;
    const Selectable* from = Selection();
    Selectable* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (Selectable* control : Scenes::FindAll<Selectable>())
    {
        const Vec2 position = control->Owner().Position();
        // A control counts only if the front-most graphic at its position belongs to it, which
        // leaves out those that are covered or clipped there.
        if (!control->IsUsable() || Nearest<Selectable>(snapshot.Hit(position)) != control)
            continue;
        if (!from)
            return Select(control);
        const Vec2 offset = position - from->Owner().Position();
        const float ahead = Dot(offset, direction);
        // The cost is the squared distance over the distance ahead, which favours controls
        // straight ahead. Going right, an offset of (3, 0) costs 9 / 3 = 3 and the nearer (2, 2)
        // costs 8 / 2 = 4, so the first wins. The current selection has a zero offset and drops
        // out through the test of `ahead`, which also prevents a division by zero.
        if (ahead > 0 && Dot(offset, offset) / ahead < bestCost)
        {
            best = control;
            bestCost = Dot(offset, offset) / ahead;
        }
    }
    if (best)
        Select(best);
}

void DispatchKeys()
{
    static const std::pair<Key, Vec2> ARROWS[] = {
        {Key::Up, {0, 1}}, {Key::Down, {0, -1}}, {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}};

    if (Input::WasPressed(Key::Back))
        return Cancel();
    Selectable* selection = Selection();
    if (selection && Input::WasPressed(Key::Submit))
        return selection->Submit();
    // Comes after Back and Submit, which still work during typing, and before the arrows, which
    // would move the selection away.
    if (selection && selection->TakesKeyboard())
        return;
    for (const auto& [key, direction] : ARROWS)
        if (Input::WasPressed(key))
            Navigate(direction);
}

} // namespace

Object* HitTest(Vec2 screenPosition)
{
    // Each call gathers a new snapshot of the scene; for many points at one moment, share a
    // UiSnapshot as Navigate does.
    return UiSnapshot().Hit(Camera::ScreenToWorld(screenPosition));
}

bool IsTouchOverInterface()
{
    return s_TouchOverInterface;
}

bool WasBackHandled()
{
    return s_BackHandled;
}

Selectable* Selection()
{
    // An inactive selection reads as none but is not forgotten: it counts again if its object
    // becomes active before another Select.
    return s_Selection && s_Selection->Owner().IsActive() ? s_Selection.Get() : nullptr;
}

void Select(Selectable* control)
{
    s_Selection = control;
}

bool IsUsingKeys()
{
    return s_UsingKeys;
}

void Dispatch()
{
    s_TouchOverInterface = false;
    s_BackHandled = false;
    if (const auto& touch = Input::CurrentTouch())
        DispatchTouch(*touch);
    DispatchKeys();
}

} // namespace Lumo::UiInput
