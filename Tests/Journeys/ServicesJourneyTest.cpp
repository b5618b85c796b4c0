// The game plays on whatever its servers do: they may be gone, mute, or answer with anything at all.
#include <gtest/gtest.h>

#include "Host/Runtime/Settings.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "Platform/Server/LocalServer.h"
#include "Tools/playtest/Board.h"
#include "Tools/playtest/Driver.h"

namespace sumlace {
namespace {

using platform::LocalServer;
using platform::ServerReply;

struct Misbehaviour {
    const char* name;
    std::function<void()> apply;
};

std::function<void()> AnswerEverythingWith(const ServerReply& reply) {
    return [reply] { LocalServer::Instance().Fail("/*", reply); };
}

void PointEveryRootAtAClosedPort() {
    for (const char* root : {"services.game_root", "services.game_test_root", "services.feedback_root",
                             "services.file_root", "services.attribution_root", "services.pages_root"}) {
        host::Settings::Override(root, "http://127.0.0.1:1");
    }
}

/// A reply far longer than any that the servers send, which would read as a session and a list of events.
ServerReply AnOverlongReply() {
    std::string body = R"({"ret":200,"token":"7_x","activities":[0)";
    while (body.size() < size_t{1} << 20) body += ",0";
    return {200, body + "]}"};
}

/// From the home screen through a level to its completion popup.
void PlayALevel(playtest::Driver& game) {
    game.Until([&] { return game.CanTap("BtnRelax"); }, "BtnRelax");
    game.Tap("BtnRelax");
    game.Until([&] { return !game.Has("PanelHome"); }, "the game screen");
    playtest::WaitForTiles(game);
    game.Solve();
    game.Until("PanelPopGameComplete");
}

// Each case plays a level, sits out every time-out of the requests it made, and starts again.
TEST(ServicesJourney, NoKindOfServerFaultStopsPlay) {
    const Misbehaviour cases[] = {
        {"down", PointEveryRootAtAClosedPort},
        {"mute", [] { LocalServer::Instance().Stall("/*"); }},
        {"rubbish", AnswerEverythingWith({200, "\x89PNG{[\"token\":"})},
        {"half a body", AnswerEverythingWith({.body = R"({"token":"7_x","activities":[]}   )", .breakOff = true})},
        {"no content", AnswerEverythingWith({204})},
        {"a redirect to nowhere", AnswerEverythingWith({302})},
        {"refused", AnswerEverythingWith({403, R"({"ret":200,"token":"7_x"})"})},
        {"missing", AnswerEverythingWith({404, "<html>"})},
        {"broken", AnswerEverythingWith({500, R"({"ret":200})"})},
        {"busy", AnswerEverythingWith({503})},
        {"overlong", AnswerEverythingWith(AnOverlongReply())},
    };
    for (const auto& [name, apply] : cases) {
        SCOPED_TRACE(name);
        playtest::Driver game({.beforeStart = apply});
        StatusUtil::ShowPersonalize.Set(true);
        StatusUtil::ClassicGameIndex.Set(2);
        game.Start();
        PlayALevel(game);
        game.Wait(200);
        EXPECT_TRUE(game.Has("PanelPopGameComplete"));
        game.Restart();
        game.Until("PanelHome");
        EXPECT_EQ(StatusUtil::AccountToken.Get(), "");
        for (const std::string& error : game.TakeErrors()) ADD_FAILURE() << "logged error: " << error;
    }
}

}  // namespace
}  // namespace sumlace
