#include "app/autoplay/SoakScript.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/GameScript.h"
#include "app/autoplay/GameSteps.h"
#include "app/autoplay/IdleScript.h"
#include "app/autoplay/MenuScript.h"
#include "app/autoplay/Session.h"
#include "app/autoplay/SoakCounts.h"
#include "app/autoplay/SoakSteps.h"
#include "food/KivFoodSystem.h"
#include "pizza/KPGameController.h"

namespace PizzaApp::Autoplay {

namespace {

constexpr std::uint64_t HeadlessGames = 1000;
constexpr std::uint64_t DrawnGames = 50;
// Before a step of a game in which the child acts: a poke this often, and this many looks at the picture in
// each game.
constexpr double PokeChance = 0.7;
constexpr int LooksPerGame = 3;
// The game whose counts and memory the later games are held to: the first one that began in the game
// scene, as every later one does (the first begins in the menu, whose pictures are still let go).
constexpr std::uint64_t BaselineGame = 2;
// Pictures unused for ten seconds are let go, so how many textures a game holds when it opens depends on
// how long ago each was last drawn: the later games are held to the most of these first ones.
constexpr std::uint64_t TextureWarmup = 5;
// Resident memory may grow this much beyond the baseline game's (the allocator's pools settle).
constexpr double AllowedGrowthMb = 16;

struct SoakRun {
    std::uint64_t games = 0;
    std::uint32_t seed = 0;
    bool drawing = false;
    std::string shotsDir;
    std::mt19937 random;
    std::uint64_t begun = 0;
    bool summarised = false;
    std::optional<SoakCounts> baseline;
    double firstMb = 0, baselineMb = 0, lastMb = 0, peakMb = 0;
    std::shared_ptr<SoakTally> tally = std::make_shared<SoakTally>();
    std::shared_ptr<SoakFinger> finger = std::make_shared<SoakFinger>();
};

std::string Mb(double mb) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", mb);
    return text;
}

// The game script's steps before its first game (intro, menu, play), and those of each of its games,
// the last one with the steps after it (back in the menu); a game begins with the first page's first step.
struct ScriptParts {
    std::vector<Step> before;
    std::vector<std::vector<Step>> games;
};

ScriptParts SplitGameScript() {
    std::vector<Step> all = GameScript().launches.front();
    std::string first = GamePages().front()(std::make_shared<GamePlay>()).front().name;
    ScriptParts parts;
    for (Step& step : all) {
        bool opens = step.name.size() >= first.size() &&
                     step.name.compare(step.name.size() - first.size(), first.size(), first) == 0;
        if (opens) parts.games.emplace_back();
        (parts.games.empty() ? parts.before : parts.games.back()).push_back(std::move(step));
    }
    return parts;
}

// Once the game has opened: what it holds is what the baseline game held, and memory has not grown.
Step Counted(std::shared_ptr<SoakRun> run, std::uint64_t game) {
    return {"what the game holds is what the games before held", nullptr,
            [run, game](Session& s) -> std::string {
                SoakCounts now = SoakCounts::Of(s);
                double mb = ResidentMb();
                run->lastMb = mb;
                run->peakMb = std::max(run->peakMb, mb);
                if (game == 1) run->firstMb = mb;
                if (game == BaselineGame || (game == 1 && run->games == 1)) {
                    run->baseline = now;
                    run->baselineMb = mb;
                }
                s.SetNote(now.Text() + ", " + Mb(mb) + " resident");
                if (game <= BaselineGame || !run->baseline) return {};
                SoakCounts held = now;
                if (game <= TextureWarmup) {
                    run->baseline->textures = std::max(run->baseline->textures, now.textures);
                    held.textures = run->baseline->textures;
                }
                if (std::string left = run->baseline->Leftovers(held); !left.empty())
                    return "not what game " + std::to_string(BaselineGame) +
                           " held (textures: more than the most of games " + std::to_string(BaselineGame) +
                           " to " + std::to_string(TextureWarmup) + "): " + left;
                if (mb > run->baselineMb + AllowedGrowthMb)
                    return "resident memory grew from " + Mb(run->baselineMb) + " in game " +
                           std::to_string(BaselineGame) + " to " + Mb(mb);
                return {};
            },
            1, ""};
}

// Ends a game the way the player leaves it for the next: replay's fresh game scene, or play in the menu.
Step NewGame(std::shared_ptr<SoakFinger> finger) {
    auto playCount = std::make_shared<int>(0);
    return {"a new game",
            [playCount, finger](Session& s) -> std::string {
                finger->Lift(s);
                auto* food = s.System<Kiv::Food::KivFoodSystem>();
                if (!food) return "the engine has no food system";
                *playCount = food->PlayCounter();
                const std::string& scene = s.World().ActiveSceneName();
                if (scene == "Menu") return PlayTapped("").act(s);
                Kiv::Pizza::KPGameController* gc = Controller(s);
                if (!gc) return "the game ended on the scene \"" + scene + "\"";
                gc->Restart();
                return {};
            },
            [playCount](Session& s) -> std::string {
                auto* food = s.System<Kiv::Food::KivFoodSystem>();
                if (s.World().ActiveSceneName() != "Game" || food->PlayCounter() <= *playCount)
                    return "no new game has started";
                return {};
            },
            8, ""};
}

Step Summary(std::shared_ptr<SoakRun> run) {
    return {"the soak is over", nullptr,
            [run](Session& s) -> std::string {
                const SoakTally& t = *run->tally;
                std::string note = std::to_string(run->games) + " games played, seed " +
                                   std::to_string(run->seed) + "; resident memory " + Mb(run->firstMb) +
                                   " in game 1, " + Mb(run->baselineMb) + " in game " +
                                   std::to_string(std::min(run->games, BaselineGame)) + ", " +
                                   Mb(run->lastMb) + " in game " + std::to_string(run->games) + " (peak " +
                                   Mb(run->peakMb) + "); " + std::to_string(t.taps) + " random taps, " +
                                   std::to_string(t.drags) + " random drags";
                if (t.noFreePlace) note += " (" + std::to_string(t.noFreePlace) + " found no free place)";
                if (run->drawing)
                    note += ", " + std::to_string(t.looks) + " looks at the picture (" +
                            std::to_string(t.coveredLooks) + " more left out under a page change)";
                if (run->baseline) note += "; each game holds " + run->baseline->Text();
                s.SetNote(note);
                return {};
            },
            1, ""};
}

std::string GameName(std::uint64_t game) {
    return "soak game " + std::to_string(game) + ": ";
}

// One game's steps: the game script's, with random pokes and, when drawing, looks at the picture here
// and there. They come only before a step in which the child acts (a step that watches what comes may
// look for something passing, a hint of the tutor finger), and take a frame each.
std::vector<Step> Game(SoakRun& run, std::shared_ptr<SoakRun> shared) {
    std::uint64_t game = ++run.begun;
    // The game script's games in turn: each of them plays the same whatever the games before it.
    ScriptParts parts = SplitGameScript();
    if (parts.games.empty())
        return {{"the game script has a game", nullptr, [](Session&) { return std::string("it has none"); },
                 0, ""}};
    std::size_t turn = static_cast<std::size_t>((game - 1) % parts.games.size());
    std::vector<Step> played = std::move(parts.games[turn]);
    std::vector<std::size_t> slots;
    for (std::size_t i = 1; i < played.size(); ++i)
        if (played[i].act) slots.push_back(i);
    std::vector<std::size_t> looks;
    if (run.drawing && !slots.empty())
        for (int i = 0; i < LooksPerGame; ++i)
            looks.push_back(
                slots[std::uniform_int_distribution<std::size_t>(0, slots.size() - 1)(run.random)]);
    std::bernoulli_distribution poke(PokeChance), drag(0.5);
    std::vector<Step> steps;
    // The script's own replay starts its next game; after its last one, a new game is started anew.
    if (game > 1 && turn == 0) steps.push_back(NewGame(run.finger));
    int look = 0;
    for (std::size_t i = 0; i < played.size(); ++i) {
        if (std::find(slots.begin(), slots.end(), i) != slots.end() && poke(run.random)) {
            bool isDrag = drag(run.random);
            steps.push_back(SoakPoke(isDrag ? "a random drag" : "a random tap", run.random(), isDrag,
                                     run.finger, run.tally));
        }
        for (std::size_t at : looks)
            if (at == i) {
                std::string shot = "soak-" + std::to_string(game) + "-" + std::to_string(++look);
                steps.push_back(SoakLook("look at the picture", shot, run.shotsDir, run.tally));
            }
        played[i].shot.clear();
        steps.push_back(std::move(played[i]));
        if (i == 0) steps.push_back(Counted(shared, game));
    }
    for (Step& step : steps) {
        step.name = GameName(game) + step.name;
        // Every check is asked once a frame: the random finger moves on with it.
        step.check = [check = std::move(step.check), finger = run.finger](Session& s) {
            finger->Frame(s);
            return check ? check(s) : std::string();
        };
    }
    return steps;
}

}  // namespace

Script SoakScript(const AppOptions& options) {
    auto run = std::make_shared<SoakRun>();
    run->drawing = options.mode != DisplayMode::Headless;
    run->games = options.games.value_or(run->drawing ? DrawnGames : HeadlessGames);
    run->seed = options.seed.value_or(std::random_device{}());
    run->shotsDir = options.shotsDir;
    run->random.seed(run->seed);

    Script script;
    script.name = "soak";
    script.summary = std::to_string(run->games) + " games in a row (the game script's in turn) with random " +
                     "taps and drags, seed " + std::to_string(run->seed);
    std::vector<Step> first = SplitGameScript().before;
    for (Step& step : first) step.shot.clear();
    script.launches.push_back(std::move(first));
    script.more = [run]() -> std::vector<Step> {
        if (run->begun < run->games) return Game(*run, run);
        if (run->summarised) return {};
        run->summarised = true;
        return {Summary(run)};
    };
    return script;
}

}  // namespace PizzaApp::Autoplay
