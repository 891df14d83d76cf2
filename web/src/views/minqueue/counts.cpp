// SPDX-License-Identifier: MIT
// minqueue_drain's queue, counted apart from the engine, for the min-queue
// view's tests: `native_counts <view> [KEY,KEY,...]` builds the queue of the
// program's twelve keys, or of these, and pops them all; a line for the build,
// then one a pop.
#include <functional>
#include <iostream>
#include <iterator>
#include <queue>
#include <string>
#include <vector>

#include "programs.h"
#include "tests/counted.h"

namespace {

bool Drain(const std::vector<std::string>& args)
{
    if (args.size() > 1) {
        return false;
    }
    using counted::Counted;
    const std::vector<Counted> keys =
        args.empty() ? std::vector<Counted>(std::begin(program::kQueueKeys), std::end(program::kQueueKeys))
                     : counted::Keys(args[0]);
    counted::Start();
    std::priority_queue<Counted, std::vector<Counted>, std::greater<Counted>> pq(keys.begin(), keys.end());
    counted::Report(std::cout);
    while (!pq.empty()) {
        counted::Start();
        pq.pop();
        counted::Report(std::cout);
    }
    return true;
}

const counted::Command command(VIEW_ID, Drain);

}  // namespace
