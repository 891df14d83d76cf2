// SPDX-License-Identifier: MIT
// The page's engine (stepper.cpp and the views' runs) built natively, for the
// walkthrough's pictures and the engine's tests: its replies, one a line, as
// the page gets them.
//
// usage: native_stepper VIEW ACTION[,INT...]...  runs each action in turn on
//                                               VIEW's session, with those
//                                               arguments: heap reset,20
//                                               insert,5 insertMany,1,2,3 remove
//        native_stepper program                 what the two programs run on
//        native_stepper source                  the code the page shows
// A reply that is an error ends the run, with status 1.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

extern "C" {
std::int32_t* stepper_buffer(int count);
const char* stepper_call(const char* view, const char* action, int count);
const char* source_code();
const char* program_data();
}

namespace {

int Usage()
{
    std::cerr << "usage: native_stepper VIEW ACTION[,INT...]... | program | source\n";
    return 2;
}

// ACTION[,INT...]: the action's name, its arguments written into
// stepper_buffer's room, and their number; false if one is no int.
bool Parse(const std::string& item, std::string& action, int& count)
{
    std::istringstream items(item);
    std::getline(items, action, ',');
    std::vector<std::int32_t> arguments;
    for (std::string text; std::getline(items, text, ',');) {
        std::int32_t value = 0;
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, value);
        if (error != std::errc() || at != end) {
            return false;
        }
        arguments.push_back(value);
    }
    count = static_cast<int>(arguments.size());
    std::int32_t* room = stepper_buffer(count);
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        room[k] = arguments[k];
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "program") {
        std::cout << program_data() << '\n';
    } else if (args.size() == 1 && args[0] == "source") {
        std::cout << source_code() << '\n';
    } else if (args.size() >= 2) {
        for (std::size_t k = 1; k < args.size(); ++k) {
            std::string action;
            int count = 0;
            if (!Parse(args[k], action, count)) {
                return Usage();
            }
            const char* reply = stepper_call(args[0].c_str(), action.c_str(), count);
            std::cout << reply << '\n';
            if (std::strncmp(reply, "{\"error\":", 9) == 0) {
                return 1;
            }
        }
    } else {
        return Usage();
    }
    return std::cout.flush() ? 0 : 1;
}
