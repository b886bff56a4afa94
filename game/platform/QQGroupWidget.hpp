// The players' group: shows the group number, and on its button copies it and opens the QQ
// messenger on the group's join page. Hidden without GameSettings::QQEnable.
#pragma once
#include <string>

#include "engine/core/Object.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace engine {
class Text;
}

namespace game {

class QQGroupWidget : public CustomBehaviour {
 public:
  engine::Ref<engine::Text> mQQNum;
  std::string mQQRealNum;
  std::string mQQRealKey;
  static inline std::string QQNum;
  static inline std::string QQKey;

  void Start() override;
  void AddGroup();
};

}  // namespace game
