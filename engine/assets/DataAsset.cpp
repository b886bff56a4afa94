/*
 * Keeps one process-wide table of record classes and uses it to turn JSON into records and back.
 * Parsing looks up "$type", builds the object through its registered factory and lets it read its
 * own fields; nested records come back through the same creation step and add to the same error
 * list. Classes must be registered before a document that names them is parsed.
 */
#include "engine/assets/DataAsset.hpp"

#include <unordered_map>

namespace engine {
namespace {
struct RecordStore {
  std::vector<RecordRegistry::Entry> entries;
  std::unordered_map<std::string, size_t> byName;
};
RecordStore& records() {
  static RecordStore s;
  return s;
}
}  // namespace

void RecordRegistry::Add(Entry e) {
  auto& s = records();
  // The first registration of a name wins; a repeat is ignored.
  if (s.byName.count(e.name)) return;
  // An index is stored because growing the vector moves its entries. For the same reason, a
  // pointer from Find holds only until the next Add.
  s.byName[e.name] = s.entries.size();
  s.entries.push_back(std::move(e));
}

const RecordRegistry::Entry* RecordRegistry::Find(const std::string& name) {
  auto& s = records();
  auto it = s.byName.find(name);
  return it == s.byName.end() ? nullptr : &s.entries[it->second];
}

bool RecordRegistry::IsA(const std::string& name, const std::string& baseName) {
  int guard = 0;
  // A name counts as its own base, an unregistered one matches nothing, and the guard ends the
  // walk after 64 steps if bases form a loop.
  for (const Entry* e = Find(name); e && guard < 64; e = e->baseName.empty() ? nullptr : Find(e->baseName), ++guard)
    if (e->name == baseName) return true;
  return false;
}

std::string RecordRegistry::NameOf(std::type_index type) {
  for (auto& e : records().entries)
    if (e.type == type) return e.name;
  return {};
}

std::string RecordRegistry::NameOf(const Record& r) { return r.typeName.empty() ? NameOf(typeid(r)) : r.typeName; }

json RecordWriter::ToJson(const Record& r) {
  json j = json::object();
  j["$type"] = RecordRegistry::NameOf(r);
  RecordWriter w(j);
  r.Write(w);
  return j;
}

std::vector<std::string> RecordRegistry::Names() {
  std::vector<std::string> out;
  for (auto& e : records().entries) out.push_back(e.name);
  return out;
}

std::string RecordReader::GetAssetPath(const std::string& key) const {
  if (!Has(key)) return {};
  const json& v = j_[key];
  if (v.is_string()) return v.get<std::string>();
  if (v.is_object() && v.contains("$ref") && v["$ref"].is_string()) return v["$ref"].get<std::string>();
  if (!v.is_null()) Error("\"" + key + "\" must be an asset path");
  return {};
}

std::shared_ptr<Record> RecordReader::Create(const json& j, std::vector<std::string>& errors, AssetCatalogue* cat,
                                             const std::string& defaultType) {
  const bool typed = j.is_object() && j.contains("$type") && j["$type"].is_string();
  // With default "Bullet", {"mSpeed": 3} becomes a Bullet, but {"$type": 5} is refused: the
  // default covers only an absent "$type".
  if (!typed && (!j.is_object() || defaultType.empty() || j.contains("$type"))) {
    errors.push_back("a record needs a \"$type\": " + DescribeJson(j));
    return nullptr;
  }
  std::string type = typed ? j["$type"].get<std::string>() : defaultType;
  const RecordRegistry::Entry* e = RecordRegistry::Find(type);
  if (!e) {
    errors.push_back("unknown record type \"" + type + "\"");
    return nullptr;
  }
  if (!e->make) {
    errors.push_back("record type \"" + type + "\" is only a base");
    return nullptr;
  }
  auto r = e->make();
  r->typeName = type;
  RecordReader reader(j, errors, cat);
  // Field errors go into the list and the record is still returned, so callers must check both.
  r->Read(reader);
  return r;
}

std::shared_ptr<DataAsset> DataAsset::Parse(const json& j, const std::string& path, AssetCatalogue* cat, std::string& error) {
  auto a = std::make_shared<DataAsset>();
  a->path = path;
  a->data = j;
  if (j.is_object() && j.contains("$type")) {
    std::vector<std::string> errors;
    a->record = RecordReader::Create(j, errors, cat);
    // One error at any depth rejects the whole asset, and only the first is reported.
    if (!errors.empty()) {
      error = "Data asset " + path + " is malformed: " + errors.front();
      return nullptr;
    }
  }
  return a;
}

}  // namespace engine
