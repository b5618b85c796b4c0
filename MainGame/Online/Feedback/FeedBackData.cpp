/*
 * Builds a feedback record whose extra information also tells which popup it came from. The short
 * constructor delegates to the long one, with no email and no attachments, so the type is added in
 * one place and only once.
 */
#include "MainGame/Online/Feedback/FeedBackData.h"

namespace sumlace {

FeedBackData::FeedBackData(FeedBackEntry feedBackEntry, ParamDic info, std::string content)
    : FeedBackData(feedBackEntry, {}, std::move(content), {}, std::move(info)) {}

FeedBackData::FeedBackData(FeedBackEntry feedBackEntry, std::string email, std::string content,
                           std::vector<std::string> lsturl, ParamDic info)
    : entry(feedBackEntry),
      emailtr(std::move(email)),
      contentStr(std::move(content)),
      lstUrl(std::move(lsturl)),
      otherInfo(std::move(info)) {
    // Sent as a number: 0 for RateUs, 1 for FeedBack. Renumbering the enum would change what is
    // sent.
    otherInfo.emplace_back("feedback_type", static_cast<int>(entry));
}

}  // namespace sumlace
