// The process-wide string-route bus: synchronous, depth-first, registration order, one
// exception catch per listener. Also the app-level routes and the focus component.
#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

// A listener. Destroying one takes it off every route, so no send can reach a dead listener.
class IMessageHandler {
 public:
  IMessageHandler() = default;
  IMessageHandler(const IMessageHandler&) {}
  IMessageHandler& operator=(const IMessageHandler&) { return *this; }
  virtual ~IMessageHandler();
  virtual void MessageCallbackHandler(const std::string& route, const std::any& msg) = 0;

 private:
  friend class MessageManager;
  // Lets a delivery in progress tell a listener that was destroyed during it.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
  bool registered_ = false;
};

struct CommonEventType {
  static constexpr std::string_view COMMON_EVENT_TYPE_GAME_SHOW = "COMMON_EVENT_TYPE_GAME_SHOW";
  static constexpr std::string_view COMMON_EVENT_TYPE_GAME_HIDE = "COMMON_EVENT_TYPE_GAME_HIDE";
  static constexpr std::string_view COMMON_EVENT_TYPE_GAME_QUIT = "COMMON_EVENT_TYPE_GAME_QUIT";
  static constexpr std::string_view COMMON_EVENT_REFLASH_DATA = "COMMON_EVENT_REFLASH_DATA";
  static constexpr std::string_view COMMON_DIALOG_CHANGED = "COMMON_DIALOG_CHANGED";
};

class MessageManager {
 public:
  static MessageManager& Instance();

  // A handler already on the route keeps its first place.
  void AddListener(std::string_view route, IMessageHandler* handler);
  void RemoveListener(std::string_view route, IMessageHandler* handler);
  void RemoveListenerAll(IMessageHandler* handler);
  // Delivers to a snapshot of the route's list: a listener added meanwhile hears the next
  // send, one removed meanwhile still hears this one (unless it was destroyed).
  void EmitMessage(std::string_view route, const std::any& msg = {});

  // Listeners on a route now (tests and tools).
  size_t ListenerCount(std::string_view route) const;

 private:
  MessageManager() = default;
  struct Entry {
    IMessageHandler* handler;
    std::weak_ptr<char> alive;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Route lists are never erased, so the route text handed to listeners stays valid.
  std::unordered_map<std::string, std::vector<Entry>, Hash, std::equal_to<>> handlerLists;
};

// Plain lazily created singletons (the platform wrappers).
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!_instance) _instance = std::make_unique<T>();
    return *_instance;
  }

 protected:
  static inline std::unique_ptr<T> _instance;
};

}  // namespace game
