// SPDX-License-Identifier: MIT
// The heap view's run: maxheap_walk's heap, one operation at a time, as the
// learner drives it (max_heap_walk.h says what an operation reports). Its
// actions and their arguments:
//   reset [capacity]      {"capacity": c}: a new, empty heap
//   insert [key]          one operation: Insert
//   insertMany [keys...]  {"operations": [one insert a key]}, as insert would, in order
//   remove []             one operation: DeleteMax
//   changeKey [slot, key] one operation: ChangeKey
//   deleteAt [slot]       one operation: DeleteAt
// Before its first reset the heap is as after a reset to capacity 0.
#include "max_heap_walk.h"
#include "stepper.h"

namespace {

using stepper::Args;
using stepper::Json;

// The view's session, made at its first call.
stepper::Walk& Heap()
{
    static stepper::Walk walk;
    return walk;
}

const stepper::View
    view(VIEW_ID,
         {
             {"reset", 1, [](Json& json, Args args) { Heap().Reset(json, args[0]); }},
             {"insert", 1, [](Json& json, Args args) { Heap().Insert(json, args[0]); }},
             {"insertMany", stepper::kAny,
              [](Json& json, Args args) {
                  json.Open().Name("operations").OpenList();
                  for (const int key : args) {
                      Heap().Insert(json, key);
                  }
                  json.CloseList().Close();
              }},
             {"remove", 0, [](Json& json, Args) { Heap().Remove(json); }},
             {"changeKey", 2, [](Json& json, Args args) { Heap().ChangeKey(json, args[0], args[1]); }},
             {"deleteAt", 1, [](Json& json, Args args) { Heap().DeleteAt(json, args[0]); }},
         });

}  // namespace
