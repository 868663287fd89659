#pragma once

#include "levels/Curriculum.h"
#include "levels/Sketch.h"

#include <map>

namespace Lumo::Levels
{

/// The games that tune a level: a person's, on seeds 1 to this. A level whose count of shots these leave unsettled
/// asks for more in its line of tuning.txt.
inline constexpr int TUNING_GAMES = 80;

/// What a person's games settled for one level: a line of tuning.txt.
struct Tuning
{
    /// Of the board that was played. When it no longer fits, the level needs tuning again.
    std::uint32_t hash = 0;
    int take = 0;
    int shots = 40;

    // What those games come to as the level ships. The last three are of the wins: the median of the shots left, and
    // of the scores with their bonus, and the score that a quarter of them reach.
    int games = 0;
    int wins = 0;
    int shotsLeft = 0;
    int score = 0;
    int bestScore = 0;
    /// The share of the games that the level was tuned to be won, in percent.
    int aim = 0;
};

/// The segmentation document as written, with the shots of each group of players of a segmented level set around the
/// shots of its file: two groups a little below and above it, and on either side one that struggles more or less. A
/// group with a file of its own gets at least the shots that that file was tuned for. The rest stays as it was written.
/// Throws, naming the level, for a group that is not numbered 1 to 4 or a file that is not one of `shotsByFile`.
std::string Segmentation(std::string_view written, const std::map<std::string, int>& shotsByFile);

/// The sources of the levels (drawings, motifs and the tuning table), and the files that they make.
class Workshop
{
public:
    /// The folder is tools/levels.
    explicit Workshop(std::string folder);

    bool IsDrawn(const Slot& slot) const;
    Sketch SketchOf(const Slot& slot, int take) const;
    /// The text of the level's file.
    std::string Compile(const Slot& slot, const Tuning& tuning) const;
    /// Every file, by its path within `data`.
    std::map<std::string, std::string> CompileAll() const;

    std::uint32_t HashOf(const Slot& slot, int take) const;
    Tuning TuningOf(const Slot& slot) const;
    bool IsTuned(const Slot& slot) const;
    void SetTuning(const Slot& slot, const Tuning& tuning) { m_Tunings[slot.name] = tuning; }
    std::string TuningTable() const;

private:
    std::optional<std::string> Drawing(const Slot& slot) const;

    std::string m_Folder;
    std::vector<Motif> m_Motifs;
    std::map<std::string, Tuning> m_Tunings;
};

} // namespace Lumo::Levels
