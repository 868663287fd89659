#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace Lumo
{

/// An upright, orthographic view of the world, centred on its object. Screen points are pixels from the bottom left.
class Camera : public Component
{
public:
    enum class Role
    {
        /// Fills the screen. Of several, the one enabled last does.
        Main,
        /// Seen only through a `CameraFrame`.
        Inset
    };

    static constexpr float DEFAULT_HALF_HEIGHT = 16;

    explicit Camera(float halfHeight = DEFAULT_HALF_HEIGHT, Role role = Role::Main)
        : m_HalfHeight(halfHeight), m_Role(role)
    {
    }

    static Camera* Main();
    /// The part of the world on the screen. With no main camera, that of a default one at the origin.
    static Rect MainView();
    static Vec2 ScreenToWorld(Vec2 pixels);
    static Vec2 WorldToScreen(Vec2 point);

    /// The orthographic size, in world units.
    float HalfHeight() const { return m_HalfHeight; }
    void SetHalfHeight(float halfHeight) { m_HalfHeight = halfHeight; }
    /// What it sees at that width over height.
    Rect View(float aspect) const;

    void OnEnable() override;
    void OnDisable() override;

    /// The layers of the objects that it shows.
    LayerMask layers = LayerMask::All();
    Color background = Color::Hex(0x1E3A2F);

private:
    float m_HalfHeight;
    Role m_Role;
};

} // namespace Lumo
