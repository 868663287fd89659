/*
 * Collects the callbacks that empty the shelves, and runs them in the order of registration.
 */
#include "engine/resources/Shelf.h"

#include <vector>

namespace Lumo::Shelf
{
namespace
{

std::vector<std::function<void()>>& Shelves()
{
    // Made on first use, so registering works even during static initialization.
    static std::vector<std::function<void()>> shelves;
    return shelves;
}

} // namespace

void ForgetAll()
{
    for (const std::function<void()>& forget : Shelves())
        forget();
}

void OnForget(std::function<void()> forget)
{
    Shelves().push_back(std::move(forget));
}

} // namespace Lumo::Shelf
