/*
 * Turns the score effects catalogue into named inks, loaded at the first Get and kept from then
 * on, and finds the ink for a ball by its colour. Lookups fall back to the first row, so Load
 * makes sure that there is one.
 */
#include "level/effects/FloatingScoreColorConfigures.h"

#include "board/rules/BallStats.h"
#include "engine/render/WorldText.h"
#include "engine/resources/Json.h"

namespace Lumo
{

namespace
{

FloatingScoreColorConfigures Load()
{
    FloatingScoreColorConfigures configures;
    for (const Json& row : Json::Load("Data/Catalogues/score_effects")["floatingScoreColors"].Items())
        configures.floatingScoreColors.push_back(
            {row["name"].Text(),
             {Color::Parse(row["fill"].Text()).value_or(WHITE), Color::Parse(row["outline"].Text()).value_or(BLACK)}});
    // GetColorByName takes front() for an unknown name, which an empty list could not give.
    if (configures.floatingScoreColors.empty())
        configures.floatingScoreColors.push_back({"white", {}});
    return configures;
}

} // namespace

void ScoreColor::Apply(WorldText& text) const
{
    // Changes a copy of the present style, so size, outline width and shadow stay as they were.
    TextStyle style = text.Style();
    style.color = fill;
    style.outlineColor = outline;
    text.SetStyle(style);
}

const FloatingScoreColorConfigures& FloatingScoreColorConfigures::Get()
{
    static const FloatingScoreColorConfigures SHIPPED = Load();
    return SHIPPED;
}

const FloatingScoreColorField& FloatingScoreColorConfigures::GetColorByName(std::string_view colorName) const
{
    const auto found = std::ranges::find(floatingScoreColors, colorName, &FloatingScoreColorField::colorName);
    return found == floatingScoreColors.end() ? floatingScoreColors.front() : *found;
}

const FloatingScoreColorField& FloatingScoreColorConfigures::GetFloatingColorByBallStats(const BallStats& stats) const
{
    // Red is kept for lost moves, so a red ball scores in pink.
    static constexpr std::string_view BY_SUBTYPE[] = {"blue", "green", "orange", "pink", "violet"};
    // The subtype is an index into BY_SUBTYPE: 3 gives pink, while -1 or 5 gives white.
    const bool hasColor =
        Utils::IsColorBall(stats.type) && stats.subtype >= 0 && stats.subtype < std::ssize(BY_SUBTYPE);
    return GetColorByName(hasColor ? BY_SUBTYPE[stats.subtype] : "white");
}

} // namespace Lumo
