#include <iostream>
#include <string>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/AppOptions.h"
#include "app/PizzaProgram.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures pass through large, short-lived pixel buffers: hand them back to the system when they are
    // freed, rather than let the allocator keep raising this threshold and hold them in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    PizzaApp::AppOptions options;
    std::string error;
    if (!PizzaApp::ParseAppOptions(args, options, error)) {
        std::cerr << "pizza: " << error << "\n"
                  << "Run pizza --help for the options.\n";
        return 2;
    }
    if (options.help) {
        std::cout << PizzaApp::UsageText();
        return 0;
    }
    return PizzaApp::RunPizza(options, std::cout, std::cerr);
}
