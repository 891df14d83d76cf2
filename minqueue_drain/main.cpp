// SPDX-License-Identifier: MIT
// Drains a smallest-first priority queue, one key a line in a four-column field.
// The captions are EUC-KR bytes, written as they stand.
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <queue>
#include <vector>

int main()
{
    const int keys[] = {45, 31, 6, 27, 71, 30, 62, 99, 3, 134, 90, 32};
    std::priority_queue<int, std::vector<int>, std::greater<int>> pq(std::begin(keys), std::end(keys));

    while (!pq.empty()) {
        // " 끝까지 뽑아내기 "
        std::cout << " \xB3\xA1\xB1\xEE\xC1\xF6 \xBB\xCC\xBE\xC6\xB3\xBB\xB1\xE2 " << std::setw(4) << pq.top()
                  << std::endl;
        pq.pop();
    }
    // "\n 모두 뽑아낸 뒤의 pq size =  "
    std::cout << "\n \xB8\xF0\xB5\xCE \xBB\xCC\xBE\xC6\xB3\xBD \xB5\xDA\xC0\xC7 pq size =  " << pq.size()
              << std::endl;

    // endl flushed every line, so a failed write has already marked the stream.
    if (!std::cout) {
        std::cerr << "minqueue_drain: cannot write to standard output\n";
        return EXIT_FAILURE;
    }
    return 0;
}
