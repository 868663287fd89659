#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"

#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace Lumo
{

/// The video back end: hands the scenes' batches to SDL, and keeps the atlas pages that they use in textures.
class Renderer : public Tracked
{
public:
    /// Throws if the window cannot be drawn to.
    explicit Renderer(SDL_Window& window);
    ~Renderer();

    /// In pixels, which on a dense display are not the window's own units.
    Vec2 OutputSize() const;

    /// Draws the loaded scenes, as yet unseen.
    void Draw();
    void Present();
    /// Writes what has been drawn and not yet presented. Throws if it cannot.
    void SavePng(const std::string& path) const;

private:
    SDL_Texture* TextureOf(const AtlasPage& page);
    void UploadGlyphs(SDL_Texture& texture, bool all);
    void Submit(const DrawList::Batch& batch);
    void DropUnusedPages();

    SDL_Renderer* m_Device;
    std::unordered_map<const AtlasPage*, SDL_Texture*> m_Textures;
    DrawList m_List;
    /// Two triangles for each quad of the longest batch so far.
    std::vector<int> m_Indices;
    bool m_SceneChanged = false;
};

} // namespace Lumo
