#pragma once

#include "MainGame/Online/Sdk/ParamValue.h"

namespace sumlace {

enum class FeedBackEntry { RateUs = 0, FeedBack = 1 };

/// What a player wrote, and in which popup.
struct FeedBackData {
    FeedBackData(FeedBackEntry feedBackEntry, ParamDic info, std::string content);
    FeedBackData(FeedBackEntry feedBackEntry, std::string email, std::string content, std::vector<std::string> lsturl,
                 ParamDic info);

    FeedBackEntry entry = FeedBackEntry::FeedBack;
    std::string emailtr;
    std::string contentStr;
    std::vector<std::string> lstUrl;  ///< Where the file service keeps the attachments.
    ParamDic otherInfo;               ///< The popup's `info`, followed by "feedback_type".
};

}  // namespace sumlace
