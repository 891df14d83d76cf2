// SPDX-License-Identifier: MIT
// The page's engine (stepper.cpp) built natively, for the walkthrough's
// pictures and the engine's tests: its replies, one a line, as the page gets them.
//
// usage: native_stepper walk                   maxheap_walk's run
//        native_stepper heap CAPACITY OP...    OP: i<key> inserts, r removes the
//                                              largest, m<key>,<key>,... inserts
//                                              them through heap_insert_many,
//                                              b<key>,<key>,... builds the heap
//                                              of them, c<slot>,<key> changes a
//                                              slot's key, d<slot> removes a
//                                              slot's key, s<key>,<key>,... sorts
//                                              them (in an array of their own)
//        native_stepper minqueue [KEY,KEY,...] minqueue_drain's run, or the same
//                                              on these keys
//        native_stepper program                what the two programs run on
//        native_stepper source                 the source the page shows
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "programs.h"

extern "C" {
const char* heap_reset(int capacity);
const char* heap_insert(int key);
const char* heap_remove();
std::int32_t* heap_key_buffer(int count);
const char* heap_insert_many(int count);
const char* minqueue_drain();
const char* minqueue_run(int count);
const char* heap_build(int count);
const char* heap_change_key(int slot, int key);
const char* heap_delete_at(int slot);
const char* heapsort(int count);
const char* source_code();
const char* program_data();
}

namespace {

int Usage()
{
    std::cerr << "usage: native_stepper walk | heap CAPACITY OP... | minqueue [KEY,...] | program | source\n";
    return 2;
}

// Writes a list of keys, <key>,<key>,..., into heap_key_buffer's room, and
// returns how many.
int Given(const std::string& list)
{
    std::vector<std::int32_t> keys;
    std::istringstream items(list);
    for (std::string key; std::getline(items, key, ',');) {
        keys.push_back(std::atoi(key.c_str()));
    }
    std::int32_t* room = heap_key_buffer(static_cast<int>(keys.size()));
    for (std::size_t k = 0; k < keys.size(); ++k) {
        room[k] = keys[k];
    }
    return static_cast<int>(keys.size());
}

// One operation: i<key>, r, m<key>,<key>,..., b<key>,..., c<slot>,<key>, d<slot> or s<key>,...
bool Run(const std::string& op)
{
    const std::string rest = op.size() > 1 ? op.substr(1) : "";
    if (op == "r") {
        std::cout << heap_remove() << '\n';
    } else if (op[0] == 'b') {  // with no keys too
        std::cout << heap_build(Given(rest)) << '\n';
    } else if (op[0] == 's') {
        std::cout << heapsort(Given(rest)) << '\n';
    } else if (op[0] == 'i' && !rest.empty()) {
        std::cout << heap_insert(std::atoi(rest.c_str())) << '\n';
    } else if (op[0] == 'm' && !rest.empty()) {
        std::cout << heap_insert_many(Given(rest)) << '\n';
    } else if (op[0] == 'd' && !rest.empty()) {
        std::cout << heap_delete_at(std::atoi(rest.c_str())) << '\n';
    } else if (op[0] == 'c' && rest.find(',') != std::string::npos) {
        const std::string key = rest.substr(rest.find(',') + 1);
        std::cout << heap_change_key(std::atoi(rest.c_str()), std::atoi(key.c_str())) << '\n';
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "walk") {
        // maxheap_walk's heap and records, then its eight removals.
        std::cout << heap_reset(program::kCapacity) << '\n';
        for (const int key : program::kKeys) {
            std::cout << heap_insert(key) << '\n';
        }
        for (int round = 1; round <= program::kRemovals; ++round) {
            std::cout << heap_remove() << '\n';
        }
    } else if (args.size() >= 2 && args[0] == "heap") {
        std::cout << heap_reset(std::atoi(args[1].c_str())) << '\n';
        for (std::size_t k = 2; k < args.size(); ++k) {
            if (!Run(args[k])) {
                return Usage();
            }
        }
    } else if (args.size() == 1 && args[0] == "minqueue") {
        std::cout << minqueue_drain() << '\n';
    } else if (args.size() == 2 && args[0] == "minqueue") {
        std::cout << minqueue_run(Given(args[1])) << '\n';
    } else if (args.size() == 1 && args[0] == "program") {
        std::cout << program_data() << '\n';
    } else if (args.size() == 1 && args[0] == "source") {
        std::cout << source_code() << '\n';
    } else {
        return Usage();
    }
    return std::cout.flush() ? 0 : 1;
}
