#include "game/platform/SDKManager.hpp"

#include "game/core/Constant.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/model/UserModel.hpp"

namespace game {

engine::Routine SDKManager::ExecRequestGameData() {
  // No cloud service is reached without a user, and none is linked here yet: the local record stands.
  PlayerPrefsEx::SetString(Constant::KEY_LAST_LOGIN_USER_ID, mUserId);
  UserModel::OnCloudRestoreFinished();
  co_return;
}

}  // namespace game
