#pragma once

namespace Lumo
{

/// One counter for each type; the first number is 1.
template <class T>
class UniqueID
{
public:
    static int NextUID() { return ++s_Last; }

private:
    static inline int s_Last = 0;
};

} // namespace Lumo
