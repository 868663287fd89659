/*
 * Shows the stored settings as a list of rows, and swaps the list for an editor when a row is
 * pressed. The pressed row hands over its entry, which stays selected so that saving knows both
 * the key and the type to parse the text as. Returning to the list reads the store again, so saved
 * values appear there. The time converters work only between their own two fields.
 */
#include "devtools/settings/PlayerPrefsController.h"

#include "core/PlayerPrefConsts.h"
#include "core/Text.h"
#include "core/Utils.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "services/Services.h"
#include "services/settings/SettingsStore.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace Lumo::DebugView
{
namespace
{

constexpr auto WRONG_FORMAT = "Wrong Format";

// Leaves out stored keys that PlayerPrefConsts::ALL does not name.
std::vector<PlayerPrefs_Data> StoredEntries()
{
    std::vector<PlayerPrefs_Data> entries;
    for (const auto& [key, value] : Services::Settings().All())
        if (std::ranges::count(PlayerPrefConsts::ALL, key) > 0)
            entries.push_back({key, value});
    return entries;
}

// The type held by the model decides the parsing. Text is kept exactly as typed, spaces included,
// while numbers lose surrounding spaces and apostrophes. For a float, "1e39" gives none, as it
// exceeds the largest float, about 3.4e38.
std::optional<SettingValue> ParseLike(const SettingValue& model, const std::string& text)
{
    if (std::holds_alternative<std::string>(model))
        return text;
    const std::string_view number = Text::Trim(text, " '");
    if (std::holds_alternative<int>(model))
        return Text::ParseInt(number);
    const auto real = Text::ParseDouble(number);
    if (!real || std::abs(*real) > std::numeric_limits<float>::max())
        return std::nullopt;
    return float(*real);
}

} // namespace

std::string PlayerPrefs_Data::ValueText() const
{
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

void PlayerPrefs_Item::Configure(PlayerPrefs_Data data)
{
    m_Data = std::move(data);
    keyText->SetText(m_Data.key);
    valueText->SetText(m_Data.ValueText());
    Owner().SetName(m_Data.key);
    Owner().SetActive(true);
}

void PlayerPrefsController::ConfigurePreferenceList()
{
    preferencesList->SetActive(true);
    preferencesEditor->SetActive(false);
    // Rows are reused, so all are hidden first: after five entries, a list of three leaves two
    // rows inactive.
    for (const Ref<PlayerPrefs_Item>& item : m_Items)
        item->Owner().SetActive(false);

    std::size_t index = 0;
    for (PlayerPrefs_Data& entry : StoredEntries())
        Row(index++).Configure(std::move(entry));
}

// Makes a row only when the index is one past the last, so callers must count up from 0 without
// gaps. Each row is subscribed once, at its creation.
PlayerPrefs_Item& PlayerPrefsController::Row(std::size_t index)
{
    if (index == m_Items.size())
    {
        m_Items.emplace_back(rowTemplate.Instantiate(container).Get<PlayerPrefs_Item>());
        m_Items.back()->onPressed.Subscribe(*this, &PlayerPrefsController::Edit);
    }
    return *m_Items[index];
}

void PlayerPrefsController::Edit(const PlayerPrefs_Data& data)
{
    m_SelectedData = data;
    preferencesList->SetActive(false);
    preferencesEditor->SetActive(true);
    messageText->SetText("");
    keyText->SetText(data.key);
    valueField->SetText(data.ValueText());
}

void PlayerPrefsController::Save()
{
    const auto value = ParseLike(m_SelectedData.value, valueField->Text());
    if (!value)
    {
        const bool whole = std::holds_alternative<int>(m_SelectedData.value);
        return messageText->SetText(
            fmt::format("\"{}\" is not a {}number.", valueField->Text(), whole ? "whole " : ""));
    }
    Services::Settings().Set(m_SelectedData.key, *value);
    messageText->SetText(Services::Settings().Flush() ? "Successfull!" : "The settings cannot be written.");
}

void PlayerPrefsController::ConvertToSeconds()
{
    const auto date = Date::Parse(Text::Trim(timeInFormatField->Text()));
    timeInSecondsField->SetText(date ? fmt::format("{:.0f}", Utils::GetTimeInSecond(*date)) : WRONG_FORMAT);
}

void PlayerPrefsController::ConvertToFormat()
{
    // The first second of the year 10000, itself excluded: 253402300799 is still 9999-12-31
    // 23:59:59.
    constexpr double YEAR_10000 = 253'402'300'800;
    const auto seconds = Text::ParseDouble(timeInSecondsField->Text());
    const bool isDate = seconds && *seconds >= 0 && *seconds < YEAR_10000;
    timeInFormatField->SetText(isDate ? Utils::GetDateFromTimeInSecond(*seconds).ToString() : WRONG_FORMAT);
}

} // namespace Lumo::DebugView
