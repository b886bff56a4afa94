/*
 * Runs the dialog layer as a queue followed by a registry. A request puts its path in
 * mCreatingDialog and starts a coroutine that waits for its turn, loads the template and hands it
 * to Finish, which builds the object, enters it in createdDialogs and hides what lies below a
 * full-screen dialog. Destroy takes the entry out again, plays the close animation where it can
 * and shows the lower dialogs. The static calls reach the layer through Instance, which Awake
 * publishes; tips, popups and the loading overlay are passed on to their own components.
 */
#include "game/ui/DialogManager.hpp"

#include "game/core/AudioManager.hpp"
#include "game/core/SceneTransitionHooks.hpp"
#include "game/ui/TransitionScene.hpp"
#include "game/ui/UiHooks.hpp"

#include <algorithm>
#include <exception>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/CoreDialogs.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/ui/DialogActionComponent.hpp"
#include "game/ui/LoadingCricleComponent.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/ui/TipComponent.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {
namespace {

// A caller's callback or a route listener must not break the layer's own bookkeeping.
template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (...) {
    Log::Error(std::current_exception());
  }
}

void CallBack(const DialogManager::Callback& cb, bool created) {
  if (cb) Guarded([&] { cb(created); });
}

void EmitDialogChanged() {
  Guarded([] { MessageManager::Instance().EmitMessage(CommonEventType::COMMON_DIALOG_CHANGED); });
}

