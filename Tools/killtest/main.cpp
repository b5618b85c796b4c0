// Kills the real game at random moments of play, and checks what it remembers. See docs/performance.md.
#include <csignal>
#include <cstdio>
#include <map>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "Tools/harness/Player.h"

namespace {

using namespace sumlace::harness;

/// What the next start may find: the state before the move in flight, or after it.
struct Kill {
    // Also the first half of the key under which Run counts the outcomes.
    std::string moment;
    Progress before;
    Progress after;
};

// One player and one data folder last through all kills, so each round starts from what the
// previous kill left behind.
class Killer {
public:
    // The seed fixes the sequence of draws, not the exact state in which the game is hit.
    explicit Killer(unsigned seed) : _random(seed) {}

    // Expects at least one step, rehearsed on the player's present data.
    Kill PlayAndKill(const std::vector<Step>& steps) {
        const std::unique_ptr<ChildProcess> game = _player.Launch();
        Kill kill = Between(0, 1) < 0.15 ? WaitInStartUp(steps.front()) : PlayUntilSomeStep(steps);
        game->Signal(SIGKILL);
        // A process ended by SIGKILL is reported as 128 + 9 = 137; another value means that it was
        // gone before the signal.
        if (game->Wait() != 128 + SIGKILL) throw std::runtime_error("the game had ended by itself: " + game->Output());
        if (!game->Output().empty()) throw std::runtime_error("the game complained: " + game->Output());
        if (_gesture) _gesture->Wait();  // lets go of the mouse button
        return kill;
    }

    const Player& GetPlayer() const { return _player; }

private:
    double Between(double least, double most) { return std::uniform_real_distribution(least, most)(_random); }

    Kill WaitInStartUp(const Step& first) {
        Sleep(Between(0, 0.4));
        // No move is under way, so a single state is acceptable.
        return {"while starting", first.before, first.before};
    }

    Kill PlayUntilSomeStep(const std::vector<Step>& steps) {
        // With ten steps and a 6 drawn, steps 0 to 5 are performed in full and step 6 is the one
        // around which the kill falls.
        const size_t last = std::uniform_int_distribution<size_t>(0, steps.size() - 1)(_random);
        for (size_t index = 0; index < last; ++index) _player.Perform(steps[index]);

        const Step& step = steps[last];
        _player.AwaitTurn(step);
        // Not waited for at once, so the kill can also fall in the middle of a drag.
        _gesture = _player.Display().StartGesture(step.from, step.to);
        const bool solves = step.after.levels > step.before.levels;
        if (Between(0, 1) < 0.5) {
            // Chance alone would hardly ever hit the frame that writes the files.
            _gesture->Wait();
            Sleep(Between(0, 0.005));
        } else {
            Sleep(Between(0, solves ? 4 : 0.8));
        }
        const char* moment = solves ? "around the last tile" : step.from == step.to ? "around a tap" : "around a move";
        return {moment, step.before, step.after};
    }

    std::mt19937 _random;
    // Whether an interstitial shows depends on the time taken, so it can't be rehearsed.
    Player _player{"ads.enabled = false"};
    // Kept beyond PlayUntilSomeStep, since the gesture may still be running at the kill and has to
    // finish before the next round.
    std::unique_ptr<ChildProcess> _gesture;
};

std::string Describe(const Progress& progress) {
    return fmt::format("level {} with {} tiles", progress.levels + 1, progress.tiles);
}

void Run(int kills, unsigned seed) {
    Killer killer(seed);
    std::map<std::string, int> outcomes;
    std::vector<Step> steps = killer.GetPlayer().Rehearse();
    for (int round = 1; round <= kills; ++round) {
        const Kill kill = killer.PlayAndKill(steps);
        // Reads the saved state by rehearsing on a copy, and gives the plan for the next round at
        // the same time.
        steps = killer.GetPlayer().Rehearse();
        const Progress found = steps.front().before;
        fmt::print("kill {} {}: {}\n", round, kill.moment, Describe(found));
        std::fflush(stdout);
        if (found != kill.before && found != kill.after) {
            throw std::runtime_error("expected " + Describe(kill.before) + " or " + Describe(kill.after));
        }
        // If 20 levels and 3 tiles should become 4 tiles, finding 3 counts as "that move lost". A
        // tap has equal states and so counts as "nothing lost".
        ++outcomes[kill.moment + (found == kill.after ? ", nothing lost" : ", that move lost")];
    }
    // The last kill, too, has to leave data with which the real program comes up and shows the
    // picture of the first step.
    const std::unique_ptr<ChildProcess> lastStart = killer.GetPlayer().Launch();
    killer.GetPlayer().AwaitTurn(steps.front());
    for (const auto& [outcome, count] : outcomes) fmt::print("{:4} {}\n", count, outcome);
}

}  // namespace

int main(int argc, char** argv) try {
    int kills = 100;
    unsigned seed = 1;
    CLI::App commandLine("Kills Sumlace at random moments of play and checks that no progress is lost", "killtest");
    commandLine.add_option("--kills", kills, "How often")->capture_default_str();
    commandLine.add_option("--seed", seed, "Chooses the moments")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);
    Run(kills, seed);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "killtest: %s\n", error.what());
    return 1;
}
