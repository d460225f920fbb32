#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/PizzaProgram.h"

int main(int argc, char** argv) {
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
