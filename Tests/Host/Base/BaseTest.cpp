/*
 * Holds the base helpers to their edge cases: enum names, UTF-8, numbers, colours, JSON, gzip,
 * atomic writes and signals. The tests share no state, and mostly pair one accepted input with
 * others that lie just past a limit.
 */
#include <gtest/gtest.h>

#include "Host/Base/Color.h"
#include "Host/Base/Enum.h"
#include "Host/Base/Files.h"
#include "Host/Base/Gzip.h"
#include "Host/Base/Json.h"
#include "Host/Base/Signal.h"
#include "Host/Base/Strings.h"

namespace host {
namespace {

// Implied values count on from the one before: First is 0 and Next is 101, so 7 has no name and
// prints as its number.
HOST_ENUM(Sample, None = -1, First, Far = 100, Next);

TEST(Enum, NamesFollowExplicitAndImpliedValues) {
    EXPECT_EQ(EnumName(Sample::First), "First");
    EXPECT_EQ(EnumName(static_cast<Sample>(7)), "7");
    EXPECT_EQ(ParseEnum<Sample>("Next"), Sample::Next);
    EXPECT_EQ(ParseEnum<Sample>("None"), Sample::None);
    EXPECT_EQ(ParseEnum<Sample>("next"), std::nullopt);
}

TEST(Strings, Utf8SurvivesARoundTripAndDamageIsReplaced) {
    const std::string text = "a×あ😀";
    EXPECT_EQ(DecodeUtf8(text), U"a×あ😀");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // In order: a three-byte sequence cut short, an overlong slash, an encoded surrogate and a
    // lone continuation byte.
    for (const char* damaged : {"\xE3\x81", "\xC0\xAF", "\xED\xA0\x80", "\x80"}) {
        EXPECT_EQ(DecodeUtf8(damaged).front(), U'\uFFFD');
    }
}

TEST(Strings, ANumberIsTheWholeTextAndFitsItsType) {
    EXPECT_EQ(ParseNumber<int>("+12"), 12);
    for (const char* text : {"", "12x", " 1", "+-1", "1.5", "2147483648"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Color, ReadsShortAndLongForms) {
    EXPECT_EQ(Color::Parse("#f00"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::Parse("#00FF0000"), (Color{0, 1, 0, 0}));
    for (const char* text : {"ff0000", "#ff000", "#gg0000"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Json, RefusesDeepNestingButNotBracketsInText) {
    // The brackets balance, so depth alone is the reason to refuse.
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
    // The escaped quote does not end the text, so the 1000 brackets after it are still characters
    // and not nesting.
    EXPECT_TRUE(ParseJson("\"\\\"" + std::string(1000, '[') + "\""));
}

TEST(Gzip, RefusesCutAndOversizedData) {
    const std::string data(100000, 'x');
    const std::string packed = Gzip(data);
    EXPECT_EQ(Gunzip(packed), data);
    EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), std::runtime_error);
    EXPECT_THROW(Gunzip(packed, data.size() - 1), std::runtime_error);
}

TEST(Files, AFailedWriteLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "deep" / "file";
    WriteFileAtomically(file, "old");
    // A folder that holds the name of the temporary file makes the second write fail before it can
    // replace the old file.
    create_directory(std::filesystem::path(file.string() + ".writing"));
    EXPECT_THROW(WriteFileAtomically(file, "new"), std::system_error);
    EXPECT_EQ(ReadFile(file), "old");
}

TEST(Signal, ARunningHandlerMayChangeTheListAndDestroyIt) {
    auto signal = std::make_unique<Signal<>>();
    auto shortLived = std::make_unique<Trackable>();
    std::string calls;
    Signal<>::Id second = 0;
    // In the first call a removes b and destroys the owner of c, so only d follows; handlers added
    // during a call wait for the next. In the second, a and d run again, then the first added
    // handler destroys the signal and the x behind it stays silent.
    signal->Add(Lifetime::App(), [&] {
        calls += 'a';
        signal->Remove(second);
        shortLived.reset();
        signal->Add(Lifetime::App(), [&] { signal.reset(); });
        signal->Add(Lifetime::App(), [&] { calls += 'x'; });
    });
    second = signal->Add(Lifetime::App(), [&] { calls += 'b'; });
    signal->Add(*shortLived, [&] { calls += 'c'; });
    signal->Add(Lifetime::App(), [&] { calls += 'd'; });

    (*signal)();
    (*signal)();
    EXPECT_EQ(calls, "adad");
    EXPECT_FALSE(signal);
}

}  // namespace
}  // namespace host
