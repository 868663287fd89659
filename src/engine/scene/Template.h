#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Lumo
{

class Object;

/// Fills an empty object with components and children.
using Builder = std::function<void(Object&)>;

/// A recipe for an object and its subtree. It is a plain value: hold one for the rows of a list, or register it by
/// path.
class Template
{
public:
    Template() = default;
    /// Instances are named after the last part of the path.
    Template(std::string path, Builder builder) : m_Path(std::move(path)), m_Builder(std::move(builder)) {}

    const std::string& Path() const { return m_Path; }

    /// Builds an instance at its parent's origin, then runs its creation hooks. No parent means the top of the active
    /// scene.
    Object& Instantiate(Object* parent = nullptr) const;

private:
    std::string m_Path;
    Builder m_Builder;
};

/// The templates that the game asks for by path.
namespace Templates
{

void Register(std::string_view path, Builder builder);
bool Exists(std::string_view path);
/// An unknown path is logged, and gives a template of an empty object.
const Template& Get(std::string_view path);

} // namespace Templates
} // namespace Lumo
