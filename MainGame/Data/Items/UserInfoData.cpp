/*
 * Converts the record to and from JSON through one shared list of names and members, so that
 * writing and reading can't disagree about a name.
 */
#include "MainGame/Data/Items/UserInfoData.h"

#include "Host/Base/Json.h"

namespace sumlace {
namespace {

// `data` is const when ToJson calls and mutable when FromJson does, hence `auto&`. A field that
// isn't listed here is neither written nor read.
void ForEachField(auto& data, auto visit) {
    visit("currency_count", data.currency_count);
    visit("lt_currency_use", data.lt_currency_use);
    visit("last_open_time", data.last_open_time);
    visit("continuous_login_days", data.continuous_login_days);
    visit("max_continuous_login_days", data.max_continuous_login_days);
    visit("lt_login_days", data.lt_login_days);
    visit("tesk_all_lv", data.tesk_all_lv);
    visit("tesk_relax_lv", data.tesk_relax_lv);
    visit("tesk_challenge_lv", data.tesk_challenge_lv);
    visit("tesk_relax_rank", data.tesk_relax_rank);
    visit("tesk_challenge_rank", data.tesk_challenge_rank);
    visit("tesk_homeback_config", data.tesk_homeback_config);
}

}  // namespace

host::Json UserInfoData::ToJson() const {
    host::Json json;
    ForEachField(*this, [&json](const char* name, const auto& field) { json[name] = field; });
    return json;
}

UserInfoData UserInfoData::FromJson(const host::Json& json) {
    UserInfoData data;
    ForEachField(data, [&json]<class Field>(const char* name, Field& field) {
        if (!json.contains(name)) return;
        const host::Json& member = json[name];
        // The type is checked first because get_to throws on a mismatch: a `lt_login_days` of "5",
        // as text, leaves the 0. Whatever isn't an int is taken for a string, so a field of a
        // third type needs its own case.
        if (std::is_same_v<Field, int> ? member.is_number_integer() : member.is_string()) member.get_to(field);
    });
    return data;
}

}  // namespace sumlace
