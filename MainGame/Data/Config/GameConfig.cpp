/*
 * Gives the rest of the game its folders, service addresses, keys and Daily range. Init has to run
 * before the folder getters and MAIN_URL are used: it fills the shared Folders and creates the
 * ServerChoice that MAIN_URL consults. Values from the settings are read again at each call,
 * whereas the folders and the choice of server are kept between calls.
 */
#include "MainGame/Data/Config/GameConfig.h"

#include <algorithm>

#include "Host/Runtime/Application.h"
#include "Host/Runtime/Settings.h"
#include "MainGame/Core/Launch/TestManager.h"
#include "MainGame/Core/Util/DateTime.h"

namespace sumlace::GameConfig {
namespace {

struct Folders {
    std::string baseData, imageCache, imageDownload, database;
};

/// The developer tools can change the switch later, but the session belongs to the server that it began on.
struct ServerChoice {
    bool product = TestManager::Instance().Product;
};

/// Without a final "/", however the player wrote it.
std::string Root(std::string_view key) {
    std::string root = host::Settings::String(key);
    if (root.ends_with('/')) root.pop_back();
    return root;
}

std::string Page(const char* name) {
    return Root("services.pages_root") + "/" + name;
}

// Refuses a bad range at the start, because Util::StringToDate would later turn an unreadable date
// into a default one without complaint. Equal dates pass and make a range of one day.
void CheckDailyRange() {
    const std::optional<DateTime> first = DateTime::Parse(MIN_DAILY_DATE());
    const std::optional<DateTime> last = DateTime::Parse(MAX_DAILY_DATE());
    if (!first || !last || *last < *first) {
        throw std::runtime_error(
            "the settings daily.first_date and daily.last_date must be dates such as \"2024-5-1\", in that order");
    }
}

}  // namespace

void Init() {
    InitBaseDataPath();
    CheckDailyRange();
    // The result is dropped, as the call is there to create the ServerChoice now, while its
    // initializer can copy the current Product.
    host::AppStatic<ServerChoice>();
}

void InitBaseDataPath() {
    const std::string base = (host::Application::DataFolder() / Project_Name).string() + "/";
    // The values follow the order of the fields in Folders. `base` already ends in "/", so the
    // names can be appended directly. The last one is the folder of the database, to which
    // SqliteService adds the file name.
    host::AppStatic<Folders>() = {base, base + "ImageCache", base + "ImageDownload", base + "GameData"};
}

// A reference into the shared Folders, as with the three getters below: another InitBaseDataPath
// changes the text behind it.
const std::string& BaseDataPath() {
    return host::AppStatic<Folders>().baseData;
}

const std::string& ImageCachePath() {
    return host::AppStatic<Folders>().imageCache;
}

const std::string& ImageDownloadPath() {
    return host::AppStatic<Folders>().imageDownload;
}

const std::string& DBPath() {
    return host::AppStatic<Folders>().database;
}

uint64_t KeepFreeBytes() {
    // A negative setting counts as 0, since the unsigned cast would make it enormous. The cast
    // comes before the shift because 4096 MB is 2^32 bytes, too much for 32 bits.
    return static_cast<uint64_t>(std::max(0, host::Settings::Int("services.local_keep_free_mb"))) << 20;
}

std::string GetSavePathByGameLevel(GameLevel gameLevel) {
    // The enumerator's own name is the result, so renaming one changes the path.
    return host::EnumName(gameLevel);
}

std::string MIN_DAILY_DATE() {
    return host::Settings::String("daily.first_date");
}

std::string MAX_DAILY_DATE() {
    return host::Settings::String("daily.last_date");
}

std::string URL_PRODUCT_ROOT() {
    return Root("services.game_root") + "/";
}

std::string URL_TEST_ROOT() {
    return Root("services.game_test_root") + "/";
}

std::string MAIN_URL() {
    // The choice of server is fixed, but the address itself still comes from the settings at each
    // call.
    return host::AppStatic<ServerChoice>().product ? URL_PRODUCT_ROOT() : URL_TEST_ROOT();
}

std::string FeedbackRoot() {
    return Root("services.feedback_root");
}

std::string FileRoot() {
    return Root("services.file_root");
}

std::string AttributionRoot() {
    return Root("services.attribution_root");
}

std::string FEEDBACK_URL() {
    return FeedbackRoot() + "/api/v2/feedbackinsert";
}

std::string URL_Store() {
    const std::string page = host::Settings::String("services.store_page");
    // An empty setting falls back to the page under services.pages_root.
    return page.empty() ? Page("store.html") : page;
}

std::string URL_Privacy() {
    return Page("privacy.html");
}

std::string URL_Terms() {
    return Page("useragreement.html");
}

std::string MD5_Key() {
    return host::Settings::String("services.md5_key");
}

std::string SigningKey() {
    return host::Settings::String("services.signing_key");
}

// Has to be 32 characters long. Init doesn't check that; Util's cipher does at each use, and
// throws.
std::string EncryptKeyWord() {
    return host::Settings::String("services.encrypt_key");
}

}  // namespace sumlace::GameConfig
