#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo
{

class ProgressBar;

/// Runs the home scene. On the first arrival of a run it starts the services, one after another, behind a loading bar;
/// then it offers Play, which leads to the story the very first time and to the map ever after.
class HomeManager : public BaseBehaviour
{
public:
    Ref<Object> playButton;
    Ref<Object> loadingGroup;
    Ref<ProgressBar> progressBar;

    /// The services are up and Play is on show.
    bool IsReady() const { return playButton->IsActive(); }
    void ProcessLoading() { StartRoutine(DoProcessLoading()); }
    static void PreConfigurePopups();
    void GoToMap();
    void HandleOnPressedBack();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Routine DoProcessLoading();
    Routine WaitForStore();
    void HandleOnLoadingComplete();
    static void LogEvent();
    static void LoadUserData();

    /// The scene was entered before in this run, so there is nothing to load.
    bool m_fetchedData = false;
    bool m_isPlayClicked = false;
};

} // namespace Lumo
