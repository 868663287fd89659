// Contact sheets for artists, drawn by the game's own renderer.

#include "engine/core/Time.h"
#include "engine/particles/Particles.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldText.h"
#include "engine/resources/Shelf.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

using namespace Lumo;

namespace
{

constexpr const char* USAGE = R"(usage: lumo-preview rig NAME OUT.png [--skin SKIN] [--clip CLIP]... [--frames 6]
       lumo-preview effect NAME OUT.png [--span 8] [--speed 0] [--tint #RRGGBB] [--frames 12]
       lumo-preview pictures PREFIX OUT.png
  --cell PIXELS         the side of a cell
  --background #RRGGBB
  --span UNITS          how much of the world an effect's cell shows
  --speed UNITS         moves the effect in a circle, to see a trail
)";

constexpr float FRAME = 1.f / 60;
constexpr float SHEET_WIDTH = 1500;
constexpr float CAPTION_HEIGHT = 20;
constexpr float FILL = 0.92f;

struct Options
{
    // A multimap because `--clip` may be given several times; equal keys keep the order of the
    // command line, which becomes the order of the rows.
    std::multimap<std::string, std::string> values;

    std::string Text(const std::string& key, const std::string& fallback) const
    {
        return values.contains(key) ? values.find(key)->second : fallback;
    }
    // The fallback takes the same way through text as a typed value: 6 becomes "6.000000" and is
    // read back as 6. Text that does not start with a number throws.
    float Number(const std::string& key, float fallback) const
    {
        return std::stof(Text(key, std::to_string(fallback)));
    }
};

/// A grid of captioned cells, in a world whose unit is a pixel.
class Sheet
{
public:
    // With 0 columns, as many cells as fit the sheet's width stand side by side, but at least one:
    // 1500 / 180 gives 8.
    Sheet(float cell, int columns)
        : m_Cell(cell), m_Columns(columns > 0 ? columns : std::max(int(SHEET_WIDTH / cell), 1))
    {
    }

    /// An object that shows `view`, a part of its own space, in the next cell.
    Object& AddCell(const std::string& caption, const Rect& view)
    {
        // Cells fill rows from the left, and rows go down, toward negative y. With 8 columns and a
        // cell of 180, the pitch is 180 by 200, so the cell with index 9 is in column 1 of row 1,
        // at (180, -200).
        const Vec2 topLeft = Pitch() * Vec2(m_Count % m_Columns, -(m_Count / m_Columns));
        ++m_Count;
        Object& cell = Scenes::NewObject(caption);
        cell.SetPosition(topLeft + Vec2{m_Cell, -m_Cell} * 0.5f);
        // Measured from the centre of the picture area. For a cell of 180 the area ends at -90 and
        // the caption strip at -110; the text sits at -98, just above the strip's middle.
        cell.AddChild("Caption", {0, -Pitch().y / 2 + CAPTION_HEIGHT * 0.1f})
            .Add<WorldText>(caption, TextStyle{.size = 15, .outline = 0.1f}, Vec2{m_Cell, CAPTION_HEIGHT})
            .SetOrder(1);

        // The longer side of the view fills 92% of the cell: a view of 8 units in a cell of 250
        // gets 28.75 pixels per unit. The small minimum avoids a division by zero for an empty
        // view.
        const float scale = m_Cell * FILL / std::max({view.Size().x, view.Size().y, 1e-3f});
        // The offset is in the cell's pixels, outside the content's own scale, so the centre has
        // to be multiplied by the scale to land in the middle of the cell.
        Object& content = cell.AddChild("Content", -view.Center() * scale);
        content.SetLocalScale(scale);
        return content;
    }

    void Save(const std::string& path, Color background) const
    {
        if (m_Count == 0)
            throw std::runtime_error("There is nothing of that name");
        // The rows are rounded up: 10 cells in 8 columns need 2 rows, and a sheet that does not
        // fill its first row is only as wide as its cells.
        const Vec2 size = Pitch() * Vec2(std::min(m_Count, m_Columns), (m_Count + m_Columns - 1) / m_Columns);
        Object& eye = Scenes::NewObject("Camera");
        // The sheet starts at the origin and extends right and down, so its middle has a negative
        // y.
        eye.SetPosition(size * Vec2{0.5f, -0.5f});
        eye.Add<Camera>(size.y / 2).background = background;
        // A step of no time, so that the picture shows the moments that the captions name.
        FrameLoop::Step(0);
        Window(size).SaveScreenshot(path);
    }

private:
    Vec2 Pitch() const { return {m_Cell, m_Cell + CAPTION_HEIGHT}; }

