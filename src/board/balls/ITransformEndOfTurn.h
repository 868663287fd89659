#pragma once

namespace Lumo
{

/// A ball that changes by itself at the end of every turn.
class ITransformEndOfTurn
{
public:
    /// The board waits for as long as this holds. A change that takes no time never sets it.
    virtual bool IsTransforming() const { return false; }
    virtual void HandleTransform() = 0;

protected:
    ~ITransformEndOfTurn() = default;
};

} // namespace Lumo
