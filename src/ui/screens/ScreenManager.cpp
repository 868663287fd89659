/*
 * Keeps two lists: the queue decides whose turn it is among the popups, and the stack, sorted by
 * priority, decides what is on display. Requests edit these lists and set `m_ChangePending`; the
 * `Run` loop then brings `m_Current` in line with the top of the stack. When a queued popup has
 * slid out, its end hook takes it off the queue and shows the next.
 */
#include "ui/screens/ScreenManager.h"

#include "core/Logger.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiInput.h"
#include "ui/screens/ServiceLocator.h"

namespace Lumo
{
namespace
{

constexpr float TICK = 0.1f;
constexpr float PAUSE_BEFORE_LAST_SCREEN = 0.5f;

/// Looks from that index on.
void RemoveFirst(std::vector<Ref<BaseScreen>>& screens, const BaseScreen* screen, std::size_t from = 0)
{
    // The start is clamped, so a search from 1 in an empty list finds nothing. Only the first
    // match goes; further entries of the same screen stay.
    const auto found =
        std::find(screens.begin() + std::ptrdiff_t(std::min(from, screens.size())), screens.end(), screen);
    if (found != screens.end())
        screens.erase(found);
}

} // namespace

void ScreenManager::OnCreate()
{
    ServiceLocator::Instance().Register(*this, true);
    for (BaseScreen* screen : Owner().GetAllInChildren<BaseScreen>())
    {
        screen->Initialize(*this, false);
        // Of two screens with the same name, the one found later takes the entry, whereas
        // `AddScreen` keeps the earlier.
        m_Screens[screen->Owner().Name()] = screen;
    }
    ShowDefault(false);
    StartRoutine(Run());
}

// The registry

BaseScreen& ScreenManager::Require(std::string_view name, std::string_view operation) const
{
    if (!IsScreenAvailable(name))
        throw ScreenNotFound(
            fmt::format("ScreenManager: {} failed. Screen with name '{}' does not exist.", operation, name));
    return *m_Screens.find(name)->second;
}

BaseScreen& ScreenManager::GetScreenByName(std::string_view name) const
{
    if (!IsScreenAvailable(name))
    {
        Logger::d("Screen Name: {}", name);
        PrintCurrentScreens();
    }
    return Require(name, "Get");
}

bool ScreenManager::IsScreenAvailable(std::string_view name) const
{
    const auto found = m_Screens.find(name);
    return found != m_Screens.end() && found->second;
}

void ScreenManager::AddScreen(BaseScreen& screen)
{
    // Only a newly registered screen is initialized, since `Initialize` puts the screen away and
    // would blank one that is on show.
    if (m_Screens.try_emplace(screen.Owner().Name(), screen).second)
        screen.Initialize(*this, false);
}

void ScreenManager::RemoveScreen(std::string_view name)
{
    m_Screens.erase(std::string(name));
}

void ScreenManager::PrintCurrentScreens() const
{
    std::string text = "All Current Screens: ";
    for (const auto& [name, screen] : m_Screens)
        text += '\n' + name;
    Logger::d(text);
}

// The popup queue

void ScreenManager::AddPopup(std::string_view name, PopupAction action, bool keepDuplicate)
{
    BaseScreen& screen = Require(name, "Show");
    if (!keepDuplicate)
    {
        // The entry of a popup that is on its way out belongs to the showing that is ending.
        const bool leaving = screen.m_TransitioningOut || m_ScreenToKill == &screen;
        // With A sliding out and a queue of [A], adding A again searches from 1, removes nothing
        // and leads to [A, A]. The end hook then removes the first entry and shows the second. Had
        // the first been replaced, the hook would remove the new request instead.
        RemoveFirst(m_Queue, &screen, leaving && !m_HeadIsWaiting && m_QueueCurrent == &screen ? 1 : 0);
    }

    if (action == PopupAction::FORCE_WITHOUT_CLOSE_PREV_POPUP)
        return ShowOverCurrent(screen);

    // An empty queue takes this branch for every action that gets here, because `begin() + 1`
    // below needs at least one entry.
    if (m_Queue.empty() || action == PopupAction::NORMAL)
        m_Queue.emplace_back(screen);
    else if (action == PopupAction::RIGHT_NEXT || !m_QueueCurrent)
        m_Queue.emplace(m_Queue.begin() + 1, screen);
    else
    {
        // Forcing C into [A, B] while A is on show gives [A, C, A, B]. A slides out and loses its
        // first entry, C has its turn, then A comes back, and B follows.
        m_Queue.insert(m_Queue.begin() + 1, {screen, m_QueueCurrent});
        Hide();
    }

    // In a longer queue the end hook of the head brings up the next one. While a popup is covered,
    // a new entry waits until that popup is restored as head.
    if (m_Queue.size() == 1 && !m_BackupScreen)
        ShowQueueHead();
}

void ScreenManager::ShowQueueHead()
{
    while (!m_Queue.empty() && !m_Queue.front()->IsVisible())
    {
        // Off the queue before it answers, as the answer may change the queue itself.
        const Ref<BaseScreen> head = m_Queue.front();
        m_Queue.erase(m_Queue.begin());
        if (!head->PassOver())
        {
            m_Queue.insert(m_Queue.begin(), head);
            break;
        }
    }
    if (m_Queue.empty())
    {
        m_QueueCurrent = nullptr;
        m_HeadIsWaiting = false;
        return;
    }
    BaseScreen& head = *m_Queue.front();
    m_QueueCurrent = head;
    // `ShowScreen` would ignore the head while a change is pending, and a head still sliding out
    // has to finish first. `Run` tries again on each pass. A head that is already on top needs no
    // wait.
    m_HeadIsWaiting = Top() != &head && (m_ChangePending || head.m_TransitioningOut);
    if (m_HeadIsWaiting)
        return;
    head.ConfigureEnd(Guarded(*this, [this, &head] { HandleOnPopupHided(head); }));
    ShowScreen(head, false);
}

void ScreenManager::HandleOnPopupHided(BaseScreen& popup)
{
    popup.RemoveEvents();
    // Nothing to advance if the queue has moved on, as after `HideAll`. A waiting head is an entry
    // for the next showing, which this ending must not remove.
    if (m_QueueCurrent != &popup || m_HeadIsWaiting)
        return;
    RemoveFirst(m_Queue, &popup);
    m_QueueCurrent = nullptr;
    if (!m_Queue.empty())
        ShowQueueHead();
}

void ScreenManager::ShowOverCurrent(BaseScreen& screen)
{
    // The covered popup leaves the queue, the stack and `m_Current` without being deactivated.
    // `SwitchToTop` hides the previous screen or those on the stack, so this absence is what keeps
    // the popup visible.
    m_BackupScreen = std::exchange(m_QueueCurrent, {});
    RemoveFirst(m_Queue, m_BackupScreen);
    RemoveFirst(m_Stack, m_BackupScreen);
    m_Current = nullptr;
    ShowScreen(screen, true);
    screen.ConfigureEnd(Guarded(*this, [this, &screen] {
        screen.RemoveEvents();
        RestoreCoveredPopup();
    }));
}

void ScreenManager::RestoreCoveredPopup()
{
    if (!m_BackupScreen)
        return;
    // Set directly instead of through `ShowScreen`, because the popup never left the display and
    // must not slide in again. As `m_Current` matches the top of the stack, the loop has nothing
    // to switch.
    m_Current = m_QueueCurrent = std::exchange(m_BackupScreen, {});
    m_Queue.insert(m_Queue.begin(), m_Current);
    m_Stack.push_back(m_Current);
}

// The display stack

BaseScreen* ScreenManager::Top() const
{
    return m_Stack.empty() ? nullptr : m_Stack.back().Get();
}

BaseScreen& ScreenManager::ShowScreen(BaseScreen& screen, bool force)
{
    if (!force && (m_ChangePending || Top() == &screen))
        return screen;

    // Goes in before the first screen of higher priority, so after its equals: `Popup` into
    // [`Normal`, `High`] gives [`Normal`, `Popup`, `High`].
    const auto above =
        std::ranges::find_if(m_Stack, [&](const BaseScreen* other) { return screen.CompareTo(other) < 0; });
    m_Stack.emplace(above, screen);
    // A screen of lower priority just waits in the stack. Otherwise the current one starts to
    // leave now, and `ApplyChange` holds the switch until it is still.
    if (!m_Current || screen.layerPriority >= m_Current->layerPriority)
    {
        m_ChangePending = true;
        if (m_Current)
            m_Current->OnDeactivated(true, false);
    }
    return screen;
}

void ScreenManager::ShowDefault(bool force)
{
    if (defaultScreen)
        ShowScreen(*defaultScreen, force);
}

BaseScreen* ScreenManager::ShowCopy(std::string_view name)
{
    Object* object = Require(name, "Show").Owner().Clone(&Owner());
    if (!object)
        return nullptr;
    BaseScreen& copy = *object->Get<BaseScreen>();
    copy.Initialize(*this, true);
    object->SetName(fmt::format("{} ({})", name, copy.ID));
    return &ShowScreen(copy, true);
}

void ScreenManager::Hide()
{
    // The pending check lets a popup call this from its own `OnShow`: it is sliding in by then,
    // but `ApplyChange` has not yet cleared the flag.
    if (!m_ChangePending && m_Current && m_Current->IsTransitioning())
        return;
    // At once, so that a second tap before the next tick cannot buy or answer twice.
    if (m_Current)
        m_Current->InteractionsEnabled(false);
    m_ScreenToKill = m_Current;
    m_ChangePending = true;
}

void ScreenManager::HideAll()
{
    m_Queue.clear();
    m_QueueCurrent = nullptr;
    m_HeadIsWaiting = false;
    // Puts a covered popup back among the screens to hide; an empty reference is skipped below.
    m_Stack.push_back(std::exchange(m_BackupScreen, {}));
    // The stack is emptied first, as an unanimated screen ends at once and its callbacks may show
    // others. The current screen is left to the loop, which hides it through `HideCurrent`.
    for (BaseScreen* screen : std::exchange(m_Stack, {}))
        if (screen && screen != m_Current)
        {
            screen->m_SelectedObject = nullptr;
            screen->OnDeactivated(true, true);
        }
    m_ScreenToKill = m_Current;
    m_ChangePending = true;
}

void ScreenManager::HideAllAndShow(BaseScreen& screen)
{
    HideAll();
    m_ScreenToShowInTheEnd = screen;
}

void ScreenManager::Clean()
{
    // Only the records go: no screen is deactivated or told, and the loop keeps running.
    m_Screens.clear();
    m_Stack.clear();
    m_Queue.clear();
    m_Current = m_QueueCurrent = m_BackupScreen = nullptr;
    m_ScreenToKill = m_ScreenToKeepOnTop = m_ScreenToShowInTheEnd = nullptr;
    m_ChangePending = m_HeadIsWaiting = false;
}

// The loop

Routine ScreenManager::Run()
{
    for (;;)
    {
        if (m_ChangePending)
            co_await ApplyChange();
        // Comes after the change, since a pending change is one of the things that a waiting head
        // waits for.
        if (m_HeadIsWaiting)
            ShowQueueHead();
        if (alwaysOnSelection && m_Current && !m_Current->IsTransitioning())
            KeepSelection();
        co_await RealSeconds(TICK);
    }
}

Routine ScreenManager::ApplyChange()
{
    // Taken out as it is read, so a request counts once. It is dropped if its screen is no longer
    // the current one.
    if (BaseScreen* doomed = std::exchange(m_ScreenToKill, {}); doomed && doomed == m_Current)
    {
        HideCurrent();
        if (m_ScreenToShowInTheEnd)
        {
            m_Stack.push_back(std::exchange(m_ScreenToShowInTheEnd, {}));
            // `m_ChangePending` stays set during the pause, so unforced calls of `ShowScreen` do
            // nothing meanwhile.
            co_await Seconds(PAUSE_BEFORE_LAST_SCREEN);
        }
    }
    if (m_Current != Top() || !m_Current)
    {
        if (m_Current)
        {
            // Kept for `RestoreSelection` when this screen returns. Later passes find the
            // selection cleared and leave the remembered control alone.
            if (Selectable* selection = UiInput::Selection())
                m_Current->m_SelectedObject = selection;
            UiInput::Select(nullptr);
            // Leaves `m_ChangePending` set, so the next pass tries again.
            if (m_Current->IsTransitioning())
                co_return;
        }
        SwitchToTop();
    }
    // A screen may have asked to be hidden from its own `OnShow`.
    m_ChangePending = m_ScreenToKill != nullptr;
}

void ScreenManager::HideCurrent()
{
    BaseScreen& screen = *m_Current;
    onScreenHide.Raise(screen);
    // Cleared before `OnDeactivated`, whose callbacks may run at once and must not find this
    // screen as current or on the stack.
    m_Current = nullptr;
    RemoveFirst(m_Stack, &screen);
    UiInput::Select(nullptr);
    screen.m_SelectedObject = nullptr;
    screen.OnDeactivated(true, true);
    if (screen.keepOnTopWhenHiding)
        m_ScreenToKeepOnTop = screen;
}

void ScreenManager::SwitchToTop()
{
    BaseScreen* previous = m_Current;
    BaseScreen* next = Top() ? Top() : defaultScreen.Get();
    if (next == previous)
        return;
    // Set before `OnActivated`, so that a `Hide` from within `OnShow` reaches the new screen.
    m_Current = next;
    if (next)
    {
        onScreenShow.Raise(*next);
        next->OnActivated();
    }

    const bool hideOthers = !next || next->hideCurrent;
    if (previous)
        previous->OnDeactivated(hideOthers, false);
    else if (hideOthers)
        for (BaseScreen* screen : std::vector(m_Stack.rbegin(), m_Stack.rend()))
            if (screen && screen != next)
                screen->OnDeactivated(true, false);

    // `OnActivated` has just drawn the new screen last, so the leaving one is moved above it
    // again, unless it is already inactive.
    if (BaseScreen* leaving = std::exchange(m_ScreenToKeepOnTop, {}); leaving && leaving->Owner().IsActive())
        leaving->Owner().SetAsLastSibling();
}

void ScreenManager::KeepSelection()
{
    const auto isActive = [](const Selectable* control) { return control && control->Owner().IsActive(); };
    if (UiInput::Selection())
        m_LastSelection = UiInput::Selection();
    else if (isActive(m_LastSelection) && m_LastSelection->Owner().IsWithin(m_Current->Owner()))
        UiInput::Select(m_LastSelection);
    else if (isActive(m_Current->defaultSelection))
        UiInput::Select(m_LastSelection = m_Current->defaultSelection);
}

} // namespace Lumo
