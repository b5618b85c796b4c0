#pragma once

#include "MainGame/Core/Base/VelkSingleton.h"
#include "MainGame/Data/Items/UserInfoData.h"

namespace sumlace {

/// Keeps the user properties up to date, in the save file and with analytics. It also counts the login days.
class UserInfoManager : public VelkSingleton<UserInfoManager> {
public:
    UserInfoManager();

    void Init();
    /// Refreshes the record from the saved progress, saves it and uploads it.
    void UpdateUserProperties();
    void InitUserProperties() { UpdateUserProperties(); }
    void SetCurrencyCount(int coinCount);

    /// Whether the last refresh was on another day than today.
    bool IsLastLoginNewDay() const;
    const UserInfoData& GetUserInfoData() const { return _userInfoData; }
    /// A change is saved with the next SaveData.
    UserInfoData& GetUserInfoData() { return _userInfoData; }

    void SaveData();
    void ManualUpload();
    /// Uploads only the first time.
    void Upload();
    void SaveAndUploadUserProperty();

private:
    void CountLoginDay();

    UserInfoData _userInfoData;
    bool _isUploaded = false;
};

}  // namespace sumlace
