#pragma once

#include <map>
#include <memory>

#include "platform/local/backend.h"
#include "platform/sdk/app_store.h"

namespace Jorvane::local {

// Sells the products of "app_store.json" for nothing, and says so in the device's language.
class LocalAppStore final : public sdk::AppStore, public Tracked {
 public:
  explicit LocalAppStore(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  std::optional<std::string> LocalizedPrice(const std::string& productId) const override;
  Task<bool> Purchase(std::string productId) override;

 private:
  using Translations = std::map<std::string, std::string>;  // by language

  struct Product {
    Translations title;
    std::map<std::string, double> prices;  // by ISO currency code
    JV_RECORD(Product, (title), (prices));
  };
  struct Listing {
    std::map<std::string, Translations> texts;
    std::map<std::string, Product> products;
    JV_RECORD(Listing, (texts), (products));
  };

  Listing ReadListing() const;

  std::shared_ptr<Backend> backend_;
};

}  // namespace Jorvane::local
