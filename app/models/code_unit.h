#pragma once

// The value of one code unit of UTF-8 or UTF-16 text, the same for both readers of stored
// text whichever form they are given: a plain `char` may be signed.
template <typename Char>
constexpr unsigned unit(Char c)
{
    if constexpr (sizeof(Char) == 1)
        return static_cast<unsigned char>(c);
    else
        return static_cast<unsigned>(c);
}
