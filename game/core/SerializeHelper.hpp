// Serialisation helpers and small generic containers. Nothing in the game stores these forms:
// the binary form is MessagePack of an object's JSON, the JSON form is the object's JSON (types
// give nlohmann to_json/from_json). Failures are logged and give the empty value.
#pragma once
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/save/Base64.hpp"
#include "game/core/Log.hpp"

namespace game {

class SerializeHelper {
 public:
  template <class T>
  static bool BinarySerilize(const std::string& path, const T& obj) {
    try {
      auto bytes = nlohmann::json::to_msgpack(nlohmann::json(obj));
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
      if (!out) throw std::runtime_error("cannot write " + path);
      return true;
    } catch (const std::exception& e) {
      Log::Error(std::string("此类无法转换成二进制 ") + typeid(T).name() + "," + e.what());
      return false;
    }
  }
  template <class T>
  static T BinaryDeSerilalize(const std::string& path) {
    try {
      return FromBytes<T>(ReadAll(path));
    } catch (const std::exception& e) {
      Log::Error("无法反序列化:" + path + "," + e.what());
      return T{};
    }
  }
  template <class T>
  static T BinaryDeSerilalizeBytes(const std::vector<uint8_t>& bytes) {
    try {
      return nlohmann::json::from_msgpack(bytes).get<T>();
    } catch (const std::exception& e) {
      Log::Error(std::string("无法反序列化") + e.what());
      return T{};
    }
  }
  template <class T>
  static std::string BinarySerilizeToString(const T& obj) {
    try {
      auto bytes = nlohmann::json::to_msgpack(nlohmann::json(obj));
      return engine::Base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const std::exception& e) {
      Log::Error(std::string("无法序列化成二级制字符串：") + e.what());
      return {};
    }
  }
  template <class T>
  static T BinaryDeSerilalizeByString(const std::string& str) {
    try {
      return FromBytes<T>(engine::Base64Decode(str));
    } catch (const std::exception& e) {
      Log::Error(std::string("无法反序列化二级制字符串：") + e.what());
      // The server's bug report is an empty operation: nothing is sent.
      return T{};
    }
  }
  template <class T>
  static bool JsonSerilize(const std::string& path, const T& obj) {
    try {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << nlohmann::json(obj).dump();
      if (!out) throw std::runtime_error("cannot write " + path);
      return true;
    } catch (const std::exception& e) {
      Log::Warning(std::string("此类无法转换成json ") + typeid(T).name() + "," + e.what());
      return false;
    }
  }
  template <class T>
  static T JsonDeSerilize(const std::string& path) {
    try {
      return nlohmann::json::parse(ReadAll(path)).get<T>();
    } catch (const std::exception& e) {
      Log::Warning(std::string("json解析失败，") + e.what());
      return T{};
    }
  }

 private:
  static std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  template <class T>
  static T FromBytes(const std::string& raw) {
    return nlohmann::json::from_msgpack(raw).get<T>();
  }
};

class Clone {
 public:
  // A deep copy through the binary form; a failure is printed and raised again.
  template <class T>
  static T DepthClone(const T& t) {
    try {
      return nlohmann::json::from_msgpack(nlohmann::json::to_msgpack(nlohmann::json(t))).get<T>();
    } catch (const std::exception& e) {
      std::printf("Failed to serialize. Reason: %s\n", e.what());
      throw;
    }
  }
  template <class T>
  static T CloneTest(const T& realObject) {
    return nlohmann::json::from_msgpack(nlohmann::json::to_msgpack(nlohmann::json(realObject))).get<T>();
  }
};

// The names of an enumeration's values, which C++ cannot list by itself: an enumeration that
// wants EnumHelper specialises this with its values in ascending order.
template <class T>
struct EnumNames {
  static const std::vector<std::pair<T, std::string_view>>& Values() {
    static const std::vector<std::pair<T, std::string_view>> none;
    return none;
  }
};

class EnumHelper {
 public:
  template <class T>
  static int EnumIndex(T value) {
    const auto& values = EnumNames<T>::Values();
    for (size_t i = 0; i < values.size(); ++i)
      if (values[i].first == value) return int(i);
    return -1;
  }
  // Exact, case-sensitive name; the value 0 when there is none.
  template <class T>
  static T FromString(std::string_view str) {
    for (const auto& [v, name] : EnumNames<T>::Values())
      if (name == str) return v;
    return T{};
  }
};

// A sorted one-to-many map; emptied lists are kept (at most 101) for reuse.
template <class T, class K>
class MultiMap {
 public:
  void Add(const T& t, const K& k) {
    auto it = dictionary.find(t);
    if (it == dictionary.end()) it = dictionary.emplace(t, FetchList()).first;
    it->second.push_back(k);
  }
  bool Remove(const T& t, const K& k) {
    auto it = dictionary.find(t);
    if (it == dictionary.end()) return false;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), k);
    if (pos == list.end()) return false;
    list.erase(pos);
    if (list.empty()) {
      RecycleList(std::move(list));
      dictionary.erase(it);
    }
    return true;
  }
  bool Remove(const T& t) {
    auto it = dictionary.find(t);
    if (it == dictionary.end()) return false;
    RecycleList(std::move(it->second));
    dictionary.erase(it);
    return true;
  }
  std::vector<K> GetAll(const T& t) const {
    auto it = dictionary.find(t);
    return it == dictionary.end() ? std::vector<K>{} : it->second;
  }
  std::vector<K>* operator[](const T& t) {
    auto it = dictionary.find(t);
    return it == dictionary.end() ? nullptr : &it->second;
  }
  K GetOne(const T& t) const {
    auto it = dictionary.find(t);
    return it == dictionary.end() || it->second.empty() ? K{} : it->second.front();
  }
  bool Contains(const T& t, const K& k) const {
    auto it = dictionary.find(t);
    return it != dictionary.end() && std::find(it->second.begin(), it->second.end(), k) != it->second.end();
  }
  bool ContainsKey(const T& t) const { return dictionary.count(t) != 0; }
  const std::pair<const T, std::vector<K>>& First() const {
    if (dictionary.empty()) throw std::out_of_range("MultiMap is empty");
    return *dictionary.begin();
  }
  const T& FirstKey() const { return First().first; }
  int Count() const { return int(dictionary.size()); }
  const std::map<T, std::vector<K>>& GetDictionary() const { return dictionary; }
  void Clear() { dictionary.clear(); }
  std::vector<K> FetchList() {
    if (queue.empty()) return {};
    std::vector<K> list = std::move(queue.front());
    queue.pop_front();
    list.clear();
    return list;
  }
  void RecycleList(std::vector<K> list) {
    if (queue.size() > 100) return;
    list.clear();
    queue.push_back(std::move(list));
  }
  size_t RecycledCount() const { return queue.size(); }

 private:
  std::map<T, std::vector<K>> dictionary;
  std::deque<std::vector<K>> queue;
};

}  // namespace game
