// Templates and skeletons the code loads by path, besides the dialogs of ConstantList.inc. The
// template generators read this file too (tools/template_names.py), so each path is written once:
// keep one `inline constexpr std::string_view Name = "path";` a line.
#pragma once
#include <string_view>

namespace game::TemplatePaths {

inline constexpr std::string_view GuideDriver = "Common/Prefab/Guide/GuideManager.json";
inline constexpr std::string_view GmConfigPanel = "Dialog/GMTool/GameConfigPanel.json";
inline constexpr std::string_view FrameRateOverlay = "Dialog/Common/DebugInfo.json";
inline constexpr std::string_view TalentLight = "Common/Spine/TalentTree/TalentLight.json";
inline constexpr std::string_view FlyEgg = "Common/Spine/Egg/FlyEgg.json";
inline constexpr std::string_view MantisSkeleton = "Common/Spine/Mantis/MantisSpine.json";

}  // namespace game::TemplatePaths
