/*
 * Checks how images are downloaded, shared between widgets and kept in memory and on disk. The
 * local server answers each path under /img/ with one small picture unless a test makes it fail or
 * stall. Request goes through a widget and the caches and logs to `answers`, while Download asks
 * for the network directly and returns the outcome as text. Nothing moves on until a test advances
 * the time, so what a widget shows before Settle came from memory.
 */
#include <fmt/core.h>

#include "MainGame/Online/Image/NetImgService.h"
#include "Tests/MainGame/Online/OnlineTest.h"

namespace sumlace {
namespace {

using host::RawImage;
using host::Texture;
namespace fs = std::filesystem;

// Renders a picture of the given width and a height of 4. The service accepts a width of 16 but
// counts 8 as broken.
std::string Png(int width) {
    return Texture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>)", width, 4).EncodePng();
}

class NetImgTest : public OnlineTest {
protected:
    NetImgTest() {
        host::Scene::Create("NetImgService").Add<NetImgService>().Init();
        // The picture is rendered once, when the route is made, and each reply carries the same
        // bytes.
        Server().Route("GET", "/img/*", [png = Png(16)](const auto&) { return platform::ServerReply{200, png}; });
    }

    static RawImage& Widget() { return host::Scene::Create("Widget").Add<RawImage>(); }

    // The default argument is evaluated at each call, so every request without a widget gets a new
    // one. The callback puts the texture in the widget, which keeps the image in use for the cache
    // tests. It holds the widget by reference and so relies on the service not answering for a
    // destroyed one.
    RawImage& Request(const std::string& name, RawImage& widget = Widget()) {
        NetImgService::Instance().RequestImage(widget, Url("/img/" + name), [this, name, &widget](const Texture& got) {
            widget.SetTexture(got);
            answers.push_back(got ? name : name + " failed");
        });
        return widget;
    }

    /// "picture", "broken", or the error record.
    std::string Download(const std::string& url) {
        // Collects every answer, so a callback that ran twice would show as "picture and picture"
        // and one that never ran as an empty text.
        Texts results;
        NetImgService::Instance().GetTextureInNet(url, [&](const Texture& texture, float, const auto& error) {
            results.push_back(error ? host::DumpJson(ToJsonObject(*error)) : texture ? "picture" : "broken");
        });
        // Long enough for a stalled download to reach its timeout.
        Advance(61);
        return host::Join(results, " and ");
    }