    float m_Cell;
    int m_Columns;
    int m_Count = 0;
};

Sheet ShowPictures(const std::string& prefix, const Options& options)
{
    Sheet sheet(options.Number("--cell", 180), 0);
    // Each picture is scaled to its own cell, so sizes cannot be compared across the sheet. A
    // prefix without a slash keeps the whole name, as npos + 1 wraps around to 0.
    for (const Picture picture : Picture::Under(prefix))
        sheet.AddCell(picture.Name().substr(prefix.rfind('/') + 1), Rect::FromCenter({0, 0}, picture.WorldSize()))
            .Add<Sprite>(picture);
    return sheet;
}

/// A row for each clip, from its first frame to its last, all at one scale.
Sheet ShowRig(const std::string& name, const Options& options)
{
    const int frames = std::max(int(options.Number("--frames", 6)), 1);
    std::vector<std::string> clips;
    for (auto [option, end] = options.values.equal_range("--clip"); option != end; ++option)
        clips.push_back(option->second);
    if (clips.empty())
        for (const auto& [clip, tracks] : FromShelf<Rig>(name).clips)
            clips.push_back(clip);

    // Spreads the frames over the clip with both ends included: 6 frames stand at 0, 0.2, 0.4,
    // 0.6, 0.8 and 1 of what Play returns. The inner max keeps a single frame from dividing by
    // zero and puts it at the start.
    const auto pose = [&](Skeleton& skeleton, const std::string& clip, int frame) {
        skeleton.SetSkin(options.Text("--skin", "default"));
        skeleton.SetClipTime(skeleton.Play(clip) * float(frame) / float(std::max(frames - 1, 1)));
    };
    // Measures every pose before the first cell is made, since all cells share the one view that
    // holds them all. It is disabled so as not to appear on the sheet itself.
    auto& model = Scenes::NewObject("Model").Add<Skeleton>(name);
    model.SetEnabled(false);
    Rect view;
    for (const std::string& clip : clips)
        for (int frame = 0; frame < frames; ++frame)
        {
            pose(model, clip, frame);
            view = view.Union(model.LocalBounds());
        }

    // From three frames on, each clip has a row to itself. One or two would make a narrow strip,
    // so there the sheet's width sets the columns.
    Sheet sheet(options.Number("--cell", 220), frames > 2 ? frames : 0);
    for (const std::string& clip : clips)
        for (int frame = 0; frame < frames; ++frame)
        {
            // The model takes the pose once more to give the caption its time, before the cell's
            // own skeleton exists.
            pose(model, clip, frame);
            pose(sheet.AddCell(fmt::format("{} {:.2f}", clip, model.ClipTime()), view).Add<Skeleton>(name), clip,
                 frame);
        }
    return sheet;
}

/// The cells start one after another, the last one first, so that all reach their moment together.
Sheet ShowEffect(const std::string& name, const Options& options)
{
    const int frames = std::max(int(options.Number("--frames", 12)), 1);
    const float span = options.Number("--span", 8);
    const float speed = options.Number("--speed", 0);
    const Particles model(name);
    // Dividing by one more than the frames puts the last cell before the end, where the effect may
    // have vanished. For 2 seconds and 12 frames it is 9 steps, so the cells show steps 9 to 108
    // of about 120.
    const int interval = std::max(int(std::max(model.Duration(), model.Lifetime()) / FRAME) / (frames + 1), 1);

    Sheet sheet(options.Number("--cell", 250), 0);
    std::vector<Particles*> players;
    for (int frame = 1; frame <= frames; ++frame)
    {
        const std::string caption = fmt::format("{:.2f} s", float(frame * interval) * FRAME);
        auto& player =
            sheet.AddCell(caption, Rect::FromCenter({0, 0}, {span, span})).AddChild(name).Add<Particles>(name);
        player.SetPlaysOnEnable(false);
        player.SetTint(Color::Parse(options.Text("--tint", "#4FB4FF")).value_or(WHITE));
        // Inserted at the front, so that `players[0]` is the last cell, which has to run the
        // longest.
        players.insert(players.begin(), &player);
    }

    const float radius = speed != 0 ? span / 3 : 0;
    // With 12 frames and an interval of 9, the last cell plays from step 0 for 108 steps, and the
    // first one from step 99 for 9.
    for (int step = 0; step < frames * interval; ++step)
    {
        if (step % interval == 0)
            players[step / interval]->Play();
        // The angle in radians is the distance covered divided by the radius, span / 3, so
        // `--speed` is in units per second along the circle. With span 8 and speed 4 that is 1.5
        // radians per second.
        for (const Particles* player : players)
            player->Owner().SetLocalPosition(DirectionAt(ToDegrees(float(Time::Now()) * speed * 3 / span)) * radius);
        FrameLoop::Step(FRAME);
    }
    return sheet;
}

} // namespace

int main(int count, char** arguments)
try
{
    const std::map<std::string, Sheet (*)(const std::string&, const Options&)> subjects{
        {"rig", ShowRig}, {"effect", ShowEffect}, {"pictures", ShowPictures}};
    // The program, subject, name and output make four, and options come in pairs, so a valid count
    // is even.
    if (count < 4 || count % 2 != 0 || !subjects.contains(arguments[1]))
        throw std::runtime_error(USAGE);
    Options options;
    for (int i = 4; i < count; i += 2)
        options.values.emplace(arguments[i], arguments[i + 1]);

    Application::MountResources();
    subjects.at(arguments[1])(arguments[2], options)
        .Save(arguments[3], Color::Parse(options.Text("--background", "#5B8F86")).value_or(BLACK));
    FrameLoop::Shutdown();
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "{}\n", error.what());
    FrameLoop::Shutdown();
    return EXIT_FAILURE;
}
