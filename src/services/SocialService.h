#pragma once

namespace Lumo
{

/// A social network. The game only starts it.
class SocialService
{
public:
    virtual ~SocialService() = default;

    /// Harmless when it has been started already.
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
};

/// Connects to nothing.
class LocalSocial final : public SocialService
{
public:
    void Start() override { m_Started = true; }
    bool IsStarted() const override { return m_Started; }

private:
    bool m_Started = false;
};

} // namespace Lumo
