// SPDX-License-Identifier: MIT
// MaxHeap's functions, statement by statement, for the views that run them:
// each ties an operation's events to the statements of heap/max_heap.h that
// made them (their anchors are in web/code.json), and puts in the statements
// that ran and touched no key.
#pragma once

#include <algorithm>
#include <cstddef>

#include "stepper.h"

namespace stepper {

// Insert, statement by statement.
inline void InsertLines(Lines& lines, bool full)
{
    lines.Ran(Anchor::InsertFull);
    if (full) {
        lines.Ran(Anchor::InsertHeapFull);
        lines.Ran(Anchor::InsertReturn);
        return;
    }
    lines.Ran(Anchor::InsertCount);
    lines.Ran(Anchor::InsertUndo);
    for (;;) {
        // At the root, i > 1 is false and no key is compared.
        if (!lines.Next(Did::Less)) {
            lines.Ran(Anchor::InsertWhile);
            break;
        }
        const bool climbs = lines.NextResult(Anchor::InsertWhile);
        lines.Made(Anchor::InsertWhile, Did::Less);
        if (!climbs) {
            break;
        }
        lines.Made(Anchor::InsertParentDown, Did::Copy);
        lines.Ran(Anchor::InsertUp);
    }
    lines.Made(Anchor::InsertPlace, Did::Copy);
    lines.Ran(Anchor::InsertDismiss);
}

// SinkOneLevel, from the hole's slot down, statement by statement.
inline void SinkOneLevelLines(Lines& lines)
{
    lines.Ran(Anchor::SinkReport);
    for (;;) {
        lines.Ran(Anchor::SinkFor);
        // Past the last slot, j <= n is false: nothing is compared again.
        if (!lines.Next(Did::Less)) {
            break;
        }
        if (lines.NextComparesSlots()) {
            const bool right = lines.NextResult(Anchor::SinkChildren);
            lines.Made(Anchor::SinkChildren, Did::Less);
            if (right) {
                lines.Ran(Anchor::SinkRight);
            }
        } else {
            lines.Ran(Anchor::SinkChildren);  // a lone child: j < n is false
        }
        const bool sinks = lines.NextResult(Anchor::SinkStop);
        lines.Made(Anchor::SinkStop, Did::Less);
        if (!sinks) {
            lines.Ran(Anchor::SinkBreak);
            break;
        }
        lines.Made(Anchor::SinkChildUp, Did::Copy);
        lines.Ran(Anchor::SinkDown);
    }
    lines.Ran(Anchor::SinkReturn);
}

// DeleteMax, with Sink and SinkOneLevel, statement by statement.
inline void DeleteMaxLines(Lines& lines, bool empty)
{
    lines.Ran(Anchor::DeleteMaxEmpty);
    if (empty) {
        lines.Ran(Anchor::DeleteMaxHeapEmpty);
        lines.Ran(Anchor::DeleteMaxReturnNull);
        return;
    }
    lines.Made(Anchor::DeleteMaxOut, Did::Copy);
    lines.Made(Anchor::DeleteMaxLast, Did::CopyNew);
    lines.Ran(Anchor::DeleteMaxCount);
    lines.Ran(Anchor::DeleteMaxUndo);
    lines.Ran(Anchor::DeleteMaxPlace);  // calls Sink; the key is stored once it returns
    // Sink's test of kCheapToCopy is settled when compiling: no code of it runs.
    lines.Ran(Anchor::SinkPlain);
    SinkOneLevelLines(lines);
    lines.Made(Anchor::DeleteMaxPlace, Did::Copy);
    lines.Ran(Anchor::DeleteMaxDismiss);
    lines.Ran(Anchor::DeleteMaxReturn);
}

// Place, with the key's hole in slot i: the climb, or SinkFrom and SinkOneLevel.
inline void PlaceLines(Lines& lines, std::size_t i)
{
    lines.Ran(Anchor::PlaceUndo);
    // At the root, i > 1 is false and no key is compared.
    const bool climbs = i > 1 && lines.NextResult(Anchor::PlaceClimbs);
    if (i > 1) {
        lines.Made(Anchor::PlaceClimbs, Did::Less);
    } else {
        lines.Ran(Anchor::PlaceClimbs);
    }
    if (!climbs) {
        lines.Ran(Anchor::PlaceSink);  // calls SinkFrom; i is set once it returns
        lines.Ran(Anchor::SinkFromPlain);
        SinkOneLevelLines(lines);
    }
    for (bool up = climbs; up;) {
        lines.Made(Anchor::PlaceParentDown, Did::Copy);
        lines.Ran(Anchor::PlaceUp);
        i /= 2;
        up = i > 1 && lines.NextResult(Anchor::PlaceWhile);
        if (i > 1) {
            lines.Made(Anchor::PlaceWhile, Did::Less);
        } else {
            lines.Ran(Anchor::PlaceWhile);
        }
    }
    lines.Made(Anchor::PlaceStore, Did::Copy);
    lines.Ran(Anchor::PlaceDismiss);
}

// ChangeKey, with Place, for a slot inside the heap or not.
inline void ChangeKeyLines(Lines& lines, bool inside, std::size_t slot)
{
    lines.Ran(Anchor::ChangeKeyOutside);
    if (!inside) {
        lines.Ran(Anchor::ChangeKeyRefused);
        return;
    }
    lines.Ran(Anchor::ChangeKeyUndo);
    lines.Made(Anchor::ChangeKeyPlace, Did::CopyNew);  // the new key's element, then Place
    PlaceLines(lines, slot);
    lines.Ran(Anchor::ChangeKeyDismiss);
    lines.Ran(Anchor::ChangeKeyReturn);
}

// DeleteAt, with Place unless the slot was the last one.
inline void DeleteAtLines(Lines& lines, bool inside, std::size_t slot, std::size_t count_before)
{
    lines.Ran(Anchor::DeleteAtOutside);
    if (!inside) {
        lines.Ran(Anchor::DeleteAtRefused);
        return;
    }
    lines.Ran(Anchor::DeleteAtSlot);
    lines.Made(Anchor::DeleteAtOut, Did::Copy);
    lines.Made(Anchor::DeleteAtLast, Did::CopyNew);
    lines.Ran(Anchor::DeleteAtCount);
    lines.Ran(Anchor::DeleteAtUndo);
    lines.Ran(Anchor::DeleteAtWasLast);
    if (slot < count_before) {
        lines.Ran(Anchor::DeleteAtPlace);
        PlaceLines(lines, slot);
    }
    lines.Ran(Anchor::DeleteAtDismiss);
    lines.Ran(Anchor::DeleteAtReturn);
}

// BuildSlots over a heap of n: each parent from n/2 up to the root, sunk.
inline void BuildSlotsLines(Lines& lines, std::size_t n)
{
    for (std::size_t i = n / 2; i >= 1; --i) {
        lines.Ran(Anchor::BuildSlotsFor);
        lines.Made(Anchor::BuildSlotsAside, Did::CopyNew);
        lines.Ran(Anchor::BuildSlotsUndo);
        lines.Ran(Anchor::BuildSlotsPlace);  // calls SinkFrom; the key is stored once it returns
        lines.Ran(Anchor::SinkFromPlain);
        SinkOneLevelLines(lines);
        lines.Made(Anchor::BuildSlotsPlace, Did::Copy);
        lines.Ran(Anchor::BuildSlotsDismiss);
    }
    lines.Ran(Anchor::BuildSlotsFor);
}

// Build of n keys into a heap of `capacity`: counted, then laid and sunk, or Heap Full.
inline void BuildLines(Lines& lines, std::size_t n, std::size_t capacity)
{
    // The keys are counted up to the first one past the capacity.
    const std::size_t counted = std::min(n, capacity + 1);
    lines.Ran(Anchor::BuildCounted);
    for (std::size_t k = 0;; ++k) {
        lines.Ran(Anchor::BuildCount);
        if (k == counted) {
            break;
        }
        lines.Ran(Anchor::BuildFull);
        if (k == capacity) {
            lines.Ran(Anchor::BuildHeapFull);
            lines.Ran(Anchor::BuildReturn);
            return;
        }
    }
    lines.Ran(Anchor::BuildUndo);
    lines.Ran(Anchor::BuildSlot);
    for (std::size_t k = 0; k < n; ++k) {
        lines.Ran(Anchor::BuildLay);
        lines.Made(Anchor::BuildLayKey, Did::Copy);
    }
    lines.Ran(Anchor::BuildLay);
    lines.Ran(Anchor::BuildSize);
    lines.Ran(Anchor::BuildSink);
    BuildSlotsLines(lines, n);
    lines.Ran(Anchor::BuildDismiss);
    lines.Ran(Anchor::BuildRemovals);
}

}  // namespace stepper
