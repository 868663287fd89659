// lumo-atlas ASSETS OUTPUT [CACHE]
//
// Rasterises the SVG files of ASSETS/art and ASSETS/characters, and packs each top folder into atlas pages under
// OUTPUT. Only the folders that have changed are packed again. See docs/assets.md.

#include "Files.h"
#include "Packer.h"
#include "shell/Parallel.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <thread>

namespace fs = std::filesystem;
using namespace Lumo::AtlasTool;

namespace
{

struct Source
{
    fs::path file;
    // Read once, so that the stamp and the drawings come from the same bytes.
    std::string svg;
};

/// The files of a top folder, by picture name.
using Group = std::map<std::string, Source>;

void FindSources(const fs::path& folder, const std::string& prefix, std::map<std::string, Group>& groups)
{
    if (!fs::exists(folder))
        return;
    for (const fs::path& file : fs::recursive_directory_iterator(folder))
    {
        if (file.extension() != ".svg")
            continue;
        // With an empty prefix, `ui/icons/star.svg` is named "ui/icons/star" and belongs to the
        // group "ui". With "characters/" in front, the files all share the group "characters". A
        // file directly in the folder has no slash in its name, so the whole name is its group.
        const std::string name = prefix + file.lexically_relative(folder).replace_extension().generic_string();
        groups[name.substr(0, name.find('/'))][name] = {file, Contents(file)};
    }
}

fs::path DefaultCache(const fs::path& output)
{
    if (const char* folder = std::getenv("XDG_CACHE_HOME"))
        return fs::path(folder) / "lumo-atlas";
    if (const char* home = std::getenv("HOME"))
        return fs::path(home) / ".cache/lumo-atlas";
    // The last resort is a sibling of the output: "out" gets "out-cache".
    return output.string() + "-cache";
}

/// Reports a failure under the file's name.
bool Attempt(const fs::path& file, const std::function<void()>& work)
{
    // Build also uses this inside its jobs, where it keeps one picture's exception from ending the
    // others' work.
    try
    {
        work();
        return true;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}: error: {}\n", file.string(), error.what());
        return false;
    }
}

/// A broken file is reported and left out; the rest is packed all the same.
bool Build(const Group& group, const fs::path& folder, const fs::path& cache)
{
    // The stamp covers the packing version and the names and texts of the files, so renaming a
    // picture repacks the folder too. The map is sorted, so equal files give an equal stamp
    // whatever order they were found in.
    std::string everything = std::to_string(PACKING_VERSION);
    for (const auto& [name, source] : group)
        everything += name + '\0' + source.svg;
    const std::string stamp = Fingerprint(everything);
    if (Contents(folder / "stamp") == stamp)
        return true;

    // Atomic because jobs on several threads may clear it.
    std::atomic<bool> sound = true;
    std::vector<Family> families;
    families.reserve(group.size());
    std::vector<std::function<void()>> jobs;
    for (const auto& [name, source] : group)
    {
        Family& family = families.emplace_back();
        if (!Attempt(source.file, [&] {
                for (Drawing& drawing : ReadDrawings(name, source.svg))
                    family.push_back({std::move(drawing)});
            }))
            sound = false;
        // Jobs are made only once the family is complete: each keeps a reference to its item, and
        // a later push_back could move the items.
        for (Item& item : family)
            jobs.emplace_back([&] {
                // A job writes to its own item alone, so the items need no lock. If it fails, the
                // item has no levels and Pack leaves it out.
                if (!Attempt(source.file, [&] { item.SetRaster(Rasterise(item.drawing, cache)); }))
                    sound = false;
            });
    }
    fmt::print("Packing {}: {} pictures\n", folder.filename().string(), jobs.size());
    std::fflush(stdout);
    // hardware_concurrency may return 0 when it cannot tell, hence at least one thread.
    Lumo::InParallel(int(jobs.size()), int(std::max(std::thread::hardware_concurrency(), 1u)),
                     [&](int job) { jobs[job](); });

    // Clearing the folder drops pages that the new packing may not overwrite, and the old stamp
    // with them, so a build that is cut short from here on is done again.
    fs::remove_all(folder);
    fs::create_directories(folder);
    Pack(families, folder);
    // Stored last, and not after a failure, so a folder with a broken file is tried again and
    // reported in the next run.
    if (sound)
        Store(folder / "stamp", stamp);
    return sound;
}

bool BuildAll(const fs::path& assets, const fs::path& output, const fs::path& cache)
{
    std::map<std::string, Group> groups;
    FindSources(assets / "art", "", groups);
    FindSources(assets / "characters", "characters/", groups);

    fs::create_directories(cache);
    fs::create_directories(output);
    // Removes the folders of groups that no longer exist. Whatever has no index.json is not taken
    // for a packed folder and stays.
    for (const fs::path& folder : fs::directory_iterator(output))
        if (fs::exists(folder / "index.json") && !groups.contains(folder.filename()))
            fs::remove_all(folder);

    bool sound = true;
    // `&=` still calls Build after an earlier failure, where `&&` would skip the remaining groups.
    for (const auto& [name, group] : groups)
        sound &= Build(group, output / name, cache);
    return sound;
}

} // namespace

int main(int count, char** arguments)
{
    if (count != 3 && count != 4)
    {
        fmt::print(stderr, "usage: lumo-atlas ASSETS OUTPUT [CACHE]\n");
        return EXIT_FAILURE;
    }
    const fs::path output = arguments[2];
    bool sound = false;
    // Catches what goes wrong outside a single picture, such as a folder that cannot be created.
    // `sound` then keeps its initial false, and the exit code tells of the failure.
    Attempt(output, [&] { sound = BuildAll(arguments[1], output, count == 4 ? arguments[3] : DefaultCache(output)); });
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