    Texts answers;
};

TEST_F(NetImgTest, TwoDownloadsRunAndTheOthersWaitNewestFirst) {
    // "a" and "b" take both slots and hang, so the other four requests have to queue.
    Server().Stall("/img/*");
    for (const char* name : {"a", "b", "c", "d", "e", "c"}) Request(name);
    Settle();
    EXPECT_EQ(Requests("/img/").size(), 2u);

    Server().Restore("/img/*");
    Settle();
    // The two that were stalled come back in either order. Asking for "c" again has brought it forward.
    std::erase_if(answers, [](const std::string& name) { return name == "a" || name == "b"; });
    // Both widgets that asked for "c" are answered by one download, which is why six requests for
    // images reach the server as five.
    EXPECT_EQ(answers, (Texts{"c", "c", "e", "d"}));
    EXPECT_EQ(Requests("/img/").size(), 5u);
}

TEST_F(NetImgTest, AnImageComesFromMemoryThenDiskThenTheNetwork) {
    RawImage& first = Request("a");
    Settle();
    RawImage& second = Request("a");
    EXPECT_TRUE(second.GetTexture());
    EXPECT_EQ(second.GetTexture(), first.GetTexture());

    // The widgets let go of the image before the cache is cleared, so none of them still shows it.
    // The copy on disk stays.
    const auto forget = [&] {
        first.SetTexture({});
        second.SetTexture({});
        NetImgService::Instance().DeleteCache();
    };
    forget();
    // Still empty right after the request: unlike memory, the disk doesn't answer within the call.
    EXPECT_FALSE(Request("a", first).GetTexture());
    Settle();
    EXPECT_TRUE(first.GetTexture());
    EXPECT_EQ(Requests("/img/").size(), 1u);

    forget();
    host::WriteFileAtomically(fs::path(GameConfig::ImageCachePath()) / "a", "damaged");
    // The damaged copy costs one failed attempt. The next one succeeds, and the two together add a
    // single download.
    for (const bool expected : {false, true}) {
        Request("a", first);
        Settle();
        EXPECT_EQ(bool(first.GetTexture()), expected);
    }
    EXPECT_EQ(Requests("/img/").size(), 2u);
}

TEST_F(NetImgTest, OnlyTheNewestRequestOfALiveWidgetIsAnswered) {
    // The inner call runs first, so one widget asks for "old" and then for "new", and the later
    // request replaces the earlier.
    Request("new", Request("old"));
    Request("gone").Object().Destroy();
    Settle();
    EXPECT_EQ(answers, Texts{"new"});
}

TEST_F(NetImgTest, AFailureReachesOnlyTheWaitersAndFreesItsSlot) {
    Server().Fail("/img/a", {404});
    // The first three names can't be file names and get no answer at all. Two widgets ask for "a",
    // but one failure is recorded.
    for (const char* name : {"..", ".", "", "a", "a", "b"}) Request(name);
    Settle();
    Server().Restore("/img/a");
    // A failure isn't remembered: the same name succeeds once the server does.
    Request("a");
    Settle();
    EXPECT_EQ(answers, (Texts{"a failed", "b", "a"}));
}

TEST_F(NetImgTest, AFullCacheDropsItsOldestIdleImagesOrGrows) {
    std::vector<host::Handle<RawImage>> widgets;
    const auto fillTo = [&](size_t count) {
        while (widgets.size() < count) {
            // The index is the image's name. Settling after each request makes the images arrive
            // in that order, which fixes which is oldest.
            widgets.emplace_back(Request(std::to_string(widgets.size())));
            Settle();
        }
    };
    // A probe isn't neutral: its new widget goes on showing the image it asked for, or loads it
    // from disk if memory no longer had it.
    const auto inMemory = [&](const char* name) { return bool(Request(name).GetTexture()); };
    fillTo(50);
    for (const int idle : {1, 2, 3}) widgets[idle]->SetTexture({});
    fillTo(51);
    EXPECT_TRUE(inMemory("0"));
    EXPECT_TRUE(inMemory("3"));
    EXPECT_FALSE(inMemory("1"));
    EXPECT_FALSE(inMemory("2"));

    // Those two come back from the disk. With all 51 in use the limit grows, and an idle image may stay.
    Settle();
    // The earlier probe for "0" still shows that image, so of these two only "4" is really left
    // without a widget.
    widgets[0]->SetTexture({});
    widgets[4]->SetTexture({});
    fillTo(60);
    EXPECT_TRUE(inMemory("4"));
}

TEST_F(NetImgTest, OnlyAWholeIntactPictureIsCached) {
    const auto record = [](const char* id, int status, const std::string& error) {
        return host::DumpJson({{"id", id}, {"response_code", status}, {"error", error}, {"network_type", 2}});
    };
    const std::string png = Png(16);
    // A 200 whose body is no usable picture gives no error record, just an empty texture. A
    // download cut off halfway keeps its status of 200 in the record, whereas one over the limit
    // is recorded with 0.
    const std::pair<platform::ServerReply, std::string> cases[] = {
        {{404}, record("x", 404, "HTTP 404 Not Found")},
        {{200, "<html>"}, "broken"},
        {{200, Png(8)}, "broken"},
        {{.body = png, .breakOff = true},
         record("x", 200, fmt::format("Incomplete picture : {}/{}", png.size() / 2, png.size()))},
        // Nothing of a failed or cut-off download stays, where an endless reply once left 32 MB.
        {{404, "<html>" + std::string(5000, ' ') + "</html>"}, record("x", 404, "HTTP 404 Not Found")},
        {{200, png + std::string(GameConfig::PictureLimitBytes, '\0')}, record("x", 0, "The reply is too large")},
    };
    for (const auto& [reply, expected] : cases) {
        Server().Fail("/img/x", reply);
        EXPECT_EQ(Download(Url("/img/x")), expected);
        EXPECT_TRUE(fs::is_empty(GameConfig::ImageDownloadPath())) << expected;
    }

    Server().Stall("/img/x");
    EXPECT_EQ(Download(Url("/img/x")), record("x", 0, "The request timed out"));
    for (const char* id : {"", ".", ".."}) {
        EXPECT_EQ(Download(Url("/img/") + id), record(id, 0, "The address names no image")) << id;
    }
    host::WriteFileAtomically(folder.Path() / "local", png);
    // The file exists and holds a good picture, so the scheme alone is what gets it refused.
    EXPECT_EQ(Download("file://" + (folder.Path() / "local").string()),
              record("local", 0, "The address is not http or https"));
    // Has to come before the good download below, which puts the first file in the cache.
    EXPECT_TRUE(fs::is_empty(GameConfig::ImageCachePath()));

    EXPECT_EQ(Download(Url("/img/0123456789abc.png")), "picture");
    // The file is named after the first ten characters of the image's name and holds the bytes
    // exactly as they were sent.
    EXPECT_EQ(host::ReadFile(fs::path(GameConfig::ImageCachePath()) / "0123456789"), png);
}

TEST_F(NetImgTest, APictureKeepsTheMarginOfTheDiskAndWhatARunLeftHalfDownloadedGoesAtTheNextStart) {
    const auto freeMb = [] { return static_cast<int64_t>(fs::space(GameConfig::ImageDownloadPath()).available >> 20); };
    // A margin 1024 MB above what is free can't be met, even if other programs free some space
    // meanwhile. The picture is then refused before any request goes out.
    host::Settings::Override("services.local_keep_free_mb", freeMb() + 1024);
    EXPECT_EQ(
        Download(Url("/img/x")),
        host::DumpJson({{"id", "x"}, {"response_code", 0}, {"error", "The disk is too full"}, {"network_type", 2}}));
    EXPECT_TRUE(Requests("/img/").empty());

    host::Settings::Override("services.local_keep_free_mb", int64_t{0});
    const fs::path left = fs::path(GameConfig::ImageDownloadPath()) / "y";
    host::WriteFileAtomically(left, std::string(100'000, 'y'));
    Restart();
    // The fixture's constructor doesn't run again on Restart, so the service has to be created
    // anew; its Init clears the leftover.
    host::Scene::Create("NetImgService").Add<NetImgService>().Init();
    EXPECT_TRUE(fs::is_empty(GameConfig::ImageDownloadPath()));
}

TEST_F(NetImgTest, TheSizeIsReportedInWholeKilobytes) {
    // A picture with bytes after its end still decodes, so the sizes are those of kept pictures.
    const std::pair<size_t, float> cases[] = {{1023, 0}, {1024, 1}, {1536, 1}, {2047, 1}, {10 * 1024 + 500, 10}};
    for (const auto& [bytes, kilobytes] : cases) {
        std::string png = Png(16);
        // Pads the picture with zeros to the exact size. The fraction is dropped, not rounded: 10
        // * 1024 + 500 bytes is 10.49 KB and reports 10.
        png.resize(bytes, '\0');
        Server().Fail("/img/x", {200, png});
        // Stays empty if no answer comes, so silence can't pass for a size of 0.
        std::optional<float> size;
        bool decoded = false;
        NetImgService::Instance().GetTextureInNet(Url("/img/x"), [&](const Texture& texture, float got, const auto&) {
            decoded = static_cast<bool>(texture);
            size = got;
        });
        Advance(61);
        EXPECT_TRUE(decoded) << bytes;
        EXPECT_EQ(size, kilobytes) << bytes;
    }
}

}  // namespace
}  // namespace sumlace
