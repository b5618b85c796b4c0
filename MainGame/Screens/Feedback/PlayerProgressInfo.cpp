/*
 * Reads the saved counters of the classic game, the hints used and the version updated from, and
 * packs them under the keys that the feedback record carries.
 */
#include "MainGame/Screens/Feedback/PlayerProgressInfo.h"

#include "MainGame/Core/Util/Format.h"
#include "MainGame/Data/Save/StatusUtil.h"
#include "MainGame/Game/Rules/GameTypes.h"

namespace sumlace {

ParamDic PlayerProgressInfo() {
    const int easy = StatusUtil::ClassicGameEasyCount.Get();
    const int normal = StatusUtil::ClassicGameNormalCount.Get();
    const int hard = StatusUtil::ClassicGameHardCount.Get();
    const int expert = StatusUtil::ClassicGameExpertCount.Get();
    const int hell = StatusUtil::ClassicGameHellCount.Get();
    const auto difficulty = static_cast<GameLevel>(StatusUtil::ClassicGameLevel.Get());
    // The total over all five difficulties, then the saved difficulty's name: counts of 12, 5, 3,
    // 0 and 0 give "20_" followed by that name.
    return {
        {"lv_diff", Util::Format("{0}_{1}", easy + normal + hard + expert + hell, host::EnumName(difficulty))},
        {"easy_cpl", easy},
        {"normal_cpl", normal},
        {"hard_cpl", hard},
        {"expert_cpl", expert},
        {"hell_cpl", hell},
        {"props_used", StatusUtil::TotalUseHintCount.Get()},
        {"last_version", StatusUtil::UpdateFromVersion.Get()},
    };
}

}  // namespace sumlace
