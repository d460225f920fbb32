#include <map>

#include "app/autoplay/AutoplayStep.h"
#include "app/autoplay/GameScript.h"
#include "app/autoplay/IdleScript.h"
#include "app/autoplay/KitchenScript.h"
#include "app/autoplay/MenuScript.h"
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

}  // namespace

std::optional<Script> FindScript(const std::string& name) {
    auto it = Scripts().find(name);
    if (it == Scripts().end()) return std::nullopt;
    return it->second();
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Scripts()) names.push_back(name);
    return names;
}

}  // namespace PizzaApp::Autoplay
