/*
 * Keeps an ordered handler list per route and sends by walking a copy of that list, so handlers
 * may add, remove or destroy listeners during a send. Each entry pairs the raw handler pointer
 * with a weak reference to the handler's alive_ token, which expires with the handler and is
 * tested before the pointer is used.
 */
#include "game/core/MessageManager.hpp"

#include <algorithm>
#include <exception>

#include "game/core/Log.hpp"

namespace game {

IMessageHandler::~IMessageHandler() {
  // Removal never clears registered_, so a handler that was once added costs a sweep of all routes
  // here, and one never added costs nothing.
  if (registered_) MessageManager::Instance().RemoveListenerAll(this);
}

MessageManager& MessageManager::Instance() {
  // Never destroyed: listeners that outlive main still unregister safely.
  static MessageManager* instance = new MessageManager();
  return *instance;
}

void MessageManager::AddListener(std::string_view route, IMessageHandler* handler) {
  if (!handler) return;
  auto it = handlerLists.find(route);
  if (it == handlerLists.end()) it = handlerLists.emplace(std::string(route), std::vector<Entry>{}).first;
  auto& list = it->second;
  for (auto& e : list)
    if (e.handler == handler) return;
  list.push_back({handler, handler->alive_});
  handler->registered_ = true;
}

void MessageManager::RemoveListener(std::string_view route, IMessageHandler* handler) {
  auto it = handlerLists.find(route);
  if (it == handlerLists.end()) return;
  auto& list = it->second;
  list.erase(std::remove_if(list.begin(), list.end(), [handler](const Entry& e) { return e.handler == handler; }),
             list.end());
}

void MessageManager::RemoveListenerAll(IMessageHandler* handler) {
  for (auto& [route, list] : handlerLists)
    list.erase(std::remove_if(list.begin(), list.end(), [handler](const Entry& e) { return e.handler == handler; }),
               list.end());
}

void MessageManager::EmitMessage(std::string_view route, const std::any& msg) {
  auto it = handlerLists.find(route);
  if (it == handlerLists.end() || it->second.empty()) return;
  // Rehashing an unordered_map keeps references to its elements, so this name stays valid even
  // when a handler adds a new route during the send.
  const std::string& name = it->first;
  const std::vector<Entry> snapshot = it->second;
  for (const Entry& e : snapshot) {
    if (e.alive.expired()) continue;
    try {
      e.handler->MessageCallbackHandler(name, msg);
    } catch (...) {
      Log::Error(std::current_exception());
    }
  }
}

size_t MessageManager::ListenerCount(std::string_view route) const {
  auto it = handlerLists.find(route);
  return it == handlerLists.end() ? 0 : it->second.size();
}

}  // namespace game
