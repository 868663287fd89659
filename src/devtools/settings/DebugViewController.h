#pragma once

#include "core/BaseBehaviour.h"

namespace Lumo::DebugView
{

class PlayerPrefsController;

/// Opens and closes the stored-settings viewer.
class DebugViewController : public BaseBehaviour
{
public:
    Ref<Object> openButton;
    Ref<Object> closeButton;
    Ref<PlayerPrefsController> playerPrefs;

    void Open();
    void Close() { Show(false); }

private:
    void Show(bool open);
};

/// The viewer and its two buttons, filling a page of a canvas.
void BuildDebugView(Object& page);

} // namespace Lumo::DebugView
