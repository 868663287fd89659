#pragma once

namespace Lumo
{

/// Whether the device has a network: it has, until the platform says otherwise.
class Reachability
{
public:
    bool IsOnline() const { return m_Online; }
    void SetOnline(bool online) { m_Online = online; }

private:
    bool m_Online = true;
};

} // namespace Lumo
