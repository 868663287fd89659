#pragma once

#include "ui/screens/BaseScreen.h"

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

/// Where `ScreenManager::AddPopup` puts a popup.
enum class PopupAction
{
    /// The current popup slides out for this one, and comes back after it.
    FORCE,
    /// Over the current one, which stays on screen.
    FORCE_WITHOUT_CLOSE_PREV_POPUP,
    /// At the end of the queue.
    NORMAL,
    /// Next after the current one.
    RIGHT_NEXT
};

/// Thrown for a name that is not registered. It ends the click or routine that asked, and is logged there.
struct ScreenNotFound : std::out_of_range
{
    using std::out_of_range::out_of_range;
};

/// Shows a scene's screens, and its popups one after another. It registers the screens below its object by their
/// names. Requests are recorded at once, and applied ten times a second.
class ScreenManager : public Component
{
public:
    using LayerPriority = Lumo::LayerPriority;
    using PopupAction = Lumo::PopupAction;

    /// Shown at creation and whenever the display stack runs empty.
    Ref<BaseScreen> defaultScreen;
    /// Keeps a control of the current screen selected, for keys and pads.
    bool alwaysOnSelection = false;
    /// The back key presses the cancel control at once, instead of selecting it first.
    bool instantCancelButton = true;

    Event<BaseScreen&> onScreenShow;
    Event<BaseScreen&> onScreenHide;

    // The registry

    BaseScreen& GetScreenByName(std::string_view name) const;
    template <class T>
    T& GetScreenByName(std::string_view name) const
    {
        return dynamic_cast<T&>(GetScreenByName(name));
    }
    bool IsScreenAvailable(std::string_view name) const;
    /// For a screen that is not below the manager. A name that is taken is ignored.
    void AddScreen(BaseScreen& screen);
    void RemoveScreen(std::string_view name);
    void PrintCurrentScreens() const;

    // The popup queue

    /// With `keepDuplicate`, a popup that is already in the queue gets a second entry instead of a new place.
    void AddPopup(std::string_view name, PopupAction action = PopupAction::NORMAL, bool keepDuplicate = false);
    /// The usual way: hands the arguments to the popup's `Configure`, and queues it with `NORMAL`.
    template <class T, class... Args>
    T& Open(std::string_view name, Args&&... args)
    {
        T& popup = GetScreenByName<T>(name);
        popup.Configure(std::forward<Args>(args)...);
        AddPopup(name);
        return popup;
    }
    /// The one on show included: 0 means that no popup is open or waiting.
    int ScreenQueueCount() const { return int(m_Queue.size()); }
    std::span<const Ref<BaseScreen>> ScreenQueue() const { return m_Queue; }

    // The display stack

    BaseScreen* Current() const { return m_Current; }
    /// Bottom first.
    std::span<const Ref<BaseScreen>> Breadcrumbs() const { return m_Stack; }
    BaseScreen& Show(std::string_view name) { return ShowScreen(Require(name, "Show"), false); }
    BaseScreen& Show(BaseScreen& screen) { return ShowScreen(screen, false); }
    /// Unless forced, does nothing while a change is pending or when the screen is on top already.
    BaseScreen& ShowScreen(BaseScreen& screen, bool force);
    void ShowDefault(bool force);
    /// Shows a copy of a screen that was built from a template; the copy is destroyed when it is hidden.
    template <class T>
    T* ShowPopup(std::string_view name)
    {
        return dynamic_cast<T*>(ShowCopy(name));
    }

    /// Hides the current screen. Ignored while that is sliding.
    void Hide();
    /// Also drops the popups that are waiting.
    void HideAll();
    void HideAllAndShow(std::string_view name) { HideAllAndShow(Require(name, "HideAllAndShow")); }
    void HideAllAndShow(BaseScreen& screen);
    /// Forgets every screen and request.
    void Clean();

    void OnCreate() override;

private:
    BaseScreen& Require(std::string_view name, std::string_view operation) const;
    BaseScreen* ShowCopy(std::string_view name);
    BaseScreen* Top() const;

    Routine Run();
    Routine ApplyChange();
    void HideCurrent();
    void SwitchToTop();
    void KeepSelection();

    void ShowQueueHead();
    void HandleOnPopupHided(BaseScreen& popup);
    void ShowOverCurrent(BaseScreen& screen);
    void RestoreCoveredPopup();

    std::map<std::string, Ref<BaseScreen>, std::less<>> m_Screens;
    std::vector<Ref<BaseScreen>> m_Stack;
    Ref<BaseScreen> m_Current;
    Ref<Selectable> m_LastSelection;

    bool m_ChangePending = false;
    Ref<BaseScreen> m_ScreenToKill;
    Ref<BaseScreen> m_ScreenToKeepOnTop;
    Ref<BaseScreen> m_ScreenToShowInTheEnd;

    std::vector<Ref<BaseScreen>> m_Queue;
    Ref<BaseScreen> m_QueueCurrent;
    Ref<BaseScreen> m_BackupScreen;
    /// The head could not be shown when its turn came, and the loop tries again.
    bool m_HeadIsWaiting = false;
};

} // namespace Lumo
