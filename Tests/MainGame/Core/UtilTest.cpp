/*
 * Checks the text, cipher, log, delay and archive helpers of Util. Tests on the UtilTest fixture
 * run with a host, whose log and clock some of them read. The archive tests build a real zip with
 * libzip in a temporary folder, in some cases falsify its bytes, call UnZip and then look at what
 * is left on the disk.
 */
#include <thread>

#include <zip.h>

#include "Host/Runtime/Time.h"
#include "MainGame/Core/Base/VelkLog.h"
#include "MainGame/Core/Util/Compression.h"
#include "MainGame/Core/Util/Util.h"
#include "Tests/MainGame/CoreTest.h"

namespace sumlace {
namespace {

namespace fs = std::filesystem;

using UtilTest = host::HostTest;

TEST(FormatTest, FillsPlaceholdersAndRefusesBrokenOnes) {
    // Placeholder {1} gives the text {0}, which isn't expanded again, and {0}{0} gives 77. The
    // triple braces are an escaped brace on each side of {2}. The fourth argument has no
    // placeholder and is ignored.
    EXPECT_EQ(Util::Format("{1} {0}{0} {{{2}}}", 7, "{0}", GameLevel::Hard, "unused"), "{0} 77 {Hard}");
    for (const char* format : {"{1}", "{", "{0", "}", "}0}", "{}", "{-1}", "{a}"}) {
        EXPECT_THROW(Util::Format(format, 1), Util::FormatError) << format;
    }
}

TEST_F(UtilTest, TaggedLinesNameTheirSenderAndSurviveABadFormat) {
    const DateTime sender;
    VelkLog::Log(&sender, "Tag", "{0} {1}", 1, true);
    VelkLog::Log("text", "", "plain");
    // Two arguments can't fill {2}. The error ends up as a log line with the format and both
    // arguments instead of reaching the caller.
    VelkLog::StaticLog("", "{2}", 1, "b");
    host::Log::SetEnabled(false);
    VelkLog::StaticLog("", "{0}");
    EXPECT_EQ(TakeLog(host::LogType::Info),
              (std::vector<std::string>{
                  "[Velk-Ardo] [Tag] [DateTime] 1 True", "[Velk-Ardo] [String] plain",
                  "Format exception while logging message { [Velk-Ardo] {2} } with arguments { 1,b }"}));
}

TEST_F(UtilTest, ADelayRunsLaterOnTheMainThreadInRealTime) {
    // Game time stands still here, so a delay that still runs is measured in real time.
    host::Time::SetScale(0);
    std::vector<std::thread::id> ran;
    const auto note = [&ran] { ran.push_back(std::this_thread::get_id()); };
    Util::Delay(this, 0, note);
    Util::Delay(this, 1, note).Cancel();
    // The thread has ended before the clock moves, yet its callback must run on the test's thread.
    std::thread([&] { Util::Delay(this, 1, note); }).join();
    EXPECT_TRUE(ran.empty());
    Advance(1.1);
    EXPECT_EQ(ran, std::vector(2, std::this_thread::get_id()));
}

TEST_F(UtilTest, TheCipherAndTheSignatureMatchOtherImplementations) {
    // A fixed result is needed because a round trip would still pass if both directions changed
    // alike. Nine characters fill one block of 16 bytes, which is 24 characters of Base64.
    EXPECT_EQ(Util::Encrypt("1 + 2 = 3"), "ply+ConoIqJU8A/XDjVnBA==");
    for (const std::string text : {"", "sixteen letters!", "数字 × 数字 = a text of several cipher blocks"}) {
        EXPECT_EQ(Util::Decrypt(Util::Encrypt(text)), text);
    }
    // AAAA decodes to 3 bytes, less than a block. The last text decodes to 16, so its length is
    // right and it can be refused only for what it decrypts to.
    for (const char* text : {"", "=", "not Base64!", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        EXPECT_THROW(Util::Decrypt(text), std::runtime_error) << text;
    }

    Util::Parameters parameters{{"b", "2"}, {"absent", std::nullopt}};
    Util::SetDoubleValuableField(parameters, "a", 0.5);
    Util::SetValuableField(parameters, "empty", "");
    Util::AddMD5Field(parameters);
    EXPECT_EQ(parameters["md5"], "77ba9a9f650dc2a0769d3c22d67324b0");
    EXPECT_FALSE(parameters.contains("empty"));
    // The first call has stored md5 among the parameters, so a second one is refused rather than
    // signing the old signature.
    EXPECT_THROW(Util::AddMD5Field(parameters), std::invalid_argument);
}

TEST(UtilTextTest, RecognisesMailAddresses) {
    for (const char* good : {" a-b_1.c.d@mail.example.org\n", "a@b.cd", "a@bücher.de"}) {
        EXPECT_TRUE(Util::IsEmail(good)) << good;
    }
    for (const char* bad :
         {"", "a", "@b.cd", "a@b", "a@b.c", "a@b.cdefgh", "a.@b.cd", "a@b..cd", "a b@c.de", "a@b@c.de"}) {
        EXPECT_FALSE(Util::IsEmail(bad)) << bad;
    }
}

TEST(UtilTextTest, ReadsFiguresNamesAndColours) {
    EXPECT_EQ(Util::ExtractFigure("v1.1-5b"), 115);
    EXPECT_THROW(Util::ExtractFigure("none"), std::invalid_argument);
    EXPECT_THROW(Util::ExtractFigure("99999.999999"), std::invalid_argument);
    // Places count from 1 at the right, so place 2 of -472 is the 7, and it keeps the sign.
    EXPECT_EQ(Util::GetDecimalPlace(-472, 2), -7);
    EXPECT_EQ(Util::ImgId("http://a/b/0123456789abc.png"), "0123456789");
    EXPECT_EQ(Util::ImgId("http://a/"), "");
    // The given alpha replaces the 80 at the end of the text. A colour name isn't understood and
    // falls back to black, still with the given alpha.
    EXPECT_EQ(Util::ColorHtmlString("ff000080", 0.25f), (host::Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(Util::ColorHtmlString("white", 0.5f), (host::Color{0, 0, 0, 0.5f}));
}

// The gzip header's extra flags say 2 only for a stream packed at the smallest level.
TEST(CompressionTest, CompressPacksAtTheSmallestLevel) {
    const std::string text = R"({"width":9,"height":9,"cells":"1+2=3 4*5=20 6-1=5 8/2=4 7+7=14"})";
    for (const std::string& packed : {Util::Compress(text), Util::CompressAsync(text).get()}) {
        ASSERT_GT(packed.size(), 8u);
        EXPECT_EQ(packed[8], '\x02');
        EXPECT_EQ(Util::Decompress(packed), text);
    }
}

TEST(CompressionTest, TheFuturesCarryResultsAndErrors) {
    EXPECT_EQ(Util::Decompress(Util::CompressAsync("level").get()), "level");
    EXPECT_THROW(Util::DecompressAsync("not gzip").get(), std::runtime_error);
}

class UnZipTest : public ::testing::Test {
protected:
    /// Entries are stored uncompressed unless asked, so that a test can find and damage them.
    void MakeArchive(const std::vector<std::pair<std::string, std::string>>& entries,
                     zip_int32_t compression = ZIP_CM_STORE) {
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, content] : entries) {
            // The source only points at the content, and libzip reads it in zip_close, so the
            // entries must outlive that call.
            const auto index =
                zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
            zip_set_file_compression(zip, index, compression, 0);
        }
        ASSERT_EQ(zip_close(zip), 0);
    }

    /// Makes the headers of an archive of one entry state that it unpacks to `size` bytes.
    void StateSize(uint32_t size) {
        // A zip states the size twice, at byte 22 of the local header and at byte 24 of the
        // central directory's entry. The search finds the first header of each kind, hence the
        // limit to one entry.
        std::string bytes = *host::ReadFile(archive);
        for (const auto& [signature, offset] : {std::pair{"PK\3\4", 22}, std::pair{"PK\1\2", 24}}) {
            const size_t header = bytes.find(signature);
            ASSERT_NE(header, std::string::npos);
            for (int byte = 0; byte < 4; ++byte) bytes[header + offset + byte] = static_cast<char>(size >> (8 * byte));
        }
        host::WriteFileAtomically(archive, bytes);
    }

    // Declared first because the two paths below are built from it.
    const host::TemporaryFolder folder;
    const std::string archive = folder.Path() / "pack.zip";
    const fs::path unpacked = folder.Path() / "pack";
};

TEST_F(UnZipTest, ExtractsBesideTheArchiveOverWhatIsThere) {
    EXPECT_THROW(Util::UnZip(archive, ""), std::runtime_error);
    const std::string big(5000, 'x');
    host::WriteFileAtomically(unpacked / "a", "old");
    // A slash at the end makes an entry a folder. Nothing in the archive states b or b/c, so UnZip
    // has to make them for the file d.
    MakeArchive({{"a", "new"}, {"empty/", ""}, {"b/c/d", big}});
    // Without a target the files go to the folder pack beside pack.zip.
    Util::UnZip(archive, "");
    EXPECT_EQ(host::ReadFile(unpacked / "a"), "new");
    EXPECT_EQ(host::ReadFile(unpacked / "b/c/d"), big);
    EXPECT_TRUE(fs::is_directory(unpacked / "empty"));
}

TEST_F(UnZipTest, NoEntryLeavesTheFolder) {
    const fs::path outside = folder.Path() / "outside";
    for (const std::string name : {"../outside", "a/../../outside", "..\\outside", outside.c_str()}) {
        MakeArchive({{name, "x"}});
        EXPECT_THROW(Util::UnZip(archive, unpacked), std::runtime_error) << name;
        EXPECT_FALSE(fs::exists(outside)) << name;
    }
}

TEST_F(UnZipTest, ADamagedEntryLeavesTheFileThatWasGood) {
    host::WriteFileAtomically(unpacked / "level", "good");
    // The damage lies behind 5,000 good bytes and keeps the length, so it shows only in the
    // checksum, after the content has been read.
    MakeArchive({{"first", "whole"}, {"level", std::string(5000, 'x') + "tail"}});
    std::string bytes = *host::ReadFile(archive);
    bytes[bytes.find("tail")] = 'f';
    host::WriteFileAtomically(archive, bytes);

    EXPECT_THROW(Util::UnZip(archive, unpacked), std::runtime_error);
    EXPECT_EQ(host::ReadFile(unpacked / "first"), "whole");
    // The old text survives only if new content replaces the file after its checksum has held.
    EXPECT_EQ(host::ReadFile(unpacked / "level"), "good");
}

TEST_F(UnZipTest, WhatTheArchiveStatesIsCheckedBeforeAnythingIsWritten) {
    MakeArchive({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
    // Each limit lies one below what the archive needs: 600 bytes for an entry, 1,200 in all, 2
    // entries.
    for (const Util::UnZipLimits limits : {Util::UnZipLimits{.entryBytes = 599}, Util::UnZipLimits{.totalBytes = 1199},
                                           Util::UnZipLimits{.entryCount = 1}}) {
        EXPECT_THROW(Util::UnZip(archive, unpacked, limits), std::runtime_error);
        // is_empty throws for a missing path, so this also relies on UnZip having made the folder
        // before it refuses.
        EXPECT_TRUE(fs::is_empty(unpacked));
    }
    // A callback that returns true stops the unpacking, which the caller sees as an exception too.
    EXPECT_THROW(Util::UnZip(archive, unpacked, {}, [] { return true; }), std::runtime_error);
    EXPECT_TRUE(fs::is_empty(unpacked));

    Util::UnZip(archive, unpacked, {.entryBytes = 600, .totalBytes = 1200, .entryCount = 2});
    EXPECT_EQ(host::ReadFile(unpacked / "b"), std::string(600, 'b'));
}

TEST_F(UnZipTest, AnEntryLargerThanItStatesIsStoppedAtTheLimit) {
    MakeArchive({{"zeros", std::string(100'000, '\0')}}, ZIP_CM_DEFLATE);
    StateSize(10);  // the checksum still holds, so the lie shows only in what is read
    // The stated 10 bytes pass both limits of 1,000, so only counting while reading can stop the
    // entry.
    for (const Util::UnZipLimits limits :
         {Util::UnZipLimits{.entryBytes = 1000}, Util::UnZipLimits{.totalBytes = 1000}}) {
        EXPECT_THROW(Util::UnZip(archive, unpacked, limits), std::runtime_error);
        EXPECT_FALSE(fs::exists(unpacked / "zeros"));
    }
}

// Three packs of 159 KB that each unpacked to 20 MB left a data disk of 48 MB with 7 MB, too little for the saves.
TEST_F(UnZipTest, UnpackingKeepsTheMarginOfTheDiskWhateverTheArchiveStates) {
    constexpr uint64_t MB = 1 << 20;
    const auto freeBytes = [&] { return fs::space(folder.Path()).available; };
    MakeArchive({{"zeros", std::string(64 * MB, '\0')}}, ZIP_CM_DEFLATE);
    const auto refusal = [&] {
        try {
            Util::UnZip(archive, unpacked, {.keepFreeBytes = freeBytes() - 32 * MB});
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("unpacked");
    };
    // The message is compared so that a refusal for another reason doesn't pass.
    EXPECT_NE(refusal().find("free on the disk"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(unpacked));
    StateSize(10);  // checked only by what is read
    EXPECT_NE(refusal().find("free on the disk"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(unpacked));
}

// What an archive states counts whole against the margin before anything is written: its files together, and the
// folders on their paths at a block each. A pack of empty files, each a few hundred folders deep, stated nothing and
// took a disk's last blocks and inodes.
TEST_F(UnZipTest, WhatAnArchiveStatesCountsWholeAgainstTheMarginFoldersToo) {
    constexpr uint64_t MB = 1 << 20;
    // The room left above the margin. Two files of 10 MB need 20 and don't fit, though either
    // alone would.
    constexpr uint64_t Slack = 16 * MB;
    std::string deep;
    for (int folder = 0; folder < 250; ++folder) deep += "a/";
    std::vector<std::pair<std::string, std::string>> folders;  // 6,000 folders, 24 MB at 4 KB each
    // The number in front gives each entry a tree of its own, 251 folders that none of the others
    // share.
    for (int entry = 0; entry < 24; ++entry) folders.emplace_back(fmt::format("{}/{}", entry, deep), "");
    const std::string tenMB(10 * MB, '\0');
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> entries;
        bool fits;
    } cases[] = {
        {"files that fit one by one", {{"a", tenMB}, {"b", tenMB}}, false},
        {"folders", folders, false},
        {"one deep file", {{"file/" + deep + "x", ""}}, true},
    };
    for (const auto& [name, entries, fits] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(unpacked);
        MakeArchive(entries, ZIP_CM_DEFLATE);
        std::string outcome = "unpacked";
        try {
            // The margin is taken after the archive is written, so the archive's own size doesn't
            // use up the slack.
            Util::UnZip(archive, unpacked, {.keepFreeBytes = fs::space(folder.Path()).available - Slack});
        } catch (const std::runtime_error& error) {
            outcome = error.what();
        }
        if (fits) {
            EXPECT_EQ(outcome, "unpacked");
        } else {
            EXPECT_NE(outcome.find("free on the disk"), std::string::npos) << outcome;
            EXPECT_TRUE(fs::is_empty(unpacked));
        }
    }
}

}  // namespace
}  // namespace sumlace
