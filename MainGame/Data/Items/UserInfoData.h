#pragma once

#include <string>

#include "Host/Base/JsonFwd.h"

namespace sumlace {

/// The user properties that go to analytics, under the names of these fields.
struct UserInfoData {
    int currency_count = 0;
    int lt_currency_use = 0;
    int last_open_time = 0;  ///< The last refresh (see TimeTool).
    int continuous_login_days = 0;
    int max_continuous_login_days = 0;
    int lt_login_days = 0;
    int tesk_all_lv = 0;
    int tesk_relax_lv = 0;
    int tesk_challenge_lv = 0;
    std::string tesk_relax_rank;  ///< "level_stars"
    std::string tesk_challenge_rank;
    int tesk_homeback_config = 0;

    /// An object with every field, in this order.
    host::Json ToJson() const;
    /// A field that is missing or of another type keeps its default.
    static UserInfoData FromJson(const host::Json& json);
};

}  // namespace sumlace
