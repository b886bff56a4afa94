// The base of every cast template inside a skill data asset, the small value records the
// assets share, and SkillAttribute: the class-level record that names, per template class, its
// place in the editor's template list and the execution class a cast of it creates.
#pragma once
#include <cfloat>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.hpp"
#include "engine/assets/DataAsset.hpp"

namespace game {

class BattleSkillExecution;

// How a value grows with the skill level.
enum class FormulaType : int32_t { None = 0, Addition = 1, Multiplication = 2 };

// An interval read as the bounds of a uniform random offset; both ends are inside.
struct Range {
  float Start = 0;
  float End = 0;
  Range() = default;
  Range(float start, float end) : Start(start), End(end) {}
  float Diff() const { return End - Start; }
  bool ContainValue(float v) const { return Start <= v && v <= End; }
  static Range Max() { return {-FLT_MAX, FLT_MAX}; }
  bool operator==(const Range&) const = default;
};

// One tunable number of a buff asset.
class SkillParameter : public engine::FieldRecord<SkillParameter> {
 public:
  std::string Note = "备注";
  float Value = 0;
  float Grow = 0;
  template <class IO>
  void Transfer(IO& io) {
    io.Field("Note", Note);
    io.Field("Value", Value);
    io.Field("Grow", Grow);
  }
};

class SkillConfigBase : public engine::FieldRecord<SkillConfigBase> {
 public:
  // Overwritten with the skill id each time a cast is made from the template.
  std::string Name;

  virtual std::string InfoLabel() const { return mInfoLabel; }
  virtual void InfoLabel(const std::string& v) { mInfoLabel = v; }
  virtual bool IsFixedTargetSelect() const { return false; }

  // A template that overrides the label keeps it in its own field; the asset holds the one shown.
  template <class IO>
  void Transfer(IO& io) {
    io.Field("Name", Name);
    std::string label = InfoLabel();
    io.Field("InfoLabel", label);
    InfoLabel(label);
  }

 protected:
  SkillConfigBase() = default;

 private:
  std::string mInfoLabel = "模版说明";
};

struct SkillAttribute {
  std::string Type;           // the template's name in the editor's list
  int Order = 2;              // sort key of that list
  std::string TemplateClass;  // the registered record class of the template
  std::string ExcutionType;   // the execution class a cast creates
  // Null for a template that cannot be cast in the game's battles.
  std::function<std::shared_ptr<BattleSkillExecution>()> CreateExecution;

  // Every template class that carries one, in declaration order.
  static const std::vector<SkillAttribute>& All();
  static const SkillAttribute* Of(const std::string& templateClass);
  static const SkillAttribute* Of(const SkillConfigBase& config);
};

// Registers every record class of the skill, buff, unit and prop assets; safe to call again.
void RegisterSkillDataTypes();

}  // namespace game

template <>
struct engine::FieldCodec<game::Range> {
  static bool Read(const json& j, game::Range& v) {
    if (!j.is_object()) return false;
    game::Range r = v;
    if (j.contains("Start") && !j["Start"].is_number()) return false;
    if (j.contains("End") && !j["End"].is_number()) return false;
    if (j.contains("Start")) r.Start = j["Start"].get<float>();
    if (j.contains("End")) r.End = j["End"].get<float>();
    v = r;
    return true;
  }
};
template <>
struct engine::FieldWriter<game::Range> {
  static json Write(const game::Range& v) { return {{"Start", v.Start}, {"End", v.End}}; }
};