// "Dialog/Folder/Name.json" -> "Name".
std::string ControllerName(const std::string& path) {
  // The last dot cuts: "Dialog/Folder/Name.v2.json" gives "Name.v2", and a path without slash or
  // dot comes back whole. Finish looks the result up as a component name, so a template's file
  // must be named after its controller.
  auto slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  auto dot = file.find_last_of('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void DialogManager::Awake() {
  Instance = this;
  if (!dialogNode) dialogNode = gameObject();
}

void DialogManager::OnDestroy() {
  // A newer layer may have published itself in Awake already; its pointer must stay.
  if (Instance == this) Instance = nullptr;
}

// ---------------------------------------------------------------- queries

bool DialogManager::IsPending(const std::string& path) const {
  return std::find(mCreatingDialog.begin(), mCreatingDialog.end(), path) != mCreatingDialog.end();
}

bool DialogManager::IsRegistered(const std::string& path) const { return FindDialog(path) != nullptr; }

BaseDialog* DialogManager::FindDialog(const std::string& path) const {
  // An entry whose object was destroyed outside the layer is skipped: the path is free again.
  for (auto& [p, d] : createdDialogs)
    if (p == path && d) return d.get();
  return nullptr;
}

void DialogManager::RemovePending(const std::string& path) { std::erase(mCreatingDialog, path); }

// A dialog whose object went with its scene is no longer open.
void DialogManager::Prune() {
  std::erase_if(createdDialogs, [](auto& e) { return !e.second; });
}

bool DialogManager::IsDialogExist() {
  if (!Instance) return false;
  Instance->Prune();
  return !Instance->createdDialogs.empty() || !Instance->mCreatingDialog.empty();
}

bool DialogManager::IsDialogExist(const std::string& dialogRes) {
  return Instance && (Instance->IsRegistered(dialogRes) || Instance->IsPending(dialogRes));
}

bool DialogManager::IsExistFullSceenDialog() {
  if (!Instance) return false;
  for (auto& [p, d] : Instance->createdDialogs)
    if (d && d->mHideLowerDialog) return true;
  return false;
}

bool DialogManager::IsExitFullScreenDialog() {
  if (!Instance) return false;
  for (auto& [p, d] : Instance->createdDialogs)
    if (d && d->mHideLowerDialog && d->gameObject()->activeSelf()) return true;
  return false;
}

// ---------------------------------------------------------------- creation

void DialogManager::CreateDialog(const std::string& dialogRes, std::shared_ptr<ParamMap> parameters,
                                 std::function<void(bool)> completeCallback) {
  if (dialogRes.empty()) {
    Log::Error("无效的界面：" + dialogRes);
    CallBack(completeCallback, false);
    return;
  }
  DialogManager* self = Instance;
  if (!self) {
    Log::Error("No dialog layer to create " + dialogRes);
    CallBack(completeCallback, false);
    return;
  }
  if (self->IsPending(dialogRes)) {
    Log::Error("界面已在创建中，请勿重复创建:" + dialogRes);
    CallBack(completeCallback, false);
    return;
  }
  if (BaseDialog* open = self->FindDialog(dialogRes)) {
    Log::Error("界面已存在，请勿重复创建:" + dialogRes);
    // The open dialog gets the new map and moves to the front, yet the answer is false because
    // this request created nothing.
    open->transform()->SetAsLastSibling();
    open->parameters = std::move(parameters);
    CallBack(completeCallback, false);
    return;
  }
  // Queued before the coroutine starts, because CreateRoutine takes a path that is not pending for
  // a cancelled one.
  self->mCreatingDialog.push_back(dialogRes);
  // completeCallback is copied, not moved, since it is still needed below when no coroutine
  // starts.
  auto handle = self->StartCoroutine(self->CreateRoutine(dialogRes, std::move(parameters), completeCallback));
  if (!handle) {
    // The layer cannot run its routines (inactive): the request must not stay pending.
    self->RemovePending(dialogRes);
    CallBack(completeCallback, false);
  }
}

// The arguments are taken by value, as the coroutine lives on across frames after CreateDialog's
// references are gone.
engine::Routine DialogManager::CreateRoutine(std::string path, std::shared_ptr<ParamMap> parameters, Callback callback) {
  int waited = 0;
  // Creation is serial: with A and B queued, B waits frame by frame until Finish or a cancellation
  // takes A off the front. The warning is logged on each 11th frame waited.
  while (!mCreatingDialog.empty() && mCreatingDialog.front() != path) {
    if (++waited >= 11) {
      Log::Warning("正在等待上一个界面创建完成...");
      waited = 0;
    }
    co_await engine::NextFrame{};
  }
  if (!IsPending(path)) co_return;  // cancelled while waiting: no callback

  // Finish takes this overlay away again, on success and on failure alike.
  AddLoadingCricle(0.5f);
  std::shared_ptr<engine::Template> tpl;
  bool loaded = true;
  try {
    auto task = ResourceManager::LoadResourceAsync<engine::Template>(path);
    tpl = co_await task;
  } catch (...) {
    Log::Error(std::current_exception());
    loaded = false;
  }
  if (!loaded) tpl = nullptr;
  Finish(path, tpl, parameters, callback);
}

void DialogManager::Finish(const std::string& path, const std::shared_ptr<engine::Template>& tpl,
                           const std::shared_ptr<ParamMap>& parameters, const Callback& callback) {
  auto fail = [&] {
    RemoveLoadingCricle();
    RemovePending(path);
    CallBack(callback, false);
  };
  // Cancelled while the template was loading; unlike a cancellation in the queue, this one is
  // answered with false.
  if (!IsPending(path)) {
    Log::Warning("界面已被删除，取消创建:" + path);
    return fail();
  }
  if (!tpl) {
    Log::Error("界面预制体加载失败:" + path);
    return fail();
  }
  engine::GameObject* go = nullptr;
  try {
    go = tpl->Instantiate();
  } catch (...) {
    Log::Error(std::current_exception());
  }
  // One null check covers three failures: there is no object, it has no component of that name, or
  // the component is not a BaseDialog.
  BaseDialog* dialog = nullptr;
  if (go)
    dialog = dynamic_cast<BaseDialog*>(engine::ComponentRegistry::GetComponentByName(go, ControllerName(path)));
  if (!dialog) {
    Log::Error("界面控制脚本获取失败:" + path);
    if (go) engine::Destroy(go);  // never registered: it goes at once
    return fail();
  }

  // From here on the tail always runs, whatever a callback or a listener throws.
  Guarded([&] {
    dialog->parameters = parameters;
    dialog->transform()->SetParent(dialogNode ? dialogNode->transform() : transform(), false);
    dialog->transform()->SetAsLastSibling();
    Prune();
    createdDialogs.emplace_back(path, engine::Ref<BaseDialog>(dialog));
    if (dialog->mHideLowerDialog) {
      engine::Transform* layer = dialog->transform()->parent();
      // Children are ordered bottom to top, so the walk stops at the new dialog: what comes before
      // it lies beneath.
      for (int i = 0; i < layer->childCount(); ++i) {
        engine::Transform* child = layer->GetChild(i);
        if (child == dialog->transform()) break;
        auto* lower = child->GetComponent<BaseDialog>();
        // A closing dialog is left alone: once inactive, its close tween would wait and the object
        // would stay.
        if (lower && !lower->isDestroy && lower->mHideEnable) lower->Hide(0.5f);
      }
    }
    Log::Debug("创建界面:" + path);
    CallBack(callback, true);
    EmitDialogChanged();
  });
  RemoveLoadingCricle();
  // Comes last: during the callback and the message the path is both pending and registered, which
  // SetParent and SetParentLast need, and the next request in the queue is still held back.
  RemovePending(path);
}

// ---------------------------------------------------------------- destruction

bool DialogManager::DestroyDialog(BaseDialog* dialog) {
  if (!dialog) return true;
  if (Instance) return Instance->Destroy(dialog);
  // No layer: still destroyed.
  dialog->SetDestroy(true);
  Log::Warning("界面不存在");
  engine::Destroy(dialog->gameObject());
  return true;
}

bool DialogManager::Destroy(BaseDialog* dialog) {
  std::string path;
  auto it = std::find_if(createdDialogs.begin(), createdDialogs.end(), [&](auto& e) { return e.second.get() == dialog; });
  if (it != createdDialogs.end()) {
    path = it->first;
    // SetDestroy also cancels a delayed hide, which could switch the object off in the middle of
    // the close animation.
    dialog->SetDestroy(true);
    // The entry goes before the animation starts, so the path can be requested again while the old
    // dialog is still closing.
    createdDialogs.erase(it);
  } else {
    Log::Warning("界面不存在");
    dialog->SetDestroy(true);
  }
  Log::Debug("销毁界面:" + path);

  // Outside a frame the object goes at once: keep only what the walk below compares.
  engine::GameObject* go = dialog->gameObject();
  const engine::Transform* closing = dialog->transform();
  engine::Ref<engine::Transform> layer(closing->parent());
  // Tweens wait while their object is inactive, so a dialog hidden under a full-screen one
  // would never finish closing: it goes at once, without its animation.
  auto* action = go->GetComponent<DialogActionComponent>();
  if (action && go->activeInHierarchy()) {
    // The object may go with its scene before the tween ends; target then reads null and just the
    // message is sent.
    engine::Ref<engine::GameObject> target(go);
    action->DialogOut([target] {
      if (target) engine::Destroy(target.get());
      EmitDialogChanged();
    });
  } else {
    engine::Destroy(go);
    EmitDialogChanged();
  }

  // Re-show from the top down to and including the first full-screen dialog.
  if (layer && dialogNode && layer.get() == dialogNode->transform()) {
    // Example, bottom to top: A, B full-screen, C, and D full-screen and closing. C and B are
    // shown and the walk stops, so A stays hidden under B. Show can run code that removes children
    // or the layer, hence the checks of index and layer on each pass.
    for (int i = layer->childCount() - 1; i >= 0 && layer; --i) {
      if (i >= layer->childCount()) continue;
      engine::Transform* child = layer->GetChild(i);
      // The closing dialog may still be a child during its animation; it must neither be shown
      // nor, if full-screen, end the walk.
      if (child == closing) continue;
      auto* other = child->GetComponent<BaseDialog>();
      if (!other) continue;
      other->Show();
      if (other->mHideLowerDialog) break;
    }
  }
  return true;
}

bool DialogManager::DestroyDialog(const std::string& dialogRes) {
  if (Instance) {
    if (BaseDialog* open = Instance->FindDialog(dialogRes)) return Instance->Destroy(open);
    if (Instance->IsPending(dialogRes)) {
      // Taking the path off the list is the whole cancellation: the coroutine finds it gone at its
      // next IsPending check and gives up.
      Instance->RemovePending(dialogRes);
      Log::Debug("销毁界面:" + dialogRes);
      return true;
    }
  }
  Log::Error("界面不存在:" + dialogRes);
  return false;
}

void DialogManager::DestroyAllDialog(const std::vector<std::string>* except) {
  if (!Instance) return;
  // Destroy erases from createdDialogs, so the loop runs over a copy. Its refs and Instance are
  // tested again because code called on the way may destroy other dialogs or the layer.
  auto copy = Instance->createdDialogs;
  for (auto& [path, dialog] : copy) {
    if (except && std::find(except->begin(), except->end(), path) != except->end()) continue;
    if (dialog && Instance) Instance->Destroy(dialog.get());
  }
}

void DialogManager::ShowAllDialog() {
  if (!Instance) return;
  for (auto& [p, d] : Instance->createdDialogs)
    if (d) d->gameObject()->SetActive(true);
}

void DialogManager::HideAllDialog() {
  if (!Instance) return;
  for (auto& [p, d] : Instance->createdDialogs)
    if (d) d->gameObject()->SetActive(false);
}

void DialogManager::SetParent(const std::string& dialogRes, int index, engine::Transform* /*parent*/) {
  if (!Instance || !Instance->IsPending(dialogRes)) return;
  if (BaseDialog* d = Instance->FindDialog(dialogRes)) d->transform()->SetSiblingIndex(index);
}

void DialogManager::SetParentLast(const std::string& dialogRes) {
  if (!Instance || !Instance->IsPending(dialogRes)) return;
  if (BaseDialog* d = Instance->FindDialog(dialogRes)) d->transform()->SetAsLastSibling();
}

// ---------------------------------------------------------------- overlays

void DialogManager::AddLoadingCricle(float delay) {
  if (auto* c = LoadingCricleComponent::GetInstance()) c->AddLoadingCricle(delay);
}

void DialogManager::RemoveLoadingCricle() {
  if (auto* c = LoadingCricleComponent::GetInstance()) c->RemoveLoadingCricle();
}

void DialogManager::CreateDialogOrTip(std::string_view dialogRes, std::shared_ptr<ParamMap> parameters,
                                      std::function<void(bool)> completeCallback) {
  const std::string file(dialogRes);
  // "Dialog/Folder/Name.json" is looked up in "Dialog/Folder"; the listing is compared with the
  // full path, not the bare file name.
  const std::string folder = file.substr(0, file.rfind('/'));
  const auto files = engine::AssetCatalogue::Instance().ListFiles(folder);
  if (std::find(files.begin(), files.end(), file) == files.end()) {
    AddTipDialog("敬请期待");
    CallBack(completeCallback, false);
    return;
  }
  CreateDialog(file, std::move(parameters), std::move(completeCallback));
}

void DialogManager::AddTipDialog(const std::string& content) {
  std::string text = TranslateText(content);
  if (auto* t = TipComponent::GetInstance()) t->AddTip(text);
  else Log::Debug("[tip] " + text);
}

void DialogManager::ShowTip(const std::string& content) {
  if (auto* t = TipComponent::GetInstance()) t->ShowTip(content);
  else Log::Debug("[tip] " + content);
}

void DialogManager::AddPopDialog(const std::string& content, std::function<void()> cbOK,
                                 std::function<void()> cbCancel) {
  std::string text = TranslateText(content);
  // Without a popup component the text goes to the log and neither callback is called.
  if (auto* p = PopComponent::GetInstance()) p->AddPopDialog(text, std::move(cbOK), std::move(cbCancel));
  else Log::Debug("[popup] " + text);
}

void InstallCoreDialogHooks() {
  CoreDialogs::SetPopDialog(&DialogManager::AddPopDialog);
  // The scene switch reaches the mask and the overlay through these.
  SceneTransitionHooks::showMask = [] {
    if (TransitionScene::Instance) TransitionScene::Instance->ShowMask();
  };
  SceneTransitionHooks::maskOut = [](std::function<void()> done) {
    // Without a transition scene done runs at once, so the switch does not wait for a mask that is
    // not there.
    if (TransitionScene::Instance) TransitionScene::Instance->DoMaskOut(std::move(done));
    else if (done) done();
  };
  SceneTransitionHooks::addLoading = [](float delay) { DialogManager::AddLoadingCricle(delay); };
  SceneTransitionHooks::removeLoading = [] { DialogManager::RemoveLoadingCricle(); };
  UiHooks::playDefaultClickSound = [] {
    if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
  };
}

}  // namespace game
