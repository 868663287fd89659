/*
 * Builds objects from templates and keeps the registered templates by path. Get answers an unknown
 * path with an empty template, so its callers need no null check.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/scene/LifeCycle.h"

#include <map>

namespace Lumo
{

Object& Template::Instantiate(Object* parent) const
{
    // "Prefabs/Balls/Red" names the instance "Red". Without a slash, rfind gives npos, and adding
    // 1 wraps it to 0, which keeps the whole path.
    Object& instance = (parent ? *parent : LifeCycle::ActiveRoot()).AddChild(m_Path.substr(m_Path.rfind('/') + 1));
    instance.m_Source = std::make_shared<const Template>(*this);
    LifeCycle::Assemble(instance, m_Builder);
    return instance;
}

namespace Templates
{
namespace
{

std::map<std::string, Template, std::less<>> s_Registered;
std::map<std::string, Template, std::less<>> s_StandIns;

} // namespace

void Register(std::string_view path, Builder builder)
{
    s_Registered[std::string(path)] = Template(std::string(path), std::move(builder));
}

bool Exists(std::string_view path)
{
    return s_Registered.contains(path);
}

const Template& Get(std::string_view path)
{
    if (const auto found = s_Registered.find(path); found != s_Registered.end())
        return found->second;

    // Held in a map of their own, so that Exists stays false for them and each missing path is
    // logged once.
    const auto [standIn, isNew] = s_StandIns.try_emplace(std::string(path), std::string(path), Builder{});
    if (isNew)
        Log::Error("There is no template \"{}\"", path);
    return standIn->second;
}

} // namespace Templates
} // namespace Lumo
