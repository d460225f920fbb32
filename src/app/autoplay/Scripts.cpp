/*
 * Turns a script's name into a newly built Script through two tables of maker functions: one whose
 * makers take nothing, and one whose makers need the AppOptions. The lookup with options tries its
 * own table first and falls back to the plain one, so a name entered in both would be built with
 * the options.
 */
#include <algorithm>
#include <map>

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/GameScript.h"
#include "app/autoplay/IdleScript.h"
#include "app/autoplay/KitchenScript.h"
#include "app/autoplay/MenuScript.h"
#include "app/autoplay/SoakScript.h"
#include "app/autoplay/WidgetsScript.h"

namespace PizzaApp::Autoplay {

namespace {

using Maker = Script (*)();

const std::map<std::string, Maker>& Scripts() {
    static const std::map<std::string, Maker> scripts{{"menu", &MenuScript},
                                                      {"game", &GameScript},
                                                      {"widgets", &WidgetsScript},
                                                      {"kitchen", &KitchenScript},
                                                      {"idle", &IdleScript}};
    return scripts;
}

using MakerWithOptions = Script (*)(const AppOptions&);

const std::map<std::string, MakerWithOptions>& ScriptsWithOptions() {
    static const std::map<std::string, MakerWithOptions> scripts{{"soak", &SoakScript}};
    return scripts;
}

}  // namespace

std::optional<Script> FindScript(const std::string& name, const AppOptions& options) {
    auto it = ScriptsWithOptions().find(name);
    if (it != ScriptsWithOptions().end()) return it->second(options);
    return FindScript(name);
}

// Looks in the plain table alone, so "soak" gives nullopt here and is found only by the overload
// with options.
std::optional<Script> FindScript(const std::string& name) {
    auto it = Scripts().find(name);
    if (it == Scripts().end()) return std::nullopt;
    return it->second();
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Scripts()) names.push_back(name);
    for (const auto& [name, maker] : ScriptsWithOptions()) names.push_back(name);
    // Each map is already in key order, but the joined list is not: "soak" comes after "widgets"
    // until this sort.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace PizzaApp::Autoplay
