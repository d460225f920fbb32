#include "app/autoplay/IdleScript.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/GameScript.h"
#include "app/autoplay/Session.h"
#include "app/autoplay/SoakCounts.h"
#include "food/KivFoodGamePageBase.h"
#include "food/KivFoodSystem.h"
#include "pizza/KPGameController.h"

namespace PizzaApp::Autoplay {

namespace {

constexpr float IdleSeconds = 5 * 60;

// Which page of which game was waited on last, so that a page without a wait shows.
struct IdleWatch {
    int game = 0;  // the food system's play count of that game; 0 before the first wait
    int page = -1;
    std::vector<std::string> pageIds;
};

std::string PageId(const std::vector<std::string>& ids, int index) {
    return index >= 0 && index < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(index)]
                                                              : std::to_string(index + 1);
}

std::string NoWait(const std::vector<std::string>& ids, int index) {
    return "the \"" + PageId(ids, index) +
           "\" page came without a wait: its steps function is missing from the idle script's pages";
}

// Empty when the previous game's pages were all waited on.
std::string LastGameDone(const IdleWatch& w) {
    if (w.game == 0 || w.page == static_cast<int>(w.pageIds.size()) - 1) return {};
    return NoWait(w.pageIds, w.page + 1);
}

// Empty when the page shown is the one after the page waited on before; records it.
std::string NextInTurn(Session& s, IdleWatch& w) {
    Kiv::Pizza::KPGameController* gc = Controller(s);
    auto* food = s.System<Kiv::Food::KivFoodSystem>();
    if (!gc || !food) return "there is no game to leave untouched";
    int game = food->PlayCounter();
    int page = gc->CurPage();
    if (game != w.game) {
        if (std::string why = LastGameDone(w); !why.empty()) return why;
        w.pageIds.clear();
        for (const auto* p : gc->Pages()) w.pageIds.push_back(p->id);
        w.game = game;
        w.page = -1;
    }
    if (page != w.page + 1) return NoWait(w.pageIds, w.page + 1);
    w.page = page;
    return {};
}

// The wait starts once the page has settled: the sounds and particles of its arrival are over when the
// counts have not changed for a while (a page that never settles is waited on from SettleMax on).
constexpr float SettleQuiet = 3;
constexpr float SettleMax = 30;

struct IdleWait {
    std::string page;
    SoakCounts last;
    float quietSince = 0;
    float startedAt = -1;  // step time when the wait proper began
    SoakCounts start;
};

std::string Waited(Session& s, IdleWait& w, float seconds) {
    SoakCounts now = SoakCounts::Of(s);
    if (w.startedAt < 0) {
        if (!w.last.Changes(now).empty()) {
            w.last = now;
            w.quietSince = s.StepTime();
        }
        if (s.StepTime() - w.quietSince < SettleQuiet && s.StepTime() < SettleMax)
            return "the page has not settled";
        w.startedAt = s.StepTime();
        w.start = now;
    }
    if (s.StepTime() - w.startedAt < seconds) return "the wait is not over";
    if (std::string changed = w.start.Changes(now); !changed.empty())
        return "on the \"" + w.page + "\" page the game changed while nobody touched it: " + changed;
    s.SetNote("on the \"" + w.page + "\" page: " + now.Text() + ", the same at both ends");
    return {};
}

Step IdleWaitStep(const std::string& prefix, const std::string& shot, float seconds,
                  std::shared_ptr<IdleWatch> watch) {
    auto wait = std::make_shared<IdleWait>();
    std::string minutes = seconds == IdleSeconds ? "five minutes" : std::to_string(seconds) + " s";
    return {prefix + "nobody touches the game for " + minutes,
            [watch, wait](Session& s) -> std::string {
                if (std::string why = NextInTurn(s, *watch); !why.empty()) return why;
                *wait = IdleWait{};
                wait->page = PageId(watch->pageIds, watch->page);
                wait->last = SoakCounts::Of(s);
                return {};
            },
            [wait, seconds](Session& s) { return Waited(s, *wait, seconds); }, seconds + SettleMax + 1, shot};
}

Step AllPagesWaitedOn(std::shared_ptr<IdleWatch> watch) {
    return {"every page of every game had its wait", nullptr,
            [watch](Session&) -> std::string {
                if (watch->game == 0) return "no page was waited on";
                return LastGameDone(*watch);
            },
            1, ""};
}

// Where a page's wait goes: after the steps at the start of its steps in which the child only watches
// (the page arriving), or before its first step when the child acts at once.
struct Arrival {
    std::string name;
    bool waitBefore = false;
};

std::optional<Arrival> ArrivalOf(const std::vector<Step>& page) {
    if (page.empty()) return std::nullopt;
    if (page.front().act) return Arrival{page.front().name, true};
    std::size_t last = 0;
    while (last + 1 < page.size() && !page[last + 1].act) ++last;
    return Arrival{page[last].name, false};
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::vector<Step> WithIdleWaits(std::vector<Step> steps, const std::vector<PageStepsFunction>& pages,
                                float seconds) {
    std::vector<Arrival> arrivals;
    for (PageStepsFunction page : pages)
        if (std::optional<Arrival> a = ArrivalOf(page(std::make_shared<GamePlay>()))) arrivals.push_back(*a);
    auto watch = std::make_shared<IdleWatch>();
    std::vector<Step> out;
    for (Step& step : steps) {
        auto arrival = std::find_if(arrivals.begin(), arrivals.end(),
                                    [&](const Arrival& a) { return EndsWith(step.name, a.name); });
        if (arrival == arrivals.end()) {
            out.push_back(std::move(step));
            continue;
        }
        // The game script puts the game's number before each step's name.
        std::string prefix = step.name.substr(0, step.name.size() - arrival->name.size());
        std::string shot = step.shot.empty() ? step.shot : step.shot + "-idle";
        if (arrival->waitBefore) out.push_back(IdleWaitStep(prefix, shot, seconds, watch));
        out.push_back(std::move(step));
        if (!arrival->waitBefore) out.push_back(IdleWaitStep(prefix, shot, seconds, watch));
    }
    out.push_back(AllPagesWaitedOn(watch));
    return out;
}

Script IdleScript() {
    Script script = GameScript();
    script.name = "idle";
    script.summary = "the game script, left untouched for five minutes of game time on every page";
    for (auto& launch : script.launches) launch = WithIdleWaits(std::move(launch), GamePages(), IdleSeconds);
    return script;
}

}  // namespace PizzaApp::Autoplay
