// The base of every timed action a battle object runs frame by frame: skill casts, battlefield
// executions and the breeding ground's life actions.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/ParamMap.hpp"

namespace game {

class BattleBaseObjectData;

class BattleExecution {
 public:
  virtual ~BattleExecution() = default;

  bool mIsFinish = false;
  std::weak_ptr<BattleBaseObjectData> mCreater;
  std::optional<ParamMap> parameters;
  std::function<void()> mFinishExecutionCallback;

  // Virtual slots, in order.
  virtual void Init() {}
  virtual void StartExecution();
  virtual void FinishExecution();
  virtual void BreakExecution() { mIsFinish = true; }
  virtual void BattleUpdate(float /*time*/) {}

  bool IsFinish() const { return mIsFinish; }
  std::shared_ptr<BattleBaseObjectData> Creater() const { return mCreater.lock(); }
  void Creater(const std::shared_ptr<BattleBaseObjectData>& c) { mCreater = c; }
  const std::function<void()>& FinishExecutionCallback() const { return mFinishExecutionCallback; }
  void FinishExecutionCallback(std::function<void()> cb) { mFinishExecutionCallback = std::move(cb); }

  // The value under key, or null when the map or the key is absent.
  const std::any* GetParameter(const std::string& key) const;
  const std::optional<ParamMap>& GetParameter() const { return parameters; }
  void SetParameter(std::optional<ParamMap> map) { parameters = std::move(map); }
};

}  // namespace game
