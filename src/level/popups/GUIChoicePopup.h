#pragma once

#include "ui/screens/GUIBasePopup.h"

#include <functional>
#include <string_view>

namespace Lumo
{

/// A popup that asks one question. It takes the first choice made, and answers its caller when it has slid out.
/// Sliding out for another popup answers nothing: it comes back, and the player chooses then.
class GUIChoicePopup : public GUIBasePopup
{
public:
    void OnShow() override;
    void OnAnimationOutEnd() override;

protected:
    /// Nothing has been chosen since it was shown. A button that spends or reports something asks this first.
    bool IsOpen() const { return m_Open; }
    void SetOpen(bool open) { m_Open = open; }

    /// Closes the popup with that answer.
    template <class T>
    void Choose(std::function<void(T)> onAnswer, T answer)
    {
        if (!std::exchange(m_Open, false))
            return;
        m_Answer = [onAnswer = std::move(onAnswer), answer] { Invoke(onAnswer, answer); };
        Hide();
    }

    /// A video that is not watched to its end leaves the question open.
    void WatchVideo(std::string_view screen, Callback onWatched);

private:
    bool m_Open = false;
    Callback m_Answer;
};

} // namespace Lumo
