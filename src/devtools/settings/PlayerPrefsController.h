#pragma once

#include "core/BaseBehaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "services/settings/SettingsBackend.h"

namespace Lumo
{
class Label;
class TextField;
} // namespace Lumo

namespace Lumo::DebugView
{

struct PlayerPrefs_Data
{
    std::string key;
    SettingValue value;

    std::string ValueText() const;
};

/// One row of the viewer's list.
class PlayerPrefs_Item : public BaseBehaviour
{
public:
    Ref<Label> keyText;
    Ref<Label> valueText;
    Event<const PlayerPrefs_Data&> onPressed;

    void Configure(PlayerPrefs_Data data);
    void Press() { onPressed.Raise(m_Data); }

private:
    PlayerPrefs_Data m_Data;
};

/// Lists the player's stored settings, edits one at a time, and converts the times that they hold.
class PlayerPrefsController : public BaseBehaviour
{
public:
    Template rowTemplate;
    Ref<Object> container;
    Ref<Object> preferencesList;
    Ref<Object> preferencesEditor;
    Ref<Label> keyText;
    Ref<TextField> valueField;
    Ref<Label> messageText;
    Ref<TextField> timeInSecondsField;
    Ref<TextField> timeInFormatField;

    void ConfigurePreferenceList();
    void BackToPrefsList() { ConfigurePreferenceList(); }
    /// Stores the field's text as the type that the setting already has.
    void Save();
    void ConvertToSeconds();
    void ConvertToFormat();

private:
    PlayerPrefs_Item& Row(std::size_t index);
    void Edit(const PlayerPrefs_Data& data);

    std::vector<Ref<PlayerPrefs_Item>> m_Items;
    PlayerPrefs_Data m_SelectedData;
};

} // namespace Lumo::DebugView
