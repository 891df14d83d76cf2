// SPDX-License-Identifier: MIT
// The fuzz targets' script language, read after the first byte, which each
// target spends as it likes (and the heap's fuzzer spends 0xB0 to 0xBF on
// operations of its own):
//   0x00 to 0xBF                insert the key byte % 24 (many ties)
//   0xC0 to 0xDF                insert 16 to 128 keys at once: ascending,
//                               descending, all equal, or in a scrambled order
//   0xE0 to 0xFF                remove the largest key 1 to 32 times
#pragma once

#include <cstddef>
#include <cstdint>

enum class Bulk { Ascending, Descending, Equal, Scrambled };

// The j-th key of one bulk insertion.
inline int BulkKey(Bulk pattern, int j)
{
    switch (pattern) {
    case Bulk::Ascending:
        return j;  // each climbs to the root
    case Bulk::Descending:
        return -j;  // none climbs
    case Bulk::Equal:
        return 0;
    case Bulk::Scrambled:
        break;
    }
    return (j * 37) % 11;  // with ties
}

// One operation from 0xC0 on: a bulk insertion or a run of removals.
template <class Script>
void PlayMany(int op, Script& script)
{
    if (op < 0xE0) {
        const int count = (((op >> 2) & 7) + 1) * 16;
        for (int j = 0; j < count; ++j) {
            script.Insert(BulkKey(static_cast<Bulk>(op & 3), j));
        }
    } else {
        for (int n = op - 0xE0; n >= 0; --n) {
            script.Remove();
        }
    }
}

// Plays data[1..size) on a script with Insert(int key) and Remove().
template <class Script>
void Play(const std::uint8_t* data, std::size_t size, Script& script)
{
    for (std::size_t at = 1; at < size; ++at) {
        const int op = data[at];
        if (op < 0xC0) {
            script.Insert(op % 24);
        } else {
            PlayMany(op, script);
        }
    }
}
