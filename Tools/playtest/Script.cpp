/*
 * Turns one line of text into a call on the Driver or an access to the saved values. RunCommand
 * looks up the first word in a table and runs its function, which takes its arguments off the
 * front of the shared Call and leaves there what is to be printed. Bad input ends in a Failure.
 */
#include "Tools/playtest/Script.h"

#include <algorithm>
#include <iostream>

#include "Host/Base/Json.h"
#include "Host/Base/Strings.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "Tools/playtest/Driver.h"
#include "Tools/playtest/Monkey.h"

namespace sumlace::playtest {
namespace {

/// One command as it runs: the rest of its line, and what it prints.
struct Call {
    Driver& driver;
    // A view into the caller's line, which has to outlive the call. Empty means that no argument
    // is left.
    std::string_view rest;
    std::string output;

    std::string Word() {
        const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
        if (word.empty()) throw Failure("an argument is missing");
        rest = host::Trim(rest.substr(word.size()));
        return std::string(word);
    }

    // Empties the rest as it takes it, or RunCommand would find too many arguments.
    std::string Rest() { return std::string(std::exchange(rest, {})); }

    template <class T>
    T Number() {
        const std::string word = Word();
        const std::optional<T> number = host::ParseNumber<T>(word);
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // as well.
        if (!number || !(*number >= 0 && *number <= 1e9)) throw Failure("\"" + word + "\" is not a number from 0 up");
        return *number;
    }
};

void Set(Call& call) {
    const std::string key = call.Word();
    // Everything after the key belongs to the value, so the JSON may contain spaces.
    const std::optional<host::Json> value = host::ParseJson(call.Rest());
    if (!value) throw Failure("the value is not JSON");
    StatusUtil::SetJson(key, *value);
}

void Get(Call& call) {
    const std::string key = call.Word();
    call.output = key + " " + host::DumpJson(StatusUtil::GetJson(key)) + "\n";
}

void Drag(Call& call) {
    const std::string from = call.Word();
    call.driver.Drag(from, call.Word());
}

void PlayMonkey(Call& call) {
    // Separate statements keep the order of the words: seed first, then the number of actions.
    const int seed = call.Number<int>();
    const int actions = call.Number<int>();
    const bool traced = !call.rest.empty();
    if (traced && call.Word() != "trace") throw Failure("the third argument of monkey can only be \"trace\"");
    Monkey monkey(call.driver, seed, traced ? &std::cerr : nullptr);
    monkey.Play(actions);
}

struct Command {
    std::string_view name;
    void (*run)(Call&);
};

constexpr Command Commands[] = {
    {"set", Set},
    {"get", Get},
    {"start", [](Call& call) { call.driver.Start(); }},
    {"restart", [](Call& call) { call.driver.Restart(); }},
    {"wait", [](Call& call) { call.driver.Wait(call.Number<double>()); }},
    {"until", [](Call& call) { call.driver.Until(call.Word()); }},
    {"tap", [](Call& call) { call.driver.Tap(call.Word()); }},
    {"drag", Drag},
    {"type", [](Call& call) { call.driver.Type(call.Rest()); }},
    {"open", [](Call& call) { call.driver.Open(call.Word()); }},
    {"solve", [](Call& call) { call.driver.Solve(); }},
    {"monkey", PlayMonkey},
    {"dump", [](Call& call) { call.output = call.driver.Dump(); }},
    {"shot", [](Call& call) { call.driver.Shot(call.Rest()); }},
};

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    Call call{driver, host::Trim(line)};
    if (call.rest.empty() || call.rest.starts_with('#')) return {};

    const std::string name = call.Word();
    const Command* command = std::ranges::find(Commands, name, &Command::name);
    if (command == std::end(Commands)) throw Failure("there is no command \"" + name + "\"");
    command->run(call);
    // Checked after the run, since only the command's function knows how many words it takes. A
    // command with a surplus word has therefore already taken effect.
    if (!call.rest.empty()) throw Failure("too many arguments");
    return call.output;
}

}  // namespace sumlace::playtest
