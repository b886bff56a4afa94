// The store behind offers sold for money. This build has no payment service: the local
// provider answers every purchase as paid, at once.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace game {

class IPurchaseProvider {
 public:
  virtual ~IPurchaseProvider() = default;
  // done(true) once the store reports the offer paid, done(false) when it was not; may answer
  // later, on the main thread.
  virtual void Purchase(const std::string& shopGoodsId, const std::string& purchasePosition,
                        std::function<void(bool)> done) = 0;
};

class LocalPurchaseProvider : public IPurchaseProvider {
 public:
  void Purchase(const std::string&, const std::string&, std::function<void(bool)> done) override {
    if (done) done(true);
  }
};

struct PurchaseProvider {
  // The local provider until another is set; null puts the local one back.
  static IPurchaseProvider& Get();
  static void Set(std::shared_ptr<IPurchaseProvider> provider);
};

}  // namespace game
