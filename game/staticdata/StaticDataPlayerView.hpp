// What three table queries read of the player: bound by the player model, read-only.
#pragma once
#include <string>

namespace game {

class StaticDataPlayerView {
 public:
  virtual ~StaticDataPlayerView() = default;
  // The player's current tower floor (UserModel mTowerID).
  virtual int GetTowerID() const = 0;
  // The player's temple level (UserModel mHeroMantisTempleLevel).
  virtual int GetHeroMantisTempleLevel() const = 0;
  // The feature gate without a tip (GameFunction::IsUnlockFunction(key, false)).
  virtual bool IsUnlockFunction(const std::string& unlockKey) const = 0;
};

}  // namespace game
