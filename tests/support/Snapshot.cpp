/*
 * Decodes a PNG into one number per pixel, row by row.
 */
#include "support/Snapshot.h"

#include <stb_image.h>

namespace Lumo
{

Snapshot Snapshot::FromPng(const std::string& path)
{
    Snapshot snapshot;
    stbi_uc* bytes = stbi_load(path.c_str(), &snapshot.width, &snapshot.height, nullptr, STBI_rgb);
    // A null result skips the loop and leaves no pixels. Bytes 0x12, 0x34, 0x56 become 0x123456.
    for (int i = 0; bytes && i < snapshot.width * snapshot.height * STBI_rgb; i += STBI_rgb)
        snapshot.pixels.push_back(bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
    stbi_image_free(bytes);
    return snapshot;
}

} // namespace Lumo
