/*
 * Routes reward feedback from the model's seam to the overlay components, looking up each static
 * Instance at the time of the call.
 */
#include "game/widgets/WidgetSeams.hpp"

#include <memory>

#include "game/model/ModelSeams.hpp"
#include "game/ui/FeedbackComponents.hpp"
#include "game/widgets/ShowRewardComponent.hpp"

namespace game {

namespace {

// Nothing shows while the overlays are not built.
class WidgetRewardEffects : public RewardEffectSeam {
 public:
  // The instance is read on each call, so an overlay built after InstallWidgetSeams still gets the
  // effects. The position's three elements become x, y and z.
  void ShowRewardEffect(const std::string& propID, int64_t count, ShowRewardEffectType effectType,
                        const Position& worldPosition) override {
    if (ShowRewardComponent* c = ShowRewardComponent::Instance)
      c->ShowRewardEffect(propID, count, effectType, {worldPosition[0], worldPosition[1], worldPosition[2]});
  }
  void ShowFinishedEffect(const std::string& text) override {
    if (ShowFinishedEffectComponent* c = ShowFinishedEffectComponent::Instance) c->ShowEffect(text);
  }
};

}  // namespace

void InstallWidgetSeams() { RewardEffectSeam::Install(std::make_shared<WidgetRewardEffects>()); }

}  // namespace game
